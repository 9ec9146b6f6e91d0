import QtQuick
import "qrc:/qml/common/controls"

// The icon label whose icon is a frame strip played as an animation (the phone lobby's game tiles).
// The strip takes the still icon's place and size; only the icon-only, text-only, beside and over
// arrangements are known, the others show nothing. The strip is never tinted.
PIconLabel {
    id: label

    property bool isAnimationRunning: false
    property int loopsCount: 1
    property int frameDuration: 0
    property bool frameSync: false
    property int frameCount: 0
    property real frameWidth: 0
    property real frameHeight: 0
    property alias contentIcon: sprite

    signal animationFinished()

    iconItem.opacity: 0
    iconTint.visible: false

    AnimatedSprite {
        id: sprite
        x: label.iconItem.x
        y: label.iconItem.y
        width: label.icon ? label.icon.width : 0
        height: label.icon ? label.icon.height : 0
        visible: label.showIcon
        source: label.showIcon ? label.icon.source : ""
        running: label.isAnimationRunning
        loops: label.loopsCount
        frameDuration: label.frameDuration
        frameSync: label.frameSync
        frameCount: Math.max(1, label.frameCount)
        frameWidth: label.frameWidth
        frameHeight: label.frameHeight
        interpolate: false
        onFinished: label.animationFinished()
    }

    Component.onCompleted: {
        const source = icon && icon.source ? String(icon.source) : ""
        if (source !== "" && typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                && !pokerGlobalsModel.fileExists(source))
            console.error("QML PIconLabelTemplate.qml: Cannot open: " + source)
    }
}
