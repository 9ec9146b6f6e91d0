import QtQuick
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"

// A combo box whose closed look is the compound text field: icons, the field with its floating
// label, an optional icon button and an info line under the frame. The frame, the arrow and the
// list all stop above the info line.
PComboBox {
    id: control

    property alias compoundTextField: compound
    property alias textFieldControl: compound.textFieldControl
    property alias icon1: compound.icon1
    property alias icon2: compound.icon2
    property alias textField: compound.textField
    property alias button: compound.button
    property alias info: compound.info
    readonly property real infoRoom: compound.info.useTextFieldInfo ? compound.info.height + compound.spacing : 0

    function _togglePopup() {
        if (popup.visible)
            popup.close()
        else
            popup.open()
    }

    bottomInset: rz.sh(sizeStyles.comboBoxBottomInset) + infoRoom
    indicatorY: topPadding + (availableHeight - infoRoom - indicatorHeight) / 2
    popupY: height - infoRoom

    contentItem: CompoundTextField {
        id: compound
        rz: control.rz
        errorMode: control.errorMode
        textFieldControl.topPadding: control.contentItemTopPadding
        textFieldControl.bottomPadding: control.contentItemBottomPadding
        textFieldControl.leftPadding: control.isIndicatorAtLeftSide ? control._arrowPadding : control._farPadding
        textFieldControl.rightPadding: control.isIndicatorAtLeftSide ? control._farPadding : control._arrowPadding
        textFieldControl.background: Rectangle { color: "transparent" }

        textField.textFieldLabelMaxWidthActiveFocus: textField.width - textField.leftPadding - textField.rightPadding
            + (control.indicator && control.indicator.visible ? control.indicator.width + rowLayout.spacing : 0)
            + icon1Room + icon2Room + buttonRoom
        textField.horizontalAlignment: control.contentItemHorizontalAlignment
        textField.verticalAlignment: control.contentItemVerticalAlignment
        textField.wrapMode: control.wrapMode
        textField.text: control.editable ? control.editText : control.displayText
        textField.autoScroll: control.editable
        textField.readOnly: control.down || !control.editable
        textField.inputMethodHints: control.inputMethodHints
        textField.validator: control.validator
        textField.selectByMouse: control.selectTextByMouse && !textField.readOnly
        textField.font: control.font
        textField.color: control.enabled ? control.contentItemColor : control.contentItemColorDisabled
        textField.selectionColor: control.contentItemSelectionColor
        textField.selectedTextColor: control.contentItemSelectedTextColor
        textField.textFieldLabelControlEnabled: control.enabled || textField.enabled
        textField.textFieldLabelControlErrorMode: control.errorMode || textField.errorMode
        textField.textFieldLabelControlActiveFocus: control.activeFocus && textField.textFieldLabelActiveFocus
        textField.textFieldLabelControlHovered: control.hovered || textField.hovered
        textField.labelText: control.labelText
        textField.useTextFieldLabel: control.useLabel
        textField.cursorDelegate: PCursorDelegate { rz: control.rz }

        // A press on the frame beside the field opens or closes the list; so does a press on the
        // text of a list that is not typed into.
        Connections {
            target: compound.textFieldControl
            function onPressed() { control._togglePopup() }
        }
        Connections {
            target: compound.textField
            function onPressed() { if (!control.editable) control._togglePopup() }
        }
    }

    background: PComboBoxBackground {
        rz: control.rz
        control: control
        backgroundImplicitWidth: control.backgroundImplicitWidth
        backgroundImplicitHeight: control.backgroundImplicitHeight
        controlEnabled: control.enabled || compound.textField.enabled
        controlErrorMode: control.errorMode || compound.textField.errorMode
        controlActiveFocus: control.activeFocus || compound.textField.activeFocus
        controlHovered: control.hovered || compound.textField.hovered
    }
}
