import QtQuick
import AbstractTheme
import "qrc:/base_qml/common/effects"

// The effects of every idiom: tablet and desktop use these unchanged.
EffectStyles {
    id: effects

    // The item an effect is drawn for: the parent's background when it has one, else the parent.
    function _sourceOf(item) {
        if (!item)
            return null
        return item.background !== undefined && item.background !== null ? item.background : item
    }

    drop1: Component {
        SEDropShadowEffect {
            source: effects._sourceOf(parent)
            transparentBorder: true
            color: Qt.rgba(0, 0, 0, 0.5)
            radius: 15.0
            horizontalOffset: 0.0
            verticalOffset: 0.0
        }
    }
    drop2: null
    drop3: null

    // Installed as a layer effect: its source is the layer's texture (the parent's
    // ShaderEffectSource child), found on completion; the last such child decides.
    effect1: Component {
        SEDropShadowEffect {
            id: smallShadow
            transparentBorder: true
            color: Qt.rgba(0, 0, 0, 0.5)
            radius: 2
            horizontalOffset: 0
            verticalOffset: 1
            Component.onCompleted: {
                if (!parent) {
                    source = null
                    return
                }
                for (var i = 0; i < parent.children.length; ++i) {
                    var child = parent.children[i]
                    if (String(child).indexOf("ShaderEffectSource") >= 0)
                        smallShadow.source = Qt.binding(function() { return child.sourceItem })
                }
            }
        }
    }
    effect2: Component {
        SEDropShadowEffect {
            source: effects._sourceOf(parent)
            transparentBorder: true
            color: Qt.rgba(0, 0, 0, 0.25)
            radius: 4
            horizontalOffset: 0
            verticalOffset: 4
        }
    }
    effect3: Component {
        SEDropShadowEffect {
            source: effects._sourceOf(parent)
            transparentBorder: true
            color: Qt.rgba(0, 0, 0, 0.5)
            radius: 25.0
            horizontalOffset: 0.0
            verticalOffset: 0.0
        }
    }
    effect4: Component {
        SEFiveColorRadialGradient {
            anchors.fill: parent
            source: effects._sourceOf(parent)
            horizontalRadius: width
            verticalRadius: height
            horizontalOffset: width / 2
            verticalOffset: height / 2
            angle: 0
            gradient: Gradient {
                GradientStop { position: 0.0; color: "red" }
                GradientStop { position: 1.0; color: "blue" }
            }
        }
    }

    buttonBackgroundShadowEffect: effect3
    dialogBackgroundLayerEffect: effect3
    headerDialogBackgroundGradientEffect: effect4
    tournamentResultWithPrizeTitleEffect: effect1
    countIndicatorLayerEffect: effect1
    popupBackgroundLayerEffect: drop1
    squidResultsFormTitleEffect: effect1
}
