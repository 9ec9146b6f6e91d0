import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"

// The tool tip: centred above its parent, a translucent rounded band with wrapped text, fading in and
// out. It does not show itself: users bind `visible` or open it, and set the delay and timeout.
ToolTip {
    id: control

    property ItemResizer rz: ItemResizer {}
    readonly property bool _lowGraphics: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true
    readonly property font _themeFont: ThemeSwitcher.currentTheme.textStyles.toolTipFont
    property real verticalOffsetFromParent: rz.sh(6.0, true)
    property real backgroundOpacity: 0.9
    property int enterDuration: 500
    property int exitDuration: 500
    property real backgroundImplicitHeight: rz.sh(24.0, true)
    property real backgroundRadius: rz.sh(4.0, true)
    property color backgroundColor: ThemeSwitcher.currentTheme.colorStyles.toolTipBackgroundColor
    property color contentItemColor: ThemeSwitcher.currentTheme.colorStyles.toolTipContentItemColor

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - verticalOffsetFromParent
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    font: Qt.font({
        family: _themeFont.family,
        pixelSize: rz.sf(_themeFont.pixelSize, true),
        weight: _themeFont.weight,
        capitalization: _themeFont.capitalization,
        italic: _themeFont.italic
    })
    margins: rz.sh(12.0, true)
    padding: rz.sh(4.0, true)
    horizontalPadding: rz.sw(8.0, true)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent | Popup.CloseOnReleaseOutsideParent
    Material.theme: Material.Dark
    enter: _lowGraphics ? null : _fadeIn
    exit: _lowGraphics ? null : _fadeOut

    readonly property Transition _fadeIn: Transition {
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: control.enterDuration; easing.type: Easing.OutQuad }
    }
    readonly property Transition _fadeOut: Transition {
        NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: control.exitDuration; easing.type: Easing.InQuad }
    }

    contentItem: PText {
        text: control.text
        font: control.font
        wrapMode: Text.Wrap
        color: control.contentItemColor
    }

    background: Rectangle {
        implicitHeight: control.backgroundImplicitHeight
        color: control.backgroundColor
        opacity: control.backgroundOpacity
        radius: control.backgroundRadius
    }
}
