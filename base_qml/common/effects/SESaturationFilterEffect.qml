import QtQuick

// Grey (saturation 0), as is (1) or inverted (-1) colours of a source item.
ShaderEffect {
    id: root

    property alias source: theSource.sourceItem
    property real saturation: 1.0
    // The sampler: the texture of the source item (the alias above names the item itself).
    readonly property variant src: theSource

    width: source ? source.width : 0
    height: source ? source.height : 0
    fragmentShader: Qt.resolvedUrl("saturationFilter.frag.qsb")

    ShaderEffectSource {
        id: theSource
        visible: false
    }
}
