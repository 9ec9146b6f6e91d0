import QtQuick
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"

// A framed row of an optional leading icon, the text field, an optional trailing icon and an
// optional icon button, with the field's floating label riding on the frame's top edge and an info
// line under the frame. An icon takes room only while it is shown and its file exists.
Column {
    id: root

    property alias rowLayout: rowLayout
    property alias textFieldControl: textFieldControl
    property alias icon1: icon1
    property alias textField: textField
    property alias icon2: icon2
    property alias button: button
    property alias info: info
    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles
    property bool errorMode: false

    function _iconRoom(icon) {
        return icon.visible && icon.source.toString() !== "" && pokerGlobalsModel.fileExists(icon.source)
               ? icon.width + rowLayout.spacing : 0
    }
    readonly property real icon1Room: _iconRoom(icon1)
    readonly property real icon2Room: _iconRoom(icon2)
    readonly property real buttonRoom: button.visible ? button.width + rowLayout.spacing : 0

    function clear() { textField.clear() }

    width: rz.sw(sizeStyles.compoundTextFieldWidth)
    spacing: rz.sh(sizeStyles.compoundTextFieldColumnLayoutSpacing)

    CompoundTextFieldControl {
        id: textFieldControl
        rz: root.rz
        width: root.width
        errorMode: root.errorMode
        // The frame never keeps the keyboard focus: it passes it on into the field.
        onActiveFocusChanged: if (activeFocus) textField.forceActiveFocus()

        contentItem: Row {
            id: rowLayout
            spacing: root.rz.sw(root.sizeStyles.compoundTextFieldRowLayoutSpacing)

            CompoundTextFieldIcon {
                id: icon1
                rz: root.rz
                anchors.verticalCenter: parent.verticalCenter
                visible: false
            }
            CompoundTextFieldTextField {
                id: textField
                rz: root.rz
                errorMode: root.errorMode
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: textFieldControl.availableWidth - root.icon1Room - root.icon2Room - root.buttonRoom
                implicitHeight: textFieldControl.availableHeight
                // The raised label starts at the frame's padding edge, centred on its top edge, and
                // may use the whole row.
                textFieldLabelXActiveFocus: leftPadding - textFieldLabelTextLeftPadding - root.icon1Room
                textFieldLabelYActiveFocus: -(textFieldLabelHeightActiveFocus / 2) - textFieldControl.topPadding
                textFieldLabelMaxWidthActiveFocus: width - leftPadding - rightPadding
                                                   + root.icon1Room + root.icon2Room + root.buttonRoom
            }
            CompoundTextFieldIcon {
                id: icon2
                rz: root.rz
                anchors.verticalCenter: parent.verticalCenter
                visible: false
            }
            CompoundTextFieldButton {
                id: button
                rz: root.rz
                anchors.verticalCenter: parent.verticalCenter
                visible: false
            }
        }

        background: CompoundTextFieldBackground {
            rz: root.rz
            control: textFieldControl
            controlEnabled: textFieldControl.enabled || textField.enabled
            controlErrorMode: textFieldControl.errorMode || textField.errorMode
            controlActiveFocus: textFieldControl.activeFocus || textField.activeFocus
            controlHovered: textFieldControl.hovered || textField.hovered
        }
    }

    CompoundTextFieldInfo {
        id: info
        rz: root.rz
        control: textField
        width: root.width
    }
}
