import QtQuick
import QtQuick.Controls

// The page stack: pages slide sideways over 400 ms (the other way round right to left); in
// low-graphics mode, or with `animated` off, pages change at once.
StackView {
    id: control

    readonly property bool _lowGraphics: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true
    property bool animated: !_lowGraphics
    readonly property real _m: mirrored ? -1 : 1

    component Slide: Transition {
        id: slide
        property real fromX
        property real toX
        XAnimator { from: slide.fromX; to: slide.toX; duration: 400; easing.type: Easing.OutCubic }
    }

    pushEnter: Slide { enabled: control.animated; fromX: control._m * control.width; toX: 0 }
    pushExit: Slide { enabled: control.animated; fromX: 0; toX: control._m * -control.width }
    popEnter: Slide { enabled: control.animated; fromX: control._m * -control.width; toX: 0 }
    popExit: Slide { enabled: control.animated; fromX: 0; toX: control._m * control.width }
    replaceEnter: Slide { enabled: control.animated; fromX: control._m * control.width; toX: 0 }
    replaceExit: Slide { enabled: control.animated; fromX: 0; toX: control._m * -control.width }
}
