import QtQuick
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "IndicatorLayout.js" as IndicatorLayout

// The square of a check box: an outline; filled with a check mark when checked; a short bar across
// it when partially checked. Asks of its control only checkState, enabled, pressed and hovered.
Rectangle {
    id: indicator

    property Item control: parent
    property int checkState: control ? control.checkState : Qt.Unchecked
    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    readonly property bool _animated: !(typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                        && !!pokerGlobalsModel.gameOptionsModel
                                        && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true)

    property real checkIndicatorBorderWidth: rz.sw(sizeStyles.checkIndicatorBorderWidth, true)
    property color checkIndicatorBorderColor: colorStyles.checkIndicatorBorderColor
    property color checkIndicatorBorderColorHovered: colorStyles.checkIndicatorBorderColorHovered
    property color checkIndicatorBorderColorPressed: colorStyles.checkIndicatorBorderColorPressed
    property color checkIndicatorBorderColorDisabled: colorStyles.checkIndicatorBorderColorDisabled
    property color checkIndicatorBorderColorChecked: colorStyles.checkIndicatorBorderColorChecked
    property color checkIndicatorBorderColorCheckedHovered: colorStyles.checkIndicatorBorderColorCheckedHovered
    property color checkIndicatorBorderColorCheckedPressed: colorStyles.checkIndicatorBorderColorCheckedPressed
    property color checkIndicatorBorderColorCheckedDisabled: colorStyles.checkIndicatorBorderColorCheckedDisabled
    property color checkIndicatorRectangleColor: colorStyles.checkIndicatorRectangleColor
    property color checkIndicatorRectangleColorHovered: colorStyles.checkIndicatorRectangleColorHovered
    property color checkIndicatorRectangleColorPressed: colorStyles.checkIndicatorRectangleColorPressed
    property color checkIndicatorRectangleColorDisabled: colorStyles.checkIndicatorRectangleColorDisabled
    property real imageWidth: rz.sw(sizeStyles.checkIndicatorImageWidth, true)
    property real imageHeight: rz.sh(sizeStyles.checkIndicatorImageHeight, true)
    property url imageSource: "qrc:/qml/common/controls/images/check.svg"
    property bool imageAntialiasing: true
    property bool imageMipmap: true
    property bool imageVisible: true
    property real rectangleWidth: rz.sw(sizeStyles.checkIndicatorRectangleWidth, true)
    property real rectangleHeight: rz.sh(sizeStyles.checkIndicatorRectangleHeight, true)
    property alias checkImage: image

    implicitWidth: rz.sw(sizeStyles.checkIndicatorImplicitWidth, true)
    implicitHeight: rz.sh(sizeStyles.checkIndicatorImplicitHeight, true)
    radius: rz.sh(sizeStyles.checkIndicatorRadius, true)
    color: "transparent"
    // Fully checked, the border covers the whole square: it shows filled, with rounded corners.
    border.width: checkState === Qt.Checked ? width / 2 : checkIndicatorBorderWidth
    border.color: control ? IndicatorLayout.stateColor(control, indicator, "checkIndicatorBorderColor",
                                                       checkState === Qt.Checked) : checkIndicatorBorderColor

    Behavior on border.width { enabled: indicator._animated; NumberAnimation { duration: 100; easing.type: Easing.OutCubic } }
    Behavior on border.color { enabled: indicator._animated; ColorAnimation { duration: 100; easing.type: Easing.OutCubic } }

    Image {
        id: image
        anchors.centerIn: parent
        width: indicator.imageWidth
        height: indicator.imageHeight
        source: indicator.imageSource
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
        antialiasing: indicator.imageAntialiasing
        mipmap: indicator.imageMipmap
        visible: indicator.imageVisible
        scale: indicator.checkState === Qt.Checked ? 1 : 0
        Behavior on scale { enabled: indicator._animated; NumberAnimation { duration: 100 } }
    }
    Rectangle {
        objectName: "partialBar"
        anchors.centerIn: parent
        width: indicator.rectangleWidth
        height: indicator.rectangleHeight
        color: indicator.control ? IndicatorLayout.stateColor(indicator.control, indicator, "checkIndicatorRectangleColor", false)
                                 : indicator.checkIndicatorRectangleColor
        scale: indicator.checkState === Qt.PartiallyChecked ? 1 : 0
        Behavior on scale { enabled: indicator._animated; NumberAnimation { duration: 100 } }
    }

    states: [
        State { name: "checked"; when: indicator.checkState === Qt.Checked },
        State { name: "partiallychecked"; when: indicator.checkState === Qt.PartiallyChecked }
    ]
    // Every change of check state shrinks the square by two pixels of its width and restores it.
    transitions: Transition {
        enabled: indicator._animated
        SequentialAnimation {
            NumberAnimation { target: indicator; property: "scale"; to: 1 - 2 / Math.max(indicator.width, 2); duration: 120 }
            NumberAnimation { target: indicator; property: "scale"; to: 1; duration: 120 }
        }
    }
}
