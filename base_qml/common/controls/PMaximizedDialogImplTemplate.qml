import QtQuick
import "qrc:/qml/common/controls"

// A dialog that takes its size from its window, not its content: hosted in a desktop window, a share
// of the window that window belongs to; as a popup, the whole window; with no parent at all, a phone
// screen's worth.
PDialogImpl {
    id: control

    property double scaleFactor: 0.67
    readonly property bool _hostedWithOwner: topWindow !== null && topWindow.transientParent !== null
                                             && topWindow.transientParent !== undefined

    width: _hostedWithOwner ? Math.round(topWindow.transientParent.width * scaleFactor) : (parent ? parent.width : 320)
    height: _hostedWithOwner ? Math.round(topWindow.transientParent.height * scaleFactor) : (parent ? parent.height : 568)
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    focus: true
}
