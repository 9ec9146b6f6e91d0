import QtQuick

// The window of the update check: starts the model it is given, shows its stage, offers a retry
// when every update route has failed, and ends its event loop with 0 once the check has succeeded,
// with -1 when the player gives up or closes it.
RootWindow {
    id: root

    property bool cancelled: false
    property string stageText: "checking for updates"
    property bool askingRetry: false
    readonly property bool checked: form.model ? form.model.succeeded : false

    caption: "Velmora\n" + stageText

    function giveUp() {
        cancelled = true
        if (form.model)
            form.model.stop()
        Qt.exit(-1)
    }

    onCheckedChanged: if (checked) Qt.exit(0)
    onClosing: giveUp()

    Connections {
        target: root.form
        function onModelChanged() {
            if (root.form.model)
                root.form.model.start()
        }
    }

    Connections {
        target: root.form.model
        ignoreUnknownSignals: true
        function onLoadingStagePingingServer() { root.stageText = "connecting to the update service" }
        function onLoadingStageChecking() { root.stageText = "checking for updates" }
        function onLoadingStageDownloadStarted() { root.stageText = "downloading the update" }
        function onLoadingStageInstalling() { root.stageText = "installing the update" }
        function onLoadingStageError(message) { root.stageText = message }
        function onLoadingStageNeedReinstall(message) { root.stageText = message }
        function onLoadingStageConfirmRetry() {
            console.info("The update service cannot be reached; the player is asked to retry")
            root.stageText = "The update service cannot be reached."
            root.askingRetry = true
        }
    }

    Row {
        visible: root.askingRetry
        spacing: 24
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 48

        Repeater {
            model: [
                { label: "Retry", retry: true },
                { label: "Quit", retry: false }
            ]
            delegate: Rectangle {
                width: 160
                height: 48
                radius: 6
                color: tap.pressed ? "#f2d27a" : "#14603f"
                border.color: "#f2d27a"
                Text {
                    anchors.centerIn: parent
                    text: modelData.label
                    color: tap.pressed ? "#0b3d2e" : "#f2d27a"
                    font.pixelSize: 20
                }
                TapHandler {
                    id: tap
                    onTapped: {
                        root.askingRetry = false
                        if (modelData.retry) {
                            root.stageText = "checking for updates"
                            root.form.model.retry()
                        } else {
                            root.giveUp()
                        }
                    }
                }
            }
        }
    }
}
