import QtQuick

// The background of a list row: fill and border follow `highlighted`; a line along the bottom edge; an
// overlay over both in the pressed colour while pressed and the hovered colour otherwise (so keyboard
// focus alone shows the hovered colour). Nothing animates.
Rectangle {
    id: itemDelegateBackground

    required property var control
    property real backgroundImplicitHeight: 48.0
    property real backgroundRadius: 0.0
    property real backgroundBorderWidth: 0
    property real backgroundRectangleHeight: 1.0
    property color backgroundColor: "transparent"
    property color backgroundColorHighlighted: "white"
    property color backgroundBorderColor: "transparent"
    property color backgroundBorderColorHighlighted: "transparent"
    property color backgroundRectangleColor: "white"
    property color backgroundRectangleColorHovered: "white"
    property color backgroundRectangleColorPressed: "black"
    property bool backgroundEventRectangleActive: true
    property bool backgroundRectangleVisible: true

    implicitHeight: backgroundImplicitHeight
    radius: backgroundRadius
    border.width: backgroundBorderWidth
    color: control.highlighted ? backgroundColorHighlighted : backgroundColor
    border.color: control.highlighted ? backgroundBorderColorHighlighted : backgroundBorderColor

    Rectangle {
        id: itemDelegateBackgroundRectangle1
        width: parent.width
        height: itemDelegateBackground.backgroundRectangleHeight
        y: parent.height - height
        color: itemDelegateBackground.backgroundRectangleColor
        visible: itemDelegateBackground.backgroundRectangleVisible
    }
    Rectangle {
        id: itemDelegateBackgroundEventRectangle
        anchors.fill: parent
        radius: parent.radius
        color: itemDelegateBackground.control.pressed ? itemDelegateBackground.backgroundRectangleColorPressed
                                                      : itemDelegateBackground.backgroundRectangleColorHovered
        visible: itemDelegateBackground.backgroundEventRectangleActive
    }
}
