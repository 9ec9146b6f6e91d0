import QtQuick
import "qrc:/base_qml/common/components"
import "qrc:/base_qml/common/effects"
import "qrc:/qml/common/controls"

// The glow button: a dark face over the button's lighter background, which shows only as a line
// along the top, and a soft coloured glow along the face's bottom edge (not in low-graphics mode).
// The fills do not change with the state.
PButton {
    id: control

    property color background1RectangleColor: "#232428"
    property color background1GradientColor: "#99978A15"
    property alias background1Rectangle: face
    property alias background1GradientLoader: glowLoader
    property alias background1Gradient: glowLoader.item
    readonly property bool _lowGraphics: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true

    backgroundRadius: rz.sw(8)
    backgroundColor: Qt.tint(background1RectangleColor, Qt.rgba(1, 1, 1, 0.05))
    backgroundColorHovered: backgroundColor
    backgroundColorPressed: backgroundColor
    backgroundColorDisabled: backgroundColor

    Rectangle {
        id: face
        // Above the background item, below the content.
        z: -0.5
        y: control.rz.sy(1)
        width: control.width
        height: control.height - y
        radius: control.backgroundRadius
        color: control.background1RectangleColor
        clip: true

        Loader {
            id: glowLoader
            anchors.fill: parent
            active: !control._lowGraphics
            sourceComponent: SEFiveColorRadialGradient {
                // The face's shape, drawn apart: the face itself holds the glow.
                source: faceShape
                angle: 0
                horizontalOffset: 0
                verticalOffset: height / 2
                horizontalRadius: width / 2
                verticalRadius: height * 0.11
                gradient: Gradient {
                    GradientStop { position: 0.0; color: control.background1GradientColor }
                    GradientStop { position: 1.0; color: "transparent" }
                }
                Rectangle {
                    id: faceShape
                    visible: false
                    width: face.width
                    height: face.height
                    radius: face.radius
                }
            }
        }
    }
}
