import QtQuick

// Recolours an item: each pixel keeps its coverage and takes the overlay colour, mixed with its own
// colour by the overlay's alpha. Lies over its source (a sibling filling it, or layer.effect).
ShaderEffect {
    id: root

    property Item source: null
    property color color: "transparent"
    readonly property variant src: theSource

    fragmentShader: Qt.resolvedUrl("coloroverlay.frag.qsb")

    ShaderEffectSource {
        id: theSource
        visible: false
        hideSource: false
        sourceItem: root.source
    }
}
