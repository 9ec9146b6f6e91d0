import QtQuick
import QtQuick.Controls
import "ControlState.js" as ControlState

// The tab's background: a thin underline on the edge that faces the bar's content (top in a
// footer bar, bottom otherwise), coloured by the tab's state.
Item {
    id: background

    required property var control
    property real backgroundImplicitHeight: 44
    property real backgroundRectangleHeight: 2
    property color backgroundRectangleColor: "transparent"
    property color backgroundRectangleColorHovered: "transparent"
    property color backgroundRectangleColorPressed: "transparent"
    property color backgroundRectangleColorChecked: "transparent"
    property color backgroundRectangleColorDisabled: "transparent"
    property color backgroundRectangleColorCheckedDisabled: "transparent"

    implicitHeight: backgroundImplicitHeight

    Rectangle {
        width: parent.width
        height: background.backgroundRectangleHeight
        y: background.control.tabBarPosition === TabBar.Footer ? 0 : parent.height - height
        visible: !background.control.tabBarUseHighlight
        color: !background.control.enabled && background.control.checked
               ? background.backgroundRectangleColorCheckedDisabled
               : ControlState.pick(background.control, {
                     "": background.backgroundRectangleColor, "Hovered": background.backgroundRectangleColorHovered,
                     "Pressed": background.backgroundRectangleColorPressed,
                     "Checked": background.backgroundRectangleColorChecked,
                     "Disabled": background.backgroundRectangleColorDisabled }, true, false)
    }
}
