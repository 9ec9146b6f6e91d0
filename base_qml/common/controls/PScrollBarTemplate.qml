import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import ThemeSwitcher
import "qrc:/base_qml/common/components"

// The scroll bar of the themed views. While an interactive bar is pointed at or pressed ("engaged")
// handle and track take the interactive thicknesses, insets, paddings, radii and colours. Handle and
// track show only while the content does not fit, whatever the policy.
ScrollBar {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles
    property int scrollBarAnimationDuration: 150
    readonly property bool controlVisible: handle.opacity > 0.0 && handle.visible && track.opacity > 0.0 && track.visible
    property real contentItemImplicitWidthInteractiveHorizontal: sizeStyles.scrollBarContentItemImplicitWidthInteractiveHorizontal
    property real contentItemImplicitWidthInteractiveVertical: sizeStyles.scrollBarContentItemImplicitWidthInteractiveVertical
    property real contentItemImplicitWidthHorizontal: sizeStyles.scrollBarContentItemImplicitWidthHorizontal
    property real contentItemImplicitWidthVertical: sizeStyles.scrollBarContentItemImplicitWidthVertical
    property real contentItemImplicitHeightInteractiveHorizontal: sizeStyles.scrollBarContentItemImplicitHeightInteractiveHorizontal
    property real contentItemImplicitHeightInteractiveVertical: sizeStyles.scrollBarContentItemImplicitHeightInteractiveVertical
    property real contentItemImplicitHeightHorizontal: sizeStyles.scrollBarContentItemImplicitHeightHorizontal
    property real contentItemImplicitHeightVertical: sizeStyles.scrollBarContentItemImplicitHeightVertical
    property real contentItemRadiusInteractiveHorizontal: sizeStyles.scrollBarContentItemRadiusInteractiveHorizontal
    property real contentItemRadiusInteractiveVertical: sizeStyles.scrollBarContentItemRadiusInteractiveVertical
    property real contentItemRadiusHorizontal: sizeStyles.scrollBarContentItemRadiusHorizontal
    property real contentItemRadiusVertical: sizeStyles.scrollBarContentItemRadiusVertical
    property real backgroundImplicitWidthInteractiveHorizontal: sizeStyles.scrollBarBackgroundImplicitWidthInteractiveHorizontal
    property real backgroundImplicitWidthInteractiveVertical: sizeStyles.scrollBarBackgroundImplicitWidthInteractiveVertical
    property real backgroundImplicitWidthHorizontal: sizeStyles.scrollBarBackgroundImplicitWidthHorizontal
    property real backgroundImplicitWidthVertical: sizeStyles.scrollBarBackgroundImplicitWidthVertical
    property real backgroundImplicitHeightInteractiveHorizontal: sizeStyles.scrollBarBackgroundImplicitHeightInteractiveHorizontal
    property real backgroundImplicitHeightInteractiveVertical: sizeStyles.scrollBarBackgroundImplicitHeightInteractiveVertical
    property real backgroundImplicitHeightHorizontal: sizeStyles.scrollBarBackgroundImplicitHeightHorizontal
    property real backgroundImplicitHeightVertical: sizeStyles.scrollBarBackgroundImplicitHeightVertical
    property real backgroundRadiusInteractiveHorizontal: sizeStyles.scrollBarBackgroundRadiusInteractiveHorizontal
    property real backgroundRadiusInteractiveVertical: sizeStyles.scrollBarBackgroundRadiusInteractiveVertical
    property real backgroundRadiusHorizontal: sizeStyles.scrollBarBackgroundRadiusHorizontal
    property real backgroundRadiusVertical: sizeStyles.scrollBarBackgroundRadiusVertical
    property color contentItemColorInteractive: ThemeSwitcher.currentTheme.colorStyles.scrollBarContentItemColorInteractive
    property color contentItemColorInteractiveHovered: ThemeSwitcher.currentTheme.colorStyles.scrollBarContentItemColorInteractiveHovered
    property color contentItemColorInteractivePressed: ThemeSwitcher.currentTheme.colorStyles.scrollBarContentItemColorInteractivePressed
    property color contentItemColor: ThemeSwitcher.currentTheme.colorStyles.scrollBarContentItemColor
    property color contentItemColorHovered: ThemeSwitcher.currentTheme.colorStyles.scrollBarContentItemColorHovered
    property color contentItemColorPressed: ThemeSwitcher.currentTheme.colorStyles.scrollBarContentItemColorPressed
    property color backgroundColorInteractive: ThemeSwitcher.currentTheme.colorStyles.scrollBarBackgroundColorInteractive
    property color backgroundColorInteractiveHovered: ThemeSwitcher.currentTheme.colorStyles.scrollBarBackgroundColorInteractiveHovered
    property color backgroundColorInteractivePressed: ThemeSwitcher.currentTheme.colorStyles.scrollBarBackgroundColorInteractivePressed
    property color backgroundColor: ThemeSwitcher.currentTheme.colorStyles.scrollBarBackgroundColor
    property color backgroundColorHovered: ThemeSwitcher.currentTheme.colorStyles.scrollBarBackgroundColorHovered
    property color backgroundColorPressed: ThemeSwitcher.currentTheme.colorStyles.scrollBarBackgroundColorPressed
    property State activeScrollBarState: State {}
    property Transition scrollBarTransition: Transition {}

    readonly property bool _engaged: interactive && (hovered || pressed)
    readonly property string _orientation: orientation === Qt.Horizontal ? "Horizontal" : "Vertical"
    readonly property string _variant: _engaged ? "Interactive" : ""
    readonly property bool _overflows: size < 0.999

    // A size of one part for the bar's current variant and orientation, by property name.
    function _size(part, measure) {
        return control[part + measure + _variant + _orientation]
    }
    // An inset or padding: the theme key of its side and kind for the current variant and orientation.
    function _edge(side, kind) {
        return sizeStyles["scrollBar" + side + kind + _variant + _orientation]
    }

    visible: policy !== ScrollBar.AlwaysOff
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
    states: [activeScrollBarState]
    transitions: [scrollBarTransition]

    contentItem: Rectangle {
        id: handle
        implicitWidth: control.rz.sw(control._size("contentItem", "ImplicitWidth"))
        implicitHeight: control.rz.sh(control._size("contentItem", "ImplicitHeight"))
        radius: control.orientation === Qt.Horizontal ? control.rz.sh(control._size("contentItem", "Radius"), true)
                                                      : control.rz.sw(control._size("contentItem", "Radius"), true)
        opacity: control._overflows ? 1.0 : 0.0
        color: control._engaged && control.pressed ? control.contentItemColorInteractivePressed
             : control._engaged ? control.contentItemColorInteractiveHovered
             : control.pressed ? control.contentItemColorPressed
             : control.hovered ? control.contentItemColorHovered : control.contentItemColor
    }

    background: Rectangle {
        id: track
        implicitWidth: control.rz.sw(control._size("background", "ImplicitWidth"))
        implicitHeight: control.rz.sh(control._size("background", "ImplicitHeight"))
        radius: control.orientation === Qt.Horizontal ? control.rz.sh(control._size("background", "Radius"), true)
                                                      : control.rz.sw(control._size("background", "Radius"), true)
        opacity: control._overflows ? 1.0 : 0.0
        color: control.interactive
               ? (control.pressed ? control.backgroundColorInteractivePressed
                  : control.hovered ? control.backgroundColorInteractiveHovered : control.backgroundColorInteractive)
               : (control.pressed ? control.backgroundColorPressed
                  : control.hovered ? control.backgroundColorHovered : control.backgroundColor)
    }
}
