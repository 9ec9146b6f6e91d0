import QtQuick
import "qrc:/base_qml/common/components"
import "qrc:/base_qml/common/effects"
import "qrc:/qml/common/controls"

// A picture that can be shown in one flat colour: with a colour of alpha above 0 each pixel becomes
// that colour times the picture's alpha there (its own colours dropped); with alpha 0 the picture
// shows as it is. The inner items take the item's opacity on top of the item's own.
Item {
    id: root

    property alias image: picture
    property alias colorMask: mask
    property ItemResizer rz: ItemResizer {}
    property color color: "transparent"
    property url source

    readonly property bool _exists: source.toString() !== "" && pokerGlobalsModel.fileExists(source)
    readonly property bool _tinted: color.a > 0

    implicitWidth: _exists ? rz.sw(picture.originalSize.width) : 0
    implicitHeight: _exists ? rz.sh(picture.originalSize.height) : 0

    PImage {
        id: picture
        width: root.width
        height: root.height
        source: root.source
        resizeSourceSizeToControlSize: isSvg
        // Hidden while it only shapes the colour: the mask still draws it, and its size still follows.
        forceResizeSourceSizeOnInvisible: true
        visible: !root._tinted
        opacity: root.opacity
    }

    Rectangle {
        id: mask
        width: root.width
        height: root.height
        color: root.color
        visible: false
    }

    SEOpacityMaskEffect {
        source: mask
        maskSource: picture
        visible: root._tinted
        opacity: root.opacity
    }
}
