import QtQuick
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/base_qml/common/effects"

// A button background drawn as a dark panel with a light top line, a glow at the middle of the
// bottom edge, the ink ripple and the Material elevation. The glow and the elevation are left out
// in low-graphics mode.
Rectangle {
    id: background

    required property var control
    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    readonly property bool _lowGraphics: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true

    property real buttonBackgroundRadialGradientImplicitWidth: rz.sw(sizeStyles.buttonBackgroundRadialGradientImplicitWidth)
    property real buttonBackgroundRadialGradientImplicitHeight: rz.sh(sizeStyles.buttonBackgroundRadialGradientImplicitHeight)
    property real buttonBackgroundRadialGradientRadius: rz.sh(sizeStyles.buttonBackgroundRadialGradientRadius, true)
    property real buttonBackgroundRadialGradientBorderWidth: rz.sw(sizeStyles.buttonBackgroundRadialGradientBorderWidth, true)
    property color buttonBackgroundRadialGradientColor: colorStyles.buttonBackgroundRadialGradientColor
    property color buttonBackgroundRadialGradientColorDisabled: colorStyles.buttonBackgroundRadialGradientColorDisabled
    property color buttonBackgroundRadialGradientColorHighlightedChecked: colorStyles.buttonBackgroundRadialGradientColorHighlightedChecked
    property color buttonBackgroundRadialGradientColorHighlighted: colorStyles.buttonBackgroundRadialGradientColorHighlighted
    property color buttonBackgroundRadialGradientBorderColor: colorStyles.buttonBackgroundRadialGradientBorderColor
    property color buttonBackgroundRadialGradientBorderColorDisabled: colorStyles.buttonBackgroundRadialGradientBorderColorDisabled
    property color buttonBackgroundRadialGradientBorderColorHighlightedChecked: colorStyles.buttonBackgroundRadialGradientBorderColorHighlightedChecked
    property color buttonBackgroundRadialGradientBorderColorHighlighted: colorStyles.buttonBackgroundRadialGradientBorderColorHighlighted
    property bool buttonBackgroundRadialGradientLayerEnabled: control.enabled && control.Material.background.a > 0 && !_lowGraphics
    property Component buttonBackgroundRadialGradientLayerEffect: ElevationEffect { elevation: background.control.Material.elevation }
    property real buttonBackgroundRadialGradientPaddedRectangleY: rz.sh(sizeStyles.buttonBackgroundRadialGradientPaddedRectangleY)
    property bool buttonBackgroundRadialGradientPaddedRectangleClip: false
    property real buttonBackgroundRadialGradientPaddedRectangleHeight: height - buttonBackgroundRadialGradientPaddedRectangleY
    property bool buttonBackgroundRadialGradientPaddedRectangleVisible: true
    property color buttonBackgroundRadialGradientPaddedRectangleColor: colorStyles.buttonBackgroundRadialGradientPaddedRectangleColor
    property color buttonBackgroundRadialGradientPaddedRectangleColorDisabled: colorStyles.buttonBackgroundRadialGradientPaddedRectangleColorDisabled
    property color buttonBackgroundRadialGradientPaddedRectangleColorChecked: colorStyles.buttonBackgroundRadialGradientPaddedRectangleColorChecked
    property real buttonBackgroundRadialGradientRadialGradientWidth: width
    property real buttonBackgroundRadialGradientRadialGradientHeight: height
    property real buttonBackgroundRadialGradientRadialGradientHorizontalOffset: 0
    property real buttonBackgroundRadialGradientRadialGradientVerticalOffset: height / 2
    property real buttonBackgroundRadialGradientRadialGradientHorizontalRadius: width / 2
    property real buttonBackgroundRadialGradientRadialGradientVerticalRadius: height * 0.11
    property real buttonBackgroundRadialGradientRadialGradientAngle: 0
    property bool buttonBackgroundRadialGradientRadialGradientVisible: true
    property Gradient buttonBackgroundRadialGradientRadialGradientGradient: colorStyles.buttonBackgroundRadialGradientRadialGradientGradient
    property bool buttonBackgroundRadialGradientRippleVisible: true
    property color buttonBackgroundRadialGradientRippleColor: colorStyles.buttonBackgroundRadialGradientRippleColor
    property color buttonBackgroundRadialGradientRippleColorHighlighted: colorStyles.buttonBackgroundRadialGradientRippleColorHighlighted

    function _byState(disabled, highlightedChecked, highlighted, normal) {
        return !control.enabled ? disabled : control.highlighted ? (control.checked ? highlightedChecked : highlighted) : normal
    }

    implicitWidth: buttonBackgroundRadialGradientImplicitWidth
    implicitHeight: buttonBackgroundRadialGradientImplicitHeight
    radius: buttonBackgroundRadialGradientRadius
    border.width: buttonBackgroundRadialGradientBorderWidth
    color: _byState(buttonBackgroundRadialGradientColorDisabled, buttonBackgroundRadialGradientColorHighlightedChecked,
                    buttonBackgroundRadialGradientColorHighlighted, buttonBackgroundRadialGradientColor)
    border.color: _byState(buttonBackgroundRadialGradientBorderColorDisabled, buttonBackgroundRadialGradientBorderColorHighlightedChecked,
                           buttonBackgroundRadialGradientBorderColorHighlighted, buttonBackgroundRadialGradientBorderColor)
    layer.enabled: buttonBackgroundRadialGradientLayerEnabled
    layer.effect: buttonBackgroundRadialGradientLayerEffect

    // Clipped, its top corners fall outside the clip and the panel's top edge is square.
    PaddedRectangle {
        y: background.buttonBackgroundRadialGradientPaddedRectangleY
        width: background.width
        height: background.buttonBackgroundRadialGradientPaddedRectangleHeight
        radius: background.buttonBackgroundRadialGradientRadius
        clip: background.buttonBackgroundRadialGradientPaddedRectangleClip
        topPadding: clip ? -background.buttonBackgroundRadialGradientRadius : 0
        visible: background.buttonBackgroundRadialGradientPaddedRectangleVisible
        color: !background.control.enabled ? background.buttonBackgroundRadialGradientPaddedRectangleColorDisabled
             : background.control.checked ? background.buttonBackgroundRadialGradientPaddedRectangleColorChecked
             : background.buttonBackgroundRadialGradientPaddedRectangleColor
    }

    Loader {
        active: !background._lowGraphics
        width: background.buttonBackgroundRadialGradientRadialGradientWidth
        height: background.buttonBackgroundRadialGradientRadialGradientHeight
        visible: background.buttonBackgroundRadialGradientRadialGradientVisible
        sourceComponent: SEFiveColorRadialGradient {
            // The background's shape, drawn apart: the background itself holds the glow.
            source: shape
            angle: background.buttonBackgroundRadialGradientRadialGradientAngle
            horizontalOffset: background.buttonBackgroundRadialGradientRadialGradientHorizontalOffset
            verticalOffset: background.buttonBackgroundRadialGradientRadialGradientVerticalOffset
            horizontalRadius: background.buttonBackgroundRadialGradientRadialGradientHorizontalRadius
            verticalRadius: background.buttonBackgroundRadialGradientRadialGradientVerticalRadius
            gradient: background.buttonBackgroundRadialGradientRadialGradientGradient
            Rectangle {
                id: shape
                visible: false
                width: background.width
                height: background.height
                radius: background.radius
            }
        }
    }

    Ripple {
        width: background.width
        height: background.height
        clipRadius: background.buttonBackgroundRadialGradientRadius
        anchor: background.control
        pressed: background.buttonBackgroundRadialGradientRippleVisible && background.control.pressed
        active: background.buttonBackgroundRadialGradientRippleVisible
                && (background.control.down || background.control.visualFocus || background.control.hovered)
        color: background.control.flat && background.control.highlighted
               ? background.buttonBackgroundRadialGradientRippleColorHighlighted : background.buttonBackgroundRadialGradientRippleColor
    }
}
