import QtQuick

// Ready-made graphic effects (drop shadows, a radial gradient) as components that the controls
// install as layer effects. Declared without values; the theme instances fill them.
QtObject {
    // Base effects
    property Component drop1
    property Component drop2
    property Component drop3
    property Component effect1
    property Component effect2
    property Component effect3
    property Component effect4

    // Per-component slots
    property Component buttonBackgroundShadowEffect
    property Component dialogBackgroundLayerEffect
    property Component headerDialogBackgroundGradientEffect
    property Component tournamentResultWithPrizeTitleEffect
    property Component countIndicatorLayerEffect
    property Component popupBackgroundLayerEffect
    property Component squidResultsFormTitleEffect
}
