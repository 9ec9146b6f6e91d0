import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// Background of the check, radio and switch delegates: the fill follows only `highlighted`; hover,
// keyboard focus and press show through a Material ripple; an optional line along the bottom edge.
Rectangle {
    id: background

    required property var control

    implicitHeight: control.backgroundImplicitHeight
    color: control.highlighted ? control.backgroundColorHighlighted : control.backgroundColor

    Rectangle {
        width: parent.width
        height: background.control.backgroundRectangleHeight
        y: parent.height - height
        color: background.control.backgroundRectangleColor
        visible: background.control.backgroundRectangleVisible
    }

    Ripple {
        width: parent.width
        height: parent.height
        clip: visible
        anchor: background.control
        pressed: background.control.backgroundRippleVisible && background.control.pressed
        active: background.control.backgroundRippleVisible
                && (background.control.down || background.control.visualFocus || background.control.hovered)
        color: background.control.backgroundRippleColor
    }
}
