import QtQuick
import Qt5Compat.GraphicalEffects as GE

// The drawing of SEDropShadowEffect, loaded by it on first use; owner is that item.
GE.DropShadow {
    id: effect
    property Item owner: null
    anchors.fill: parent
    source: owner.source
    visible: owner.source !== null
    transparentBorder: owner.transparentBorder
    color: owner.color
    radius: owner.radius
    spread: owner.spread
    horizontalOffset: owner.horizontalOffset
    verticalOffset: owner.verticalOffset
    samples: owner.samples
}
