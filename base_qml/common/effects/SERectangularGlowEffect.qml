import QtQuick

// A soft-edged coloured rectangle reaching glowRadius beyond the item; one pass, no texture.
// Callers size it, usually by anchoring it to the item it surrounds.
Item {
    id: root

    property real glowRadius: 0.0
    property real spread: 0.0
    property color color: "white"
    property real cornerRadius: glowRadius

    ShaderEffect {
        id: shader

        function clampCornerRadius() {
            return Math.max(0, Math.min(root.cornerRadius, Math.min(root.width, root.height) / 2 + root.glowRadius))
        }

        readonly property real cornerRadius: clampCornerRadius()
        property real inverseSpread: 1.0 - root.spread
        property real innerSpread: root.spread / 2.0
        property color color: root.color
        property real relativeSizeX: (inverseSpread * inverseSpread * root.glowRadius + 2 * cornerRadius) / Math.max(1e-6, width)
        property real relativeSizeY: relativeSizeX * width / Math.max(1e-6, height)

        width: root.width + 2 * root.glowRadius + 2 * cornerRadius
        height: root.height + 2 * root.glowRadius + 2 * cornerRadius
        anchors.centerIn: parent
        fragmentShader: Qt.resolvedUrl("rectangularglow.frag.qsb")
    }
}
