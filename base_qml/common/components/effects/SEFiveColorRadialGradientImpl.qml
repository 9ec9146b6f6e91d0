import QtQuick
import Qt5Compat.GraphicalEffects as GE

// The drawing of SEFiveColorRadialGradient, loaded by it on first use; owner is that item.
GE.RadialGradient {
    id: effect
    property Item owner: null
    anchors.fill: parent
    source: owner.source
    horizontalOffset: owner.horizontalOffset
    verticalOffset: owner.verticalOffset
    horizontalRadius: owner.horizontalRadius
    verticalRadius: owner.verticalRadius
    angle: owner.angle
    gradient: owner.gradient
}
