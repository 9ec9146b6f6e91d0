import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/base_qml/common/effects"

// The themed progress bar: a track of fixed height, centred, and a fill from the leading edge. With a
// mask the fill spans the whole bar (so a gradient keeps its full length) and only the done part shows
// through a rounded mask. Indeterminate, the Material style's moving bar runs while the bar is shown.
ProgressBar {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles
    property real contentItemImplicitWidth: rz.sw(sizeStyles.progressBarContentItemImplicitWidth)
    property real contentItemImplicitHeight: rz.sh(sizeStyles.progressBarContentItemImplicitHeight)
    property real contentItemRectangleRadius: rz.sw(sizeStyles.progressBarContentItemRectangleRadius, true)
    property color contentItemRectangleColor: colorStyles.progressBarContentItemRectangleColor
    property Gradient contentItemRectangleGradient: colorStyles.progressBarContentItemRectangleGradient
    property bool contentItemRectangleHasMask: settingStyles.progressBarContentItemRectangleHasMask
    property real contentItemProgressBarImplicitWidth: rz.sw(sizeStyles.progressBarContentItemProgressBarImplicitWidth)
    property real contentItemProgressBarImplicitHeight: rz.sh(sizeStyles.progressBarContentItemProgressBarImplicitHeight)
    property color contentItemProgressBarImplColor: colorStyles.progressBarContentItemProgressBarImplColor
    property real backgroundImplicitWidth: rz.sw(sizeStyles.progressBarBackgroundImplicitWidth)
    property real backgroundImplicitHeight: rz.sh(sizeStyles.progressBarBackgroundImplicitHeight)
    property real backgroundHeight: rz.sh(sizeStyles.progressBarBackgroundHeight)
    property real backgroundRadius: rz.sh(sizeStyles.progressBarBackgroundRadius, true)
    property color backgroundColor: colorStyles.progressBarBackgroundColor
    property alias progressBarContentRectangle: fill

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)

    contentItem: Item {
        implicitWidth: control.contentItemImplicitWidth
        implicitHeight: control.contentItemImplicitHeight
        // Right to left the whole content turns round, so the fill grows from the right.
        scale: control.mirrored ? -1 : 1

        Rectangle {
            id: fill
            readonly property bool masked: control.contentItemRectangleHasMask && !control.indeterminate
            height: parent.height
            width: control.contentItemRectangleHasMask ? parent.width : control.position * parent.width
            radius: control.contentItemRectangleHasMask ? 0 : control.contentItemRectangleRadius
            color: control.contentItemRectangleColor
            gradient: control.contentItemRectangleGradient
            // Masked, it is drawn only through the effect below.
            visible: !control.indeterminate && !masked
        }

        SEOpacityMaskEffect {
            source: fill
            maskSource: mask
            visible: fill.masked
        }

        // The done part as a rounded shape: only where it lies does the full-length fill show.
        Item {
            id: mask
            width: fill.width
            height: fill.height
            visible: false
            Rectangle {
                width: control.position * parent.width
                height: parent.height
                radius: control.contentItemRectangleRadius
            }
        }

        ProgressBarImpl {
            implicitWidth: control.contentItemProgressBarImplicitWidth
            implicitHeight: control.contentItemProgressBarImplicitHeight
            width: parent.width
            height: parent.height
            color: control.contentItemProgressBarImplColor
            progress: control.position
            indeterminate: control.visible && control.indeterminate
            visible: control.indeterminate
        }
    }

    background: Item {
        implicitWidth: control.backgroundImplicitWidth
        implicitHeight: control.backgroundImplicitHeight
        Rectangle {
            width: parent.width
            height: control.backgroundHeight
            y: (parent.height - height) / 2
            radius: control.backgroundRadius
            color: control.backgroundColor
        }
    }
}
