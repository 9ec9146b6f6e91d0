import QtQuick
import QtQuick.Controls.Material
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"
import "ControlState.js" as ControlState

// The tab of the tab bars: an icon label over a thin underline that takes the highlight colour
// while the tab is checked. A checked tab keeps its look under the pointer.
TabButton {
    id: control

    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles
    property ItemResizer rz: ItemResizer {}
    property int tabBarPosition: TabBar.position !== undefined ? TabBar.position : TabBar.Header
    property bool tabBarUseHighlight: false

    property color iconColor: colorStyles.tabButtonIconColor
    property color iconColorHovered: colorStyles.tabButtonIconColorHovered
    property color iconColorPressed: colorStyles.tabButtonIconColorPressed
    property color iconColorActiveFocus: colorStyles.tabButtonIconColorActiveFocus
    property color iconColorChecked: colorStyles.tabButtonIconColorChecked
    property color iconColorDisabled: colorStyles.tabButtonIconColorDisabled
    property real iconOpacity: settingStyles.tabButtonIconOpacity
    property real iconOpacityHovered: settingStyles.tabButtonIconOpacityHovered
    property real iconOpacityPressed: settingStyles.tabButtonIconOpacityPressed
    property real iconOpacityChecked: settingStyles.tabButtonIconOpacityChecked
    property real iconOpacityDisabled: settingStyles.tabButtonIconOpacityDisabled
    property real iconOpacityCheckedDisabled: settingStyles.tabButtonIconOpacityCheckedDisabled
    property color contentItemColor: colorStyles.tabButtonContentItemColor
    property color contentItemColorHovered: colorStyles.tabButtonContentItemColorHovered
    property color contentItemColorPressed: colorStyles.tabButtonContentItemColorPressed
    property color contentItemColorChecked: colorStyles.tabButtonContentItemColorChecked
    property color contentItemColorDisabled: colorStyles.tabButtonContentItemColorDisabled
    property color contentItemColorCheckedDisabled: colorStyles.tabButtonContentItemColorCheckedDisabled
    property real labelTopPadding: rz.sh(sizeStyles.tabButtonLabelTopPadding)
    property real labelBottomPadding: rz.sh(sizeStyles.tabButtonLabelBottomPadding)
    property real labelLeftPadding: rz.sw(sizeStyles.tabButtonLabelLeftPadding)
    property real labelRightPadding: rz.sw(sizeStyles.tabButtonLabelRightPadding)
    property int alignment: settingStyles.tabButtonAlignment
    property int textHorizontalAlignment: settingStyles.tabButtonTextHorizontalAlignment
    property int textVerticalAlignment: settingStyles.tabButtonTextVerticalAlignment
    property int elide: settingStyles.tabButtonElide
    property int wrapMode: settingStyles.tabButtonWrapMode
    property real lineHeight: sizeStyles.tabButtonLineHeight
    property int lineHeightMode: settingStyles.tabButtonLineHeightMode
    property int maximumLineCount: settingStyles.tabButtonMaximumLineCount
    property int fontSizeMode: settingStyles.tabButtonFontSizeMode
    property int minimumPixelSize: sizeStyles.tabButtonMinimumPixelSize
    property int roundingIconCoordinatesMethod: settingStyles.tabButtonRoundingIconCoordinatesMethod
    property real backgroundImplicitHeight: rz.sh(sizeStyles.tabButtonBackgroundImplicitHeight)
    property real backgroundRectangleHeight: rz.sh(sizeStyles.tabBarContentItemHighlightRectangleHeight)
    property color backgroundRectangleColor: "transparent"
    property color backgroundRectangleColorHovered: "transparent"
    property color backgroundRectangleColorPressed: "transparent"
    property color backgroundRectangleColorDisabled: "transparent"
    property color backgroundRectangleColorChecked: colorStyles.tabBarContentItemHighlightRectangleColor
    property color backgroundRectangleColorCheckedDisabled: colorStyles.tabBarContentItemHighlightRectangleColor
    property alias tabButtonContentItem: control.contentItem
    // A var: the cache compiler of Qt 6.4 mistypes the enumerations of a typed font here.
    property var themeFont: textStyles.tabButtonFont

    // Disabled first; a disabled checked tab has its own text and icon opacity, not its own icon colour.
    readonly property color currentIconColor: ControlState.pick(control, {
        "": iconColor, "Hovered": iconColorHovered, "Pressed": iconColorPressed, "ActiveFocus": iconColorActiveFocus,
        "Checked": iconColorChecked, "Disabled": iconColorDisabled }, true, true)
    readonly property real currentIconOpacity: !enabled && checked ? iconOpacityCheckedDisabled
        : ControlState.pick(control, { "": iconOpacity, "Hovered": iconOpacityHovered, "Pressed": iconOpacityPressed,
                                       "Checked": iconOpacityChecked, "Disabled": iconOpacityDisabled }, true, false)
    readonly property color currentContentItemColor: !enabled && checked ? contentItemColorCheckedDisabled
        : ControlState.pick(control, { "": contentItemColor, "Hovered": contentItemColorHovered,
                                       "Pressed": contentItemColorPressed, "Checked": contentItemColorChecked,
                                       "Disabled": contentItemColorDisabled }, true, false)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    font.family: themeFont.family
    font.weight: themeFont.weight
    font.capitalization: themeFont.capitalization
    font.italic: themeFont.italic
    font.pixelSize: rz.sf(themeFont.pixelSize, true)
    topInset: rz.sh(sizeStyles.tabButtonTopInset)
    bottomInset: rz.sh(sizeStyles.tabButtonBottomInset)
    leftInset: rz.sw(sizeStyles.tabButtonLeftInset)
    rightInset: rz.sw(sizeStyles.tabButtonRightInset)
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(sizeStyles.tabButtonTopPadding)
    bottomPadding: rz.sh(sizeStyles.tabButtonBottomPadding)
    leftPadding: rz.sw(sizeStyles.tabButtonLeftPadding)
    rightPadding: rz.sw(sizeStyles.tabButtonRightPadding)
    // Text under icon stacks them, so the gap between them is a height.
    spacing: display === AbstractButton.TextUnderIcon ? rz.sh(sizeStyles.tabButtonSpacing) : rz.sw(sizeStyles.tabButtonSpacing)
    icon.width: rz.sw(sizeStyles.tabButtonIconWidth, true)
    icon.height: rz.sh(sizeStyles.tabButtonIconHeight, true)
    icon.color: currentIconColor

    contentItem: PTabButtonContentItem {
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
        fontSizeMode: control.fontSizeMode
        minimumPixelSize: control.minimumPixelSize
        roundingIconCoordinatesMethod: control.roundingIconCoordinatesMethod
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display
        icon: control.icon
        iconOpacity: control.currentIconOpacity
        text: control.text
        font: control.font
        color: control.currentContentItemColor
    }

    background: PTabButtonBackground {
        control: control
        backgroundImplicitHeight: control.backgroundImplicitHeight
        backgroundRectangleHeight: control.backgroundRectangleHeight
        backgroundRectangleColor: control.backgroundRectangleColor
        backgroundRectangleColorHovered: control.backgroundRectangleColorHovered
        backgroundRectangleColorPressed: control.backgroundRectangleColorPressed
        backgroundRectangleColorChecked: control.backgroundRectangleColorChecked
        backgroundRectangleColorDisabled: control.backgroundRectangleColorDisabled
        backgroundRectangleColorCheckedDisabled: control.backgroundRectangleColorCheckedDisabled
    }
}
