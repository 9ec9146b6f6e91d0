import QtQuick
import QtTest
import Poker.ui
import "qrc:/qml/common/components"

// The card view (items report what they would draw through isActive, since the test case itself is
// hidden): back and face, the flip when a face-down card is revealed, rotation, the
// darkening of cards outside the combination and the winning frame. The sheet is 14 x 4 cells of
// 10 x 20; the back picture is 12 x 22.
TestCase {
    id: test
    name: "CardView"
    when: windowShown
    width: 300
    height: 200

    ImageMatrixModel { id: sheet; jsonSource: Qt.resolvedUrl("data/cards/mini_cards.json") }

    Component { id: cardObject; QtObject { property int card: -1 } }
    Component {
        id: viewComponent
        PCardView {
            imageMatrix: sheet
            tableSceneAnimationDurationFactor: 0.2
            horzScaleFactor: 2
            vertScaleFactor: 2
        }
    }

    function makeView(card, withBack) {
        const model = createTemporaryObject(cardObject, test, { card: card })
        const view = createTemporaryObject(viewComponent, test, {
            cardModel: model,
            cardBackImageSource: withBack ? Qt.resolvedUrl("data/cards/back.svg") : ""
        })
        verify(view)
        return view
    }

    function test_durationsFollowTheSceneFactor() {
        const view = makeView(-1, true)
        compare(view.cardShowAnimationDurationMilliSecs, 100)
        view.tableSceneAnimationDurationFactor = 1
        compare(view.cardShowAnimationDurationMilliSecs, 250)
        compare(view.rotationAnimationDurationMilliSecs, 83)
    }

    function test_faceDownWithoutBackDrawsNothing() {
        const view = makeView(-1, false)
        verify(!view.showBack)
        verify(!view.cardImage.isActive)
    }

    function test_backAtItsNaturalSizeScaled() {
        const view = makeView(-1, true)
        verify(view.showBack)
        tryCompare(view.cardBackImage, "status", ImageViewer.Ready)
        compare(view.cardBackImage.width, 24)
        compare(view.cardBackImage.height, 44)
        verify(!view.cardImage.isActive)
    }

    function test_revealFlipsOnceThenShowsTheFace() {
        const view = makeView(-1, true)
        tryCompare(view.cardBackImage, "status", ImageViewer.Ready)
        view.cardModel.card = 12 * 4 + 2           // ace of hearts
        verify(view.showBack)                       // waiting for the flip: still the back
        verify(!view.cardImage.isActive)
        tryVerify(function() { return view.cardShowAnimation !== null })
        compare(view.cardShowRotations.length, 2)
        compare(view.cardBackImage.transform.length, 1)
        compare(view.cardImage.transform.length, 1)
        tryCompare(view, "cardShowAnimation", null, 2000)
        verify(!view.showBack)
        verify(view.cardImage.isActive)
        compare(view.cardBackImage.transform.length, 0)
        compare(view.cardImage.transform.length, 0)
        compare(view.cardImage.col, 12)
        compare(view.cardImage.row, 2)
        // The cell of a 10 x 20 sheet, at scale 2.
        compare(view.cardImage.width, 20)
        compare(view.cardImage.height, 40)
    }

    function test_turnedDownDuringTheFlipShowsTheBackAndFlipsAgain() {
        const view = makeView(-1, true)
        view.cardModel.card = 0
        tryVerify(function() { return view.cardShowAnimation !== null })
        view.cardModel.card = -1
        compare(view.cardShowAnimation, null)
        compare(view.cardShowRotations.length, 0)
        compare(view.cardBackImage.transform.length, 0)
        verify(view.showBack)
        view.cardModel.card = 5
        tryVerify(function() { return view.cardShowAnimation !== null })
        tryCompare(view, "cardShowAnimation", null, 2000)
        verify(view.cardImage.isActive)
    }

    function test_noFlipWhenSwitchedOff() {
        const view = makeView(-1, true)
        view.useCardShowAnimation = false
        view.cardModel.card = 7
        verify(!view.showBack)
        verify(!view.flipStartTimer.running)
        compare(view.cardShowAnimation, null)
        verify(view.cardImage.isActive)
    }

    function test_rotationComesAndGoes() {
        const view = makeView(3, false)
        view.rotationOriginPointHorzOffset = 1
        view.rotationOriginPointVertOffset = 2
        compare(view.transform.length, 0)
        view.rotationAngle = 15
        compare(view.transform.length, 1)
        const origin = view.calcRotationOrigin()
        // Bottom: half the width across, the whole height down, plus the offsets at scale 2.
        compare(origin.x, view.width / 2 + 2)
        compare(origin.y, view.height + 4)
        compare(view.cardImage.padding, 1)
        view.rotationAngle = 0
        compare(view.transform.length, 0)
        compare(view.cardImage.padding, 0)
    }

    function test_rotationOrigins_data() {
        return [
            { tag: "top left", origin: Item.TopLeft, fx: 0, fy: 0 },
            { tag: "right", origin: Item.Right, fx: 1, fy: 0.5 },
            { tag: "center", origin: Item.Center, fx: 0.5, fy: 0.5 },
            { tag: "bottom right", origin: Item.BottomRight, fx: 1, fy: 1 },
            { tag: "bottom left", origin: Item.BottomLeft, fx: 0, fy: 1 },
        ]
    }
    function test_rotationOrigins(data) {
        const view = makeView(3, false)
        view.rotationOrigin = data.origin
        const origin = view.calcRotationOrigin()
        compare(origin.x, view.width * data.fx)
        compare(origin.y, view.height * data.fy)
    }

    function test_designFaceSizeWinsOverTheCell() {
        const view = makeView(8, false)
        view.cardFaceSize = Qt.size(30, 45)
        compare(view.cardImage.width, 60)
        compare(view.cardImage.height, 90)
    }

    function test_cardOutsideTheCombinationIsDarkened() {
        const view = makeView(8, false)
        view.cardImage.isInCombination = false
        tryCompare(view.cardImage, "status", ImageViewer.Ready)
        verify(view.cardImage.applyOpacityMask)
        fuzzyCompare(view.cardImage.opacityMaskColor.a, 0.4, 0.01)
        view.cardImage.isInCombination = true
        compare(view.cardImage.opacityMaskColor.a, 0)
    }

    function test_winningFrameRimsTheFace() {
        const view = makeView(8, false)
        view.useWinningCardFrame = true
        tryCompare(view.cardImage, "status", ImageViewer.Ready)
        verify(view.winningCardFrame.isActive)
        compare(view.winningCardFrame.width, view.cardImage.innerWidth + 4)
        compare(view.winningCardFrame.height, view.cardImage.innerHeight + 4)
        compare(view.winningCardFrame.border.width, 0)
        view.cardImage.isInCombination = false
        verify(!view.winningCardFrame.isActive)
    }

    function test_jokerIsTheWholeJokerPictureAtCellSize() {
        const view = makeView(53, false)
        view.jokerCardImageSource = Qt.resolvedUrl("data/cards/joker.svg")
        compare(String(view.cardImage.source), String(Qt.resolvedUrl("data/cards/joker.svg")))
        compare(view.cardImage.sourceClipRect, Qt.rect(0, 0, 0, 0))
        compare(view.cardImage.width, 20)
        compare(view.cardImage.height, 40)
    }
}
