import QtQuick
import QtQuick.Controls.impl
import "qrc:/base_qml/common/components"
import "FieldState.js" as FieldState

// The placeholder inside an empty text field. The field sets nearly everything; the literal
// defaults show only in a placeholder used on its own.
PlaceholderText {
    id: placeholder

    property ItemResizer rz: ItemResizer {}
    required property var control
    property real placeholderTextX: 0.0
    property real placeholderTextY: 0.0
    property real placeholderTextWidth: rz.sw(100.0)
    property real placeholderTextHeight: rz.sh(40.0)
    property font placeholderTextFont
    property color placeholderTextColorEnabled: "green"
    property color placeholderTextColorHovered: "blue"
    property color placeholderTextColorActiveFocus: "purple"
    property color placeholderTextColorDisabled: "red"
    property color placeholderTextColorError: "yellow"
    property bool placeholderTextVisible: true
    property string extendedPlaceholderText: ""
    property int placeholderTextHorizontalAlignment: Text.AlignLeft
    property int placeholderTextVerticalAlignment: Text.AlignVCenter
    property int placeholderTextElide: Text.ElideRight
    property int placeholderTextWrapMode: Text.NoWrap
    property real placeholderTextLineHeight: 1.0
    property int placeholderTextLineHeightMode: Text.ProportionalHeight
    property int placeholderTextMaximumLineCount: 1000
    property int placeholderTextFontSizeMode: Text.FixedSize
    property int placeholderTextMinimumPixelSize: -1
    property int placeholderTextRenderType: Text.QtRendering

    x: placeholderTextX
    y: placeholderTextY
    width: placeholderTextWidth
    height: placeholderTextHeight
    verticalAlignment: placeholderTextVerticalAlignment
    elide: placeholderTextElide
    wrapMode: placeholderTextWrapMode
    lineHeight: placeholderTextLineHeight
    lineHeightMode: placeholderTextLineHeightMode
    maximumLineCount: placeholderTextMaximumLineCount
    fontSizeMode: placeholderTextFontSizeMode
    minimumPixelSize: placeholderTextMinimumPixelSize
    font: placeholderTextFont
    renderType: placeholderTextRenderType
    text: extendedPlaceholderText
    visible: placeholderTextVisible
    color: FieldState.pick(FieldState.flag(control, "enabled"), FieldState.flag(control, "errorMode"),
                           FieldState.flag(control, "activeFocus"), FieldState.flag(control, "hovered"), {
        "": placeholderTextColorEnabled, "Hovered": placeholderTextColorHovered,
        "ActiveFocus": placeholderTextColorActiveFocus, "Disabled": placeholderTextColorDisabled,
        "Error": placeholderTextColorError })

    // The base type sets its own alignment while it completes; bind ours again afterwards.
    Component.onCompleted: horizontalAlignment = Qt.binding(function() { return placeholderTextHorizontalAlignment })
}
