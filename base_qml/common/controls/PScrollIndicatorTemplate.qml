import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import ThemeSwitcher
import "qrc:/base_qml/common/components"

// The passive scroll marker of touch platforms: handle and track fade in while the view scrolls and
// fade out 1.5 s after it stops; nothing is drawn while the content fits.
ScrollIndicator {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles
    property int scrollIndicatorAnimationDuration: 150
    readonly property bool controlVisible: handle.opacity > 0.0 && handle.visible && track.opacity > 0.0 && track.visible
    property real contentItemImplicitWidthHorizontal: sizeStyles.scrollIndicatorContentItemImplicitWidthHorizontal
    property real contentItemImplicitWidthVertical: sizeStyles.scrollIndicatorContentItemImplicitWidthVertical
    property real contentItemImplicitHeightHorizontal: sizeStyles.scrollIndicatorContentItemImplicitHeightHorizontal
    property real contentItemImplicitHeightVertical: sizeStyles.scrollIndicatorContentItemImplicitHeightVertical
    property real contentItemRadiusHorizontal: sizeStyles.scrollIndicatorContentItemRadiusHorizontal
    property real contentItemRadiusVertical: sizeStyles.scrollIndicatorContentItemRadiusVertical
    property real backgroundImplicitWidthHorizontal: sizeStyles.scrollIndicatorBackgroundImplicitWidthHorizontal
    property real backgroundImplicitWidthVertical: sizeStyles.scrollIndicatorBackgroundImplicitWidthVertical
    property real backgroundImplicitHeightHorizontal: sizeStyles.scrollIndicatorBackgroundImplicitHeightHorizontal
    property real backgroundImplicitHeightVertical: sizeStyles.scrollIndicatorBackgroundImplicitHeightVertical
    property real backgroundRadiusHorizontal: sizeStyles.scrollIndicatorBackgroundRadiusHorizontal
    property real backgroundRadiusVertical: sizeStyles.scrollIndicatorBackgroundRadiusVertical
    property color contentItemColor: ThemeSwitcher.currentTheme.colorStyles.scrollIndicatorContentItemColor
    property color contentItemColorHovered: ThemeSwitcher.currentTheme.colorStyles.scrollIndicatorContentItemColorHovered
    property color backgroundColor: ThemeSwitcher.currentTheme.colorStyles.scrollIndicatorBackgroundColor
    property color backgroundColorHovered: ThemeSwitcher.currentTheme.colorStyles.scrollIndicatorBackgroundColorHovered
    property State activeScrollIndicatorState: State {
        name: "active"
        when: control.active && control.size < 1.0
    }
    property Transition activeScrollIndicatorTransition: Transition {
        to: "active"
        NumberAnimation { targets: [handle, track]; property: "opacity"; to: 1.0; duration: 250 }
    }
    property Transition inactiveScrollIndicatorTransition: Transition {
        from: "active"
        SequentialAnimation {
            PropertyAction { targets: [handle, track]; property: "opacity"; value: 1.0 }
            PauseAnimation { duration: 1500 }
            NumberAnimation { targets: [handle, track]; property: "opacity"; to: 0.0; duration: 250 }
        }
    }

    readonly property string _orientation: orientation === Qt.Horizontal ? "Horizontal" : "Vertical"
    function _size(part, measure) {
        return control[part + measure + _orientation]
    }
    function _edge(side, kind) {
        return sizeStyles["scrollIndicator" + side + kind + _orientation]
    }

    minimumSize: orientation === Qt.Horizontal ? height / width : width / height
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    topInset: rz.sh(_edge("Top", "Inset"), true)
    bottomInset: rz.sh(_edge("Bottom", "Inset"), true)
    leftInset: rz.sw(_edge("Left", "Inset"), true)
    rightInset: rz.sw(_edge("Right", "Inset"), true)
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(_edge("Top", "Padding"), true)
    bottomPadding: rz.sh(_edge("Bottom", "Padding"), true)
    leftPadding: rz.sw(_edge("Left", "Padding"), true)
    rightPadding: rz.sw(_edge("Right", "Padding"), true)
    states: [activeScrollIndicatorState]
    transitions: [activeScrollIndicatorTransition, inactiveScrollIndicatorTransition]

    contentItem: Rectangle {
        id: handle
        implicitWidth: control.rz.sw(control._size("contentItem", "ImplicitWidth"))
        implicitHeight: control.rz.sh(control._size("contentItem", "ImplicitHeight"))
        radius: control.orientation === Qt.Horizontal ? control.rz.sh(control._size("contentItem", "Radius"), true)
                                                      : control.rz.sw(control._size("contentItem", "Radius"), true)
        opacity: 0.0
        visible: control.size < 0.999
        color: control.hovered ? control.contentItemColorHovered : control.contentItemColor
    }

    background: Rectangle {
        id: track
        implicitWidth: control.rz.sw(control._size("background", "ImplicitWidth"))
        implicitHeight: control.rz.sh(control._size("background", "ImplicitHeight"))
        radius: control.orientation === Qt.Horizontal ? control.rz.sh(control._size("background", "Radius"), true)
                                                      : control.rz.sw(control._size("background", "Radius"), true)
        opacity: 0.0
        visible: control.size < 0.999
        color: control.hovered ? control.backgroundColorHovered : control.backgroundColor
    }
}
