import QtQuick
import "IndicatorLayout.js" as IndicatorLayout

// The text of a control with an indicator: fills the content area and keeps clear of the
// indicator on its side.
Text {
    property Item control: parent
    property bool indicatorAtRight: false
    readonly property real _clearance: control && control.indicator ? control.indicator.width + control.spacing : 0

    leftPadding: indicatorAtRight ? 0 : _clearance
    rightPadding: indicatorAtRight ? _clearance : 0
    text: control ? control.text : ""
    font: control ? control.font : Qt.font({})
    color: control ? IndicatorLayout.textColor(control) : "white"
    horizontalAlignment: control ? control.textHorizontalAlignment : Text.AlignLeft
    verticalAlignment: control ? control.textVerticalAlignment : Text.AlignVCenter
    elide: control ? control.elide : Text.ElideRight
    wrapMode: control ? control.wrapMode : Text.Wrap
    lineHeight: control ? control.lineHeight : 1.0
    lineHeightMode: control ? control.lineHeightMode : Text.ProportionalHeight
    maximumLineCount: control ? control.maximumLineCount : 2
    fontSizeMode: control ? control.fontSizeMode : Text.FixedSize
    minimumPixelSize: control && control.minimumPixelSize > 0 ? control.minimumPixelSize : 12
}
