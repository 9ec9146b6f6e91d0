import QtQuick
import QtTest
import "qrc:/qml/common/controls"

// The text field's error mode and state colours, its floating label and placeholder rules, and
// the info line under a field. Every state has its own colour, so a wrong order shows as the wrong
// colour. The low-graphics mode is on, so the label's moves show at once. Pointer input does not
// reach items under the offscreen platform: the hovered step is checked against a stand-in control.
TestCase {
    id: testCase
    name: "TextField"
    when: windowShown
    width: 400
    height: 300

    QtObject { id: lowGraphicsOptions; property bool isLowGraphicsModeEnabled: true }
    property var savedOptions
    function initTestCase() {
        savedOptions = pokerGlobalsModel.gameOptionsModel
        pokerGlobalsModel.gameOptionsModel = lowGraphicsOptions
    }
    function cleanupTestCase() { pokerGlobalsModel.gameOptionsModel = savedOptions }

    Component {
        id: fieldComponent
        PTextField {
            x: 20; y: 40; width: 200
            hoverEnabled: true
            colorEnabled: "#000001"; colorHovered: "#000002"; colorActiveFocus: "#000003"
            colorDisabled: "#000004"; colorError: "#000005"
            placeholderTextColorEnabled: "#000101"; placeholderTextColorHovered: "#000102"
            placeholderTextColorActiveFocus: "#000103"; placeholderTextColorDisabled: "#000104"
            placeholderTextColorError: "#000105"
            textFieldLabelColor: "#000201"; textFieldLabelColorHovered: "#000202"
            textFieldLabelColorActiveFocus: "#000203"; textFieldLabelColorDisabled: "#000204"
            textFieldLabelColorError: "#000205"
        }
    }
    Component {
        id: infoComponent
        PTextFieldInfo {
            textFieldInfoColor: "#100001"; textFieldInfoColorHovered: "#100002"; textFieldInfoColorActiveFocus: "#100003"
            textFieldInfoColorDisabled: "#100004"; textFieldInfoColorError: "#100005"
        }
    }

    // Frame colours: fill #0N0000 and border #0N0100 for the N-th state, as the text's #00000N.
    function paintFrame(frame) {
        var states = ["", "Hovered", "ActiveFocus", "Disabled", "Error"]
        for (var i = 0; i < states.length; ++i) {
            frame["backgroundColor" + states[i]] = "#0" + (i + 1) + "0000"
            frame["backgroundBorderColor" + states[i]] = "#0" + (i + 1) + "0100"
        }
    }

    // Puts a field into a combination of states through real input where it can.
    function makeField(data, properties) {
        var field = createTemporaryObject(fieldComponent, testCase, properties || {})
        verify(field)
        paintFrame(field.textFieldBackground)
        mouseMove(testCase, 390, 290)
        field.errorMode = !!data.error
        if (data.focus)
            field.forceActiveFocus()
        if (data.disabled)
            field.enabled = false
        return field
    }

    function test_stateColours_data() {
        return [
            { tag: "normal", suffix: 1 },
            { tag: "focus", focus: true, suffix: 3 },
            { tag: "error beats focus", focus: true, error: true, suffix: 5 },
            { tag: "disabled beats error", focus: true, error: true, disabled: true, suffix: 4 }
        ]
    }
    function test_stateColours(data) {
        var field = makeField(data, { extendedPlaceholderText: "Amount" })
        verify(Qt.colorEqual(field.color, "#00000" + data.suffix), "text " + field.color)
        verify(Qt.colorEqual(field.textFieldBackground.color, "#0" + data.suffix + "0000"), "fill " + field.textFieldBackground.color)
        verify(Qt.colorEqual(field.textFieldBackground.border.color, "#0" + data.suffix + "0100"), "border")
        var placeholder = null
        for (var i = 0; i < field.children.length; ++i) {
            if (field.children[i].extendedPlaceholderText === "Amount")
                placeholder = field.children[i]
        }
        verify(Qt.colorEqual(placeholder.color, "#00010" + data.suffix), "placeholder " + placeholder.color)
    }

    // The label floats on text, composition or editing focus; the placeholder shows only when empty,
    // with a label only while being edited, without one only while not being edited.
    function test_labelAndPlaceholder_data() {
        return [
            { tag: "label, empty, at rest", label: "Name", floats: false, placeholder: false },
            { tag: "label, empty, focused", label: "Name", focus: true, floats: true, placeholder: true },
            { tag: "label, text, at rest", label: "Name", text: "Ann", floats: true, placeholder: false },
            { tag: "label, read-only focused", label: "Name", focus: true, readOnly: true, floats: false, placeholder: false },
            { tag: "label, disabled with text", label: "Name", text: "Ann", disabled: true, floats: true, placeholder: false },
            { tag: "no label, empty, at rest", floats: false, placeholder: true },
            { tag: "no label, empty, focused", focus: true, floats: false, placeholder: false },
            { tag: "no label, read-only focused", focus: true, readOnly: true, floats: false, placeholder: true },
            { tag: "no label, text", text: "Ann", floats: false, placeholder: false }
        ]
    }
    function test_labelAndPlaceholder(data) {
        var field = makeField(data, { labelText: data.label || "", text: data.text || "",
                                      readOnly: !!data.readOnly, extendedPlaceholderText: "Amount" })
        compare(field.textFieldLabelActiveFocus, data.floats)
        compare(field.placeholderTextVisible, data.placeholder)
        compare(field.useTextFieldLabel, !!data.label)
    }

    function test_requiredMarkerAndFloatedPlace() {
        var field = makeField({}, { labelText: "Name", controlRequired: true })
        var label = null
        for (var i = 0; i < field.children.length; ++i) {
            if (field.children[i].labelText !== undefined)
                label = field.children[i]
        }
        verify(label)
        compare(label.labelTextItem.text, "*Name")
        // At rest: centred in the field, the text where typed text starts.
        compare(label.x, field.leftPadding - field.textFieldLabelTextLeftPadding)
        compare(label.y, (field.height - label.height) / 2)
        field.forceActiveFocus()
        // Floated: across the top edge, at the smaller scale.
        compare(label.y, -(field.textFieldLabelHeightActiveFocus / 2))
        compare(label.labelTextItem.scale, field.textFieldLabelScaleActiveFocus)
        field.labelText = ""
        compare(label.labelTextItem.text, "", "no lone marker without a label")
        verify(!label.visible)
    }

    function test_errorModeHoldsWhileTyping() {
        var field = makeField({ focus: true, error: true })
        keyClick(Qt.Key_A)
        compare(field.text, "a")
        verify(Qt.colorEqual(field.color, "#000005"), "error mode stays while typing")
        field.errorMode = false
        verify(Qt.colorEqual(field.color, "#000003"))
    }

    function test_infoLine_data() {
        return [
            { tag: "empty text: hidden", text: "", visible: false, suffix: 1 },
            { tag: "normal", text: "Between 1 and 10", visible: true, suffix: 1 },
            { tag: "error", text: "Too high", error: true, visible: true, suffix: 5 },
            { tag: "error with focus", text: "Too high", error: true, focus: true, visible: true, suffix: 5 },
            { tag: "focus", text: "Between 1 and 10", focus: true, visible: true, suffix: 3 },
            { tag: "disabled beats error", text: "Too high", error: true, disabled: true, visible: true, suffix: 4 }
        ]
    }
    function test_infoLine(data) {
        var field = makeField(data)
        var info = createTemporaryObject(infoComponent, testCase, { control: field, infoText: data.text, y: 100 })
        verify(info)
        compare(info.useTextFieldInfo, data.visible)
        compare(info.text, data.text)
        verify(Qt.colorEqual(info.color, "#10000" + data.suffix), "info " + info.color)
    }

    // The whole order with the hovered step, on a stand-in control that can claim any state.
    QtObject {
        id: fakeField
        property bool enabled: true
        property bool errorMode: false
        property bool activeFocus: false
        property bool hovered: false
    }
    function test_fullOrderOnStandIn_data() {
        return [
            { tag: "normal", suffix: 1 },
            { tag: "hovered", hovered: true, suffix: 2 },
            { tag: "focus beats hover", hovered: true, focus: true, suffix: 3 },
            { tag: "error beats focus", hovered: true, focus: true, error: true, suffix: 5 },
            { tag: "disabled beats error", hovered: true, focus: true, error: true, disabled: true, suffix: 4 }
        ]
    }
    function test_fullOrderOnStandIn(data) {
        fakeField.enabled = !data.disabled
        fakeField.errorMode = !!data.error
        fakeField.activeFocus = !!data.focus
        fakeField.hovered = !!data.hovered
        var info = createTemporaryObject(infoComponent, testCase, { control: fakeField, infoText: "x" })
        verify(Qt.colorEqual(info.color, "#10000" + data.suffix), "info " + info.color)
        var frame = createTemporaryObject(frameComponent, testCase, { control: fakeField })
        paintFrame(frame)
        verify(Qt.colorEqual(frame.color, "#0" + data.suffix + "0000"), "fill " + frame.color)
        verify(Qt.colorEqual(frame.border.color, "#0" + data.suffix + "0100"), "border")
    }
    Component { id: frameComponent; PTextFieldBackground {} }

    function test_frameFollowsInputsBoundByAnEnclosingControl() {
        // A compound control counts as in error when its inner field is: it binds the input itself.
        var frame = createTemporaryObject(frameComponent, testCase, { control: fakeField, controlErrorMode: true })
        fakeField.enabled = true
        fakeField.errorMode = false
        paintFrame(frame)
        verify(Qt.colorEqual(frame.color, "#050000"))
        frame.control = null
        frame.controlEnabled = false
        verify(Qt.colorEqual(frame.color, "#040000"), "no control counts as disabled")
    }

    function test_infoLineWithoutControlCountsAsDisabled() {
        var info = createTemporaryObject(infoComponent, testCase, { control: null, infoText: "x" })
        verify(Qt.colorEqual(info.color, "#100004"))
    }
}
