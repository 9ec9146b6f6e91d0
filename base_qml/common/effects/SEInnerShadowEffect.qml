import QtQuick

// A coloured band along the inside of an item's edges, softened by a tent blur. Six passes: keep it
// out of animations.
Item {
    id: root

    property color color: "black"
    property real horizontalOffset: 0.0
    property real verticalOffset: 0.0
    property real radius: 0.0
    property real spread: 0.0
    property variant source

    implicitWidth: source ? source.width : 0
    implicitHeight: source ? source.height : 0
    x: source ? source.x : 0.0
    y: source ? source.y : 0.0

    ShaderEffectSource {
        id: theSource
        visible: false
        sourceItem: root.source ? root.source : null
    }
    ShaderEffect {
        id: innerShadowEffect
        visible: false
        anchors.fill: parent
        property color color: root.color
        property real spread: 1.0 - root.spread * 0.98
        property vector2d delta: Qt.vector2d(root.horizontalOffset / Math.max(1, root.width),
                                             root.verticalOffset / Math.max(1, root.height))
        property variant source: theSource
        fragmentShader: Qt.resolvedUrl("innershadow.frag.qsb")
    }
    ShaderEffect {
        anchors.fill: parent
        visible: !!root.source && root.source.layer.enabled
        property variant source: theSource
        fragmentShader: Qt.resolvedUrl("defaultShader.frag.qsb")
    }
    ShaderEffect {
        id: circuit
        visible: false
        anchors.fill: parent
        property color color: root.color
        property real spread: root.spread * 0.1
        property variant source: ShaderEffectSource { sourceItem: innerShadowEffect }
        fragmentShader: Qt.resolvedUrl("circuit.frag.qsb")
    }
    ShaderEffect {
        id: corrector
        visible: false
        anchors.fill: parent
        property variant origin: theSource
        property variant source: ShaderEffectSource { sourceItem: circuit }
        fragmentShader: Qt.resolvedUrl("inneralphacorrector.frag.qsb")
    }
    ShaderEffect {
        anchors.fill: parent
        property vector2d delta: Qt.vector2d(0.0, 1.0 / Math.max(1, height))
        property real radius: root.radius
        property variant origin: theSource
        property variant source: ShaderEffectSource {
            sourceItem: ShaderEffect {
                width: root.width
                height: root.height
                property vector2d delta: Qt.vector2d(1.0 / Math.max(1, width), 0.0)
                property real radius: root.radius
                property variant origin: theSource
                property variant source: ShaderEffectSource { sourceItem: corrector }
                fragmentShader: Qt.resolvedUrl("inblur.frag.qsb")
            }
        }
        fragmentShader: Qt.resolvedUrl("inblur.frag.qsb")
    }
}
