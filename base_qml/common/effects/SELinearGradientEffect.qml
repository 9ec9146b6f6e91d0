import QtQuick
import QtQuick.Shapes

// A linear gradient painted through the shape (alpha) of a source item. The gradient's stops are
// copied when `gradient` is assigned, not bound.
Item {
    id: root

    property var source: null
    property var gradient: Gradient {}
    property var start: Qt.point(0, 0)
    property var end: gradient && gradient.orientation === Gradient.Vertical ? Qt.point(0, height) : Qt.point(width, 0)

    function initialize() {
        theEffectLoader.active = !!root.source
    }

    onSourceChanged: {
        if (source)
            Qt.callLater(initialize)
        else
            initialize()
    }
    onGradientChanged: linearGradient.stops = gradient && gradient.stops ? gradient.stops : []
    Component.onCompleted: {
        linearGradient.stops = gradient && gradient.stops ? gradient.stops : []
        if (source)
            Qt.callLater(initialize)
    }

    ShaderEffectSource {
        id: theSource
        visible: false
        sourceItem: root.source ? root.source : null
    }
    ShaderEffectSource {
        id: maskSource
        visible: false
        sourceItem: Shape {
            width: root.width
            height: root.height
            visible: false
            ShapePath {
                strokeWidth: -1
                fillGradient: LinearGradient {
                    id: linearGradient
                    x1: root.start ? root.start.x : 0
                    y1: root.start ? root.start.y : 0
                    x2: root.end ? root.end.x : 0
                    y2: root.end ? root.end.y : 0
                }
                startX: 0; startY: 0
                PathLine { x: root.width; y: 0 }
                PathLine { x: root.width; y: root.height }
                PathLine { x: 0; y: root.height }
                PathLine { x: 0; y: 0 }
            }
        }
    }
    Loader {
        id: theEffectLoader
        active: false
        sourceComponent: ShaderEffect {
            parent: theEffectLoader.parent
            anchors.fill: parent
            property variant sourceElement: theSource
            property variant gradientSource: maskSource
            fragmentShader: Qt.resolvedUrl("lineargradient.frag.qsb")
        }
    }
}
