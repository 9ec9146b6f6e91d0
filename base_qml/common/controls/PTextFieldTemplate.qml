import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Controls.impl
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"
import "FieldState.js" as FieldState

// The single-line text input: a Material text field dressed entirely from the theme, with an error
// mode, a required marker, a floating label, its own placeholder, a themed frame and cursor.
TextField {
    id: control

    property ItemResizer rz: ItemResizer {}
    property alias textFieldBackground: control.background
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles
    property bool errorMode: false
    property bool controlRequired: false
    property color cursorDelegateColor: colorStyles.textFieldCursorDelegateColor
    property string labelText: ""
    property bool useTextFieldLabel: labelText !== ""
    property bool textFieldLabelActiveFocus: FieldState.labelFloats(useTextFieldLabel, control)
    property string extendedPlaceholderText: ""
    property bool placeholderTextVisible: FieldState.placeholderShows(useTextFieldLabel, control)

    property color colorEnabled: colorStyles.textFieldColorEnabled
    property color colorHovered: colorStyles.textFieldColorHovered
    property color colorActiveFocus: colorStyles.textFieldColorActiveFocus
    property color colorDisabled: colorStyles.textFieldColorDisabled
    property color colorError: colorStyles.textFieldColorError
    property color placeholderTextColorEnabled: colorStyles.textFieldPlaceholderTextColorEnabled
    property color placeholderTextColorHovered: colorStyles.textFieldPlaceholderTextColorHovered
    property color placeholderTextColorActiveFocus: colorStyles.textFieldPlaceholderTextColorActiveFocus
    property color placeholderTextColorDisabled: colorStyles.textFieldPlaceholderTextColorDisabled
    property color placeholderTextColorError: colorStyles.textFieldPlaceholderTextColorError
    property color textFieldLabelColor: colorStyles.textFieldLabelColor
    property color textFieldLabelColorHovered: colorStyles.textFieldLabelColorHovered
    property color textFieldLabelColorActiveFocus: colorStyles.textFieldLabelColorActiveFocus
    property color textFieldLabelColorDisabled: colorStyles.textFieldLabelColorDisabled
    property color textFieldLabelColorError: colorStyles.textFieldLabelColorError
    property color textFieldLabelRectangleColor: colorStyles.textFieldLabelRectangleColor
    property color textFieldLabelRectangleColorDisabled: colorStyles.textFieldLabelRectangleColorDisabled
    property color textFieldLabelRectangleColorActiveFocus: colorStyles.textFieldLabelRectangleColorActiveFocus
    property color textFieldLabelRectangleColorActiveFocusDisabled: colorStyles.textFieldLabelRectangleColorActiveFocusDisabled

    property int placeholderTextHorizontalAlignment: settingStyles.textFieldPlaceholderTextHorizontalAlignment
    property int placeholderTextVerticalAlignment: settingStyles.textFieldPlaceholderTextVerticalAlignment
    property int placeholderTextElide: settingStyles.textFieldPlaceholderTextElide
    property int placeholderTextWrapMode: settingStyles.textFieldPlaceholderTextWrapMode
    property int placeholderTextLineHeightMode: settingStyles.textFieldPlaceholderTextLineHeightMode
    property int placeholderTextMaximumLineCount: settingStyles.textFieldPlaceholderTextMaximumLineCount
    property int placeholderTextFontSizeMode: settingStyles.textFieldPlaceholderTextFontSizeMode
    property real placeholderTextLineHeight: sizeStyles.textFieldPlaceholderTextLineHeight
    property int placeholderTextMinimumPixelSize: sizeStyles.textFieldPlaceholderTextMinimumPixelSize
    property int textFieldLabelHorizontalAlignment: settingStyles.textFieldLabelHorizontalAlignment
    property int textFieldLabelVerticalAlignment: settingStyles.textFieldLabelVerticalAlignment
    property int textFieldLabelElide: settingStyles.textFieldLabelElide
    property int textFieldLabelWrapMode: settingStyles.textFieldLabelWrapMode
    property int textFieldLabelLineHeightMode: settingStyles.textFieldLabelLineHeightMode
    property int textFieldLabelMaximumLineCount: settingStyles.textFieldLabelMaximumLineCount
    property int textFieldLabelFontSizeMode: settingStyles.textFieldLabelFontSizeMode
    property int textFieldLabelTransformOrigin: settingStyles.textFieldLabelTransformOrigin
    property real textFieldLabelScale: settingStyles.textFieldLabelScale
    property real textFieldLabelScaleActiveFocus: settingStyles.textFieldLabelScaleActiveFocus
    property real textFieldLabelLineHeight: sizeStyles.textFieldLabelLineHeight
    property int textFieldLabelMinimumPixelSize: sizeStyles.textFieldLabelMinimumPixelSize

    property real placeholderTextX: leftPadding
    property real placeholderTextY: topPadding
    property font placeholderTextFont: font
    property bool textFieldLabelControlEnabled: enabled
    property bool textFieldLabelControlErrorMode: errorMode
    property bool textFieldLabelControlActiveFocus: activeFocus
    property bool textFieldLabelControlHovered: hovered
    readonly property real textFieldLabelWidth: fieldLabel.textFieldLabelWidth
    readonly property real textFieldLabelHeight: fieldLabel.textFieldLabelHeight
    readonly property real textFieldLabelWidthActiveFocus: fieldLabel.textFieldLabelWidthActiveFocus
    readonly property real textFieldLabelHeightActiveFocus: fieldLabel.textFieldLabelHeightActiveFocus
    property real textFieldLabelTextTopPadding: rz.sh(sizeStyles.textFieldLabelTextTopPadding)
    property real textFieldLabelTextBottomPadding: rz.sh(sizeStyles.textFieldLabelTextBottomPadding)
    property real textFieldLabelTextLeftPadding: rz.sw(sizeStyles.textFieldLabelTextLeftPadding)
    property real textFieldLabelTextRightPadding: rz.sw(sizeStyles.textFieldLabelTextRightPadding)
    property real textFieldLabelX: leftPadding - textFieldLabelTextLeftPadding
    property real textFieldLabelXActiveFocus: leftPadding - textFieldLabelTextLeftPadding
    property real textFieldLabelY: (height - textFieldLabelHeight) / 2
    property real textFieldLabelYActiveFocus: -(textFieldLabelHeightActiveFocus / 2)
    property real textFieldLabelRectangleRadius: rz.sh(sizeStyles.textFieldLabelTextRectangleRadius, true)
    property real textFieldLabelMaxWidth: width - leftPadding - rightPadding
    property real textFieldLabelMaxWidthActiveFocus: width - leftPadding - rightPadding
    property real textFieldLabelMaxHeight: 0.0
    property real textFieldLabelMaxHeightActiveFocus: 0.0
    property font textFieldLabelFont: font

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset !== 0
                   ? implicitBackgroundWidth + leftInset + rightInset
                   : Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    font.family: textStyles.textFieldFont.family
    font.weight: textStyles.textFieldFont.weight
    font.capitalization: textStyles.textFieldFont.capitalization
    font.italic: textStyles.textFieldFont.italic
    font.pixelSize: rz.sf(textStyles.textFieldFont.pixelSize, true)
    topInset: rz.sh(sizeStyles.textFieldTopInset)
    bottomInset: rz.sh(sizeStyles.textFieldBottomInset)
    leftInset: rz.sw(sizeStyles.textFieldLeftInset)
    rightInset: rz.sw(sizeStyles.textFieldRightInset)
    padding: undefined
    topPadding: rz.sh(sizeStyles.textFieldTopPadding)
    bottomPadding: rz.sh(sizeStyles.textFieldBottomPadding)
    leftPadding: rz.sw(sizeStyles.textFieldLeftPadding)
    rightPadding: rz.sw(sizeStyles.textFieldRightPadding)
    color: FieldState.pick(enabled, errorMode, activeFocus, hovered, {
        "": colorEnabled, "Hovered": colorHovered, "ActiveFocus": colorActiveFocus,
        "Disabled": colorDisabled, "Error": colorError })
    selectionColor: colorStyles.textFieldSelectionColor
    selectedTextColor: colorStyles.textFieldSelectedTextColor
    verticalAlignment: TextInput.AlignVCenter
    passwordCharacter: settingStyles.textFieldPasswordCharacter
    selectByMouse: true

    cursorDelegate: PCursorDelegate { rz: control.rz }
    background: PTextFieldBackground { rz: control.rz; control: control }

    PTextFieldLabel {
        id: fieldLabel
        control: control
        controlEnabled: control.textFieldLabelControlEnabled
        controlErrorMode: control.textFieldLabelControlErrorMode
        controlActiveFocus: control.textFieldLabelControlActiveFocus
        controlHovered: control.textFieldLabelControlHovered
        labelText: control.labelText
        useTextFieldLabel: control.useTextFieldLabel
        textFieldLabelActiveFocus: control.textFieldLabelActiveFocus
        textFieldLabelX: control.textFieldLabelX
        textFieldLabelY: control.textFieldLabelY
        textFieldLabelXActiveFocus: control.textFieldLabelXActiveFocus
        textFieldLabelYActiveFocus: control.textFieldLabelYActiveFocus
        textFieldLabelTextTopPadding: control.textFieldLabelTextTopPadding
        textFieldLabelTextBottomPadding: control.textFieldLabelTextBottomPadding
        textFieldLabelTextLeftPadding: control.textFieldLabelTextLeftPadding
        textFieldLabelTextRightPadding: control.textFieldLabelTextRightPadding
        textFieldLabelScale: control.textFieldLabelScale
        textFieldLabelScaleActiveFocus: control.textFieldLabelScaleActiveFocus
        textFieldLabelMaxWidth: control.textFieldLabelMaxWidth
        textFieldLabelMaxHeight: control.textFieldLabelMaxHeight
        textFieldLabelMaxWidthActiveFocus: control.textFieldLabelMaxWidthActiveFocus
        textFieldLabelMaxHeightActiveFocus: control.textFieldLabelMaxHeightActiveFocus
        textFieldLabelFont: control.textFieldLabelFont
        textFieldLabelRectangleColor: control.textFieldLabelRectangleColor
        textFieldLabelRectangleColorDisabled: control.textFieldLabelRectangleColorDisabled
        textFieldLabelRectangleColorActiveFocus: control.textFieldLabelRectangleColorActiveFocus
        textFieldLabelRectangleColorActiveFocusDisabled: control.textFieldLabelRectangleColorActiveFocusDisabled
        textFieldLabelColor: control.textFieldLabelColor
        textFieldLabelColorHovered: control.textFieldLabelColorHovered
        textFieldLabelColorActiveFocus: control.textFieldLabelColorActiveFocus
        textFieldLabelColorDisabled: control.textFieldLabelColorDisabled
        textFieldLabelColorError: control.textFieldLabelColorError
        textFieldLabelHorizontalAlignment: control.textFieldLabelHorizontalAlignment
        textFieldLabelVerticalAlignment: control.textFieldLabelVerticalAlignment
        textFieldLabelElide: control.textFieldLabelElide
        textFieldLabelWrapMode: control.textFieldLabelWrapMode
        textFieldLabelLineHeight: control.textFieldLabelLineHeight
        textFieldLabelLineHeightMode: control.textFieldLabelLineHeightMode
        textFieldLabelMaximumLineCount: control.textFieldLabelMaximumLineCount
        textFieldLabelFontSizeMode: control.textFieldLabelFontSizeMode
        textFieldLabelMinimumPixelSize: control.textFieldLabelMinimumPixelSize
        textFieldLabelRenderType: control.renderType
        textFieldLabelTransformOrigin: control.textFieldLabelTransformOrigin
        radius: control.textFieldLabelRectangleRadius
    }

    PTextFieldPlaceholderText {
        id: placeholder
        control: control
        placeholderTextX: control.placeholderTextX
        placeholderTextY: control.placeholderTextY
        placeholderTextWidth: control.width - (control.leftPadding + control.rightPadding)
        placeholderTextHeight: control.height - (control.topPadding + control.bottomPadding)
        placeholderTextFont: control.placeholderTextFont
        placeholderTextColorEnabled: control.placeholderTextColorEnabled
        placeholderTextColorHovered: control.placeholderTextColorHovered
        placeholderTextColorActiveFocus: control.placeholderTextColorActiveFocus
        placeholderTextColorDisabled: control.placeholderTextColorDisabled
        placeholderTextColorError: control.placeholderTextColorError
        placeholderTextVisible: control.placeholderTextVisible
        extendedPlaceholderText: control.extendedPlaceholderText
        placeholderTextHorizontalAlignment: control.placeholderTextHorizontalAlignment
        placeholderTextVerticalAlignment: control.placeholderTextVerticalAlignment
        placeholderTextElide: control.placeholderTextElide
        placeholderTextWrapMode: control.placeholderTextWrapMode
        placeholderTextLineHeight: control.placeholderTextLineHeight
        placeholderTextLineHeightMode: control.placeholderTextLineHeightMode
        placeholderTextMaximumLineCount: control.placeholderTextMaximumLineCount
        placeholderTextFontSizeMode: control.placeholderTextFontSizeMode
        placeholderTextMinimumPixelSize: control.placeholderTextMinimumPixelSize
        placeholderTextRenderType: control.renderType
    }
}
