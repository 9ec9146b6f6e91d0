import QtQuick
import QtTest
import "qrc:/qml/common/controls"
import "qrc:/base_qml/common/controls/ControlState.js" as ControlState

// The push button's look follows its state, highest first: disabled, pressed, hovered, active
// focus, normal; the background has no focus step. Every family member has its own colour, so a
// wrong order shows as the wrong member.
TestCase {
    id: testCase
    name: "ButtonStates"
    when: windowShown
    width: 400
    height: 200

    Component {
        id: buttonComponent
        PButton {
            x: 20; y: 20; width: 200; height: 60
            text: "Fold"
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            contentItemColor: "#000001"; contentItemColorHovered: "#000002"; contentItemColorPressed: "#000003"
            contentItemColorActiveFocus: "#000004"; contentItemColorDisabled: "#000005"
            contentItemColorFlat: "#000101"; contentItemColorFlatHovered: "#000102"; contentItemColorFlatPressed: "#000103"
            contentItemColorFlatActiveFocus: "#000104"; contentItemColorFlatDisabled: "#000105"
            iconOpacity: 0.1; iconOpacityHovered: 0.2; iconOpacityPressed: 0.3; iconOpacityActiveFocus: 0.4; iconOpacityDisabled: 0.5
            backgroundColor: "#010000"; backgroundColorHovered: "#020000"; backgroundColorPressed: "#030000"; backgroundColorDisabled: "#050000"
            backgroundColorFlat: "#010100"; backgroundColorFlatHovered: "#020100"; backgroundColorFlatPressed: "#030100"; backgroundColorFlatDisabled: "#050100"
            buttonOpacity: 1.0; buttonOpacityDisabled: 0.3
        }
    }

    // Puts the button into the wanted combination of states through real input.
    function makeButton(data) {
        var button = createTemporaryObject(buttonComponent, testCase, { flat: !!data.flat })
        verify(button)
        mouseMove(testCase, 350, 180)
        if (data.focus) {
            button.forceActiveFocus()
            verify(button.activeFocus)
        }
        if (data.press) {
            // Pointer input does not reach items under the offscreen platform; a held Space key
            // presses the button the same way.
            button.forceActiveFocus()
            keyPress(Qt.Key_Space)
            verify(button.pressed, "pressed")
        }
        if (data.disabled)
            button.enabled = false
        return button
    }

    function test_stateOrder_data() {
        return [
            { tag: "normal", text: "#000001", fill: "#010000", icon: 0.1, overlay: false },
            { tag: "focus", focus: true, text: "#000004", fill: "#010000", icon: 0.4, overlay: false },
            { tag: "press beats focus", focus: true, press: true, text: "#000003", fill: "#030000", icon: 0.3, overlay: true },
            { tag: "disabled beats all, held down", focus: true, press: true, disabled: true, text: "#000005", fill: "#050000", icon: 0.5, overlay: false },
            { tag: "flat normal", flat: true, text: "#000101", fill: "#010100", icon: 0.1, overlay: false },
            { tag: "flat pressed", flat: true, press: true, text: "#000103", fill: "#030100", icon: 0.3, overlay: true },
            { tag: "flat disabled", flat: true, disabled: true, text: "#000105", fill: "#050100", icon: 0.5, overlay: false }
        ]
    }
    function test_stateOrder(data) {
        var button = makeButton(data)
        verify(Qt.colorEqual(button.contentItem.color, data.text), "text colour " + button.contentItem.color)
        verify(Qt.colorEqual(button.background.currentFillColor, data.fill), "fill " + button.background.currentFillColor)
        fuzzyCompare(button.contentItem.iconOpacity, data.icon, 1e-6)
        compare(button.background.overlayVisible, data.overlay)
        compare(button.opacity, data.disabled ? 0.3 : 1.0)
        if (data.press)
            keyRelease(Qt.Key_Space)
    }

    // Hover cannot be produced under the offscreen platform, so the full order (with hover and the
    // checked step of checkable controls) is checked against a stand-in control.
    Component {
        id: fakeControl
        Item {
            property bool pressed: false
            property bool hovered: false
            property bool checked: false
            property bool flat: false
        }
    }
    Component {
        id: backgroundComponent
        PButtonBackground {
            backgroundColor: "#010000"; backgroundColorHovered: "#020000"; backgroundColorPressed: "#030000"; backgroundColorDisabled: "#050000"
            backgroundRectangleColorHovered: "#0000aa"; backgroundRectangleColorPressed: "#0000bb"
        }
    }
    function test_fullOrder_data() {
        return [
            { tag: "hovered", state: { hovered: true }, key: "Hovered", fill: "#020000", overlay: true },
            { tag: "hover beats focus", state: { hovered: true, focus: true }, key: "Hovered", fill: "#020000", overlay: true },
            { tag: "focus alone (background has no focus step)", state: { focus: true }, key: "ActiveFocus", fill: "#010000", overlay: false },
            { tag: "press beats hover", state: { hovered: true, pressed: true }, key: "Pressed", fill: "#030000", overlay: true },
            { tag: "disabled beats hover", state: { hovered: true, enabled: false }, key: "Disabled", fill: "#050000", overlay: false },
            { tag: "checked beats press", state: { checked: true, pressed: true, hovered: true }, key: "Checked", fill: "#030000", overlay: true },
            { tag: "disabled beats checked", state: { checked: true, enabled: false }, key: "Disabled", fill: "#050000", overlay: false }
        ]
    }
    function test_fullOrder(data) {
        var control = createTemporaryObject(fakeControl, testCase)
        control.pressed = !!data.state.pressed
        control.hovered = !!data.state.hovered
        control.checked = !!data.state.checked
        control.enabled = data.state.enabled !== false
        if (data.state.focus) {
            control.focus = true
            control.forceActiveFocus()
        }
        compare(ControlState.suffix(control, true, true), data.key)
        var bg = createTemporaryObject(backgroundComponent, testCase, { control: control })
        verify(Qt.colorEqual(bg.currentFillColor, data.fill), "fill " + bg.currentFillColor)
        compare(bg.overlayVisible, data.overlay)
    }

    // A checked push button has no look of its own: it is drawn as a normal one.
    function test_checkedLooksNormal() {
        var button = makeButton({})
        button.checkable = true
        button.checked = true
        verify(Qt.colorEqual(button.contentItem.color, "#000001"))
    }

    // Implicit size: the larger of background plus insets and content plus paddings.
    function test_implicitSize() {
        var button = createTemporaryObject(buttonComponent, testCase,
            { text: "", backgroundImplicitWidth: 110, backgroundImplicitHeight: 40,
              leftPadding: 8, rightPadding: 8, topPadding: 10, bottomPadding: 10 })
        compare(button.implicitWidth, 110)
        compare(button.implicitHeight, 40)
        button.text = "A rather long label for a button"
        verify(button.implicitWidth > 110)
        compare(button.implicitWidth, button.contentItem.implicitWidth + 16)
    }

    // The display mapping: text before icon in the beside layout, undone again by mirroring.
    function test_displayMapping_data() {
        return [
            { tag: "beside", display: 2, before: false, mirrored: false, code: 2, textBefore: false },
            { tag: "text before icon", display: 2, before: true, mirrored: false, code: 4, textBefore: true },
            { tag: "before and mirrored", display: 2, before: true, mirrored: true, code: 4, textBefore: false },
            { tag: "under flag ignored beside", display: 2, under: true, code: 2, textBefore: false },
            { tag: "icon under text", display: 3, under: true, code: 5, textBefore: false }
        ]
    }
    function test_displayMapping(data) {
        var button = createTemporaryObject(buttonComponent, testCase,
            { display: data.display, useTextBeforeIcon: !!data.before, useIconUnderText: !!data.under })
        if (data.mirrored)
            button.LayoutMirroring.enabled = true
        compare(button.contentItem.display, data.code)
        compare(button.isTextBeforeIcon, data.textBefore)
    }
}
