import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"
import "ControlState.js" as ControlState
import "IndicatorLayout.js" as IndicatorLayout

// The checkable list row: icon and text, a check box at one side, a flat fill that follows only
// `highlighted`, and a ripple for hover, keyboard focus and press.
CheckDelegate {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles

    property color iconColor: colorStyles.checkDelegateIconColor
    property color iconColorHovered: colorStyles.checkDelegateIconColorHovered
    property color iconColorPressed: colorStyles.checkDelegateIconColorPressed
    property color iconColorActiveFocus: colorStyles.checkDelegateIconColorActiveFocus
    property color iconColorDisabled: colorStyles.checkDelegateIconColorDisabled
    property color contentItemColor: colorStyles.checkDelegateContentItemColor
    property color contentItemColorDisabled: colorStyles.checkDelegateContentItemColorDisabled
    property color backgroundColor: colorStyles.checkDelegateBackgroundColor
    property color backgroundColorHighlighted: colorStyles.checkDelegateBackgroundColorHighlighted
    property color backgroundRectangleColor: colorStyles.checkDelegateBackgroundRectangleColor
    property color backgroundRippleColor: colorStyles.checkDelegateBackgroundRippleColor
    property real backgroundImplicitHeight: rz.sh(sizeStyles.checkDelegateBackgroundImplicitHeight)
    property real backgroundRectangleHeight: rz.sh(sizeStyles.checkDelegateBackgroundRectangleHeight)
    property bool backgroundRectangleVisible: false
    property bool backgroundRippleVisible: true
    property bool useIndicatorAtLeftSide: false
    readonly property bool isIndicatorAtLeftSide: mirrored !== useIndicatorAtLeftSide
    property real checkBoxIndicatorImageOpacity: settingStyles.checkDelegateIndicatorImageOpacity
    property real checkBoxIndicatorImageOpacityDisabled: settingStyles.checkDelegateIndicatorImageOpacityDisabled
    property int textHorizontalAlignment: Text.AlignLeft
    property int elide: Text.ElideRight
    property int wrapMode: Text.NoWrap
    property real lineHeight: 1.0
    property int lineHeightMode: Text.ProportionalHeight
    property int maximumLineCount: 2
    property int fontSizeMode: Text.FixedSize
    property int minimumPixelSize: -1
    property int roundingIconCoordinatesMethod: Qt.Round

    implicitWidth: IndicatorLayout.implicitWidth(control)
    implicitHeight: IndicatorLayout.implicitHeight(control)
    font: Qt.font({
        family: textStyles.checkDelegateFont.family,
        pixelSize: rz.sf(textStyles.checkDelegateFont.pixelSize, true),
        weight: textStyles.checkDelegateFont.weight,
        capitalization: textStyles.checkDelegateFont.capitalization,
        italic: textStyles.checkDelegateFont.italic
    })
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(sizeStyles.checkDelegateTopPadding)
    bottomPadding: rz.sh(sizeStyles.checkDelegateBottomPadding)
    leftPadding: rz.sw(sizeStyles.checkDelegateLeftPadding)
    rightPadding: rz.sw(sizeStyles.checkDelegateRightPadding)
    spacing: display === AbstractButton.TextUnderIcon ? rz.sh(sizeStyles.checkDelegateSpacing) : rz.sw(sizeStyles.checkDelegateSpacing)
    icon.width: rz.sw(sizeStyles.checkDelegateIconWidth, true)
    icon.height: rz.sh(sizeStyles.checkDelegateIconHeight, true)
    icon.color: ControlState.pick(control, { "": iconColor, "Hovered": iconColorHovered, "Pressed": iconColorPressed,
                                             "ActiveFocus": iconColorActiveFocus, "Disabled": iconColorDisabled }, false, true)

    indicator: PCheckIndicator {
        rz: control.rz
        control: control
        x: IndicatorLayout.indicatorX(control, width, !control.isIndicatorAtLeftSide)
        y: IndicatorLayout.indicatorY(control, height)
        checkImage.opacity: control.enabled ? control.checkBoxIndicatorImageOpacity : control.checkBoxIndicatorImageOpacityDisabled
    }
    contentItem: DelegateRowLabel { delegate: control }
    background: DelegateRowBackground { control: control }
}
