import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/qml/common/controls"

// The icon label with a second text (side by side while both fit, else stacked) and the glow button
// whose icon is a frame strip.
TestCase {
    id: test
    name: "TwoLabelsAndAnimatedButton"
    when: windowShown
    visible: true
    width: 400
    height: 200


    Component {
        id: twoLabelsKind
        PIconWithTwoLabels {
            display: 1
            spacing: 8
            height: 80
            text: "Hold'em"
            text2: "12 tables"
            font.pixelSize: 14
            color: "white"
            icon: ({ source: "", width: 24, height: 24, color: "transparent" })
        }
    }

    function test_sideBySideOrStacked_data() {
        return [
            { tag: "wide: one row, second text at the far edge", width: 300, columns: 2 },
            { tag: "narrow: second under the first", width: 0, columns: 1 },
        ]
    }
    function test_sideBySideOrStacked(data) {
        const label = createTemporaryObject(twoLabelsKind, test)
        const first = label.contentTextGrid.children[0]
        const second = label.contentText2
        // Narrow: one pixel short of both texts and the spacing.
        label.width = data.width > 0 ? data.width : first.implicitWidth + 8 + second.implicitWidth - 1
        compare(label.contentTextGrid.width, label.width)
        compare(label.contentTextGrid.columns, data.columns)
        waitForRendering(label)
        compare(first.x, 0)
        if (data.columns === 2) {
            fuzzyCompare(second.x + second.width, label.width, 0.5)
            compare(second.y, first.y)
        } else {
            compare(second.x, 0)
            fuzzyCompare(second.y, first.height + 4, 0.5)
        }
    }

    function test_textsHidden_data() {
        return [
            // Without a first text the label shows no text at all.
            { tag: "no first text", text: "", text2: "12 tables", icon: "", grid: false, second: false },
            { tag: "no second text", text: "Hold'em", text2: "", icon: "", grid: true, second: false },
        ]
    }
    function test_textsHidden(data) {
        const label = createTemporaryObject(twoLabelsKind, test, { width: 300, text: data.text, text2: data.text2, display: 2,
                                                                   icon: { source: data.icon, width: 24, height: 24, color: "transparent" } })
        compare(label.contentTextGrid.visible, data.grid)
        compare(label.contentText2.visible, data.second)
        compare(label.contentText.visible, false, "the label's own text box stays hidden")
    }

    // The button is never drawn and has no strip picture: the software scene graph of the test run
    // leaves the raster of a drawn picture to the process's end, where the leak checker reports it.
    Component {
        id: animatedKind
        PButtonAnimated {
            text: "Omaha"
            icon.width: 20
            icon.height: 20
            contentItemColor: "#ff0000"
            contentItemColorPressed: "#0000ff"
            contentItemColorHovered: "#00ff00"
            contentItemColorDisabled: "#808080"
            frameCount: 2
            frameWidth: 10
            frameHeight: 10
            frameDuration: 10
        }
    }
    SignalSpy { id: finished; signalName: "animationFinished" }

    function test_animatedButtonTextFollowsOnlyEnabled() {
        const button = createTemporaryObject(animatedKind, unshown)
        button.down = true
        compare(button.contentItem.color, Qt.color("#ff0000"))
        button.enabled = false
        compare(button.contentItem.color, Qt.color("#808080"))
        compare(button.backgroundColor, button.background1RectangleColor)
    }

    // The strip's settings reach the sprite and its end reaches the button.
    Item { id: unshown; visible: false }
    function test_animatedButtonHandsOnItsStrip() {
        const button = createTemporaryObject(animatedKind, unshown, { loopsCount: 2 })
        const sprite = button.contentItem.contentIcon
        compare([sprite.loops, sprite.frameCount, sprite.frameDuration, sprite.frameWidth, sprite.width], [2, 2, 10, 10, 20])
        verify(!sprite.running)
        button.isAnimationRunning = true
        verify(sprite.running)
        finished.clear()
        finished.target = button
        sprite.finished()
        compare(finished.count, 1)
        button.isAnimationRunning = false
        verify(!sprite.running)
    }

    function test_animatedButtonKnowsFourArrangements() {
        const button = createTemporaryObject(animatedKind, unshown, { display: AbstractButton.TextUnderIcon })
        compare(button.contentItem.display, 3)
        button.display = 4
        compare(button.contentItem.display, -1)
        compare(button.contentItem.implicitWidth, 0)
    }
}
