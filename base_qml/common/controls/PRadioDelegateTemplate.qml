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

// The list row for one choice of several: the check delegate's design with a round indicator.
RadioDelegate {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles

    property color iconColor: colorStyles.radioDelegateIconColor
    property color iconColorHovered: colorStyles.radioDelegateIconColorHovered
    property color iconColorPressed: colorStyles.radioDelegateIconColorPressed
    property color iconColorActiveFocus: colorStyles.radioDelegateIconColorActiveFocus
    property color iconColorDisabled: colorStyles.radioDelegateIconColorDisabled
    property color contentItemColor: colorStyles.radioDelegateContentItemColor
    property color contentItemColorDisabled: colorStyles.radioDelegateContentItemColorDisabled
    property color backgroundColor: colorStyles.radioDelegateBackgroundColor
    property color backgroundColorHighlighted: colorStyles.radioDelegateBackgroundColorHighlighted
    property color backgroundRectangleColor: colorStyles.radioDelegateBackgroundRectangleColor
    property color backgroundRippleColor: colorStyles.radioDelegateBackgroundRippleColor
    property real backgroundImplicitHeight: rz.sh(sizeStyles.radioDelegateBackgroundImplicitHeight)
    property real backgroundRectangleHeight: rz.sh(sizeStyles.radioDelegateBackgroundRectangleHeight)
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
        family: textStyles.radioDelegateFont.family,
        pixelSize: rz.sf(textStyles.radioDelegateFont.pixelSize, true),
        weight: textStyles.radioDelegateFont.weight,
        capitalization: textStyles.radioDelegateFont.capitalization,
        italic: textStyles.radioDelegateFont.italic
    })
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(sizeStyles.radioDelegateTopPadding)
    bottomPadding: rz.sh(sizeStyles.radioDelegateBottomPadding)
    leftPadding: rz.sw(sizeStyles.radioDelegateLeftPadding)
    rightPadding: rz.sw(sizeStyles.radioDelegateRightPadding)
    spacing: display === AbstractButton.TextUnderIcon ? rz.sh(sizeStyles.radioDelegateSpacing) : rz.sw(sizeStyles.radioDelegateSpacing)
    icon.width: rz.sw(sizeStyles.radioDelegateIconWidth, true)
    icon.height: rz.sh(sizeStyles.radioDelegateIconHeight, true)
    icon.color: ControlState.pick(control, { "": iconColor, "Hovered": iconColorHovered, "Pressed": iconColorPressed,
                                             "ActiveFocus": iconColorActiveFocus, "Disabled": iconColorDisabled }, false, true)

    indicator: PRadioIndicator {
        rz: control.rz
        control: control
        x: IndicatorLayout.indicatorX(control, width, !control.isIndicatorAtLeftSide)
        y: IndicatorLayout.indicatorY(control, height)
    }
    contentItem: DelegateRowLabel { delegate: control }
    background: DelegateRowBackground { control: control }
}
