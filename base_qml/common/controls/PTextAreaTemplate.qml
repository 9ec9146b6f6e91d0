import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"

// The multi-line text input: no label, error mode or info line. Text and placeholder colours follow
// only `enabled`, the frame only focus and hover. The placeholder keeps its room (up to two lines)
// in the implicit height whether it shows or not, so the area does not jump when typing starts.
TextArea {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property color cursorDelegateColor: colorStyles.textAreaCursorDelegateColor
    property color colorEnabled: colorStyles.textAreaColorEnabled
    property color colorDisabled: colorStyles.textAreaColorDisabled
    property color placeholderTextColorEnabled: colorStyles.textAreaPlaceholderTextColorEnabled
    property color placeholderTextColorDisabled: colorStyles.textAreaPlaceholderTextColorDisabled
    property real backgroundY: rz.sy(sizeStyles.textAreaBackgroundY)
    property real backgroundHeight: rz.sh(sizeStyles.textAreaBackgroundHeight)
    property real backgroundImplicitWidth: rz.sw(sizeStyles.textAreaBackgroundImplicitWidth)
    property real backgroundImplicitHeight: rz.sh(sizeStyles.textAreaBackgroundImplicitHeight)
    property real backgroundRadius: rz.sh(sizeStyles.textAreaBackgroundRadius, true)
    property real backgroundBorderWidth: rz.sw(sizeStyles.textAreaBackgroundBorderWidth, true)
    property color backgroundBorderColor: colorStyles.textAreaBackgroundBorderColor
    property color backgroundBorderColorHovered: colorStyles.textAreaBackgroundBorderColorHovered
    property color backgroundBorderColorActiveFocus: colorStyles.textAreaBackgroundBorderColorActiveFocus
    property color backgroundColor: colorStyles.textAreaBackgroundColor
    property color backgroundColorHovered: colorStyles.textAreaBackgroundColorHovered
    property color backgroundColorActiveFocus: colorStyles.textAreaBackgroundColorActiveFocus
    property string extendedPlaceholderText: ""
    property int placeholderTextHorizontalAlignment: horizontalAlignment
    property int placeholderTextVerticalAlignment: verticalAlignment
    property int placeholderTextElide: Text.ElideRight
    property int placeholderTextWrapMode: wrapMode
    property real placeholderTextLineHeight: 1.0
    property int placeholderTextLineHeightMode: Text.ProportionalHeight
    property int placeholderTextMaximumLineCount: 2
    property int placeholderTextFontSizeMode: Text.FixedSize
    property int placeholderTextMinimumPixelSize: -1

    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding, implicitBackgroundWidth + leftInset + rightInset,
                            placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding, implicitBackgroundHeight + topInset + bottomInset,
                             placeholder.implicitHeight + 1 + topPadding + bottomPadding)
    font: Qt.font({
        family: textStyles.textAreaFont.family,
        pixelSize: rz.sf(textStyles.textAreaFont.pixelSize, true),
        weight: textStyles.textAreaFont.weight,
        capitalization: textStyles.textAreaFont.capitalization,
        italic: textStyles.textAreaFont.italic
    })
    topInset: rz.sh(sizeStyles.textAreaTopInset)
    bottomInset: rz.sh(sizeStyles.textAreaBottomInset)
    leftInset: rz.sw(sizeStyles.textAreaLeftInset)
    rightInset: rz.sw(sizeStyles.textAreaRightInset)
    padding: undefined
    topPadding: rz.sh(sizeStyles.textAreaTopPadding)
    bottomPadding: rz.sh(sizeStyles.textAreaBottomPadding)
    leftPadding: rz.sw(sizeStyles.textAreaLeftPadding)
    rightPadding: rz.sw(sizeStyles.textAreaRightPadding)
    color: enabled ? colorEnabled : colorDisabled
    selectionColor: colorStyles.textAreaSelectionColor
    selectedTextColor: colorStyles.textAreaSelectedTextColor
    placeholderTextColor: enabled ? placeholderTextColorEnabled : placeholderTextColorDisabled
    selectByMouse: true
    cursorDelegate: PCursorDelegate { rz: control.rz }

    PlaceholderText {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.extendedPlaceholderText
        font: control.font
        color: control.placeholderTextColor
        renderType: control.renderType
        horizontalAlignment: control.placeholderTextHorizontalAlignment
        verticalAlignment: control.placeholderTextVerticalAlignment
        elide: control.placeholderTextElide
        wrapMode: control.placeholderTextWrapMode
        lineHeight: control.placeholderTextLineHeight
        lineHeightMode: control.placeholderTextLineHeightMode
        maximumLineCount: control.placeholderTextMaximumLineCount
        fontSizeMode: control.placeholderTextFontSizeMode
        minimumPixelSize: control.placeholderTextMinimumPixelSize
        visible: !control.length && !control.preeditText
                 && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
    }

    background: Rectangle {
        y: control.backgroundY
        height: control.backgroundHeight
        implicitWidth: control.backgroundImplicitWidth
        implicitHeight: control.backgroundImplicitHeight
        radius: control.backgroundRadius
        border.width: control.backgroundBorderWidth
        border.color: control.activeFocus ? control.backgroundBorderColorActiveFocus
                    : control.hovered ? control.backgroundBorderColorHovered : control.backgroundBorderColor
        color: control.activeFocus ? control.backgroundColorActiveFocus
             : control.hovered ? control.backgroundColorHovered : control.backgroundColor
    }
}
