import QtQuick
import QtQuick.Window

// The root window every stage of the client starts with: it hands itself and its main form to
// `appManager`, which start-up checks once the window exists.
Window {
    id: root

    // The form that later windows and dialogs are created from; start-up gives it a `model`.
    readonly property alias form: mainForm
    property string caption: "Velmora"

    title: "Velmora"
    visible: true
    color: "#0b3d2e"

    Item {
        id: mainForm

        property QtObject model: null

        // The form factory of the forms manager: one function per kind of window it opens.
        function createTableWindow() {
            var component = Qt.createComponent("TableWindow.qml")
            if (component.status !== Component.Ready) {
                console.warn("Table window:", component.errorString())
                return null
            }
            // Parented to the main form, so the engine keeps the window while it is open.
            return component.createObject(mainForm)
        }
        function createClassicTableForm() { return createTableWindow() }
        function createRummyTableForm() { return createTableWindow() }
        function createChineseTableForm() { return createTableWindow() }

        objectName: "mainForm"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#14603f" }
                GradientStop { position: 1.0; color: "#0b3d2e" }
            }
        }
        Text {
            anchors.centerIn: parent
            width: parent.width * 0.9
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.caption
            color: "#f2d27a"
            font.pixelSize: Math.max(24, Math.min(root.width, root.height) / 10)
            font.bold: true
        }
    }

    Component.onCompleted: {
        appManager.mainWindow = root
        appManager.mainForm = mainForm
    }
}
