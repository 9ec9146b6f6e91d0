import QtQuick

// Drop shadow of an item, sized and placed over its source. A stand-in on the compatibility effects
// until the client's own shader effects land; the properties are the ones the themes bind.
Item {
    id: root

    property Item source: null
    property bool transparentBorder: true
    property color color: "black"
    property real radius: 0.0
    property real spread: 0.0
    property real horizontalOffset: 0.0
    property real verticalOffset: 0.0
    property int samples: 9
    property bool isDefaultShaderVisible: true

    x: source ? source.x : 0
    y: source ? source.y : 0
    width: source ? source.width : 0
    height: source ? source.height : 0

    // The compatibility effects module is large; it is loaded with the first effect drawn, not
    // with the theme that declares the effect components.
    Loader {
        id: implementation
        anchors.fill: parent
        Component.onCompleted: setSource("SEDropShadowEffectImpl.qml", { owner: root })
    }
}
