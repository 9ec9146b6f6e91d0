import QtQuick
import ThemeSwitcher

// The line under a dialog's header (and above its button box): hidden by default; once it has been
// hidden, every later showing fades it in.
Item {
    id: divider

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property real headerDialogDividerImplicitWidth: rz.sw(sizeStyles.headerDialogDividerImplicitWidth)
    property real headerDialogDividerImplicitHeight: rz.sh(sizeStyles.headerDialogDividerImplicitHeight)
    property color headerDialogDividerRectangleColor: colorStyles.headerDialogDividerRectangleColor
    property int headerDialogDividerAnimationDuration: 300

    implicitWidth: headerDialogDividerImplicitWidth
    implicitHeight: headerDialogDividerImplicitHeight

    Rectangle {
        anchors.fill: parent
        color: divider.headerDialogDividerRectangleColor
    }

    states: State {
        name: "visible"
        when: divider.visible
        PropertyChanges { target: divider; opacity: 1.0 }
    }
    transitions: [
        Transition {
            to: "visible"
            NumberAnimation { property: "opacity"; to: 1.0; duration: divider.headerDialogDividerAnimationDuration; easing.type: Easing.OutQuint }
        },
        Transition {
            from: "visible"
            NumberAnimation { property: "opacity"; to: 0.0; duration: divider.headerDialogDividerAnimationDuration; easing.type: Easing.OutQuint }
        }
    ]
}
