import QtQuick

// The window of the update check: starts the model it is given and ends its event loop with 0
// once the check has succeeded, with -1 when the player closes it.
RootWindow {
    id: root

    property bool cancelled: false
    readonly property bool checked: form.model ? form.model.succeeded : false

    caption: "Velmora\nchecking for updates"

    onCheckedChanged: if (checked) Qt.exit(0)
    onClosing: {
        cancelled = true
        Qt.exit(-1)
    }

    Connections {
        target: root.form
        function onModelChanged() {
            if (root.form.model)
                root.form.model.start()
        }
    }
}
