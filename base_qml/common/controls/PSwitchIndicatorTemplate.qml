import QtQuick
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "IndicatorLayout.js" as IndicatorLayout

// Track and round handle of a switch. The handle's centre follows the switch's visual position
// along the full width, clamped to the track's ends; it glides there unless dragged or in the
// low-graphics mode.
Item {
    id: indicator

    property Item control: parent
    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    readonly property bool _checked: !!control && control.checked === true
    readonly property bool _animated: !(typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                        && !!pokerGlobalsModel.gameOptionsModel
                                        && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true)

    property real switchIndicatorTrackHeight: rz.sh(sizeStyles.switchIndicatorTrackHeight)
    property color switchIndicatorTrackColor: colorStyles.switchIndicatorTrackColor
    property color switchIndicatorTrackColorHovered: colorStyles.switchIndicatorTrackColorHovered
    property color switchIndicatorTrackColorPressed: colorStyles.switchIndicatorTrackColorPressed
    property color switchIndicatorTrackColorDisabled: colorStyles.switchIndicatorTrackColorDisabled
    property color switchIndicatorTrackColorChecked: colorStyles.switchIndicatorTrackColorChecked
    property color switchIndicatorTrackColorCheckedHovered: colorStyles.switchIndicatorTrackColorCheckedHovered
    property color switchIndicatorTrackColorCheckedPressed: colorStyles.switchIndicatorTrackColorCheckedPressed
    property color switchIndicatorTrackColorCheckedDisabled: colorStyles.switchIndicatorTrackColorCheckedDisabled
    property real switchIndicatorHandleWidth: rz.sw(sizeStyles.switchIndicatorHandleWidth, true)
    property real switchIndicatorHandleHeight: rz.sh(sizeStyles.switchIndicatorHandleHeight, true)
    property color switchIndicatorHandleColor: colorStyles.switchIndicatorHandleColor
    property color switchIndicatorHandleColorHovered: colorStyles.switchIndicatorHandleColorHovered
    property color switchIndicatorHandleColorPressed: colorStyles.switchIndicatorHandleColorPressed
    property color switchIndicatorHandleColorDisabled: colorStyles.switchIndicatorHandleColorDisabled
    property color switchIndicatorHandleColorChecked: colorStyles.switchIndicatorHandleColorChecked
    property color switchIndicatorHandleColorCheckedHovered: colorStyles.switchIndicatorHandleColorCheckedHovered
    property color switchIndicatorHandleColorCheckedPressed: colorStyles.switchIndicatorHandleColorCheckedPressed
    property color switchIndicatorHandleColorCheckedDisabled: colorStyles.switchIndicatorHandleColorCheckedDisabled
    property alias track: trackItem
    property alias handle: handleItem

    implicitWidth: rz.sw(sizeStyles.switchIndicatorImplicitWidth)
    implicitHeight: rz.sh(sizeStyles.switchIndicatorImplicitHeight)

    Rectangle {
        id: trackItem
        width: parent.width
        height: indicator.switchIndicatorTrackHeight
        y: indicator.height / 2 - height / 2
        radius: height / 2
        color: indicator.control ? IndicatorLayout.stateColor(indicator.control, indicator, "switchIndicatorTrackColor", indicator._checked)
                                 : indicator.switchIndicatorTrackColor
    }
    Rectangle {
        id: handleItem
        width: indicator.switchIndicatorHandleWidth
        height: indicator.switchIndicatorHandleHeight
        radius: width / 2
        y: indicator.height / 2 - height / 2
        x: Math.max(0, Math.min(indicator.width - width,
                                (indicator.control ? indicator.control.visualPosition : 0) * indicator.width - width / 2))
        color: indicator.control ? IndicatorLayout.stateColor(indicator.control, indicator, "switchIndicatorHandleColor", indicator._checked)
                                 : indicator.switchIndicatorHandleColor
        Behavior on x {
            enabled: indicator._animated && !(indicator.control && indicator.control.pressed)
            SmoothedAnimation { duration: 300 }
        }
    }
}
