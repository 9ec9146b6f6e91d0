import QtQuick
import QtQuick.Controls.Material
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"
import "IndicatorLayout.js" as IndicatorLayout

// CheckBox of the client: a themed indicator beside a text; every value from the "checkBox" theme keys.
CheckBox {
    id: control

    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles
    property ItemResizer rz: ItemResizer {}
    property alias checkIndicator: control.indicator
    property alias textContentItem: control.contentItem
    property bool useIndicatorAtRightSide: false
    readonly property bool isIndicatorAtRightSide: IndicatorLayout.isAtRightSide(mirrored, useIndicatorAtRightSide)
    property real checkBoxOpacity: settingStyles.checkBoxOpacity
    property real checkBoxOpacityDisabled: settingStyles.checkBoxOpacityDisabled
    property color contentItemColor: colorStyles.checkBoxContentItemColor
    property color contentItemColorHovered: colorStyles.checkBoxContentItemColorHovered
    property color contentItemColorPressed: colorStyles.checkBoxContentItemColorPressed
    property color contentItemColorDisabled: colorStyles.checkBoxContentItemColorDisabled
    property int textHorizontalAlignment: settingStyles.checkBoxTextHorizontalAlignment
    property int textVerticalAlignment: settingStyles.checkBoxTextVerticalAlignment
    property int elide: settingStyles.checkBoxElide
    property int wrapMode: settingStyles.checkBoxWrapMode
    property real lineHeight: sizeStyles.checkBoxLineHeight
    property int lineHeightMode: settingStyles.checkBoxLineHeightMode
    property int maximumLineCount: settingStyles.checkBoxMaximumLineCount
    property int fontSizeMode: settingStyles.checkBoxFontSizeMode
    property int minimumPixelSize: sizeStyles.checkBoxMinimumPixelSize

    font.family: textStyles.checkBoxFont.family
    font.weight: textStyles.checkBoxFont.weight
    font.capitalization: textStyles.checkBoxFont.capitalization
    font.italic: textStyles.checkBoxFont.italic
    font.pixelSize: rz.sf(textStyles.checkBoxFont.pixelSize > 0 ? textStyles.checkBoxFont.pixelSize : 16, true)
    spacing: rz.sw(sizeStyles.checkBoxSpacing)
    topInset: rz.sh(sizeStyles.checkBoxTopInset)
    bottomInset: rz.sh(sizeStyles.checkBoxBottomInset)
    leftInset: rz.sw(sizeStyles.checkBoxLeftInset)
    rightInset: rz.sw(sizeStyles.checkBoxRightInset)
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(sizeStyles.checkBoxTopPadding)
    bottomPadding: rz.sh(sizeStyles.checkBoxBottomPadding)
    leftPadding: rz.sw(sizeStyles.checkBoxLeftPadding)
    rightPadding: rz.sw(sizeStyles.checkBoxRightPadding)
    opacity: enabled ? checkBoxOpacity : checkBoxOpacityDisabled
    implicitWidth: IndicatorLayout.implicitWidth(control)
    implicitHeight: IndicatorLayout.implicitHeight(control)

    indicator: PCheckIndicator {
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
