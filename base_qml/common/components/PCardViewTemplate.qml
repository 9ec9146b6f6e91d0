import QtQuick
import Poker.ui
import "qrc:/base_qml/common/cards"

// One card of a table scene: the back while the card is face down, a quarter-turn flip from the back
// to the face when a card that was face down is revealed, an optional rotation about a corner or an
// edge, a coloured frame around cards of the winning combination and a darkening of the cards
// outside it. The card object carries `card` (value * 4 + suit, -1 face down, 52-55 jokers).
Item {
    id: view
    clip: false

    property var cardModel: null
    property bool isWildJokerCard: false
    property var imageMatrix: null
    property url cardBackImageSource: ""
    property url jokerCardImageSource: ""
    property url wildJokerCardMaskImageSource: ""
    property size cardBackSize: Qt.size(0, 0)
    property size cardFaceSize: Qt.size(0, 0)
    property real foldedCardOpacity: 102 / 255
    property bool useWinningCardFrame: false
    property real winningCardFrameRadius: 5.0
    property real winningCardFrameBorderWidth: 1.0
    property color winningCardFrameColor: "red"
    property Component winningCardFrameEffectComponent: null
    property Component cardViewEffectComponent: null
    property real horzScaleFactor: 1.0
    property real vertScaleFactor: 1.0
    property real rotationAngle: 0
    property int rotationOrigin: Item.Bottom
    property real rotationOriginPointHorzOffset: 0.0
    property real rotationOriginPointVertOffset: 0.0
    property real tableSceneAnimationDurationFactor: typeof pokerConfiguration !== "undefined" && pokerConfiguration !== null
                                                     ? pokerConfiguration.tableSceneAnimationDurationFactor : 1.0
    property int cardShowAnimationDurationMilliSecs: Math.min(250, 500 * tableSceneAnimationDurationFactor)
    property int rotationAnimationDurationMilliSecs: Math.floor(cardShowAnimationDurationMilliSecs / 3)
    property bool useCardShowAnimation: true
    property bool usePlayerCombinationHighlighting: true
    property bool lowGraphicsMode: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                   && pokerGlobalsModel.gameOptionsModel !== null
                                   && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true
    property bool wasBackShown: false
    property bool wasFaceShown: false
    property var cardShowAnimation: null
    property var cardShowRotations: []
    property Component cardShowAnimationComponent: SequentialAnimation {
        property alias backRotation: backTurn.target
        property alias faceRotation: faceTurn.target
        NumberAnimation { id: backTurn; property: "angle"; from: 0.0; to: 90.0; easing.type: Easing.Linear
                          duration: Math.floor(view.cardShowAnimationDurationMilliSecs / 2) }
        NumberAnimation { id: faceTurn; property: "angle"; from: -90.0; to: 0.0; easing.type: Easing.Linear
                          duration: view.cardShowAnimationDurationMilliSecs - backTurn.duration }
    }
    property Component cardShowRotationComponent: Rotation { axis { x: 0.1; y: 1; z: 0 } }

    property alias rotationBehavior: rotationBehavior
    property alias cardBackImage: backImage
    property alias winningCardFrame: frame
    property alias cardImage: faceImage
    property alias flipStartTimer: flipStartTimer
    property alias playerCombinationHighlightingLoader: highlightLoader

    // The card's own value.
    readonly property int cardCode: cardModel && cardModel.card !== undefined ? cardModel.card : -2
    readonly property bool hasCard: cardModel !== null && cardModel !== undefined
    readonly property bool isDownCard: hasCard && cardCode === -1
    readonly property bool isJokerCard: hasCard && cardCode >= 52 && cardCode <= 55

    readonly property bool showBack: hasCard && String(cardBackImageSource) !== ""
                                     && (isDownCard || !wasFaceShown || cardShowAnimation !== null || flipStartTimer.running)
    readonly property bool showFace: hasCard && !isDownCard
    readonly property bool isMarkedForWinningCombination: faceImage.isInCombination && faceImage.isActive && !isDownCard
    readonly property real scaleFactor: Math.min(horzScaleFactor, vertScaleFactor)
    readonly property size faceCardSize: cardFaceSize.width > 0 || cardFaceSize.height > 0 ? cardFaceSize : faceImage.cardSize
    readonly property size backCardSize: cardBackSize.width > 0 || cardBackSize.height > 0 ? cardBackSize : backImage.originalSize
    readonly property size cardSize: showBack ? backCardSize : faceCardSize
    readonly property size actualCardSize: showFace ? faceCardSize : cardSize
    readonly property bool isRotated: rotationAngle !== 0.0
    readonly property Rotation rotationTransform: Rotation {
        origin: view.calcRotationOrigin()
        angle: view.rotationAngle
        Behavior on angle {
            id: rotationBehavior
            property bool isRunning: rotationAnimation.running
            enabled: !view.lowGraphicsMode
            NumberAnimation { id: rotationAnimation; duration: view.rotationAnimationDurationMilliSecs }
        }
    }

    implicitWidth: Math.round(actualCardSize.width * horzScaleFactor)
    implicitHeight: Math.round(actualCardSize.height * vertScaleFactor)

    function calcRotationOrigin() {
        let x = rotationOriginPointHorzOffset * horzScaleFactor
        let y = rotationOriginPointVertOffset * vertScaleFactor
        const o = rotationOrigin
        if (o === Item.Top || o === Item.Center || o === Item.Bottom)
            x += width / 2
        else if (o === Item.TopRight || o === Item.Right || o === Item.BottomRight)
            x += width
        if (o === Item.Left || o === Item.Center || o === Item.Right)
            y += height / 2
        else if (o === Item.BottomLeft || o === Item.Bottom || o === Item.BottomRight)
            y += height
        return Qt.vector3d(x, y, 0)
    }

    // An unrotated card carries no transform at all: table scenes hold many cards.
    function updateViewItemRotation() {
        // The angle itself: the isRotated binding may not have caught up inside this change's handler.
        const rotated = rotationAngle !== 0.0
        const list = []
        let present = false
        for (let i = 0; i < view.transform.length; ++i) {
            if (view.transform[i] === rotationTransform)
                present = true
            else
                list.push(view.transform[i])
        }
        if (rotated && !present) {
            list.push(rotationTransform)
            view.transform = list
        } else if (!rotated && present) {
            view.transform = list
        }
    }

    function removeTransform(item, transformObject) {
        const list = []
        for (let i = 0; i < item.transform.length; ++i)
            if (item.transform[i] !== transformObject)
                list.push(item.transform[i])
        item.transform = list
    }

    function startCardShowAnimation() {
        if (!wasBackShown || !showFace || cardShowAnimation !== null)
            return
        const backRotation = cardShowRotationComponent.createObject(backImage, { angle: 0.0 })
        backRotation.origin.x = backImage.width / 2
        backRotation.origin.y = backImage.height / 2
        const faceRotation = cardShowRotationComponent.createObject(faceImage, { angle: -90.0 })
        faceRotation.origin.x = faceImage.width / 2
        faceRotation.origin.y = faceImage.height / 2
        backImage.transform = Array.from(backImage.transform).concat([backRotation])
        faceImage.transform = Array.from(faceImage.transform).concat([faceRotation])
        cardShowRotations = [backRotation, faceRotation]
        const flip = cardShowAnimationComponent.createObject(view, {
            backRotation: backRotation, faceRotation: faceRotation })
        flip.stopped.connect(function() {
            if (view.cardShowAnimation === flip)
                view.stopCardShowAnimation()
        })
        cardShowAnimation = flip
        flip.start()
    }

    function stopCardShowAnimation() {
        const flip = cardShowAnimation
        if (flip === null)
            return
        // Cleared first: the stop below calls back here.
        cardShowAnimation = null
        if (flip.running)
            flip.stop()
        if (cardShowRotations.length === 2) {
            removeTransform(backImage, cardShowRotations[0])
            removeTransform(faceImage, cardShowRotations[1])
            cardShowRotations[0].destroy()
            cardShowRotations[1].destroy()
        }
        cardShowRotations = []
        flip.destroy()
        if (faceImage.isInMaxPlayerCombination)
            blinkPlayerMaxCombination()
    }

    function highlightItemReady() {
        return highlightLoader.item !== null && highlightLoader.item.isReady === true
    }

    function highlightPlayerMaxCombination() {
        if (!highlightItemReady())
            return
        const spine = highlightLoader.item
        if (faceImage.isInMaxPlayerCombination) {
            if (!spine.isAnimationInQueue(0, "idle")) {
                spine.setAnimation(0, "start", false)
                spine.addAnimation(0, "idle", false, 0)
                spine.start()
            }
        } else {
            spine.clearTracks()
        }
    }

    function blinkPlayerMaxCombination() {
        if (!faceImage.isInMaxPlayerCombination || !highlightItemReady())
            return
        const spine = highlightLoader.item
        if (spine.isAnimationInQueue(0, "animation"))
            return
        spine.setToSetupPose()
        spine.setAnimation(0, "animation", false)
        spine.start()
    }

    onRotationAngleChanged: updateViewItemRotation()
    onRotationOriginChanged: updateViewItemRotation()
    onRotationOriginPointHorzOffsetChanged: updateViewItemRotation()
    onRotationOriginPointVertOffsetChanged: updateViewItemRotation()
    onShowBackChanged: if (showBack) wasBackShown = true
    onShowFaceChanged: {
        if (showFace) {
            if (wasBackShown && useCardShowAnimation)
                flipStartTimer.restart()
            wasFaceShown = true
        } else {
            flipStartTimer.stop()
            if (wasBackShown && wasFaceShown && cardShowAnimation !== null)
                stopCardShowAnimation()
        }
    }
    Component.onCompleted: {
        if (showBack)
            wasBackShown = true
        if (showFace)
            wasFaceShown = true
        updateViewItemRotation()
    }
    Component.onDestruction: stopCardShowAnimation()

    ImageViewer {
        id: backImage
        property bool isFirstLoad: true
        source: view.showBack ? view.cardBackImageSource : ""
        visible: view.showBack
        asynchronous: !isFirstLoad
        padding: view.isRotated ? 1.0 : 0.0
        readonly property real margin: applyPadding ? padding : 0
        width: Math.round(view.cardSize.width * view.horzScaleFactor) + 2 * margin
        height: Math.round(view.cardSize.height * view.vertScaleFactor) + 2 * margin
        sourceSize: isSvg && width > 0 && height > 0 ? Qt.size(width, height) : Qt.size(0, 0)
        x: Math.floor((view.width - width) / 2)
        y: Math.floor((view.height - height) / 2)
        layer.enabled: view.showBack && view.cardViewEffectComponent !== null && !flipStartTimer.running && hasSource
        layer.effect: view.cardViewEffectComponent
        onStatusChanged: if (backImage.status === ImageViewer.Ready || backImage.status === ImageViewer.Error) isFirstLoad = false
    }

    Rectangle {
        id: frame
        readonly property bool isActive: view.useWinningCardFrame && view.isMarkedForWinningCombination
                                         && view.cardShowAnimation === null && faceImage.status === ImageViewer.Ready
        readonly property bool useEffect: isActive && view.winningCardFrameEffectComponent !== null
        readonly property real rim: useEffect && view.isRotated ? 1.0 : 0.0
        visible: isActive
        color: view.winningCardFrameColor
        antialiasing: true
        radius: view.winningCardFrameRadius * view.scaleFactor
        border.width: rim
        border.color: Qt.rgba(view.winningCardFrameColor.r, view.winningCardFrameColor.g, view.winningCardFrameColor.b, 0.5)
        width: faceImage.innerWidth + 2 * view.winningCardFrameBorderWidth * view.horzScaleFactor + 2 * rim
        height: faceImage.innerHeight + 2 * view.winningCardFrameBorderWidth * view.vertScaleFactor + 2 * rim
        x: faceImage.x + (faceImage.width - width) / 2
        y: faceImage.y + (faceImage.height - height) / 2
        layer.enabled: useEffect && !view.isRotated
        layer.effect: useEffect ? view.winningCardFrameEffectComponent : null
    }

    CardImage {
        id: faceImage
        property bool isFirstLoad: true
        property bool isInCombination: true
        property bool isInMaxPlayerCombination: true
        property bool applyOpacityMask: opacityMaskVisible()
        readonly property bool isActive: view.showFace && !flipStartTimer.running && isCardImageVisible()
        readonly property real cellWidth: cardSize.width
        readonly property real cellHeight: cardSize.height
        readonly property real faceHorzFactor: view.horzScaleFactor
            * (view.cardFaceSize.width > 0 && cellWidth > 0 ? view.cardFaceSize.width / cellWidth : 1)
        readonly property real faceVertFactor: view.vertScaleFactor
            * (view.cardFaceSize.height > 0 && cellHeight > 0 ? view.cardFaceSize.height / cellHeight : 1)
        readonly property real margin: applyPadding ? padding : 0

        function opacityMaskVisible() {
            return !isInCombination && isActive && !view.isDownCard && view.cardShowAnimation === null
        }

        card: view.imageMatrix && view.showFace ? view.cardCode : -2
        imageMatrix: view.imageMatrix
        jokerCardImageSource: view.jokerCardImageSource
        autoSetSize: false
        asynchronous: !isFirstLoad
        padding: view.isRotated ? 1.0 : 0.0
        x: applyPadding ? -padding : 0
        y: applyPadding ? -padding : 0
        width: Math.round(cellWidth * faceHorzFactor + 2 * margin)
        height: Math.round(cellHeight * faceVertFactor + 2 * margin)
        visible: isActive
        opacityMaskColor: applyOpacityMask ? Qt.rgba(0, 0, 0, view.foldedCardOpacity) : "transparent"
        layer.enabled: isActive && view.cardViewEffectComponent !== null && !frame.useEffect
        layer.effect: frame.useEffect ? null : view.cardViewEffectComponent
        onStatusChanged: if (faceImage.status === ImageViewer.Ready || faceImage.status === ImageViewer.Error) isFirstLoad = false
    }

    Timer {
        id: flipStartTimer
        interval: 0
        repeat: false
        triggeredOnStart: false
        onTriggered: view.startCardShowAnimation()
    }

    // The highlight of the player's best combination; users supply its skeletal animation item.
    Loader {
        id: highlightLoader
        active: false
        readonly property real borderWidth: 3
        readonly property real rim: view.isRotated ? 1 : 0
        readonly property real offset: Math.round(borderWidth * (faceImage.width - 2 * rim + 2 * borderWidth) / 104.0)
        x: -offset
        y: -offset
        width: faceImage.width - 2 * rim + 2 * offset
        height: faceImage.height - 2 * rim + 2 * offset
        visible: view.usePlayerCombinationHighlighting && faceImage.isInMaxPlayerCombination
        onLoaded: view.highlightPlayerMaxCombination()
    }
    Connections {
        target: faceImage
        function onIsInMaxPlayerCombinationChanged() { view.highlightPlayerMaxCombination() }
    }
}
