import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import ThemeSwitcher
import "qrc:/base_qml/common/components"

// The handle of every slider: a circle that grows while pressed, with a Material ripple above it.
// The slider it is placed in (its parent) decides the colours through its `enabled`.
Item {
    id: handle

    property ItemResizer rz: ItemResizer {}
    property real sliderHandleRectangleScale: 1
    property real sliderHandleRectangleScalePressed: 1.3333
    property color sliderHandleRectangleColor: ThemeSwitcher.currentTheme.colorStyles.sliderHandleRectangleColor
    property color sliderHandleRectangleColorDisabled: ThemeSwitcher.currentTheme.colorStyles.sliderHandleRectangleColorDisabled
    property real sliderHandleRippleWidth: rz.sw(22.0, true)
    property real sliderHandleRippleHeight: rz.sh(22.0, true)
    property color sliderHandleRippleColor: ThemeSwitcher.currentTheme.colorStyles.sliderHandleRippleColor
    property real value: 0
    property bool handleHasFocus: false
    property bool handlePressed: false
    property bool handleHovered: false
    property int initialSize: 18
    readonly property var control: parent
    readonly property bool _controlEnabled: control !== null && control !== undefined && control.enabled === true
    readonly property bool _lowGraphics: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true
    property alias handleRect: handleRect
    property alias ripple: ripple

    implicitWidth: rz.sw(initialSize, true)
    implicitHeight: rz.sh(initialSize, true)

    Rectangle {
        id: handleRect
        width: handle.width
        height: handle.height
        radius: width / 2
        scale: handle.handlePressed ? handle.sliderHandleRectangleScalePressed : handle.sliderHandleRectangleScale
        color: handle._controlEnabled ? handle.sliderHandleRectangleColor : handle.sliderHandleRectangleColorDisabled
        Behavior on scale {
            enabled: !handle._lowGraphics
            NumberAnimation { duration: 250 }
        }
    }

    Ripple {
        id: ripple
        x: (handle.width - width) / 2
        y: (handle.height - height) / 2
        width: handle.sliderHandleRippleWidth
        height: handle.sliderHandleRippleHeight
        pressed: handle.handlePressed
        active: handle._controlEnabled && (handle.handlePressed || handle.handleHasFocus || handle.handleHovered)
        color: handle.sliderHandleRippleColor
    }
}
