import QtQuick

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

    // The compatibility effects module is large; it is loaded with the first effect drawn, not
    // with the theme that declares the effect components.
    Loader {
        id: implementation
        anchors.fill: parent
        Component.onCompleted: setSource("SEFiveColorRadialGradientImpl.qml", { owner: root })
    }
}
