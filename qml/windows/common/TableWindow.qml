import QtQuick
import QtQuick.Window

// A table window as the forms manager opens it: registered under its unique form id, shown through
// showForm(), closed through closeForm(result). Until the table scene exists it shows the table's
// name, stakes and empty seats around the felt.
Window {
    id: tableWindow

    property string uniqueFormId: ""
    property QtObject model: null
    readonly property bool isTable: true
    readonly property bool isPokerTable: true
    readonly property bool isRealTable: model ? !model.isReplay : true
    readonly property size defaultWindowSize: Qt.size(800, 560)

    function showForm() { show() }
    function closeForm(result) { close(); return true }
    function makeForeground() { raise(); requestActivate() }
    function isWindowHasSystemTitleBar() { return true }

    title: model && model.tableName ? model.tableName : "Table"
    width: 800
    height: 560
    minimumWidth: 400
    minimumHeight: 280
    color: "#102018"

    onClosing: destroy()
    // At shutdown the forms manager may already be gone.
    Component.onDestruction: if (uniqueFormId !== "" && pokerFormsManager) pokerFormsManager.unregisterForm(uniqueFormId)

    Rectangle {
        id: felt
        anchors.centerIn: parent
        width: parent.width * 0.8
        height: parent.height * 0.6
        radius: height / 2
        color: "#1f7a4d"
        border.color: "#8a5a2b"
        border.width: Math.max(6, height / 20)

        Column {
            anchors.centerIn: parent
            spacing: 6
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: tableWindow.title
                color: "#f2d27a"
                font.pixelSize: Math.max(16, felt.height / 8)
                font.bold: true
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: tableWindow.model ? tableWindow.model.description : ""
                color: "#e8f0e8"
                font.pixelSize: Math.max(12, felt.height / 14)
            }
        }
    }

    Repeater {
        model: tableWindow.model && tableWindow.model.maxPlayers > 0 ? tableWindow.model.maxPlayers : 6
        delegate: Rectangle {
            readonly property real angle: 2 * Math.PI * index / (tableWindow.model && tableWindow.model.maxPlayers > 0 ? tableWindow.model.maxPlayers : 6) + Math.PI / 2
            width: Math.max(24, felt.height / 6)
            height: width
            radius: width / 2
            color: "#0b3d2e"
            border.color: "#f2d27a"
            border.width: 2
            x: felt.x + felt.width / 2 + Math.cos(angle) * (felt.width / 2 + width / 3) - width / 2
            y: felt.y + felt.height / 2 + Math.sin(angle) * (felt.height / 2 + height / 3) - height / 2
        }
    }
}
