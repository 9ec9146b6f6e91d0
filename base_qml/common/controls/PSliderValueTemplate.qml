import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"
import "SliderMarks.js" as SliderMarks

// A horizontal slider over a few equal steps with a mark for every step: a small circle on the line,
// filled up to the value, with the step's value written under it.
Slider {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property color backgroundColor: ThemeSwitcher.currentTheme.colorStyles.sliderValueBackgroundColor
    property color backgroundColorDisabled: ThemeSwitcher.currentTheme.colorStyles.sliderValueBackgroundColorDisabled
    property color backgroundRectangleColor: ThemeSwitcher.currentTheme.colorStyles.sliderValueBackgroundRectangleColor
    property color backgroundRectangleColorDisabled: ThemeSwitcher.currentTheme.colorStyles.sliderValueBackgroundRectangleColorDisabled
    property color textValueColor: ThemeSwitcher.currentTheme.colorStyles.buyInPanelSliderValuesTextColor
    property font textValueFont: Qt.font({
        family: textStyles.buyInPanelSliderValues.family,
        pixelSize: rz.sf(textStyles.buyInPanelSliderValues.pixelSize, true),
        weight: textStyles.buyInPanelSliderValues.weight,
        capitalization: textStyles.buyInPanelSliderValues.capitalization,
        italic: textStyles.buyInPanelSliderValues.italic,
        underline: textStyles.buyInPanelSliderValues.underline
    })
    property real backgroundImplicitWidth: rz.sw(200.0, true)
    property real backgroundImplicitHeight: rz.sh(48.0, true)
    property real backgroundHeight: rz.sh(4.0, true)
    property real backgroundRadius: rz.sw(0.0, true)
    property real backgroundRectangleHeight: rz.sh(4.0, true)
    property real backgroundRectangleRadius: 0.0
    property int columnValueSpacing: rz.sh(9.0, true)
    property int stepPositionRectangleWidth: rz.sw(9.0, true)
    property int stepPositionRectangleHeight: rz.sh(9.0, true)
    property int sliderHandleRipleWidth: rz.sw(22.0, true)
    property int sliderHandleRipleHeight: rz.sh(22.0, true)
    property int textValueRightMargins: 0
    property int textValueLeftMargins: 0
    property bool flagIsOdd: true
    property bool textValueSliderVisible: true
    property bool textCustomSliderVisible: false
    property var textCustomValueSlider
    property int lineRectHeight: rz.sh(4.0, true)
    property var formatFunc
    property bool slicedTextFunction: false
    property int clippedCharactersWith: 0
    property int clippedCharactersBefore: 0
    property alias lineStepsRepeater: repeater
    readonly property int _steps: SliderMarks.stepCount(from, to, stepSize)

    function isOdd(num) {
        return flagIsOdd ? num % 2 === 0 : num
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitHandleHeight + topPadding + bottomPadding)
    padding: 6.0

    handle: PSliderHandle {
        rz: control.rz
        x: control.leftPadding - width / 3 + control.visualPosition * control.availableWidth
        y: control.topPadding + (control.availableHeight - height) / 2
        sliderHandleRippleWidth: control.sliderHandleRipleWidth
        sliderHandleRippleHeight: control.sliderHandleRipleHeight
        value: control.value
        handleHasFocus: control.visualFocus
        handlePressed: control.pressed
        handleHovered: control.hovered
    }

    background: Item {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth
        height: control.backgroundHeight
        implicitWidth: control.backgroundImplicitWidth
        implicitHeight: control.backgroundImplicitHeight

        Rectangle {
            id: lineRect
            width: control.availableWidth
            implicitHeight: control.lineRectHeight
            height: implicitHeight
            radius: 2
            color: control.enabled ? control.backgroundColor : control.backgroundColorDisabled

            Rectangle {
                width: control.visualPosition * lineRect.width
                height: lineRect.height
                radius: 2
                color: control.enabled ? control.backgroundRectangleColor : control.backgroundRectangleColorDisabled
            }

            Repeater {
                id: repeater
                model: control._steps + 1
                delegate: Column {
                    id: columnValue
                    required property int index
                    readonly property real stepValue: SliderMarks.stepValue(control.from, control.stepSize, index)
                    property alias textValue: label
                    property alias valueCircle: circle
                    width: control.rz.sw(15.0, true)
                    spacing: control.columnValueSpacing
                    x: control.leftPadding - width / 2
                       + (control._steps > 0 ? control.availableWidth / control._steps * index : 0)
                    y: lineRect.height / 2 - circle.height / 2

                    Rectangle {
                        id: circle
                        implicitWidth: control.stepPositionRectangleWidth
                        implicitHeight: control.stepPositionRectangleHeight
                        radius: implicitWidth / 2
                        color: control.value >= columnValue.stepValue ? control.backgroundRectangleColor
                                                                      : control.backgroundRectangleColorDisabled
                    }
                    PText {
                        id: label
                        property real value: columnValue.stepValue
                        anchors.horizontalCenter: circle.horizontalCenter
                        anchors.leftMargin: control.textValueLeftMargins
                        anchors.rightMargin: control.textValueRightMargins
                        horizontalAlignment: Text.AlignHCenter
                        color: control.textValueColor
                        font: control.textValueFont
                        visible: control.textValueSliderVisible
                        text: SliderMarks.labelText(control, columnValue.index, value)
                        Component.onCompleted: {
                            if (control.slicedTextFunction)
                                text = text.slice(control.clippedCharactersWith, control.clippedCharactersBefore)
                        }
                    }
                }
            }
        }
    }
}
