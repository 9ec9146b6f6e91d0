import QtQuick
import "qrc:/qml/common/controls"

// The tab of header bars: the header font and, on request, a faint underline while hovered.
PTabButton {
    id: control

    property real highlightRectangleHeight: rz.sh(2)
    property bool highlightRectangleVisible: false

    themeFont: textStyles.tabButtonHeaderFont

    Rectangle {
        width: control.width
        height: control.highlightRectangleHeight
        y: control.height - height
        visible: control.highlightRectangleVisible
        color: control.hovered && !control.checked && !control.down ? Qt.alpha("#FFFFFF", 0.15) : "transparent"
    }
}
