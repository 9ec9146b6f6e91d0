import QtQuick
import "../common"

// A loader window that ends its event loop with 0 as soon as it has a model, before the update
// check has succeeded: start-up must count that as cancelled.
RootWindow {
    property bool cancelled: false

    width: 320
    height: 240
    Connections {
        target: form
        function onModelChanged() { Qt.exit(0) }
    }
}
