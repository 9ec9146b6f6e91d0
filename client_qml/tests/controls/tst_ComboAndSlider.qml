import QtQuick
import QtTest
import "qrc:/qml/common/controls"

// The combo box's popup opens, lists the rows and picks one; the slider's values, steps, fill and
// handle travel. The low-graphics mode is on, so the popup and the arrow change at once. Pointer
// input does not reach items under the offscreen platform, so the keyboard drives the controls.
TestCase {
    id: testCase
    name: "ComboAndSlider"
    when: windowShown
    width: 500
    height: 600

    QtObject { id: lowGraphicsOptions; property bool isLowGraphicsModeEnabled: true }
    property var savedOptions
    function initTestCase() {
        savedOptions = pokerGlobalsModel.gameOptionsModel
        pokerGlobalsModel.gameOptionsModel = lowGraphicsOptions
    }
    function cleanupTestCase() { pokerGlobalsModel.gameOptionsModel = savedOptions }

    Component {
        id: comboComponent
        PComboBox {
            x: 20; y: 20; width: 200
            model: ["Hold'em", "Omaha", "Stud"]
        }
    }
    Component {
        id: sliderComponent
        PSlider { x: 20; y: 300 }
    }

    function rowAt(combo, index) {
        var list = combo.popup.contentItem
        return list.itemAtIndex(index)
    }

    function test_popupOpensAndPicks() {
        var combo = createTemporaryObject(comboComponent, testCase, { labelText: "Game" })
        verify(combo)
        compare(combo.currentIndex, 0)
        compare(combo.contentItem.text, "Hold'em")
        verify(combo.contentItem.textFieldLabelActiveFocus, "a shown choice floats the label")
        var activated = signalSpy.createObject(testCase, { target: combo, signalName: "activated" })
        combo.forceActiveFocus()
        keyClick(Qt.Key_Space)
        tryCompare(combo.popup, "opened", true)
        compare(combo.indicator.rotation, -180)
        var row = rowAt(combo, 2)
        verify(row)
        compare(row.text, "Stud")
        verify(rowAt(combo, 0).highlighted, "the current choice is the highlighted row")
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(combo.popup.contentItem.currentIndex, 2, "the keyboard highlight is the list's current row")
        keyClick(Qt.Key_Return)
        tryCompare(combo.popup, "visible", false)
        compare(combo.currentIndex, 2)
        compare(combo.displayText, "Stud")
        compare(combo.contentItem.text, "Stud")
        compare(activated.count, 1)
        compare(combo.indicator.rotation, 0)
    }

    // A short list: the popup is just tall enough for its rows and paddings; a long one stops at
    // the theme's greatest height and scrolls.
    function test_popupHeight() {
        var combo = createTemporaryObject(comboComponent, testCase, { popupHeight: 400 })
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        var list = combo.popup.contentItem
        verify(list.contentHeight > 0)
        compare(combo.popup.height, list.contentHeight + combo.popup.topPadding + combo.popup.bottomPadding)
        verify(!list.isNeedScrollBarIndicator)
        combo.popup.close()
        tryCompare(combo.popup, "visible", false)
        combo.model = 40
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        compare(combo.popup.height, 400)
        verify(combo.popup.contentItem.isNeedScrollBarIndicator)
    }

    function test_textRoleAndFunctions() {
        var combo = createTemporaryObject(comboComponent, testCase, {
            model: [{ name: "Euro", code: "EUR" }, { name: "Dollar", code: "USD" }], textRole: "name",
            delegateTextFunction: function(value) { return value.toUpperCase() },
            displayTextFunction: function(text) { return "[" + text + "]" } })
        compare(combo.displayText, "[Euro]")
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        compare(rowAt(combo, 1).text, "DOLLAR")
        combo.displayTextFunction = "not a function"
        compare(combo.displayText, "Euro")
    }

    function test_comboErrorModeAndDisabled() {
        var combo = createTemporaryObject(comboComponent, testCase, {
            contentItemColor: "#000001", contentItemColorError: "#000005", contentItemColorDisabled: "#000004" })
        verify(Qt.colorEqual(combo.contentItem.color, "#000001"))
        combo.errorMode = true
        verify(Qt.colorEqual(combo.contentItem.color, "#000005"))
        verify(combo.contentItem.errorMode)
        combo.enabled = false
        verify(Qt.colorEqual(combo.contentItem.color, "#000004"), "disabled beats error")
    }

    function test_arrowSideAndPaddings() {
        var combo = createTemporaryObject(comboComponent, testCase)
        var share = combo.indicator.width + combo.rz.sw(combo.spacing)
        compare(combo.rightPadding, combo.comboBoxRightPadding + share)
        compare(combo.leftPadding, combo.comboBoxLeftPadding)
        compare(combo.indicator.x, combo.width - combo.indicatorWidth - combo.comboBoxRightPadding)
        combo.useIndicatorAtLeftSide = true
        compare(combo.leftPadding, combo.comboBoxLeftPadding + share)
        compare(combo.indicator.x, combo.comboBoxLeftPadding)
        compare(combo.contentItem.leftPadding, combo.contentItemRightPadding, "the arrow side pads the arrow")
        combo.indicator.visible = false
        compare(combo.leftPadding, combo.comboBoxLeftPadding, "a hidden arrow takes no room")
    }

    Component { id: signalSpy; SignalSpy {} }

    function test_sliderImplicitSize_data() {
        return [
            { tag: "horizontal", orientation: Qt.Horizontal, width: 200, height: 44 },
            { tag: "vertical", orientation: Qt.Vertical, width: 50, height: 200 }
        ]
    }
    function test_sliderImplicitSize(data) {
        var slider = createTemporaryObject(sliderComponent, testCase, { orientation: data.orientation })
        compare(slider.implicitWidth, data.width)
        compare(slider.implicitHeight, data.height)
    }

    // The handle stays inside the content area at both ends and the fill ends under it.
    function test_sliderValues_data() {
        return [
            { tag: "from", value: 0, position: 0 },
            { tag: "middle", value: 50, position: 0.5 },
            { tag: "to", value: 100, position: 1 },
            { tag: "below from is clamped", value: -20, position: 0, clamped: 0 },
            { tag: "above to is clamped", value: 130, position: 1, clamped: 100 }
        ]
    }
    function test_sliderValues(data) {
        var slider = createTemporaryObject(sliderComponent, testCase, { from: 0, to: 100, width: 300 })
        slider.value = data.value
        compare(slider.value, data.clamped !== undefined ? data.clamped : data.value)
        compare(slider.position, data.position)
        var handle = slider.handle
        compare(handle.x, slider.leftPadding + data.position * (slider.availableWidth - handle.width))
        compare(slider.backgroundRectangle.width, data.position * slider.background.width)
        compare(slider.background.width, slider.availableWidth)
    }

    function test_sliderSteps_data() {
        return [
            { tag: "step 5 up", stepSize: 5, start: 10, key: Qt.Key_Right, expected: 15 },
            { tag: "step 5 down", stepSize: 5, start: 10, key: Qt.Key_Left, expected: 5 },
            { tag: "step stops at to", stepSize: 5, start: 98, key: Qt.Key_Right, expected: 100 },
            { tag: "step stops at from", stepSize: 25, start: 10, key: Qt.Key_Left, expected: 0 }
        ]
    }
    function test_sliderSteps(data) {
        var slider = createTemporaryObject(sliderComponent, testCase, { from: 0, to: 100, stepSize: data.stepSize,
                                                                         value: data.start, width: 300 })
        slider.forceActiveFocus()
        keyClick(data.key)
        compare(slider.value, data.expected)
    }

    function test_sliderVerticalFillsFromBottom() {
        var slider = createTemporaryObject(sliderComponent, testCase, { orientation: Qt.Vertical, from: 0, to: 10,
                                                                         value: 3, height: 220 })
        var fill = slider.backgroundRectangle
        compare(fill.height, 0.3 * slider.background.height)
        compare(fill.y + fill.height, slider.background.height, "the fill touches the bottom")
    }

    function test_sliderDisabledColours() {
        var slider = createTemporaryObject(sliderComponent, testCase, {
            backgroundColor: "#000001", backgroundColorDisabled: "#000002",
            backgroundRectangleColor: "#000003", backgroundRectangleColorDisabled: "#000004" })
        slider.handle.sliderHandleRectangleColor = "#000005"
        slider.handle.sliderHandleRectangleColorDisabled = "#000006"
        verify(Qt.colorEqual(slider.background.color, "#000001"))
        verify(Qt.colorEqual(slider.handle.handleRect.color, "#000005"))
        slider.enabled = false
        verify(Qt.colorEqual(slider.background.color, "#000002"))
        verify(Qt.colorEqual(slider.backgroundRectangle.color, "#000004"))
        verify(Qt.colorEqual(slider.handle.handleRect.color, "#000006"))
        verify(!slider.handle.ripple.active)
    }

    Component {
        id: handleHost
        Item {
            property alias handle: hostedHandle
            PSliderHandle { id: hostedHandle }
        }
    }
    function test_sliderHandleGrowsAtOnceInLowGraphics() {
        var host = createTemporaryObject(handleHost, testCase)
        var handle = host.handle
        compare(handle.implicitWidth, 18)
        handle.handlePressed = true
        compare(handle.handleRect.scale, 1.3333)
        verify(handle.ripple.active)
        handle.handlePressed = false
        compare(handle.handleRect.scale, 1)
        handle.handleHovered = true
        verify(handle.ripple.active, "hover shows the ripple")
        host.enabled = false
        verify(!handle.ripple.active, "a disabled slider shows no ripple")
    }
}
