import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Window
import ThemeSwitcher
import "qrc:/qml/common/controls"

// The pop-up menu: a shadowed rounded panel of entries that scrolls only when it is taller than its
// window. Sizes are design values, not scaled. Entries made from actions and sub-menus are menu items.
Menu {
    id: control

    readonly property bool _lowGraphics: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true
    property real materialElevation: 8
    property real backgroundImplicitWidth: 200
    property real backgroundImplicitHeight: 40
    property real backgroundRadius: 10
    property color backgroundColor: ThemeSwitcher.currentTheme.colorStyles.menuBackgroundColor
    property color overlayModalRectangleColor: ThemeSwitcher.currentTheme.colorStyles.menuOverlayModalRectangleColor
    property color overlayModelessRectangleColor: ThemeSwitcher.currentTheme.colorStyles.menuOverlayModelessRectangleColor

    Material.elevation: materialElevation
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    margins: 0
    verticalPadding: 8
    transformOrigin: !cascade ? Item.Top : (mirrored ? Item.TopRight : Item.TopLeft)
    delegate: PMenuItem {}
    enter: _lowGraphics ? null : _grow
    exit: _lowGraphics ? null : _shrink

    readonly property Transition _grow: Transition {
        NumberAnimation { property: "scale"; from: 0.9; to: 1.0; duration: 220; easing.type: Easing.OutQuint }
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: 150; easing.type: Easing.OutCubic }
    }
    readonly property Transition _shrink: Transition {
        NumberAnimation { property: "scale"; from: 1.0; to: 0.9; duration: 220; easing.type: Easing.OutQuint }
        NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: 150; easing.type: Easing.OutCubic }
    }

    contentItem: ListView {
        implicitHeight: contentHeight
        model: control.contentModel
        currentIndex: control.currentIndex
        clip: true
        interactive: Window.window !== null
                     && contentHeight + control.topPadding + control.bottomPadding > Window.window.height
        ScrollIndicator.vertical: PScrollIndicator {}
    }

    background: Rectangle {
        implicitWidth: control.backgroundImplicitWidth
        implicitHeight: control.backgroundImplicitHeight
        radius: control.backgroundRadius
        color: control.backgroundColor
        layer.enabled: control.Material.elevation > 0 && !control._lowGraphics
        layer.effect: ElevationEffect { elevation: control.Material.elevation }
    }

    Overlay.modal: Rectangle {
        color: control.overlayModalRectangleColor
        Behavior on opacity { enabled: !control._lowGraphics; NumberAnimation { duration: 150 } }
    }
    Overlay.modeless: Rectangle {
        color: control.overlayModelessRectangleColor
        Behavior on opacity { enabled: !control._lowGraphics; NumberAnimation { duration: 150 } }
    }
}
