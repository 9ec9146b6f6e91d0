import QtQuick
import QtQuick.Controls.impl
import "qrc:/qml/common/controls"

// Icon and text of the check, radio and switch delegates. The label covers the content area and keeps
// the indicator's width plus the spacing free on the indicator's side, text or not, so nothing runs
// under the indicator.
PIconLabel {
    required property var delegate
    readonly property real _indicatorRoom: delegate.indicator ? delegate.indicator.width + delegate.spacing : 0

    control: delegate
    textHorizontalAlignment: delegate.textHorizontalAlignment
    elide: delegate.elide
    wrapMode: delegate.wrapMode
    lineHeight: delegate.lineHeight
    lineHeightMode: delegate.lineHeightMode
    maximumLineCount: delegate.maximumLineCount
    fontSizeMode: delegate.fontSizeMode
    minimumPixelSize: delegate.minimumPixelSize
    roundingIconCoordinatesMethod: delegate.roundingIconCoordinatesMethod
    leftPadding: delegate.isIndicatorAtLeftSide ? _indicatorRoom : 0
    rightPadding: delegate.isIndicatorAtLeftSide ? 0 : _indicatorRoom
    spacing: delegate.spacing
    mirrored: delegate.mirrored
    display: delegate.display
    icon: delegate.icon
    text: delegate.text
    font: delegate.font
    alignment: delegate.display === IconLabel.IconOnly || delegate.display === IconLabel.TextUnderIcon ? Qt.AlignCenter : Qt.AlignLeft
    color: delegate.enabled ? delegate.contentItemColor : delegate.contentItemColorDisabled
}
