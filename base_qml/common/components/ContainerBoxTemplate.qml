import QtQuick
import "qrc:/qml/common/components"

// A boxed, clipped pane that keeps the pane's paddings.
PPane {
    clip: true
}
