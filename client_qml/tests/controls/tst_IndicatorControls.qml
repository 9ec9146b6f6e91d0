import QtQuick
import QtTest
import "qrc:/qml/common/controls"

// Check box, radio button and switch: indicator drawing by state, indicator placement and the
// switch handle's travel. The low-graphics mode is on, so every change shows at once.
TestCase {
    id: testCase
    name: "IndicatorControls"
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

    // A stand-in control: the indicators ask only for these.
    Component {
        id: fakeControl
        Item {
            property bool pressed: false
            property bool hovered: false
            property bool checked: false
            property int checkState: checked ? Qt.Checked : Qt.Unchecked
            property real visualPosition: 0
        }
    }

    Component {
        id: checkIndicator
        PCheckIndicator {
            width: 20; height: 20
            checkIndicatorBorderWidth: 1
            checkIndicatorBorderColor: "#000001"; checkIndicatorBorderColorHovered: "#000002"
            checkIndicatorBorderColorPressed: "#000003"; checkIndicatorBorderColorDisabled: "#000005"
            checkIndicatorBorderColorChecked: "#010000"; checkIndicatorBorderColorCheckedHovered: "#020000"
            checkIndicatorBorderColorCheckedPressed: "#030000"; checkIndicatorBorderColorCheckedDisabled: "#050000"
            rectangleWidth: 14; rectangleHeight: 2
            imageSource: ""   // the picture is not under test; its rasterising would outlive the run
        }
    }

    function test_checkIndicator_data() {
        return [
            { tag: "unchecked", state: Qt.Unchecked, border: "#000001", width: 1, mark: 0, bar: 0 },
            { tag: "unchecked hovered", state: Qt.Unchecked, hovered: true, border: "#000002", width: 1, mark: 0, bar: 0 },
            { tag: "press beats hover", state: Qt.Unchecked, hovered: true, pressed: true, border: "#000003", width: 1, mark: 0, bar: 0 },
            { tag: "disabled beats press", state: Qt.Unchecked, hovered: true, pressed: true, disabled: true, border: "#000005", width: 1, mark: 0, bar: 0 },
            { tag: "checked: filled, 20 wide gives border 10", state: Qt.Checked, border: "#010000", width: 10, mark: 1, bar: 0 },
            { tag: "checked pressed", state: Qt.Checked, pressed: true, border: "#030000", width: 10, mark: 1, bar: 0 },
            { tag: "checked disabled", state: Qt.Checked, disabled: true, border: "#050000", width: 10, mark: 1, bar: 0 },
            { tag: "partial: outline and bar", state: Qt.PartiallyChecked, border: "#000001", width: 1, mark: 0, bar: 1 }
        ]
    }
    function test_checkIndicator(data) {
        var control = createTemporaryObject(fakeControl, testCase)
        control.hovered = !!data.hovered
        control.pressed = !!data.pressed
        control.enabled = !data.disabled
        control.checkState = data.state
        var indicator = createTemporaryObject(checkIndicator, testCase, { control: control })
        verify(Qt.colorEqual(indicator.border.color, data.border), "border " + indicator.border.color)
        compare(indicator.border.width, data.width)
        compare(indicator.checkImage.scale, data.mark)
        compare(findChild(indicator, "partialBar").scale, data.bar)
        compare(indicator.scale, 1)   // no bounce in the low-graphics mode
    }

    Component {
        id: radioIndicator
        PRadioIndicator {
            width: 20; height: 20
            radioIndicatorBorderWidth: 1; radioIndicatorBorderWidthChecked: 2
            radioIndicatorBorderColor: "#000001"; radioIndicatorBorderColorHovered: "#000002"
            radioIndicatorBorderColorPressed: "#000003"; radioIndicatorBorderColorDisabled: "#000005"
            radioIndicatorBorderColorChecked: "#010000"; radioIndicatorBorderColorCheckedHovered: "#020000"
            radioIndicatorBorderColorCheckedPressed: "#030000"; radioIndicatorBorderColorCheckedDisabled: "#050000"
        }
    }
    function test_radioIndicator_data() {
        return [
            { tag: "unchecked", ring: "#000001", width: 1 },
            { tag: "checked", checked: true, ring: "#010000", width: 2 },
            { tag: "checked pressed and hovered", checked: true, pressed: true, hovered: true, ring: "#030000", width: 2 },
            { tag: "checked disabled", checked: true, disabled: true, hovered: true, ring: "#050000", width: 2 }
        ]
    }
    function test_radioIndicator(data) {
        var control = createTemporaryObject(fakeControl, testCase,
            { checked: !!data.checked, pressed: !!data.pressed, hovered: !!data.hovered, enabled: !data.disabled })
        var indicator = createTemporaryObject(radioIndicator, testCase, { control: control })
        verify(Qt.colorEqual(indicator.border.color, data.ring), "ring " + indicator.border.color)
        verify(Qt.colorEqual(indicator.innerRectangle.color, data.ring), "dot " + indicator.innerRectangle.color)
        compare(indicator.border.width, data.width)
    }

    // Handle 20 wide on a 40 wide track: its centre follows the position, clamped to the ends
    // (hand computation: x = max(0, min(20, pos * 40 - 10))).
    Component {
        id: switchIndicator
        PSwitchIndicator { width: 40; height: 32; switchIndicatorHandleWidth: 20; switchIndicatorHandleHeight: 20; switchIndicatorTrackHeight: 14 }
    }
    function test_switchHandle_data() {
        return [
            { tag: "0", pos: 0, x: 0 }, { tag: "0.25", pos: 0.25, x: 0 }, { tag: "0.4", pos: 0.4, x: 6 },
            { tag: "0.5", pos: 0.5, x: 10 }, { tag: "0.75", pos: 0.75, x: 20 }, { tag: "1", pos: 1, x: 20 }
        ]
    }
    function test_switchHandle(data) {
        var control = createTemporaryObject(fakeControl, testCase, { visualPosition: data.pos })
        var indicator = createTemporaryObject(switchIndicator, testCase, { control: control })
        fuzzyCompare(indicator.handle.x, data.x, 1e-9)
        compare(indicator.handle.y, 6)
        compare(indicator.track.y, 9)
    }

    // Placement of the indicator beside the text: side rule, centring without text, text clearance.
    Component {
        id: checkBox
        PCheckBox {
            width: 200; height: 40
            leftPadding: 4; rightPadding: 8; topPadding: 8; bottomPadding: 8; spacing: 10
            checkIndicator.implicitWidth: 20; checkIndicator.implicitHeight: 20
            Component.onCompleted: checkIndicator.imageSource = ""
        }
    }
    function test_checkBoxLayout_data() {
        return [
            { tag: "left", text: "Muck", x: 4, textLeft: 30, textRight: 0, atRight: false },
            { tag: "asked right", text: "Muck", right: true, x: 172, textLeft: 0, textRight: 30, atRight: true },
            { tag: "mirrored: right", text: "Muck", mirrored: true, x: 172, textLeft: 0, textRight: 30, atRight: true },
            { tag: "mirrored and asked right: left", text: "Muck", mirrored: true, right: true, x: 4, textLeft: 30, textRight: 0, atRight: false },
            { tag: "no text: centred", text: "", x: 88, textLeft: 30, textRight: 0, atRight: false }
        ]
    }
    function test_checkBoxLayout(data) {
        var box = createTemporaryObject(checkBox, testCase, { text: data.text, useIndicatorAtRightSide: !!data.right })
        if (data.mirrored)
            box.LayoutMirroring.enabled = true
        compare(box.isIndicatorAtRightSide, data.atRight)
        compare(box.checkIndicator.x, data.x)
        compare(box.checkIndicator.y, 10)
        compare(box.textContentItem.leftPadding, data.textLeft)
        compare(box.textContentItem.rightPadding, data.textRight)
    }

    // The whole control takes the disabled opacity; Space toggles it.
    function test_checkBoxToggleAndOpacity() {
        var box = createTemporaryObject(checkBox, testCase, { text: "Auto post", checkBoxOpacity: 1, checkBoxOpacityDisabled: 0.3 })
        box.forceActiveFocus()
        keyClick(Qt.Key_Space)
        verify(box.checked)
        compare(box.checkIndicator.border.width, 10)
        box.enabled = false
        compare(box.opacity, 0.3)
    }
}
