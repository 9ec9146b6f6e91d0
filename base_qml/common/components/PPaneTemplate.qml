import QtQuick
import QtQuick.Controls

// A pane with a themed rectangle behind its content.
Pane {
    id: pane
    property ItemResizer rz: ItemResizer {}
    property color backgroundColor: "transparent"
    property real backgroundRadius: 0
    property real backgroundBorderWidth: 0
    property color backgroundBorderColor: "transparent"

    focusPolicy: Qt.ClickFocus
    background: Rectangle {
        color: pane.backgroundColor
        radius: pane.backgroundRadius
        border.width: pane.backgroundBorderWidth
        border.color: pane.backgroundBorderColor
    }
}
