import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"
import "ControlState.js" as ControlState

// The themed tool button: a small flat button for tool bars and headers with the ink ripple as its
// background. The icon is whatever the user sets; its tint follows disabled, pressed, hovered,
// focused; the text colour only disabled, then checked or highlighted.
ToolButton {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property real backgroundImplicitWidth: rz.sw(sizeStyles.toolButtonBackgroundImplicitWidth)
    property real backgroundImplicitHeight: rz.sh(sizeStyles.toolButtonBackgroundImplicitHeight)
    property color iconColor: colorStyles.toolButtonIconColor
    property color iconColorHovered: colorStyles.toolButtonIconColorHovered
    property color iconColorPressed: colorStyles.toolButtonIconColorPressed
    property color iconColorActiveFocus: colorStyles.toolButtonIconColorActiveFocus
    property color iconColorDisabled: colorStyles.toolButtonIconColorDisabled
    property color contentItemColor: colorStyles.toolButtonContentItemColor
    property color contentItemColorDisabled: colorStyles.toolButtonContentItemColorDisabled
    property color contentItemColorHighlighted: colorStyles.toolButtonContentItemColorHighlighted
    property bool backgroundRippleVisible: true
    property color backgroundRippleColor: colorStyles.toolButtonBackgroundRippleColor
    property real labelTopPadding: 0
    property real labelBottomPadding: 0
    property real labelLeftPadding: 0
    property real labelRightPadding: 0
    property int alignment: Qt.AlignHCenter
    property int textHorizontalAlignment: Text.AlignHCenter
    property int textVerticalAlignment: Text.AlignVCenter
    property int elide: Text.ElideRight
    property int wrapMode: Text.NoWrap
    property real lineHeight: 1.0
    property int lineHeightMode: Text.ProportionalHeight
    property int maximumLineCount: 2
    property int fontSizeMode: Text.FixedSize
    property int minimumPixelSize: -1
    property int roundingIconCoordinatesMethod: Qt.Round

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    font.family: textStyles.toolButtonFont.family
    font.weight: textStyles.toolButtonFont.weight
    font.capitalization: textStyles.toolButtonFont.capitalization
    font.italic: textStyles.toolButtonFont.italic
    font.pixelSize: rz.sf(textStyles.toolButtonFont.pixelSize, true)
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(sizeStyles.toolButtonTopPadding)
    bottomPadding: rz.sh(sizeStyles.toolButtonBottomPadding)
    leftPadding: rz.sw(sizeStyles.toolButtonLeftPadding)
    rightPadding: rz.sw(sizeStyles.toolButtonRightPadding)
    spacing: display === AbstractButton.TextUnderIcon ? rz.sh(sizeStyles.toolButtonSpacing) : rz.sw(sizeStyles.toolButtonSpacing)
    icon.width: rz.sw(sizeStyles.toolButtonIconWidth, true)
    icon.height: rz.sh(sizeStyles.toolButtonIconHeight, true)
    icon.color: ControlState.pick(control, { "": iconColor, "Hovered": iconColorHovered, "Pressed": iconColorPressed,
                                             "ActiveFocus": iconColorActiveFocus, "Disabled": iconColorDisabled }, false, true)

    contentItem: PIconLabel {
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
        text: control.text
        font: control.font
        color: !control.enabled ? control.contentItemColorDisabled
             : control.checked || control.highlighted ? control.contentItemColorHighlighted : control.contentItemColor
    }

    // An icon alone gets a round ripple of half the button's height, centred and unclipped; with
    // text the ripple covers the button, clipped to it.
    background: Ripple {
        readonly property bool square: control.contentItem.width <= control.contentItem.height
        implicitWidth: control.backgroundImplicitWidth
        implicitHeight: control.backgroundImplicitHeight
        x: square ? (control.width - width) / 2 : 0
        y: square ? (control.height - height) / 2 : 0
        width: square ? control.height / 2 : control.width
        height: square ? control.height / 2 : control.height
        clip: !square
        anchor: control
        pressed: control.backgroundRippleVisible && control.pressed
        active: control.backgroundRippleVisible && control.enabled
                && (control.down || control.visualFocus || control.hovered)
        color: control.backgroundRippleColor
    }
}
