import QtQuick

// An elliptical gradient of up to five stops, with an offset centre and a rotation, through the
// shape of a source item. The shader is set once a source arrives while a gradient is present.
Item {
    id: root

    property real angle: 0
    property var gradient
    property real horizontalOffset: 0
    property real horizontalRadius: width
    property var source
    property real verticalOffset: 0
    property real verticalRadius: height

    // Missing stops repeat the one before; a gradient without stops draws nothing.
    function updateColors() {
        const stops = root.gradient && root.gradient.stops ? root.gradient.stops : []
        for (let i = 0; i < 5; ++i) {
            if (i < stops.length) {
                theShader["color" + i] = stops[i].color
                theShader["stop" + i] = stops[i].position
            } else {
                theShader["color" + i] = i === 0 ? "transparent" : theShader["color" + (i - 1)]
                theShader["stop" + i] = i === 0 ? 2.0 : theShader["stop" + (i - 1)]
            }
        }
    }
    function initialize() {
        updateColors()
        theShader.fragmentShader = Qt.resolvedUrl("radialgradient.frag.qsb")
    }

    onSourceChanged: if (source && gradient) initialize()
    onGradientChanged: if (gradient) updateColors()
    Component.onCompleted: if (source && gradient) initialize()

    ShaderEffectSource {
        id: theSource
        visible: false
        sourceItem: root.source ? root.source : null
    }
    ShaderEffect {
        id: theShader
        anchors.fill: parent
        property variant source: theSource
        property real angle: root.angle
        property vector2d offset: Qt.vector2d(root.horizontalOffset / Math.max(1e-6, root.width),
                                              root.verticalOffset / Math.max(1e-6, root.height))
        property vector2d dimention: Qt.vector2d(root.horizontalRadius / Math.max(1e-6, root.width),
                                                 root.verticalRadius / Math.max(1e-6, root.height))
        property color color0: "transparent"
        property color color1: "transparent"
        property color color2: "transparent"
        property color color3: "transparent"
        property color color4: "transparent"
        property real stop0: 2.0
        property real stop1: 2.0
        property real stop2: 2.0
        property real stop3: 2.0
        property real stop4: 2.0
    }
}
