import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"
import "ControlState.js" as ControlState

// The list row: icon and text on a background whose fill follows `highlighted` and whose overlay shows
// hover, keyboard focus and press. The text colour follows only `enabled`; the icon tint the full order.
ItemDelegate {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles

    property color iconColor: colorStyles.itemDelegateIconColor
    property color iconColorHovered: colorStyles.itemDelegateIconColorHovered
    property color iconColorPressed: colorStyles.itemDelegateIconColorPressed
    property color iconColorActiveFocus: colorStyles.itemDelegateIconColorActiveFocus
    property color iconColorDisabled: colorStyles.itemDelegateIconColorDisabled
    property color contentItemColor: colorStyles.itemDelegateContentItemColor
    property color contentItemColorDisabled: colorStyles.itemDelegateContentItemColorDisabled
    property real backgroundImplicitHeight: rz ? rz.sh(sizeStyles.itemDelegateBackgroundImplicitHeight) : 0
    property real backgroundRadius: rz ? rz.sh(sizeStyles.itemDelegateBackgroundRadius, true) : 0
    property color backgroundColor: colorStyles.itemDelegateBackgroundColor
    property color backgroundColorHighlighted: colorStyles.itemDelegateBackgroundColorHighlighted
    property real backgroundBorderWidth: 0.0
    property color backgroundBorderColor: "transparent"
    property color backgroundBorderColorHighlighted: "transparent"
    property real backgroundRectangleHeight: rz ? rz.sh(sizeStyles.itemDelegateBackgroundRectangleHeight) : 0
    property bool backgroundRectangleVisible: false
    property color backgroundRectangleColor: colorStyles.itemDelegateBackgroundRectangleColor
    property bool backgroundEventRectangleVisible: true
    property bool backgroundEventRectangleActive: backgroundEventRectangleVisible && (pressed || visualFocus || hovered)
    property color backgroundRectangleColorHovered: colorStyles.itemDelegateBackgroundRectangleColorHovered
    property color backgroundRectangleColorPressed: colorStyles.itemDelegateBackgroundRectangleColorPressed
    property rect iconSourceClipRect: Qt.rect(0, 0, 0, 0)
    property int textHorizontalAlignment: Text.AlignLeft
    property int elide: Text.ElideRight
    property int wrapMode: Text.NoWrap
    property real lineHeight: 1.0
    property int lineHeightMode: Text.ProportionalHeight
    property int maximumLineCount: 2
    property int fontSizeMode: Text.FixedSize
    property int minimumPixelSize: -1
    property int roundingIconCoordinatesMethod: Qt.Round

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    font: Qt.font({
        family: textStyles.itemDelegateFont.family,
        pixelSize: rz ? rz.sf(textStyles.itemDelegateFont.pixelSize, true) : 12,
        weight: textStyles.itemDelegateFont.weight,
        capitalization: textStyles.itemDelegateFont.capitalization,
        italic: textStyles.itemDelegateFont.italic
    })
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(sizeStyles.itemDelegateTopPadding)
    bottomPadding: rz.sh(sizeStyles.itemDelegateBottomPadding)
    leftPadding: rz.sw(sizeStyles.itemDelegateLeftPadding)
    rightPadding: rz.sw(sizeStyles.itemDelegateRightPadding)
    spacing: !rz ? 0 : display === ItemDelegate.TextUnderIcon ? rz.sh(sizeStyles.itemDelegateSpacing) : rz.sw(sizeStyles.itemDelegateSpacing)
    icon.width: rz ? rz.sw(sizeStyles.itemDelegateIconWidth, true) : 0
    icon.height: rz ? rz.sh(sizeStyles.itemDelegateIconHeight, true) : 0
    icon.color: ControlState.pick(control, { "": iconColor, "Hovered": iconColorHovered, "Pressed": iconColorPressed,
                                             "ActiveFocus": iconColorActiveFocus, "Disabled": iconColorDisabled }, false, true)

    contentItem: PIconLabel {
        control: control
        textHorizontalAlignment: control.textHorizontalAlignment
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
        iconSourceClipRect: control.iconSourceClipRect
        text: control.text
        font: control.font
        alignment: control.display === IconLabel.IconOnly || control.display === IconLabel.TextUnderIcon ? Qt.AlignCenter : Qt.AlignLeft
        color: control.enabled ? control.contentItemColor : control.contentItemColorDisabled
    }

    background: PItemDelegateBackground {
        control: control
        backgroundImplicitHeight: control.backgroundImplicitHeight
        backgroundRadius: control.backgroundRadius
        backgroundColor: control.backgroundColor
        backgroundColorHighlighted: control.backgroundColorHighlighted
        backgroundBorderWidth: control.backgroundBorderWidth
        backgroundBorderColor: control.backgroundBorderColor
        backgroundBorderColorHighlighted: control.backgroundBorderColorHighlighted
        backgroundRectangleHeight: control.backgroundRectangleHeight
        backgroundRectangleVisible: control.backgroundRectangleVisible
        backgroundRectangleColor: control.backgroundRectangleColor
        backgroundEventRectangleActive: control.backgroundEventRectangleActive
        backgroundRectangleColorHovered: control.backgroundRectangleColorHovered
        backgroundRectangleColorPressed: control.backgroundRectangleColorPressed
    }
}
