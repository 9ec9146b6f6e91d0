import QtQuick
import ThemeSwitcher
import "qrc:/base_qml/common/components"

// The blinking text cursor of the text inputs. The input is its parent; it shows while the input
// is focused, editable and has no selection, and a moved cursor stays lit for a whole interval.
Rectangle {
    id: cursor

    property ItemResizer rz: ItemResizer {}
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    readonly property bool _editing: parent !== null && parent.activeFocus && !parent.readOnly

    color: parent ? parent.cursorDelegateColor : "transparent"
    width: rz.sw(sizeStyles.cursorDelegateWidth)
    visible: _editing && parent.selectionStart === parent.selectionEnd
    opacity: 1

    Timer {
        id: blink
        // A flash time of 0 means a cursor that does not blink.
        interval: Qt.styleHints.cursorFlashTime / 2
        repeat: true
        running: cursor._editing && interval > 0
        onTriggered: cursor.opacity = cursor.opacity === 0 ? 1 : 0
        onRunningChanged: cursor.opacity = 1
    }

    Connections {
        target: cursor.parent
        function onCursorPositionChanged() {
            cursor.opacity = 1
            if (blink.running)
                blink.restart()
        }
    }
}
