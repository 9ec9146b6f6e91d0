import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import ThemeSwitcher
import "qrc:/base_qml/common/components"

// The side panel: from the right edge by default. A drawer that is neither interactive nor dimming is
// flat: it draws a one-unit line on its inner edge and keeps one unit of padding there so its content
// does not cover it; any other drawer is raised and casts the Material shadow while at least partly open.
Drawer {
    id: control

    property ItemResizer rz: ItemResizer {}
    readonly property bool _lowGraphics: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true
    property real materialElevation: 8
    property real backgroundRadius: 0.0
    property color backgroundColor: ThemeSwitcher.currentTheme.colorStyles.drawerBackgroundColor
    property color backgroundDividerColor: ThemeSwitcher.currentTheme.colorStyles.drawerBackgroundDividerColor
    property color overlayModalRectangleColor: ThemeSwitcher.currentTheme.colorStyles.drawerOverlayModalRectangleColor
    property color overlayModelessRectangleColor: ThemeSwitcher.currentTheme.colorStyles.drawerOverlayModelessRectangleColor
    property bool isOpeningTransitionRunning: false
    property bool isClosingTransitionRunning: false
    readonly property bool _flat: !dim && Material.elevation === 0

    parent: Overlay.overlay
    clip: true
    edge: Qt.RightEdge
    implicitWidth: rz.sw(240.0)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    topPadding: _flat && edge === Qt.BottomEdge ? 1 : 0
    leftPadding: _flat && edge === Qt.RightEdge ? 1 : 0
    rightPadding: _flat && edge === Qt.LeftEdge ? 1 : 0
    bottomPadding: _flat && edge === Qt.TopEdge ? 1 : 0
    Material.elevation: !interactive && !dim ? 0 : Math.trunc(materialElevation)

    enter: Transition {
        id: opening
        onRunningChanged: control.isOpeningTransitionRunning = running
        SmoothedAnimation { velocity: 5; duration: control._lowGraphics ? 0 : -1 }
    }
    exit: Transition {
        id: closing
        onRunningChanged: control.isClosingTransitionRunning = running
        SmoothedAnimation { velocity: 5; duration: control._lowGraphics ? 0 : -1 }
    }

    background: Rectangle {
        color: control.backgroundColor
        radius: control.backgroundRadius
        layer.enabled: control.position > 0 && !control._lowGraphics
        layer.effect: ElevationEffect {
            elevation: control.Material.elevation
            fullHeight: true
        }

        Rectangle {
            readonly property bool horizontal: control.edge === Qt.LeftEdge || control.edge === Qt.RightEdge
            width: horizontal ? 1 : parent.width
            height: horizontal ? parent.height : 1
            x: control.edge === Qt.LeftEdge ? parent.width - 1 : 0
            y: control.edge === Qt.TopEdge ? parent.height - 1 : 0
            color: control.backgroundDividerColor
            visible: control._flat
        }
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
