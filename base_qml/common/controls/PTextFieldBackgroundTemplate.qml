import QtQuick
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "FieldState.js" as FieldState

// The frame of a text field (and of the combo box and compound fields): fill and border follow the
// state of `control` through the four state inputs, which an enclosing control may bind itself.
Rectangle {
    id: frame

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    required property var control

    property bool controlEnabled: FieldState.flag(control, "enabled")
    property bool controlErrorMode: FieldState.flag(control, "errorMode")
    property bool controlActiveFocus: FieldState.flag(control, "activeFocus")
    property bool controlHovered: FieldState.flag(control, "hovered")

    property real backgroundImplicitWidth: rz.sw(sizeStyles.textFieldBackgroundImplicitWidth)
    property real backgroundImplicitHeight: rz.sh(sizeStyles.textFieldBackgroundImplicitHeight)
    property real backgroundRadius: rz.sh(sizeStyles.textFieldBackgroundRadius, true)
    property real backgroundBorderWidth: rz.sw(sizeStyles.textFieldBackgroundBorderWidth, true)
    property color backgroundBorderColor: colorStyles.textFieldBackgroundBorderColor
    property color backgroundBorderColorHovered: colorStyles.textFieldBackgroundBorderColorHovered
    property color backgroundBorderColorActiveFocus: colorStyles.textFieldBackgroundBorderColorActiveFocus
    property color backgroundBorderColorDisabled: colorStyles.textFieldBackgroundBorderColorDisabled
    property color backgroundBorderColorError: colorStyles.textFieldBackgroundBorderColorError
    property color backgroundColor: colorStyles.textFieldBackgroundColor
    property color backgroundColorHovered: colorStyles.textFieldBackgroundColorHovered
    property color backgroundColorActiveFocus: colorStyles.textFieldBackgroundColorActiveFocus
    property color backgroundColorDisabled: colorStyles.textFieldBackgroundColorDisabled
    property color backgroundColorError: colorStyles.textFieldBackgroundColorError

    implicitWidth: backgroundImplicitWidth
    implicitHeight: backgroundImplicitHeight
    radius: backgroundRadius
    border.width: backgroundBorderWidth
    border.color: FieldState.pick(controlEnabled, controlErrorMode, controlActiveFocus, controlHovered, {
        "": backgroundBorderColor, "Hovered": backgroundBorderColorHovered,
        "ActiveFocus": backgroundBorderColorActiveFocus, "Disabled": backgroundBorderColorDisabled,
        "Error": backgroundBorderColorError })
    color: FieldState.pick(controlEnabled, controlErrorMode, controlActiveFocus, controlHovered, {
        "": backgroundColor, "Hovered": backgroundColorHovered, "ActiveFocus": backgroundColorActiveFocus,
        "Disabled": backgroundColorDisabled, "Error": backgroundColorError })
}
