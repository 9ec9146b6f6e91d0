import QtQuick
import ThemeSwitcher
import "qrc:/qml/common/controls"
import "FieldState.js" as FieldState

// A line of information or error text under a field, coloured by the field's state; hidden while
// it has no text.
PText {
    id: info

    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles
    required property var control
    property string infoText: ""
    property bool useTextFieldInfo: infoText !== ""
    property real textFieldInfoTopPadding: rz.sh(sizeStyles.textFieldInfoTopPadding)
    property real textFieldInfoBottomPadding: rz.sh(sizeStyles.textFieldInfoBottomPadding)
    property real textFieldInfoLeftPadding: rz.sw(sizeStyles.textFieldInfoLeftPadding)
    property real textFieldInfoRightPadding: rz.sw(sizeStyles.textFieldInfoRightPadding)
    property color textFieldInfoColor: colorStyles.textFieldInfoColor
    property color textFieldInfoColorHovered: colorStyles.textFieldInfoColorHovered
    property color textFieldInfoColorActiveFocus: colorStyles.textFieldInfoColorActiveFocus
    property color textFieldInfoColorDisabled: colorStyles.textFieldInfoColorDisabled
    property color textFieldInfoColorError: colorStyles.textFieldInfoColorError
    property int textFieldInfoHorizontalAlignment: settingStyles.textFieldInfoHorizontalAlignment
    property int textFieldInfoVerticalAlignment: settingStyles.textFieldInfoVerticalAlignment
    property int textFieldInfoElide: settingStyles.textFieldInfoElide
    property int textFieldInfoWrapMode: settingStyles.textFieldInfoWrapMode
    property int textFieldInfoLineHeightMode: settingStyles.textFieldInfoLineHeightMode
    property int textFieldInfoMaximumLineCount: settingStyles.textFieldInfoMaximumLineCount
    property int textFieldInfoFontSizeMode: settingStyles.textFieldInfoFontSizeMode
    property real textFieldInfoLineHeight: sizeStyles.textFieldInfoLineHeight
    property int textFieldInfoMinimumPixelSize: sizeStyles.textFieldInfoMinimumPixelSize

    topPadding: textFieldInfoTopPadding
    bottomPadding: textFieldInfoBottomPadding
    leftPadding: textFieldInfoLeftPadding
    rightPadding: textFieldInfoRightPadding
    horizontalAlignment: textFieldInfoHorizontalAlignment
    verticalAlignment: textFieldInfoVerticalAlignment
    elide: textFieldInfoElide
    wrapMode: textFieldInfoWrapMode
    lineHeight: textFieldInfoLineHeight
    lineHeightMode: textFieldInfoLineHeightMode
    maximumLineCount: textFieldInfoMaximumLineCount
    fontSizeMode: textFieldInfoFontSizeMode
    minimumPixelSize: textFieldInfoMinimumPixelSize
    font.family: textStyles.textFieldInfoFont.family
    font.weight: textStyles.textFieldInfoFont.weight
    font.capitalization: textStyles.textFieldInfoFont.capitalization
    font.italic: textStyles.textFieldInfoFont.italic
    font.pixelSize: rz.sf(textStyles.textFieldInfoFont.pixelSize, true)
    text: infoText
    visible: useTextFieldInfo
    color: FieldState.pick(FieldState.flag(control, "enabled"), FieldState.flag(control, "errorMode"),
                           FieldState.flag(control, "activeFocus"), FieldState.flag(control, "hovered"), {
        "": textFieldInfoColor, "Hovered": textFieldInfoColorHovered, "ActiveFocus": textFieldInfoColorActiveFocus,
        "Disabled": textFieldInfoColorDisabled, "Error": textFieldInfoColorError })
}
