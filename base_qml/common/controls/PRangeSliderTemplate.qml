import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"

// The two-handle slider that picks a range: a thin track, the range between the values in colour,
// and two round handles kept wholly inside the content area. Steps and keys stay the base control's.
RangeSlider {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property real backgroundImplicitWidth: rz.sw(sizeStyles.rangeSliderBackgroundImplicitWidth)
    property real backgroundImplicitHeight: rz.sh(sizeStyles.rangeSliderBackgroundImplicitHeight)
    property real backgroundRectangleHeight: rz.sh(sizeStyles.rangeSliderBackgroundRectangleHeight)
    property real backgroundRectangleRadius: rz.sh(sizeStyles.rangeSliderBackgroundRectangleRadius, true)
    property color backgroundRectangleColor: colorStyles.rangeSliderBackgroundRectangleColor
    property color backgroundRectangleColorDisabled: colorStyles.rangeSliderBackgroundRectangleColorDisabled
    property real backgroundRangeRectangleHeight: rz.sh(sizeStyles.rangeSliderBackgroundRangeRectangleHeight)
    property real backgroundRangeRectangleRadius: rz.sh(sizeStyles.rangeSliderBackgroundRangeRectangleRadius, true)
    property color backgroundRangeRectangleColor: colorStyles.rangeSliderBackgroundRangeRectangleColor
    property color backgroundRangeRectangleColorDisabled: colorStyles.rangeSliderBackgroundRangeRectangleColorDisabled

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            first.implicitHandleWidth + leftPadding + rightPadding,
                            second.implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             first.implicitHandleHeight + topPadding + bottomPadding,
                             second.implicitHandleHeight + topPadding + bottomPadding)
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(sizeStyles.rangeSliderTopPadding)
    bottomPadding: rz.sh(sizeStyles.rangeSliderBottomPadding)
    leftPadding: rz.sw(sizeStyles.rangeSliderLeftPadding)
    rightPadding: rz.sw(sizeStyles.rangeSliderRightPadding)

    first.handle: PSliderHandle {
        rz: control.rz
        x: control.leftPadding + (control.horizontal ? control.first.visualPosition * (control.availableWidth - width)
                                                     : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2
                                                    : control.first.visualPosition * (control.availableHeight - height))
        value: control.first.value
        handleHasFocus: activeFocus
        handlePressed: control.first.pressed
        handleHovered: control.first.hovered
    }
    second.handle: PSliderHandle {
        rz: control.rz
        x: control.leftPadding + (control.horizontal ? control.second.visualPosition * (control.availableWidth - width)
                                                     : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2
                                                    : control.second.visualPosition * (control.availableHeight - height))
        value: control.second.value
        handleHasFocus: activeFocus
        handlePressed: control.second.pressed
        handleHovered: control.second.hovered
    }

    background: PRangeSliderBackground {
        control: control
        backgroundImplicitWidth: control.backgroundImplicitWidth
        backgroundImplicitHeight: control.backgroundImplicitHeight
        backgroundRectangleHeight: control.backgroundRectangleHeight
        backgroundRectangleRadius: control.backgroundRectangleRadius
        backgroundRectangleColor: control.backgroundRectangleColor
        backgroundRectangleColorDisabled: control.backgroundRectangleColorDisabled
        backgroundRangeRectangleHeight: control.backgroundRangeRectangleHeight
        backgroundRangeRectangleRadius: control.backgroundRangeRectangleRadius
        backgroundRangeRectangleColor: control.backgroundRangeRectangleColor
        backgroundRangeRectangleColorDisabled: control.backgroundRangeRectangleColorDisabled
    }
}
