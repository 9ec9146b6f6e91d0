import QtQuick
import QtQuick.Window

// A root window that never hands over its main form.
Window {
    id: root
    width: 320
    height: 240
    visible: true
    color: "gray"
    Component.onCompleted: appManager.mainWindow = root
}
