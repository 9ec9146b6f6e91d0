import QtQuick
import Poker.ui
import ThemeSwitcher
import "qrc:/base_qml/common/effects"

// The background of a form: the theme's background colour under an optional picture, clipped to
// rounded corners through an opacity mask when layerEnabled.
Rectangle {
    id: background

    property url source: ""
    readonly property bool hasImage: String(source) !== ""
    property bool asynchronous: true
    property int fillMode: Image.PreserveAspectCrop
    readonly property bool isReady: !hasImage || !image.isFirstLoad || image.status === ImageViewer.Ready
    readonly property real optimalWidth: hasImage ? image.originalSize.width : 0
    readonly property real optimalHeight: hasImage ? image.originalSize.height : 0
    property bool layerEnabled: false
    property alias image: image

    anchors.fill: parent
    color: ThemeSwitcher.currentTheme.colorStyles.bg_color

    ImageViewer {
        id: image
        property bool isFirstLoad: true
        anchors.fill: parent
        asynchronous: background.asynchronous
        fillMode: background.fillMode
        source: background.source
        cache: false
        onStatusChanged: if (image.status === ImageViewer.Ready || image.status === ImageViewer.Error) isFirstLoad = false
    }

    layer.enabled: layerEnabled
    layer.effect: SEOpacityMaskEffect {
        maskSource: Rectangle {
            width: background.width
            height: background.height
            radius: background.radius
        }
    }
}
