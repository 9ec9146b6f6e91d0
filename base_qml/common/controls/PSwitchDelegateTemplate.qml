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

// The list row with an on/off switch: the check delegate's design with the switch indicator.
SwitchDelegate {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles

    property color iconColor: colorStyles.switchDelegateIconColor
    property color iconColorHovered: colorStyles.switchDelegateIconColorHovered
    property color iconColorPressed: colorStyles.switchDelegateIconColorPressed
    property color iconColorActiveFocus: colorStyles.switchDelegateIconColorActiveFocus
    property color iconColorDisabled: colorStyles.switchDelegateIconColorDisabled
    property color contentItemColor: colorStyles.switchDelegateContentItemColor
    property color contentItemColorDisabled: colorStyles.switchDelegateContentItemColorDisabled
    property color backgroundColor: colorStyles.switchDelegateBackgroundColor
    property color backgroundColorHighlighted: colorStyles.switchDelegateBackgroundColorHighlighted
    property color backgroundRectangleColor: colorStyles.switchDelegateBackgroundRectangleColor
    property color backgroundRippleColor: colorStyles.switchDelegateBackgroundRippleColor
    property real backgroundImplicitHeight: rz.sh(sizeStyles.switchDelegateBackgroundImplicitHeight)
    property real backgroundRectangleHeight: rz.sh(sizeStyles.switchDelegateBackgroundRectangleHeight)
    property bool backgroundRectangleVisible: false
    property bool backgroundRippleVisible: true
    property bool useIndicatorAtLeftSide: false
    readonly property bool isIndicatorAtLeftSide: mirrored !== useIndicatorAtLeftSide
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
        family: textStyles.switchDelegateFont.family,
        pixelSize: rz.sf(textStyles.switchDelegateFont.pixelSize, true),
        weight: textStyles.switchDelegateFont.weight,
        capitalization: textStyles.switchDelegateFont.capitalization,
        italic: textStyles.switchDelegateFont.italic
    })
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(sizeStyles.switchDelegateTopPadding)
    bottomPadding: rz.sh(sizeStyles.switchDelegateBottomPadding)
    leftPadding: rz.sw(sizeStyles.switchDelegateLeftPadding)
    rightPadding: rz.sw(sizeStyles.switchDelegateRightPadding)
    spacing: display === AbstractButton.TextUnderIcon ? rz.sh(sizeStyles.switchDelegateSpacing) : rz.sw(sizeStyles.switchDelegateSpacing)
    icon.width: rz.sw(sizeStyles.switchDelegateIconWidth, true)
    icon.height: rz.sh(sizeStyles.switchDelegateIconHeight, true)
    icon.color: ControlState.pick(control, { "": iconColor, "Hovered": iconColorHovered, "Pressed": iconColorPressed,
                                             "ActiveFocus": iconColorActiveFocus, "Disabled": iconColorDisabled }, false, true)

    indicator: PSwitchIndicator {
        rz: control.rz
        control: control
        x: IndicatorLayout.indicatorX(control, width, !control.isIndicatorAtLeftSide)
        y: IndicatorLayout.indicatorY(control, height)
    }
    contentItem: DelegateRowLabel { delegate: control }
    background: DelegateRowBackground { control: control }
}
