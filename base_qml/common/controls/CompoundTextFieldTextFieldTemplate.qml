import QtQuick
import "qrc:/qml/common/controls"

// The text field of the compound text field: no insets, paddings or frame of its own.
PTextField {
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    padding: undefined
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    background: Rectangle { color: "transparent" }
}
