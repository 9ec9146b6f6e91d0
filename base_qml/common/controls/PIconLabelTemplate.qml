import QtQuick
import "qrc:/base_qml/common/effects"

// Icon and text of buttons and other clickable controls. Display codes: 0 icon only, 1 text only,
// 2 icon beside text, 3 icon over text, 4 text before icon, 5 icon under text, -1 nothing.
// `mirrored` swaps the horizontal order. A tint with alpha 0 leaves the icon in its own colours.
Item {
    id: label

    property Item control: null
    property int display: 2
    property var icon: ({ source: "", width: 24, height: 24, color: "transparent" })
    // The part of the icon picture to show, in the picture's own pixels; empty shows it whole.
    property rect iconSourceClipRect: Qt.rect(0, 0, 0, 0)
    readonly property bool _clipped: iconSourceClipRect.width > 0 && iconSourceClipRect.height > 0
    property real iconOpacity: 1.0
    property string text
    property font font
    property color color
    property real spacing: 8
    property bool mirrored: false
    property real topPadding: 0
    property real bottomPadding: 0
    property real leftPadding: 0
    property real rightPadding: 0
    property int alignment: Qt.AlignHCenter
    property int textHorizontalAlignment: Text.AlignHCenter
    property int textVerticalAlignment: Text.AlignVCenter
    property int elide: Text.ElideRight
    property int wrapMode: Text.NoWrap
    property real lineHeight: 1.0
    property int lineHeightMode: Text.ProportionalHeight
    property int maximumLineCount: 2
    property int fontSizeMode: Text.FixedSize
    property int minimumPixelSize: -1
    property bool immediateSourceUpdate: false
    property int roundingIconCoordinatesMethod: Qt.Round
    // The still icon, for a label that draws its own picture in the icon's place.
    property alias iconItem: image
    property alias iconTint: tint
    property alias contentText: text_
    // The text box's natural size, and whether it takes all the room its arrangement leaves (a label
    // that lays out texts of its own in the box, such as one with a second text).
    property real textBoxImplicitWidth: text_.implicitWidth
    property real textBoxImplicitHeight: text_.implicitHeight
    property bool textBoxTakesRoom: false

    readonly property string _source: icon && icon.source ? icon.source.toString() : ""
    readonly property bool showIcon: display !== 1 && display !== -1 && _source !== "" && image.status !== Image.Error
    readonly property bool showText: display !== 0 && display !== -1 && text !== ""
    readonly property bool _vertical: display === 3 || display === 5
    readonly property bool _textFirst: (display === 4 || display === 5) !== (!_vertical && mirrored)
    readonly property real _gap: showIcon && showText ? spacing : 0
    readonly property real _iconW: showIcon ? icon.width : 0
    readonly property real _iconH: showIcon ? icon.height : 0
    readonly property real _textW: showText ? textBoxImplicitWidth : 0
    readonly property real _textH: showText ? textBoxImplicitHeight : 0
    readonly property real _groupW: _vertical ? Math.max(_iconW, _textW) : _iconW + _gap + _textW
    readonly property real _groupH: _vertical ? _iconH + _gap + _textH : Math.max(_iconH, _textH)

    implicitWidth: showIcon || showText ? leftPadding + _groupW + rightPadding : 0
    implicitHeight: showIcon || showText ? topPadding + _groupH + bottomPadding : 0

    readonly property real _roomW: width - leftPadding - rightPadding
    readonly property real _roomH: height - topPadding - bottomPadding
    readonly property real _textRoomW: Math.max(0, _vertical ? _roomW : _roomW - _iconW - _gap)
    readonly property real _shownTextW: !showText ? 0 : (textBoxTakesRoom ? _textRoomW : Math.min(_textW, _textRoomW))
    readonly property real _shownGroupW: _vertical ? Math.max(_iconW, _shownTextW) : _iconW + _gap + _shownTextW
    readonly property real _groupX: leftPadding + ((alignment & Qt.AlignLeft) ? 0
                                    : (alignment & Qt.AlignRight) ? _roomW - _shownGroupW : (_roomW - _shownGroupW) / 2)
    readonly property real _groupY: topPadding + (_roomH - _groupH) / 2

    function _round(v) {
        return roundingIconCoordinatesMethod === Qt.Floor ? Math.floor(v)
             : roundingIconCoordinatesMethod === Qt.Ceil ? Math.ceil(v) : Math.round(v)
    }

    Image {
        id: image
        visible: label.showIcon && !tint.visible
        source: label.display === 1 || label.display === -1 ? "" : label._source
        // A clipped picture keeps its natural size, which the clip rectangle is given in.
        sourceSize.width: label.icon && !label._clipped ? label.icon.width : 0
        sourceSize.height: label.icon && !label._clipped ? label.icon.height : 0
        sourceClipRect: label.iconSourceClipRect
        width: label._iconW
        height: label._iconH
        opacity: label.iconOpacity
        x: label._round(label._vertical ? label._groupX + (label._shownGroupW - width) / 2
                        : label._textFirst ? label._groupX + label._shownTextW + label._gap : label._groupX)
        y: label._round(label._vertical ? (label._textFirst ? label._groupY + label._textH + label._gap : label._groupY)
                        : label._groupY + (label._groupH - height) / 2)
        onStatusChanged: if (status === Image.Error) console.warn("Icon not found:", source)
    }
    SEColorOverlayEffect {
        id: tint
        anchors.fill: image
        source: image
        color: label.icon ? label.icon.color : "transparent"
        opacity: label.iconOpacity
        visible: label.showIcon && label.icon && Qt.colorEqual(label.icon.color, "transparent") === false
                 && color.a > 0
    }
    Text {
        id: text_
        visible: label.showText
        text: label.text
        font: label.font
        color: label.color
        elide: label.elide
        wrapMode: label.wrapMode
        lineHeight: label.lineHeight
        lineHeightMode: label.lineHeightMode
        maximumLineCount: label.maximumLineCount
        fontSizeMode: label.fontSizeMode
        minimumPixelSize: label.minimumPixelSize > 0 ? label.minimumPixelSize : 12
        horizontalAlignment: label.textHorizontalAlignment
        verticalAlignment: label.textVerticalAlignment
        width: label._shownTextW
        height: label._vertical ? label._textH : label._groupH
        x: label._vertical ? label._groupX + (label._shownGroupW - width) / 2
                           : label._textFirst ? label._groupX : label._groupX + label._iconW + label._gap
        y: label._vertical ? (label._textFirst ? label._groupY : label._groupY + label._iconH + label._gap)
                           : label._groupY
    }
}
