import QtQuick
import QtTest
import QtQuick.Controls
import "qrc:/qml/common/controls"

// The slider with a mark per step: labels by the every-second rule, the custom texts, the format
// function and the cut; circles filled up to the value whether the slider is enabled or not. The
// range slider: the coloured range between its handles in either orientation.
TestCase {
    id: testCase
    name: "StepAndRangeSliders"
    when: windowShown
    width: 400
    height: 200

    Component {
        id: sliderComponent
        PSliderValue {
            x: 20; y: 20; width: 300
            from: 1; to: 5; stepSize: 1; snapMode: Slider.SnapAlways
            backgroundRectangleColor: "#00ff00"
            backgroundRectangleColorDisabled: "#ff0000"
        }
    }

    function marks(slider) {
        var out = []
        for (var i = 0; i < slider.lineStepsRepeater.count; ++i)
            out.push(slider.lineStepsRepeater.itemAt(i))
        return out
    }
    function labels(slider) {
        return marks(slider).map(function (mark) { return mark.textValue.text })
    }

    function test_labels_data() {
        return [
            { tag: "every mark", props: { flagIsOdd: false }, texts: ["1", "2", "3", "4", "5"] },
            { tag: "every second mark", props: {}, texts: ["1", "", "3", "", "5"] },
            { tag: "format function", props: { flagIsOdd: false, formatFunc: function (v) { return v + " x" } },
              texts: ["1 x", "2 x", "3 x", "4 x", "5 x"] },
            { tag: "custom texts", props: { textCustomSliderVisible: true, textCustomValueSlider: ["a", "b", "c", "d", "e"] },
              texts: ["a", "b", "c", "d", "e"] },
            { tag: "cut to nothing", props: { flagIsOdd: false, slicedTextFunction: true }, texts: ["", "", "", "", ""] },
            { tag: "cut to the first character", props: { flagIsOdd: false, formatFunc: function (v) { return v + "0" },
              slicedTextFunction: true, clippedCharactersBefore: 1 }, texts: ["1", "2", "3", "4", "5"] },
            { tag: "half steps", props: { flagIsOdd: false, from: 0, to: 2, stepSize: 0.5 }, texts: ["0", "0.5", "1", "1.5", "2"] },
            { tag: "empty range: one mark", props: { flagIsOdd: false, from: 3, to: 3 }, texts: ["3"] },
        ]
    }
    function test_labels(data) {
        var slider = createTemporaryObject(sliderComponent, testCase, data.props)
        compare(labels(slider), data.texts)
    }

    function test_circlesFollowTheValue_data() {
        return [ { tag: "enabled", enabled: true }, { tag: "disabled", enabled: false } ]
    }
    function test_circlesFollowTheValue(data) {
        var slider = createTemporaryObject(sliderComponent, testCase, { value: 3, enabled: data.enabled })
        var colours = marks(slider).map(function (mark) { return mark.valueCircle.color.toString() })
        compare(colours, ["#00ff00", "#00ff00", "#00ff00", "#ff0000", "#ff0000"])
    }

    // Marks spread evenly over the content area; the handle's centre sits on the mark of its step
    // with the default sizes (padding 6, handle 18, column 15, circle 9): at 9 + step x (aw / 4).
    function test_handleSitsOnItsMark() {
        var slider = createTemporaryObject(sliderComponent, testCase, { value: 4 })
        var aw = slider.availableWidth
        compare(aw, 288)
        var mark = marks(slider)[3]
        var markCentre = slider.leftPadding + mark.x + mark.valueCircle.width / 2
        compare(markCentre, 9 + 72 * 3)
        compare(slider.handle.x + slider.handle.width / 2, 9 + 72 * 3)
    }

    Component {
        id: rangeComponent
        PRangeSlider {
            x: 20; y: 20; width: 300; height: 300
            leftPadding: 10; rightPadding: 10; topPadding: 10; bottomPadding: 10
            from: 0; to: 100
            first.value: 20; second.value: 70
        }
    }

    // Content 280 x 280: the range covers 20 % to 70 % of the track; upright, it is measured from the
    // bottom, so its top is at 30 % of the height.
    function test_rangeRectangle_data() {
        return [
            { tag: "horizontal", orientation: Qt.Horizontal, rect: [56, 0, 140] },
            { tag: "vertical", orientation: Qt.Vertical, rect: [0, 84, 140] },
        ]
    }
    function test_rangeRectangle(data) {
        var slider = createTemporaryObject(rangeComponent, testCase, { orientation: data.orientation })
        var track = slider.background.children[0]
        var range = track.children[0]
        compare(data.orientation === Qt.Horizontal ? track.width : track.height, 280)
        compare(range.x, data.rect[0])
        compare(range.y, data.rect[1])
        compare(data.orientation === Qt.Horizontal ? range.width : range.height, data.rect[2])
        // Both handles stay wholly inside the content area.
        var h = slider.first.handle
        verify(h.x >= 10 && h.x + h.width <= 290)
        verify(h.y >= 10 && h.y + h.height <= 290)
    }
}
