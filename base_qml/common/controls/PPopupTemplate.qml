import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import ThemeSwitcher
import "qrc:/base_qml/common/components"

// The general popup: theme paddings that `padding` alone cannot change, a rounded background with the
// theme's shadow layer, a grow-and-fade entry and exit, and dim overlays that fade. Modality, dimming,
// close policy, place and size stay the base popup's until a user sets them.
Popup {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var effectStyles: ThemeSwitcher.currentTheme.effectStyles
    readonly property bool _lowGraphics: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true

    property color overlayModalRectangleColor: colorStyles.popupOverlayModalRectangleColor
    property color overlayModelessRectangleColor: colorStyles.popupOverlayModelessRectangleColor
    property real backgroundRadius: rz.sh(sizeStyles.popupBackgroundRadius, true)
    property color backgroundColor: colorStyles.popupBackgroundColor
    property bool backgroundLayerEnabled: !_lowGraphics
    property Component backgroundLayerEffect: effectStyles.popupBackgroundLayerEffect

    property Transition enterTransition: Transition {
        NumberAnimation { property: "scale"; from: 0.9; to: 1.0; duration: 220; easing.type: Easing.OutQuint }
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: 150; easing.type: Easing.OutCubic }
    }
    property Transition exitTransition: Transition {
        NumberAnimation { property: "scale"; from: 1.0; to: 0.9; duration: 220; easing.type: Easing.OutQuint }
        NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: 150; easing.type: Easing.OutCubic }
    }
    property Transition overlayModalTransition: Transition {
        enabled: !control._lowGraphics
        NumberAnimation { property: "opacity"; duration: 150 }
    }
    property Transition overlayModelessTransition: Transition {
        enabled: !control._lowGraphics
        NumberAnimation { property: "opacity"; duration: 150 }
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(sizeStyles.popupTopPadding)
    bottomPadding: rz.sh(sizeStyles.popupBottomPadding)
    leftPadding: rz.sw(sizeStyles.popupLeftPadding)
    rightPadding: rz.sw(sizeStyles.popupRightPadding)
    enter: _lowGraphics ? null : enterTransition
    exit: _lowGraphics ? null : exitTransition

    background: Rectangle {
        radius: control.backgroundRadius
        color: control.backgroundColor
        layer.enabled: control.backgroundLayerEnabled && control.backgroundLayerEffect !== null
        layer.effect: control.backgroundLayerEffect
    }

    Overlay.modal: Rectangle {
        id: modalOverlay
        color: control.overlayModalRectangleColor
        opacity: 0.0
        states: State { name: "visible"; when: modalOverlay.visible; PropertyChanges { target: modalOverlay; opacity: 1.0 } }
        transitions: [control.overlayModalTransition]
    }
    Overlay.modeless: Rectangle {
        id: modelessOverlay
        color: control.overlayModelessRectangleColor
        opacity: 0.0
        states: State { name: "visible"; when: modelessOverlay.visible; PropertyChanges { target: modelessOverlay; opacity: 1.0 } }
        transitions: [control.overlayModelessTransition]
    }
}
