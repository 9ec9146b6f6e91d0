import QtQuick
import "qrc:/qml/common/controls"

// A button whose content is one elided, possibly multi-line text sized to the button's background
// and centred in the button; no icon shows.
PButton {
    id: control

    property alias elidedText: elidedContent

    // The elided text scales its own font, which would break a binding: the font is copied over.
    function _copyFont() {
        if (contentItem === elidedContent)
            elidedContent.font = control.font
    }
    onFontChanged: _copyFont()
    Component.onCompleted: _copyFont()

    contentItem: PElidedText {
        id: elidedContent
        anchors.centerIn: parent
        color: control.currentContentItemColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maxWidth: control.background ? control.background.width : Number.POSITIVE_INFINITY
        maxHeight: control.background ? control.background.height : Number.POSITIVE_INFINITY
        originalText: control.text
    }
}
