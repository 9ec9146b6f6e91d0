import QtQuick
import AbstractTableTheme
import AbstractTableThemeObjects
import "effects"

// The poker table of the tablet and desktop idioms. For now it holds the card layouts of every game
// shape; the seats and the scene geometry come with the table window.
AbstractTableTheme {
    id: theme

    // Angles in degrees, distances in table units; "up" are shown cards, "down" hole cards.
    property CardLayoutData _gtUnknownCardLayoutData: TabletCardLayoutData {
        downCardsAngleBetween: 25.0; downCardsSpaceBetweenH: 8
        _upCardsAngleBetween: 20.0; _upCardsSpaceBetweenH: 20; _clientUpCardsSpaceBetweenH: 20
        _clientDivideShownCards: true }
    property CardLayoutData _gtPineappleCardLayoutData: TabletCardLayoutData {
        downCardsAngleBetween: 15.0; downCardsSpaceBetweenH: 2; downCardsSpaceBetweenV: 2
        _upCardsAngleBetween: 15.0; _upCardsSpaceBetweenH: 17; _upCardsSpaceBetweenV: 2; _clientUpCardsSpaceBetweenH: 17
        useCardFanPosition: true; _clientDivideShownCards: true }
    property CardLayoutData _gtOmahaCardLayoutData: TabletCardLayoutData {
        downCardsAngleBetween: 11.0; downCardsSpaceBetweenH: 2; downCardsSpaceBetweenV: 2
        _upCardsAngleBetween: 7.0; _upCardsSpaceBetweenH: 12; _upCardsSpaceBetweenV: 2; _clientUpCardsSpaceBetweenH: 12
        useCardFanPosition: true; _clientDivideShownCards: true }
    property CardLayoutData _gtOmaha5CardLayoutData: TabletCardLayoutData {
        downCardsAngleBetween: 8.6; downCardsSpaceBetweenH: 2; downCardsSpaceBetweenV: 2
        _upCardsAngleBetween: 5.0; _upCardsSpaceBetweenH: 10; _upCardsSpaceBetweenV: 2; _clientUpCardsSpaceBetweenH: 10
        useCardFanPosition: true; _clientDivideShownCards: true }
    property CardLayoutData _gtOmaha6CardLayoutData: TabletCardLayoutData {
        downCardsAngleBetween: 7.16; downCardsSpaceBetweenH: 2; downCardsSpaceBetweenV: 2
        _upCardsAngleBetween: 5.0; _upCardsSpaceBetweenH: 10; _upCardsSpaceBetweenV: 1; _clientUpCardsSpaceBetweenH: 10
        useCardFanPosition: true; _clientDivideShownCards: true }
    property CardLayoutData _gtCustomOmaha7ShearCardLayoutData: TabletCardLayoutData {
        downCardsAngleBetween: 7.16; downCardsSpaceBetweenH: 2; downCardsSpaceBetweenV: 1
        _upCardsAngleBetween: 5.0; _upCardsSpaceBetweenH: 10; _upCardsSpaceBetweenV: 2; _clientUpCardsSpaceBetweenH: 10
        useCardFanPosition: true; _clientDivideShownCards: true }
    property CardLayoutData _gtCustomSecretCourchevelCardLayoutData: TabletCardLayoutData {
        downCardsAngleBetween: 8.6; downCardsSpaceBetweenH: 2; downCardsSpaceBetweenV: 2
        _upCardsAngleBetween: 20; _upCardsSpaceBetweenH: 20; _upCardsSpaceBetweenV: 2; _clientUpCardsSpaceBetweenH: 20
        useCardFanPosition: true; _clientDivideShownCards: true }
    property CardLayoutData _gtStudCardLayoutData: TabletCardLayoutData {
        cardBackImageFile: "card_back_stud.svg"; drawCardsAtShownPos: true; _divideShownCards: false
        _upCardsSpaceBetweenH: 15; _clientUpCardsSpaceBetweenH: 15; downCardsSpaceBetweenH: 15 }
    // The deck's cards overlap almost wholly while it is cut.
    property CardLayoutData _gtUnknownDeckCardLayoutData: TabletCardLayoutData {
        tableCardsSpaceBetweenH: -0.0625; tableCardsSpaceBetweenV: -0.25; downCardsAngleBetween: 30.0
        tableCardViewEffectComponent: Component { ActiveSeatImageEffect { color: Qt.rgba(0, 0, 0, 0.05) } }
        tableWinningCardFrameEffectComponent: null }

    readonly property CustomGameCardParams _customGameCardParams: CustomGameCardParams {
        pineapple: theme._gtPineappleCardLayoutData
        omaha7Shear: theme._gtCustomOmaha7ShearCardLayoutData
        secretCourchevel: theme._gtCustomSecretCourchevelCardLayoutData
        omaha6: theme._gtOmaha6CardLayoutData
        omaha: theme._gtOmahaCardLayoutData }

    cardLayoutDataMap: ({
        "gt.unknown": _gtUnknownCardLayoutData,
        "gt.pineapple-holdem": _gtPineappleCardLayoutData,
        "gt.omaha": _gtOmahaCardLayoutData, "gt.omaha-hl": _gtOmahaCardLayoutData, "gt.badugi": _gtOmahaCardLayoutData,
        "gt.omaha-5": _gtOmaha5CardLayoutData, "gt.omaha-5-hl": _gtOmaha5CardLayoutData,
        "gt.courchevel": _gtOmaha5CardLayoutData, "gt.27.td": _gtOmaha5CardLayoutData,
        "gt.27td": _gtOmaha5CardLayoutData, "gt.27sd": _gtOmaha5CardLayoutData, "gt.badacey": _gtOmaha5CardLayoutData,
        "gt.7A-draw": _gtOmaha5CardLayoutData, "gt.badeucy": _gtOmaha5CardLayoutData, "gt.turkish": _gtOmaha5CardLayoutData,
        "gt.omaha-6": _gtOmaha6CardLayoutData, "gt.omaha-6-hl": _gtOmaha6CardLayoutData,
        "gt.stud": _gtStudCardLayoutData, "gt.stud-hl": _gtStudCardLayoutData, "gt.razz": _gtStudCardLayoutData,
        "gt.telesina": _gtStudCardLayoutData, "gt.7A-telesina": _gtStudCardLayoutData,
        "gt.telesina-vela": _gtStudCardLayoutData, "gt.7A-telesina-vela": _gtStudCardLayoutData
    })
    cardGameParametersLayoutList: _customGameCardParams.list
    deckCardLayoutDataMap: ({ "gt.unknown": _gtUnknownDeckCardLayoutData })
}
