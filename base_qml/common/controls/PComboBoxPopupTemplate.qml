import QtQuick
import QtQuick.Controls.Material
import ThemeSwitcher
import "qrc:/base_qml/common/components"

// The drop-down of the combo box. Stands on a plain Material popup with a themed rounded
// background until the client's popup control lands; the combo box sets its geometry.
Popup {
    id: popup

    property ItemResizer rz: ItemResizer {}
    property real backgroundRadius: 0
    property color backgroundColor: "transparent"
    readonly property bool _lowGraphics: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true

    // Fades in and out, at once in low-graphics mode.
    enter: Transition {
        enabled: !popup._lowGraphics
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: 150 }
    }
    exit: Transition {
        enabled: !popup._lowGraphics
        NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: 150 }
    }

    background: Rectangle {
        radius: popup.backgroundRadius
        color: popup.backgroundColor
    }
}
