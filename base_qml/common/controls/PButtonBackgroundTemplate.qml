import QtQuick
import "ControlState.js" as ControlState

// The face of a push button: a fill, then (outside the low-graphics mode) a shadow and, for raised
// buttons, a sheen and a shading, then a hover or press overlay. Fill and border follow the button's
// state without a focus step.
Item {
    id: bg

    property Item control: parent
    readonly property bool _flat: !!control && control.flat === true
    readonly property bool _lowGraphics: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                         && !!pokerGlobalsModel.gameOptionsModel
                                         && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true

    property real backgroundImplicitWidth: 110
    property real backgroundImplicitHeight: 40
    property real backgroundRadius: 4
    property color backgroundColor
    property color backgroundColorHovered
    property color backgroundColorPressed
    property color backgroundColorDisabled
    property color backgroundColorFlat
    property color backgroundColorFlatHovered
    property color backgroundColorFlatPressed
    property color backgroundColorFlatDisabled
    property color backgroundBorderColor
    property color backgroundBorderColorHovered
    property color backgroundBorderColorPressed
    property color backgroundBorderColorDisabled
    property color backgroundBorderColorFlat
    property color backgroundBorderColorFlatHovered
    property color backgroundBorderColorFlatPressed
    property color backgroundBorderColorFlatDisabled
    property color backgroundRectangleColorHovered
    property color backgroundRectangleColorPressed
    property color backgroundRectangleColorFlatHovered
    property color backgroundRectangleColorFlatPressed
    property real backgroundBorderWidth: 0
    property real backgroundBorderWidthFlat: 1
    property Gradient backgroundGradient1: null
    property Gradient backgroundGradient2: null
    property Component backgroundShadowEffect: null
    property color backgroundShadowColor
    property real backgroundShadowRadius: 0
    property real backgroundShadowHorizontalOffset: 0
    property real backgroundShadowVerticalOffset: 0

    // The colours in use, exposed so that forms and tests read what is drawn.
    readonly property color currentFillColor: _flat
        ? _chain(backgroundColorFlat, backgroundColorFlatHovered, backgroundColorFlatPressed, backgroundColorFlatDisabled)
        : _chain(backgroundColor, backgroundColorHovered, backgroundColorPressed, backgroundColorDisabled)
    readonly property color currentBorderColor: _flat
        ? _chain(backgroundBorderColorFlat, backgroundBorderColorFlatHovered, backgroundBorderColorFlatPressed,
                 backgroundBorderColorFlatDisabled)
        : _chain(backgroundBorderColor, backgroundBorderColorHovered, backgroundBorderColorPressed,
                 backgroundBorderColorDisabled)
    readonly property bool overlayVisible: !!control && control.enabled && (control.pressed || control.hovered)
    readonly property bool shadowShown: shadowLoader.status === Loader.Ready
    readonly property bool gradientLayersShown: sheen.visible

    function _chain(plain, hovered, pressed, disabled) {
        if (!control)
            return plain
        return ControlState.pick(control, { "": plain, "Hovered": hovered, "Pressed": pressed, "Disabled": disabled },
                                 false, false)
    }

    implicitWidth: backgroundImplicitWidth
    implicitHeight: backgroundImplicitHeight

    Loader {
        id: shadowLoader
        anchors.fill: parent
        active: !bg._lowGraphics && bg.backgroundShadowEffect !== null
        sourceComponent: bg.backgroundShadowEffect
        onLoaded: {
            // The background's own shadow values win over those the theme's effect item carries.
            item.source = Qt.binding(function() { return fill })
            item.color = Qt.binding(function() { return bg.backgroundShadowColor })
            item.radius = Qt.binding(function() { return bg.backgroundShadowRadius })
            item.horizontalOffset = Qt.binding(function() { return bg.backgroundShadowHorizontalOffset })
            item.verticalOffset = Qt.binding(function() { return bg.backgroundShadowVerticalOffset })
        }
    }

    Rectangle {
        id: fill
        objectName: "buttonBackgroundRectangle1"
        anchors.fill: parent
        radius: bg.backgroundRadius
        color: bg.currentFillColor
        border.color: bg.currentBorderColor
        border.width: bg._flat ? bg.backgroundBorderWidthFlat : bg.backgroundBorderWidth
    }

    // Sheen from the top edge and shading along the gradient: plain gradient fills clipped to the
    // face's corners; a transparent face hides the shading.
    Rectangle {
        id: sheen
        anchors.fill: parent
        radius: bg.backgroundRadius
        visible: !bg._lowGraphics && !bg._flat && bg.backgroundGradient1 !== null
        gradient: bg.backgroundGradient1
        color: "transparent"
    }
    Rectangle {
        anchors.fill: parent
        radius: bg.backgroundRadius
        visible: !bg._lowGraphics && !bg._flat && bg.backgroundGradient2 !== null
        gradient: bg.backgroundGradient2
        color: "transparent"
        opacity: fill.color.a
    }

    Rectangle {
        objectName: "buttonBackgroundRectangle2"
        anchors.fill: parent
        radius: bg.backgroundRadius
        visible: bg.overlayVisible
        color: !bg.control ? "transparent"
             : bg._flat ? (bg.control.pressed ? bg.backgroundRectangleColorFlatPressed : bg.backgroundRectangleColorFlatHovered)
                        : (bg.control.pressed ? bg.backgroundRectangleColorPressed : bg.backgroundRectangleColorHovered)
    }
}
