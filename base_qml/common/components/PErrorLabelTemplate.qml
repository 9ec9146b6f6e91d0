import QtQuick
import "qrc:/qml/common/controls"

// The label under a field or form that tells what went wrong.
PLabel {
    wrapMode: Text.Wrap
}
