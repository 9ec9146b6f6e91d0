import QtQuick
import QtQuick.Controls.Material
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"
import "IndicatorLayout.js" as IndicatorLayout

// RadioButton of the client: a themed indicator beside a text; every value from the "radioButton" theme keys.
RadioButton {
    id: control

    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles
    property ItemResizer rz: ItemResizer {}

    property bool useIndicatorAtRightSide: false
    readonly property bool isIndicatorAtRightSide: IndicatorLayout.isAtRightSide(mirrored, useIndicatorAtRightSide)
    property real radioButtonOpacity: settingStyles.radioButtonOpacity
    property real radioButtonOpacityDisabled: settingStyles.radioButtonOpacityDisabled
    property color contentItemColor: colorStyles.radioButtonContentItemColor
    property color contentItemColorHovered: colorStyles.radioButtonContentItemColorHovered
    property color contentItemColorPressed: colorStyles.radioButtonContentItemColorPressed
    property color contentItemColorDisabled: colorStyles.radioButtonContentItemColorDisabled
    property int textHorizontalAlignment: settingStyles.radioButtonTextHorizontalAlignment
    property int textVerticalAlignment: settingStyles.radioButtonTextVerticalAlignment
    property int elide: settingStyles.radioButtonElide
    property int wrapMode: settingStyles.radioButtonWrapMode
    property real lineHeight: sizeStyles.radioButtonLineHeight
    property int lineHeightMode: settingStyles.radioButtonLineHeightMode
    property int maximumLineCount: settingStyles.radioButtonMaximumLineCount
    property int fontSizeMode: settingStyles.radioButtonFontSizeMode
    property int minimumPixelSize: sizeStyles.radioButtonMinimumPixelSize

    font.family: textStyles.radioButtonFont.family
    font.weight: textStyles.radioButtonFont.weight
    font.capitalization: textStyles.radioButtonFont.capitalization
    font.italic: textStyles.radioButtonFont.italic
    font.pixelSize: rz.sf(textStyles.radioButtonFont.pixelSize > 0 ? textStyles.radioButtonFont.pixelSize : 16, true)
    spacing: rz.sw(sizeStyles.radioButtonSpacing)
    topInset: rz.sh(sizeStyles.radioButtonTopInset)
    bottomInset: rz.sh(sizeStyles.radioButtonBottomInset)
    leftInset: rz.sw(sizeStyles.radioButtonLeftInset)
    rightInset: rz.sw(sizeStyles.radioButtonRightInset)
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(sizeStyles.radioButtonTopPadding)
    bottomPadding: rz.sh(sizeStyles.radioButtonBottomPadding)
    leftPadding: rz.sw(sizeStyles.radioButtonLeftPadding)
    rightPadding: rz.sw(sizeStyles.radioButtonRightPadding)
    opacity: enabled ? radioButtonOpacity : radioButtonOpacityDisabled
    implicitWidth: IndicatorLayout.implicitWidth(control)
    implicitHeight: IndicatorLayout.implicitHeight(control)

    indicator: PRadioIndicator {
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
