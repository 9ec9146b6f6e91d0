import QtQuick
import "qrc:/qml/common/controls"

// The glow button whose icon is a frame strip (the phone lobby's game tiles): the strip plays
// `loopsCount` times while `isAnimationRunning`, then `animationFinished()` is emitted. The face
// keeps one colour in every state and the text follows only the enabled state.
PButton1 {
    id: control

    property bool isAnimationRunning: false
    property int loopsCount: 1
    property int frameDuration: 0
    property bool frameSync: false
    property int frameCount: 0
    property real frameWidth: 0
    property real frameHeight: 0

    signal animationFinished()

    backgroundColor: background1RectangleColor

    contentItem: PIconLabelAnimated {
        control: control
        topPadding: control.labelTopPadding
        bottomPadding: control.labelBottomPadding
        leftPadding: control.labelLeftPadding
        rightPadding: control.labelRightPadding
        alignment: control.alignment
        textHorizontalAlignment: control.textHorizontalAlignment
        textVerticalAlignment: control.textVerticalAlignment
        elide: control.elide
        wrapMode: control.wrapMode
        lineHeight: control.lineHeight
        lineHeightMode: control.lineHeightMode
        maximumLineCount: control.maximumLineCount
        fontSizeMode: control.fontSizeMode
        minimumPixelSize: control.minimumPixelSize
        isAnimationRunning: control.isAnimationRunning
        loopsCount: control.loopsCount
        frameDuration: control.frameDuration
        frameSync: control.frameSync
        frameCount: control.frameCount
        frameWidth: control.frameWidth
        frameHeight: control.frameHeight
        spacing: control.spacing
        mirrored: control.mirrored
        // The text-before-icon and icon-under-text arrangements are not known here.
        display: control.display > 3 ? -1 : control.display
        icon: control.icon
        text: control.text
        font: control.font
        color: control.enabled ? control.contentItemColor : control.contentItemColorDisabled
        onAnimationFinished: control.animationFinished()
    }
}
