import QtQuick
import QtTest
import "qrc:/qml/common/controls"

// The compound text field's row (room for icons and button, info line, focus hand-over, state of
// the frame), the compound combo box (info room, text colour, popup toggling by press), the
// language boxes (popup placement, content, colours) and the file dialog's request handling.
// Low-graphics mode is on, so popups open and close at once.
TestCase {
    id: testCase
    name: "CompoundFields"
    when: windowShown
    width: 600
    height: 600

    QtObject { id: lowGraphicsOptions; property bool isLowGraphicsModeEnabled: true }
    property var savedOptions
    function initTestCase() {
        testCase.visible = true
        savedOptions = pokerGlobalsModel.gameOptionsModel
        pokerGlobalsModel.gameOptionsModel = lowGraphicsOptions
    }
    function cleanupTestCase() { pokerGlobalsModel.gameOptionsModel = savedOptions }

    readonly property string star: "qrc:/qml/common/controls/images/favourite.svg"

    Component { id: compoundComponent; CompoundTextField { x: 20; y: 40; width: 300 } }
    Component { id: compoundComboComponent; CompoundComboBox { x: 20; y: 40; width: 300; model: ["Day", "Week", "Month"] } }
    Component { id: languagesComponent; PComboBoxLanguages { x: 200; y: 40; width: 200; popupWidth: 260; model: ["English", "Deutsch"] } }
    Component { id: flagOnlyComponent; PComboBoxLanguagesFlagOnly { x: 200; y: 40; width: 60; popupWidth: 160; model: ["EN", "DE"] } }
    Component { id: fileDialogComponent; PFileDialog {} }
    Component {
        id: colorComboComponent
        ColorCompoundComboBox {
            x: 20; y: 40; width: 300; popupWidth: 300; popupHeight: 500
            model: ["#ff0000", "#00ff00", "#0000ff", "#ffff00"]
        }
    }

    function makeCompound(properties) {
        const field = createTemporaryObject(compoundComponent, testCase, properties || {})
        verify(field, compoundComponent.errorString())
        return field
    }

    // The field fills the padded frame less whatever the shown icons with existing files and the
    // shown button take, each with one row spacing.
    function test_fieldWidthLeavesRoomForShownMembers_data() {
        return [
            { tag: "nothing shown", icon1: "", button: false, icon1Counts: false },
            { tag: "icon without a file", icon1: "qrc:/no-such-icon.svg", button: false, icon1Counts: false },
            { tag: "icon with a file", icon1: star, button: false, icon1Counts: true },
            { tag: "button", icon1: "", button: true, icon1Counts: false },
            { tag: "icon and button", icon1: star, button: true, icon1Counts: true },
        ]
    }
    function test_fieldWidthLeavesRoomForShownMembers(data) {
        const field = makeCompound()
        const full = field.textFieldControl.availableWidth
        verify(full > 0)
        compare(field.textField.width, full)
        field.icon1.source = data.icon1
        field.icon1.visible = data.icon1 !== ""
        field.icon1.width = 20
        field.button.visible = data.button
        const spacing = field.rowLayout.spacing
        const expected = full - (data.icon1Counts ? 20 + spacing : 0) - (data.button ? field.button.width + spacing : 0)
        compare(field.textField.width, expected)
        field.button.visible = false
        field.icon1.visible = false
        compare(field.textField.width, full, "hiding the members gives the room back")
    }

    function test_infoLineTakesRoomOnlyWithText() {
        const field = makeCompound()
        compare(field.implicitHeight, field.textFieldControl.height)
        field.info.infoText = "Enter at least 1.00"
        verify(field.info.visible)
        field.info.infoText = ""
        verify(!field.info.visible)
        compare(field.implicitHeight, field.textFieldControl.height)
    }

    function test_frameHandsFocusToTheField() {
        const field = makeCompound()
        field.textFieldControl.forceActiveFocus()
        tryCompare(field.textField, "activeFocus", true)
        verify(!field.textFieldControl.activeFocus)
    }

    function test_clearEmptiesTheField() {
        const field = makeCompound()
        field.textField.text = "River"
        field.clear()
        compare(field.textField.text, "")
        field.clear()
        compare(field.textField.text, "")
    }

    // An info line moves the frame's end, the arrow and the popup up by the info room.
    function test_comboInfoRoom() {
        const combo = createTemporaryObject(compoundComboComponent, testCase, { height: 90 })
        verify(combo, compoundComboComponent.errorString())
        const inset = combo.bottomInset
        const arrowY = combo.indicatorY
        const popupY = combo.popupY
        combo.info.infoText = "Choose a period"
        const room = combo.info.height + combo.compoundTextField.spacing
        verify(room > 0)
        compare(combo.bottomInset, inset + room)
        compare(combo.indicatorY, arrowY - room / 2)
        compare(combo.popupY, popupY - room)
    }

    function test_comboTextColourIgnoresError() {
        const combo = createTemporaryObject(compoundComboComponent, testCase)
        const normal = combo.textField.color
        combo.errorMode = true
        compare(combo.textField.color, normal)
        compare(combo.background.color, combo.colorStyles.textFieldBackgroundColorError)
        combo.enabled = false
        compare(combo.textField.color, combo.contentItemColorDisabled)
    }

    // Pointer input does not reach items under the offscreen platform: the presses are sent as the
    // pieces' own signals.
    function test_comboPressTogglesThePopup_data() {
        return [
            { tag: "text, not editable", editable: false, onFrame: false, toggles: true },
            { tag: "text, editable", editable: true, onFrame: false, toggles: false },
        ]
    }
    function test_comboPressTogglesThePopup(data) {
        const combo = createTemporaryObject(compoundComboComponent, testCase, { editable: data.editable })
        const press = function () { combo.textField.pressed(null) }
        press()
        tryCompare(combo.popup, "visible", data.toggles)
        if (!data.toggles)
            return
        press()
        tryCompare(combo.popup, "visible", false)
    }

    function test_languagePopupSide_data() {
        return [ { tag: "left to right", mirrored: false }, { tag: "right to left", mirrored: true } ]
    }
    function test_languagePopupSide(data) {
        const box = createTemporaryObject(languagesComponent, testCase)
        box.LayoutMirroring.enabled = data.mirrored
        compare(box.popupX, data.mirrored ? 0 : 200 - 260)
    }

    // The content shows what it has: icon and text, text alone, icon alone, or nothing.
    function test_languageContent_data() {
        return [
            { tag: "both", icon: star, text: "English", showIcon: true, showText: true },
            { tag: "text only", icon: "", text: "English", showIcon: false, showText: true },
            { tag: "nothing", icon: "", text: "", showIcon: false, showText: false },
        ]
    }
    function test_languageContent(data) {
        const box = createTemporaryObject(languagesComponent, testCase, { text: data.text })
        box.icon.source = data.icon
        const content = box.iconLabelContentItem
        tryCompare(content, "showIcon", data.showIcon)
        compare(content.showText, data.showText)
        compare(content.implicitWidth > 0, data.showIcon || data.showText)
    }

    function test_disabledLanguageText() {
        const box = createTemporaryObject(languagesComponent, testCase, { text: "English", enabled: false })
        compare(box.iconLabelContentItem.color, box.contentItemColorDisabled)
    }

    // Centred under the box; the triangle stays 2 pixels right of the box's left edge.
    function test_flagOnlyPopupAndTriangle() {
        const box = createTemporaryObject(flagOnlyComponent, testCase, { text: "EN" })
        compare(box.popupX, 30 - 80)
        verify(!box.indicator.visible)
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        const shape = box.popup.background.children[0]
        compare(shape.mapToItem(box, 0, 0).x, 2 + box.popup.leftInset)
        box.popup.close()
    }

    function test_fileDialogFilters_data() {
        return [
            { tag: "image", formats: "image/*", filters: ["Image files (*.jpg *.jpeg *.png)", "All files (*)"] },
            { tag: "any file", formats: "application/pdf", filters: ["All files (*)"] },
            { tag: "no media type", formats: undefined, filters: ["All files (*)"] },
        ]
    }
    function test_fileDialogFilters(data) {
        const dialog = createTemporaryObject(fileDialogComponent, testCase)
        verify(dialog, fileDialogComponent.errorString())
        dialog.args = { id: 7, acceptFormats: data.formats, maxSize: 1000 }
        compare(dialog.nameFilters, data.filters)
        if (data.filters.length > 1)
            compare(dialog.selectedNameFilter.index, 0)
        compare(dialog.fileMode, 0)
    }

    // A short colour list is one partial row of square cells; the popup is that row plus paddings.
    function test_colorGridGeometry_data() {
        return [ { tag: "9 a row", perLine: 9 }, { tag: "10 a row", perLine: 10 } ]
    }
    function test_colorGridGeometry(data) {
        const combo = createTemporaryObject(colorComboComponent, testCase, { numDelegatesPerLine: data.perLine })
        verify(combo, colorComboComponent.errorString())
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        const grid = combo.popup.contentItem
        const cell = grid.width / data.perLine
        compare(grid.cellWidth, cell)
        compare(grid.cellHeight, cell)
        compare(grid.contentHeight, cell)
        compare(combo.popup.height, cell + combo.popup.topPadding + combo.popup.bottomPadding)
        const swatch = grid.itemAtIndex(1)
        compare(swatch.indicator.width, cell - combo.gridViewSpacing / 2)
        compare(swatch.contentItemRectangleImplicitWidth, cell - combo.gridViewSpacing / 2 - combo.delegateIndicatorContentSpacing)
        combo.popup.close()
    }

    function test_colorRingsFollowTheChoice() {
        const combo = createTemporaryObject(colorComboComponent, testCase, { currentIndex: 2 })
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        const grid = combo.popup.contentItem
        const rings = function () { return [0, 1, 2, 3].map(function (i) { return grid.itemAtIndex(i).indicator.visible }) }
        compare(rings(), [false, false, true, false])
        grid.itemAtIndex(3).clicked()
        tryCompare(combo, "currentIndex", 3)
        combo.currentIndex = -1
        compare(rings(), [false, false, false, false])
    }
}
