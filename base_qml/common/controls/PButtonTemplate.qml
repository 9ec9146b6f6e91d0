import QtQuick
import QtQuick.Controls.Material
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"
import "ControlState.js" as ControlState

// The push button of the client: a Material button whose whole look comes from the current theme
// and follows its state, highest first: disabled, pressed, hovered, active focus, normal.
Button {
    id: control

    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property var imageStyles: ThemeSwitcher.currentTheme.imageStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles
    property var effectStyles: ThemeSwitcher.currentTheme.effectStyles
    property ItemResizer rz: ItemResizer {}

    property real buttonOpacity: settingStyles.buttonOpacity
    property real buttonOpacityDisabled: settingStyles.buttonOpacityDisabled
    property bool useIconType: settingStyles.buttonUseIconType
    property bool immediateSourceUpdate: false
    property string type: imageStyles.buttonType
    property string iconSourcePath: imageStyles.buttonIconSourcePath
    property string iconSourceFormat: imageStyles.buttonIconSourceFormat
    property string fileNameSuffixHovered: imageStyles.buttonFileNameSuffixHovered
    property string fileNameSuffixPressed: imageStyles.buttonFileNameSuffixPressed
    property string fileNameSuffixActiveFocus: imageStyles.buttonFileNameSuffixActiveFocus
    property string fileNameSuffixDisabled: imageStyles.buttonFileNameSuffixDisabled
    property string fileNameSuffixHighlighted: "-highlighted"
    property bool useTextBeforeIcon: false
    readonly property bool isTextBeforeIcon: mirrored !== useTextBeforeIcon
    property bool useIconUnderText: false
    readonly property bool isIconUnderText: useIconUnderText

    property color iconColor: colorStyles.buttonIconColor
    property color iconColorHovered: colorStyles.buttonIconColorHovered
    property color iconColorPressed: colorStyles.buttonIconColorPressed
    property color iconColorActiveFocus: colorStyles.buttonIconColorActiveFocus
    property color iconColorDisabled: colorStyles.buttonIconColorDisabled
    property real iconOpacity: settingStyles.buttonIconOpacity
    property real iconOpacityHovered: settingStyles.buttonIconOpacityHovered
    property real iconOpacityPressed: settingStyles.buttonIconOpacityPressed
    property real iconOpacityActiveFocus: settingStyles.buttonIconOpacityActiveFocus
    property real iconOpacityDisabled: settingStyles.buttonIconOpacityDisabled
    property color contentItemColor: colorStyles.buttonContentItemColor
    property color contentItemColorHovered: colorStyles.buttonContentItemColorHovered
    property color contentItemColorPressed: colorStyles.buttonContentItemColorPressed
    property color contentItemColorActiveFocus: colorStyles.buttonContentItemColorActiveFocus
    property color contentItemColorDisabled: colorStyles.buttonContentItemColorDisabled
    property color contentItemColorFlat: colorStyles.buttonContentItemColorFlat
    property color contentItemColorFlatHovered: colorStyles.buttonContentItemColorFlatHovered
    property color contentItemColorFlatPressed: colorStyles.buttonContentItemColorFlatPressed
    property color contentItemColorFlatActiveFocus: colorStyles.buttonContentItemColorFlatActiveFocus
    property color contentItemColorFlatDisabled: colorStyles.buttonContentItemColorFlatDisabled

    property real labelTopPadding: rz.sh(sizeStyles.buttonLabelTopPadding)
    property real labelBottomPadding: rz.sh(sizeStyles.buttonLabelBottomPadding)
    property real labelLeftPadding: rz.sw(sizeStyles.buttonLabelLeftPadding)
    property real labelRightPadding: rz.sw(sizeStyles.buttonLabelRightPadding)
    property int alignment: settingStyles.buttonAlignment
    property int textHorizontalAlignment: settingStyles.buttonTextHorizontalAlignment
    property int textVerticalAlignment: settingStyles.buttonTextVerticalAlignment
    property int elide: settingStyles.buttonElide
    property int wrapMode: settingStyles.buttonWrapMode
    property real lineHeight: sizeStyles.buttonLineHeight
    property int lineHeightMode: settingStyles.buttonLineHeightMode
    property int maximumLineCount: settingStyles.buttonMaximumLineCount
    property int fontSizeMode: settingStyles.buttonFontSizeMode
    property int minimumPixelSize: sizeStyles.buttonMinimumPixelSize
    property int roundingIconCoordinatesMethod: settingStyles.buttonRoundingIconCoordinatesMethod

    property real backgroundImplicitWidth: rz.sw(sizeStyles.buttonBackgroundImplicitWidth)
    property real backgroundImplicitHeight: rz.sh(sizeStyles.buttonBackgroundImplicitHeight)
    property real backgroundRadius: rz.sh(sizeStyles.buttonBackgroundRadius, true)
    property color backgroundColor: colorStyles.buttonBackgroundColor
    property color backgroundColorHovered: colorStyles.buttonBackgroundColorHovered
    property color backgroundColorPressed: colorStyles.buttonBackgroundColorPressed
    property color backgroundColorDisabled: colorStyles.buttonBackgroundColorDisabled
    property color backgroundColorFlat: colorStyles.buttonBackgroundColorFlat
    property color backgroundColorFlatHovered: colorStyles.buttonBackgroundColorFlatHovered
    property color backgroundColorFlatPressed: colorStyles.buttonBackgroundColorFlatPressed
    property color backgroundColorFlatDisabled: colorStyles.buttonBackgroundColorFlatDisabled
    property color backgroundBorderColor: colorStyles.buttonBackgroundBorderColor
    property color backgroundBorderColorHovered: colorStyles.buttonBackgroundBorderColorHovered
    property color backgroundBorderColorPressed: colorStyles.buttonBackgroundBorderColorPressed
    property color backgroundBorderColorDisabled: colorStyles.buttonBackgroundBorderColorDisabled
    property color backgroundBorderColorFlat: colorStyles.buttonBackgroundBorderColorFlat
    property color backgroundBorderColorFlatHovered: colorStyles.buttonBackgroundBorderColorFlatHovered
    property color backgroundBorderColorFlatPressed: colorStyles.buttonBackgroundBorderColorFlatPressed
    property color backgroundBorderColorFlatDisabled: colorStyles.buttonBackgroundBorderColorFlatDisabled
    property color backgroundRectangleColorHovered: colorStyles.buttonBackgroundRectangleColorHovered
    property color backgroundRectangleColorPressed: colorStyles.buttonBackgroundRectangleColorPressed
    property color backgroundRectangleColorFlatHovered: colorStyles.buttonBackgroundRectangleColorFlatHovered
    property color backgroundRectangleColorFlatPressed: colorStyles.buttonBackgroundRectangleColorFlatPressed
    property real backgroundBorderWidth: rz.sw(sizeStyles.buttonBackgroundBorderWidth, true)
    property real backgroundBorderWidthFlat: rz.sw(sizeStyles.buttonBackgroundBorderWidthFlat, true)
    property Gradient backgroundGradient1: colorStyles.buttonBackgroundGradient1
    property Gradient backgroundGradient2: colorStyles.buttonBackgroundGradient2
    property Component backgroundShadowEffect: effectStyles.buttonBackgroundShadowEffect
    property color backgroundShadowColor: colorStyles.buttonBackgroundShadowColor
    property real backgroundShadowRadius: rz.sh(sizeStyles.buttonBackgroundShadowRadius, true)
    property real backgroundShadowHorizontalOffset: rz.sw(sizeStyles.buttonBackgroundShadowHorizontalOffset)
    property real backgroundShadowVerticalOffset: rz.sh(sizeStyles.buttonBackgroundShadowVerticalOffset)

    // The member of a state family that the current state selects (see ControlState.js).
    function stateValue(name) {
        return ControlState.pick(control, {
            "": control[name], "Hovered": control[name + "Hovered"], "Pressed": control[name + "Pressed"],
            "ActiveFocus": control[name + "ActiveFocus"], "Disabled": control[name + "Disabled"] }, false, true)
    }
    readonly property color currentContentItemColor: flat ? stateValue("contentItemColorFlat") : stateValue("contentItemColor")
    readonly property real currentIconOpacity: stateValue("iconOpacity")
    readonly property color currentIconColor: stateValue("iconColor")

    // The icon file of the current state; a missing state file falls back to the plain one.
    function _iconFile() {
        if (!useIconType)
            return ""
        var plain = iconSourcePath + type + iconSourceFormat
        var state = ControlState.suffix(control, false, true)
        var suffix = state === "" ? (highlighted ? fileNameSuffixHighlighted : "") : control["fileNameSuffix" + state]
        if (!suffix)
            return plain
        var name = iconSourcePath + type + suffix + iconSourceFormat
        var globals = typeof pokerGlobalsModel !== "undefined" ? pokerGlobalsModel : null
        return !globals || globals.fileExists(Qt.resolvedUrl(name)) ? name : plain
    }

    font.family: textStyles.buttonFont.family
    font.weight: textStyles.buttonFont.weight
    font.capitalization: textStyles.buttonFont.capitalization
    font.italic: textStyles.buttonFont.italic
    font.pixelSize: rz.sf(textStyles.buttonFont.pixelSize > 0 ? textStyles.buttonFont.pixelSize : 16, true)
    topInset: rz.sh(sizeStyles.buttonTopInset)
    bottomInset: rz.sh(sizeStyles.buttonBottomInset)
    leftInset: rz.sw(sizeStyles.buttonLeftInset)
    rightInset: rz.sw(sizeStyles.buttonRightInset)
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(sizeStyles.buttonTopPadding)
    bottomPadding: rz.sh(sizeStyles.buttonBottomPadding)
    leftPadding: rz.sw(sizeStyles.buttonLeftPadding)
    rightPadding: rz.sw(sizeStyles.buttonRightPadding)
    spacing: display === Button.TextUnderIcon ? rz.sh(sizeStyles.buttonSpacing) : rz.sw(sizeStyles.buttonSpacing)
    icon.width: rz.sw(sizeStyles.buttonIconWidth, true)
    icon.height: rz.sh(sizeStyles.buttonIconHeight, true)
    icon.color: currentIconColor
    icon.source: _iconFile()
    opacity: enabled ? buttonOpacity : buttonOpacityDisabled

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)

    contentItem: PButtonContentItem {
        control: control
        topPadding: control.labelTopPadding
        bottomPadding: control.labelBottomPadding
        leftPadding: control.labelLeftPadding
        rightPadding: control.labelRightPadding
        alignment: control.alignment
        textHorizontalAlignment: control.textHorizontalAlignment
        textVerticalAlignment: control.textVerticalAlignment
        elide: control.elide
        wrapMode: control.wrapMode
        lineHeight: control.lineHeight
        lineHeightMode: control.lineHeightMode
        maximumLineCount: control.maximumLineCount
        immediateSourceUpdate: control.immediateSourceUpdate
        fontSizeMode: control.fontSizeMode
        minimumPixelSize: control.minimumPixelSize
        roundingIconCoordinatesMethod: control.roundingIconCoordinatesMethod
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display === Button.TextBesideIcon && control.useTextBeforeIcon ? 4
               : control.display === Button.TextUnderIcon && control.useIconUnderText ? 5 : control.display
        icon: control.icon
        iconOpacity: control.currentIconOpacity
        text: control.text
        font: control.font
        color: control.currentContentItemColor
    }

    background: PButtonBackground {
        control: control
        backgroundImplicitWidth: control.backgroundImplicitWidth
        backgroundImplicitHeight: control.backgroundImplicitHeight
        backgroundRadius: control.backgroundRadius
        backgroundColor: control.backgroundColor
        backgroundColorHovered: control.backgroundColorHovered
        backgroundColorPressed: control.backgroundColorPressed
        backgroundColorDisabled: control.backgroundColorDisabled
        backgroundColorFlat: control.backgroundColorFlat
        backgroundColorFlatHovered: control.backgroundColorFlatHovered
        backgroundColorFlatPressed: control.backgroundColorFlatPressed
        backgroundColorFlatDisabled: control.backgroundColorFlatDisabled
        backgroundBorderColor: control.backgroundBorderColor
        backgroundBorderColorHovered: control.backgroundBorderColorHovered
        backgroundBorderColorPressed: control.backgroundBorderColorPressed
        backgroundBorderColorDisabled: control.backgroundBorderColorDisabled
        backgroundBorderColorFlat: control.backgroundBorderColorFlat
        backgroundBorderColorFlatHovered: control.backgroundBorderColorFlatHovered
        backgroundBorderColorFlatPressed: control.backgroundBorderColorFlatPressed
        backgroundBorderColorFlatDisabled: control.backgroundBorderColorFlatDisabled
        backgroundRectangleColorHovered: control.backgroundRectangleColorHovered
        backgroundRectangleColorPressed: control.backgroundRectangleColorPressed
        backgroundRectangleColorFlatHovered: control.backgroundRectangleColorFlatHovered
        backgroundRectangleColorFlatPressed: control.backgroundRectangleColorFlatPressed
        backgroundBorderWidth: control.backgroundBorderWidth
        backgroundBorderWidthFlat: control.backgroundBorderWidthFlat
        backgroundGradient1: control.backgroundGradient1
        backgroundGradient2: control.backgroundGradient2
        backgroundShadowEffect: control.backgroundShadowEffect
        backgroundShadowColor: control.backgroundShadowColor
        backgroundShadowRadius: control.backgroundShadowRadius
        backgroundShadowHorizontalOffset: control.backgroundShadowHorizontalOffset
        backgroundShadowVerticalOffset: control.backgroundShadowVerticalOffset
    }
}
