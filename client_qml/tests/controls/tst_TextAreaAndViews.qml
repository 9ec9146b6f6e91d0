import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/qml/common/controls"

// The text area's placeholder (when it shows, the room it keeps) and its frame colours; the swipe
// view's page change that leaves interactivity as it was; the stack view without slides.
TestCase {
    id: testCase
    name: "TextAreaAndViews"
    when: windowShown
    width: 400
    height: 400
    // Shown, so that what the controls show can be read (a test case is hidden by default).
    visible: true

    Component {
        id: areaComponent
        PTextArea {
            x: 10; y: 10; width: 200
            extendedPlaceholderText: "Notes on this player"
            backgroundColor: "#000001"; backgroundColorHovered: "#000002"; backgroundColorActiveFocus: "#000003"
            colorEnabled: "#010000"; colorDisabled: "#020000"
        }
    }
    Item { id: elsewhere; activeFocusOnTab: true; focus: true }

    function placeholderOf(area) {
        for (var i = 0; i < area.children.length; ++i)
            if (area.children[i].text === area.extendedPlaceholderText)
                return area.children[i]
        return null
    }

    // Shown while empty, also with focus unless the area is centred.
    function test_placeholderVisibility_data() {
        return [
            { tag: "empty", text: "", focus: false, centred: false, shown: true },
            { tag: "empty, focused", text: "", focus: true, centred: false, shown: true },
            { tag: "empty, focused, centred", text: "", focus: true, centred: true, shown: false },
            { tag: "empty, centred", text: "", focus: false, centred: true, shown: true },
            { tag: "one character", text: "x", focus: false, centred: false, shown: false },
        ]
    }
    function test_placeholderVisibility(data) {
        var area = createTemporaryObject(areaComponent, testCase,
                                         { text: data.text, horizontalAlignment: data.centred ? Text.AlignHCenter : Text.AlignLeft })
        if (data.focus)
            area.forceActiveFocus()
        var placeholder = placeholderOf(area)
        verify(placeholder)
        compare(placeholder.visible, data.shown)
    }

    // The placeholder's height plus one counts whether it shows or not, and the frame follows focus
    // only; the text colour follows only `enabled`.
    function test_roomAndColours() {
        var area = createTemporaryObject(areaComponent, testCase, { text: "x" })
        var placeholder = placeholderOf(area)
        verify(area.implicitHeight >= placeholder.implicitHeight + 1 + area.topPadding + area.bottomPadding)
        verify(Qt.colorEqual(area.background.color, "#000001"), "colour " + area.background.color)
        area.forceActiveFocus()
        verify(Qt.colorEqual(area.background.color, "#000003"), "colour " + area.background.color)
        verify(Qt.colorEqual(area.color, "#010000"), "colour " + area.color)
        area.enabled = false
        verify(Qt.colorEqual(area.color, "#020000"), "colour " + area.color)
    }

    Component {
        id: swipeComponent
        PSwipeView {
            width: 200; height: 100
            Item {}
            Item {}
            Item {}
        }
    }
    function test_swipeViewKeepsInteractivity_data() {
        return [ { tag: "interactive", interactive: true }, { tag: "not interactive", interactive: false } ]
    }
    function test_swipeViewKeepsInteractivity(data) {
        var view = createTemporaryObject(swipeComponent, testCase, { interactive: data.interactive })
        view.setCurrentIndex(2)
        compare(view.currentIndex, 2)
        compare(view.interactive, data.interactive)
    }

    Component { id: pageComponent; Rectangle { color: "grey" } }
    Component { id: stackComponent; PStackView { width: 200; height: 100 } }

    // Without slides a push shows the new page in place at once.
    function test_stackViewWithoutSlides() {
        var stack = createTemporaryObject(stackComponent, testCase, { animated: false })
        stack.push(pageComponent)
        var page = stack.push(pageComponent)
        verify(!stack.busy)
        compare(stack.currentItem, page)
        compare(page.x, 0)
        stack.pop()
        verify(!stack.busy)
        compare(stack.depth, 1)
    }
}
