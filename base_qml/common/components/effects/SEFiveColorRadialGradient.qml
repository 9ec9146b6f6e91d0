import QtQuick
import Qt5Compat.GraphicalEffects as GE

// Radial gradient over an item. A stand-in on the compatibility effects until the client's own
// shader effects land; the properties are the ones the themes bind.
Item {
    id: root

    property Item source: null
    property real horizontalOffset: 0.0
    property real verticalOffset: 0.0
    property real horizontalRadius: 50.0
    property real verticalRadius: 50.0
    property real angle: 0.0
    property Gradient gradient: null

    GE.RadialGradient {
        anchors.fill: parent
        source: root.source
        horizontalOffset: root.horizontalOffset
        verticalOffset: root.verticalOffset
        horizontalRadius: root.horizontalRadius
        verticalRadius: root.verticalRadius
        angle: root.angle
        gradient: root.gradient
    }
}
