import QtQuick
import QtQuick.Window

// A blurred, coloured, offset copy of an item's shape behind a copy of the item: two blur passes
// over a texture padded by the radius, the shadow, then the source on top.
Item {
    id: root

    property alias source: theSource.sourceItem
    property bool transparentBorder: true
    property color color: "black"
    property int samples: 9
    property real radius: Math.floor(samples / 2) * Screen.devicePixelRatio
    property real spread: 0.0
    property real horizontalOffset: 0.0
    property real verticalOffset: 0.0
    property bool isDefaultShaderVisible: true
    property int _paddedTexWidth: transparentBorder ? width + 2 * radius : width
    property int _paddedTexHeight: transparentBorder ? height + 2 * radius : height

    implicitWidth: source ? source.width : 0
    implicitHeight: source ? source.height : 0
    x: source ? source.x : 0
    y: source ? source.y : 0

    ShaderEffectSource {
        id: theSource
        visible: false
        hideSource: false
    }
    ShaderEffectSource {
        id: _kernelSource
        visible: false
        sourceItem: root.source
        sourceRect: root.transparentBorder ? Qt.rect(-root.radius, 0, root._paddedTexWidth, horizontalBlur.height)
                                           : Qt.rect(0, 0, 0, 0)
    }
    ShaderEffect {
        id: horizontalBlur
        visible: false
        width: root.transparentBorder ? root._paddedTexWidth : root.width
        height: root.height
        property vector2d delta: Qt.vector2d(1.0 / Math.max(1, width), 0.0)
        property real radius: root.radius
        property real spread: root.spread
        property variant source: _kernelSource
        fragmentShader: Qt.resolvedUrl("blur.frag.qsb")
    }
    ShaderEffect {
        id: verticalBlur
        visible: false
        width: horizontalBlur.width
        height: root.transparentBorder ? root._paddedTexHeight : root.height
        property vector2d delta: Qt.vector2d(0.0, 1.0 / Math.max(1, height))
        property real radius: root.radius
        property real spread: root.spread
        property variant source: ShaderEffectSource {
            sourceItem: horizontalBlur
            sourceRect: root.transparentBorder ? Qt.rect(0, -root.radius, horizontalBlur.width, root._paddedTexHeight)
                                               : Qt.rect(0, 0, 0, 0)
        }
        fragmentShader: Qt.resolvedUrl("blur.frag.qsb")
    }
    ShaderEffect {
        id: dropShadowEffect
        // The border padding is undone here, so without it the shadow sits where the source is.
        x: (root.transparentBorder ? -root.radius : 0) + root.horizontalOffset
        y: (root.transparentBorder ? -root.radius : 0) + root.verticalOffset
        width: verticalBlur.width
        height: verticalBlur.height
        property real horizontalOffset: root.horizontalOffset
        property real verticalOffset: root.verticalOffset
        property real radius: root.radius
        property real spread: root.spread
        property color color: root.color
        property variant shadow: ShaderEffectSource { sourceItem: verticalBlur }
        fragmentShader: Qt.resolvedUrl("dropshadow.frag.qsb")
    }
    ShaderEffect {
        anchors.fill: parent
        visible: root.isDefaultShaderVisible && root.source !== null
        property variant source: theSource
        fragmentShader: Qt.resolvedUrl("defaultShader.frag.qsb")
    }
}
