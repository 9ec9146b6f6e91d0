import QtQuick
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/base_qml/common/effects"

// The tool bar's background: a colour, then (unless low graphics is on) a drop shadow and a radial
// gradient centred on the top edge, then an optional picture cropped to the bar. The shadow and
// the gradient are built only while they show.
Item {
    id: background

    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var imageStyles: ThemeSwitcher.currentTheme.imageStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles
    property ItemResizer rz: ItemResizer {}
    property real backgroundImplicitHeight: rz.sh(sizeStyles.toolBarBackgroundImplicitHeight, true)
    property bool useImageBackground: settingStyles.toolBarUseImageBackground
    property url imageBackgroundSource: imageStyles.toolBarImageBackgroundSource
    property color backgroundColor: colorStyles.toolBarBackgroundColor
    property Gradient backgroundGradient: colorStyles.toolBarBackgroundGradient
    property bool useBackgroundShadow: settingStyles.toolBarUseBackgroundShadow
    readonly property bool _lowGraphics: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true

    implicitHeight: backgroundImplicitHeight

    Rectangle {
        id: fill
        anchors.fill: parent
        color: background.backgroundColor
    }
    Loader {
        anchors.fill: parent
        active: !background._lowGraphics && background.useBackgroundShadow
        sourceComponent: SEDropShadowEffect {
            source: fill
            transparentBorder: true
            color: Qt.alpha("black", 0.25)
            radius: 2.0
            horizontalOffset: 0.0
            verticalOffset: 2.0
        }
    }
    Loader {
        anchors.fill: parent
        active: !background._lowGraphics && !background.useImageBackground && background.backgroundGradient !== null
        sourceComponent: SEFiveColorRadialGradient {
            source: fill
            horizontalOffset: 0
            verticalOffset: -(height / 2)
            horizontalRadius: width
            verticalRadius: height
            angle: 0
            gradient: background.backgroundGradient
        }
    }
    Image {
        anchors.fill: parent
        clip: true
        fillMode: Image.PreserveAspectCrop
        sourceSize: String(source).endsWith(".svg") ? Qt.size(width, height) : undefined
        source: background.useImageBackground ? background.imageBackgroundSource : ""
    }
}
