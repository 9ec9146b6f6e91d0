import QtQuick
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "IndicatorLayout.js" as IndicatorLayout

// The ring of a radio button: thin when unchecked; thicker with a dot of the same colour when
// checked. Changes are immediate. Asks of its control only checked, enabled, pressed and hovered.
Rectangle {
    id: indicator

    property Item control: parent
    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    readonly property bool _checked: !!control && control.checked === true

    property real radioIndicatorBorderWidth: rz.sw(sizeStyles.radioIndicatorBorderWidth, true)
    property real radioIndicatorBorderWidthChecked: rz.sw(sizeStyles.radioIndicatorBorderWidthChecked, true)
    property color radioIndicatorBorderColor: colorStyles.radioIndicatorBorderColor
    property color radioIndicatorBorderColorHovered: colorStyles.radioIndicatorBorderColorHovered
    property color radioIndicatorBorderColorPressed: colorStyles.radioIndicatorBorderColorPressed
    property color radioIndicatorBorderColorDisabled: colorStyles.radioIndicatorBorderColorDisabled
    property color radioIndicatorBorderColorChecked: colorStyles.radioIndicatorBorderColorChecked
    property color radioIndicatorBorderColorCheckedHovered: colorStyles.radioIndicatorBorderColorCheckedHovered
    property color radioIndicatorBorderColorCheckedPressed: colorStyles.radioIndicatorBorderColorCheckedPressed
    property color radioIndicatorBorderColorCheckedDisabled: colorStyles.radioIndicatorBorderColorCheckedDisabled
    property real rectangleWidth: rz.sw(sizeStyles.radioIndicatorRectangleWidth, true)
    property real rectangleHeight: rz.sh(sizeStyles.radioIndicatorRectangleHeight, true)
    property alias innerRectangle: dot

    implicitWidth: rz.sw(sizeStyles.radioIndicatorImplicitWidth, true)
    implicitHeight: rz.sh(sizeStyles.radioIndicatorImplicitHeight, true)
    radius: width / 2
    color: "transparent"
    border.width: _checked ? radioIndicatorBorderWidthChecked : radioIndicatorBorderWidth
    border.color: control ? IndicatorLayout.stateColor(control, indicator, "radioIndicatorBorderColor", _checked)
                          : radioIndicatorBorderColor

    Rectangle {
        id: dot
        anchors.centerIn: parent
        width: indicator.rectangleWidth
        height: indicator.rectangleHeight
        radius: width / 2
        color: indicator.border.color
        visible: indicator._checked
    }
}
