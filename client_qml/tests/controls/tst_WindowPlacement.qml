import QtQuick
import QtTest
import "qrc:/base_qml/common/controls/WindowPlacement.js" as WindowPlacement

// Where a window goes when shown: narrowed to its screen and centred the first time, kept on the
// screen every time, with half of a drawn shadow allowed outside. Expected moves worked out by hand.
TestCase {
    name: "WindowPlacement"

    function rect(x, y, w, h) { return { x: x, y: y, width: w, height: h } }

    function test_place_data() {
        var screen = rect(0, 0, 1000, 800)
        return [
            { tag: "first showing: 1200 wide on a 1000 screen is narrowed by 200 and centred",
              w: { frame: rect(50, 100, 1200, 400), width: 1200, height: 400, wasShown: false, shrinkable: true, centre: true },
              screen: screen, width: 1000, height: 400, dx: -50, dy: 100 },
            { tag: "second showing: not narrowed or centred, only its left edge kept on the screen",
              w: { frame: rect(0, 0, 1200, 400), width: 1200, height: 400, wasShown: true, shrinkable: true, centre: false },
              screen: screen, width: 1200, height: 400, dx: 0, dy: 0 },
            { tag: "centred over a parent",
              w: { frame: rect(0, 0, 400, 300), width: 400, height: 300, wasShown: false, shrinkable: true, centre: true,
                   parentRect: rect(100, 100, 800, 600) },
              screen: screen, width: 400, height: 300, dx: 300, dy: 250 },
            { tag: "an 80 pixel shadow may stick out 40 on the left",
              w: { frame: rect(-100, 10, 500, 300), width: 500, height: 300, wasShown: true, shadowWidth: 80, shadowHeight: 80 },
              screen: screen, width: 500, height: 300, dx: 60, dy: 0 },
            { tag: "and 40 at the bottom right",
              w: { frame: rect(700, 600, 400, 300), width: 400, height: 300, wasShown: true, shadowWidth: 80, shadowHeight: 80 },
              screen: screen, width: 400, height: 300, dx: -60, dy: -60 },
            { tag: "a second screen to the right",
              w: { frame: rect(1100, 50, 400, 300), width: 400, height: 300, wasShown: false, shrinkable: true, centre: true },
              screen: rect(1000, 0, 800, 600), width: 400, height: 300, dx: 100, dy: 100 },
            { tag: "a screen without area moves nothing",
              w: { frame: rect(-500, -500, 2000, 2000), width: 2000, height: 2000, wasShown: false, shrinkable: true, centre: true },
              screen: rect(0, 0, 0, 800), width: 2000, height: 2000, dx: 0, dy: 0 },
            { tag: "a window that may not shrink keeps its size and its left and top edges",
              w: { frame: rect(0, 0, 1200, 900), width: 1200, height: 900, wasShown: false, shrinkable: false, centre: false },
              screen: screen, width: 1200, height: 900, dx: 0, dy: 0 },
        ]
    }
    function test_place(data) {
        var w = data.w
        w.shadowWidth = w.shadowWidth || 0
        w.shadowHeight = w.shadowHeight || 0
        w.parentRect = w.parentRect || null
        var placed = WindowPlacement.place(w, data.screen)
        compare(placed.width, data.width, "width")
        compare(placed.height, data.height, "height")
        compare(placed.dx, data.dx, "dx")
        compare(placed.dy, data.dy, "dy")
    }
}
