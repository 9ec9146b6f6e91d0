import QtQuick
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import ThemeSwitcher
import "qrc:/qml/common/controls"
import "qrc:/base_qml/common/components"

// The single-value slider: a thin groove, the part filled up to the value and a round handle.
// Step size, snapping and wheel handling stay the base control's; forms set them.
Slider {
    id: control

    property ItemResizer rz: ItemResizer {}
    property real backgroundImplicitWidth: rz.sw(200.0, true)
    property real backgroundImplicitHeight: rz.sh(44.0, true)
    property real backgroundHeight: rz.sh(4.0, true)
    property real backgroundRadius: backgroundHeight / 2
    property color backgroundColor: ThemeSwitcher.currentTheme.colorStyles.sliderBackgroundColor
    property color backgroundColorDisabled: ThemeSwitcher.currentTheme.colorStyles.sliderBackgroundColorDisabled
    property real backgroundRectangleHeight: rz.sh(4.0, true)
    property real backgroundRectangleRadius: backgroundRectangleHeight / 2
    property color backgroundRectangleColor: ThemeSwitcher.currentTheme.colorStyles.sliderBackgroundRectangleColor
    property color backgroundRectangleColorDisabled: ThemeSwitcher.currentTheme.colorStyles.sliderBackgroundRectangleColorDisabled
    readonly property bool isHorizontalOrientation: orientation === Qt.Horizontal
    property alias backgroundRectangle: filled

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitHandleHeight + topPadding + bottomPadding)
    padding: 6
    horizontalPadding: rz.sh(16.0, true)

    handle: PSliderHandle {
        rz: control.rz
        x: control.leftPadding + (control.isHorizontalOrientation
                                  ? control.visualPosition * (control.availableWidth - width)
                                  : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.isHorizontalOrientation
                                 ? (control.availableHeight - height) / 2
                                 : control.visualPosition * (control.availableHeight - height))
        value: control.value
        handleHasFocus: control.visualFocus
        handlePressed: control.pressed
        handleHovered: control.hovered
    }

    background: Rectangle {
        x: control.leftPadding + (control.isHorizontalOrientation ? 0 : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.isHorizontalOrientation ? (control.availableHeight - height) / 2 : 0)
        implicitWidth: control.isHorizontalOrientation ? control.backgroundImplicitWidth : control.backgroundImplicitHeight
        implicitHeight: control.isHorizontalOrientation ? control.backgroundImplicitHeight : control.backgroundImplicitWidth
        width: control.isHorizontalOrientation ? control.availableWidth : control.backgroundHeight
        height: control.isHorizontalOrientation ? control.backgroundHeight : control.availableHeight
        radius: control.backgroundRadius
        // Right to left: the groove turns half round, so the filling starts at the right end.
        scale: control.isHorizontalOrientation && control.mirrored ? -1 : 1
        color: control.enabled ? control.backgroundColor : control.backgroundColorDisabled

        Rectangle {
            id: filled
            x: control.isHorizontalOrientation ? 0 : (parent.width - width) / 2
            y: control.isHorizontalOrientation ? (parent.height - height) / 2 : control.visualPosition * parent.height
            width: control.isHorizontalOrientation ? control.position * parent.width : control.backgroundRectangleHeight
            height: control.isHorizontalOrientation ? control.backgroundRectangleHeight : control.position * parent.height
            radius: control.backgroundRectangleRadius
            clip: true
            color: control.enabled ? control.backgroundRectangleColor : control.backgroundRectangleColorDisabled
        }
    }
}
