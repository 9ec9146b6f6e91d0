import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import ThemeSwitcher
import "qrc:/base_qml/common/components"

// A radio button drawn as a colour swatch: a swatch centred in a ring; the ring's border shows the
// state (disabled, then checked or pressed, then normal).
RadioButton {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property real indicatorWidth: rz.sw(sizeStyles.colorRadioIndicatorImplicitWidth, true)
    property real indicatorHeight: rz.sh(sizeStyles.colorRadioIndicatorImplicitHeight, true)
    property real indicatorBorderWidth: rz.sw(sizeStyles.colorRadioIndicatorBorderWidth, true)
    property color indicatorBorderColor: colorStyles.colorRadioIndicatorBorderColor
    property color indicatorBorderColorDisabled: colorStyles.colorRadioIndicatorBorderColorDisabled
    property color indicatorBorderColorChecked: colorStyles.colorRadioIndicatorBorderColorChecked
    property color indicatorRippleColor: "transparent"
    property color indicatorRippleColorChecked: "transparent"
    property real contentItemRectangleImplicitWidth: indicatorWidth
    property real contentItemRectangleImplicitHeight: indicatorHeight
    property real contentItemRectangleRadius: 0
    property color color: "transparent"

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, indicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, indicatorHeight + topPadding + bottomPadding)
    padding: 0
    spacing: 0
    hoverEnabled: true

    indicator: Rectangle {
        x: control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.indicatorWidth
        height: control.indicatorHeight
        radius: width / 2
        color: "transparent"
        border.width: control.indicatorBorderWidth
        border.color: !control.enabled ? control.indicatorBorderColorDisabled
                    : control.checked || control.down ? control.indicatorBorderColorChecked : control.indicatorBorderColor

        Ripple {
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: parent.width * 1.5
            height: parent.height * 1.5
            z: -1
            anchor: control
            pressed: control.pressed
            active: control.down || control.visualFocus || control.hovered
            color: control.checked ? control.indicatorRippleColorChecked : control.indicatorRippleColor
        }
    }

    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: control.contentItemRectangleImplicitWidth
            height: control.contentItemRectangleImplicitHeight
            radius: control.contentItemRectangleRadius
            color: control.color
        }
    }
}
