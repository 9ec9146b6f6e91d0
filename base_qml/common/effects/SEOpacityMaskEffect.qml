import QtQuick

// Shows a source item through the alpha of a mask item, or through its inverse. Takes the size of
// the item that decides the shape: the mask when inverted, else the source.
ShaderEffect {
    id: root

    property variant source
    property variant maskSource
    property bool invert: false
    readonly property int invertible: invert ? 0 : 1
    readonly property variant sourceItem: theSource
    readonly property variant maskItem: mask

    width: invert ? (maskSource ? maskSource.width : 0.0) : (source ? source.width : 0.0)
    height: invert ? (maskSource ? maskSource.height : 0.0) : (source ? source.height : 0.0)
    fragmentShader: Qt.resolvedUrl("opacityMask.frag.qsb")

    ShaderEffectSource {
        id: theSource
        visible: false
        sourceItem: root.source ? root.source : null
    }
    ShaderEffectSource {
        id: mask
        visible: false
        sourceItem: root.maskSource ? root.maskSource : null
    }
}
