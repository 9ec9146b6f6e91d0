import QtQuick
import QtQuick.Controls.Material
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"
import "IndicatorLayout.js" as IndicatorLayout

// Switch of the client: a themed indicator beside a text; every value from the "switch" theme keys.
Switch {
    id: control

    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles
    property ItemResizer rz: ItemResizer {}

    property bool useIndicatorAtRightSide: false
    readonly property bool isIndicatorAtRightSide: IndicatorLayout.isAtRightSide(mirrored, useIndicatorAtRightSide)
    property real switchOpacity: settingStyles.switchOpacity
    property real switchOpacityDisabled: settingStyles.switchOpacityDisabled
    property color contentItemColor: colorStyles.switchContentItemColor
    property color contentItemColorHovered: colorStyles.switchContentItemColorHovered
    property color contentItemColorPressed: colorStyles.switchContentItemColorPressed
    property color contentItemColorDisabled: colorStyles.switchContentItemColorDisabled
    property int textHorizontalAlignment: settingStyles.switchTextHorizontalAlignment
    property int textVerticalAlignment: settingStyles.switchTextVerticalAlignment
    property int elide: settingStyles.switchElide
    property int wrapMode: settingStyles.switchWrapMode
    property real lineHeight: sizeStyles.switchLineHeight
    property int lineHeightMode: settingStyles.switchLineHeightMode
    property int maximumLineCount: settingStyles.switchMaximumLineCount
    property int fontSizeMode: settingStyles.switchFontSizeMode
    property int minimumPixelSize: sizeStyles.switchMinimumPixelSize

    font.family: textStyles.switchFont.family
    font.weight: textStyles.switchFont.weight
    font.capitalization: textStyles.switchFont.capitalization
    font.italic: textStyles.switchFont.italic
    font.pixelSize: rz.sf(textStyles.switchFont.pixelSize > 0 ? textStyles.switchFont.pixelSize : 16, true)
    spacing: rz.sw(sizeStyles.switchSpacing)
    topInset: rz.sh(sizeStyles.switchTopInset)
    bottomInset: rz.sh(sizeStyles.switchBottomInset)
    leftInset: rz.sw(sizeStyles.switchLeftInset)
    rightInset: rz.sw(sizeStyles.switchRightInset)
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(sizeStyles.switchTopPadding)
    bottomPadding: rz.sh(sizeStyles.switchBottomPadding)
    leftPadding: rz.sw(sizeStyles.switchLeftPadding)
    rightPadding: rz.sw(sizeStyles.switchRightPadding)
    opacity: enabled ? switchOpacity : switchOpacityDisabled
    implicitWidth: IndicatorLayout.implicitWidth(control)
    implicitHeight: IndicatorLayout.implicitHeight(control)

    indicator: PSwitchIndicator {
        control: control
        rz: control.rz
        x: IndicatorLayout.indicatorX(control, width, control.isIndicatorAtRightSide)
        y: IndicatorLayout.indicatorY(control, height)
    }
    contentItem: PIndicatorText {
        id: textItem
        control: control
        indicatorAtRight: control.isIndicatorAtRightSide
    }
}
