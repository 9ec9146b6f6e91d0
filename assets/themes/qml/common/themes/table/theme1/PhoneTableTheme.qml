import QtQuick
import AbstractTableTheme
import AbstractTableThemeObjects
import "effects"

// The poker table of the phone, held sideways. For now it holds the card layouts of every game
// shape; the seats and the scene geometry come with the table window. The draw games have a layout
// of their own here.
AbstractTableTheme {
    id: theme

    property CardLayoutData _gtUnknownCardLayoutData: PhoneCardLayoutData {
        downCardsAngleBetween: 25.0; downCardsSpaceBetweenH: 4; _clientDivideShownCards: true }
    property CardLayoutData _gtPineappleCardLayoutData: PhoneCardLayoutData {
        downCardsAngleBetween: 20.0; downCardsSpaceBetweenH: 2; downCardsSpaceBetweenV: -5
        _upCardsSpaceBetweenH: 16; _clientUpCardsSpaceBetweenH: 22; _clientDivideShownCards: true }
    property CardLayoutData _gtOmahaCardLayoutData: PhoneCardLayoutData {
        downCardsAngleBetween: 12.0; downCardsSpaceBetweenH: 2; downCardsSpaceBetweenV: 1
        _upCardsSpaceBetweenH: 14; _clientUpCardsSpaceBetweenH: 21; useCardFanPosition: true; _clientDivideShownCards: true }
    property CardLayoutData _gtOmaha5CardLayoutData: PhoneCardLayoutData {
        downCardsAngleBetween: 8.0; downCardsSpaceBetweenH: 2; downCardsSpaceBetweenV: 1
        _upCardsSpaceBetweenH: 12; _clientUpCardsSpaceBetweenH: 21; useCardFanPosition: true; _clientDivideShownCards: true }
    property CardLayoutData _gtOmaha6CardLayoutData: PhoneCardLayoutData {
        downCardsAngleBetween: 8.0; downCardsSpaceBetweenH: 1
        _upCardsSpaceBetweenH: 12; _clientUpCardsSpaceBetweenH: 17; useCardFanPosition: true; _clientDivideShownCards: true }
    property CardLayoutData _gtDrawCardLayoutData: PhoneCardLayoutData {
        downCardsAngleBetween: 8.0; downCardsSpaceBetweenH: 2; downCardsSpaceBetweenV: 1
        _upCardsSpaceBetweenH: 12; _clientUpCardsSpaceBetweenH: 13; useCardFanPosition: true; _clientDivideShownCards: true }
    property CardLayoutData _gtCustomOmaha7ShearCardLayoutData: TabletCardLayoutData {
        downCardsAngleBetween: 7.16; downCardsSpaceBetweenH: 2; downCardsSpaceBetweenV: 1
        _upCardsSpaceBetweenH: 10; _clientUpCardsSpaceBetweenH: 10; useCardFanPosition: true; _clientDivideShownCards: true }
    property CardLayoutData _gtCustomSecretCourchevelCardLayoutData: TabletCardLayoutData {
        downCardsAngleBetween: 8.6; downCardsSpaceBetweenH: 2; downCardsSpaceBetweenV: 1
        _upCardsSpaceBetweenH: 26; _clientUpCardsSpaceBetweenH: 40; useCardFanPosition: true; _clientDivideShownCards: true }
    property CardLayoutData _gtStudCardLayoutData: PhoneCardLayoutData {
        cardBackImageFile: "card_back_stud.svg"; drawCardsAtShownPos: true; _divideShownCards: false
        _upCardsSpaceBetweenH: 10; downCardsSpaceBetweenH: 10; _clientUpCardsSpaceBetweenH: 12 }
    property CardLayoutData _gtUnknownDeckCardLayoutData: PhoneCardLayoutData {
        tableCardsSpaceBetweenH: -0.0625; tableCardsSpaceBetweenV: -0.25; downCardsAngleBetween: 30.0
        tableCardViewEffectComponent: Component { ActiveSeatImageEffect { color: Qt.rgba(0, 0, 0, 0.05) } }
        tableWinningCardFrameEffectComponent: null }

    readonly property CustomGameCardParams _customGameCardParams: CustomGameCardParams {
        pineapple: theme._gtPineappleCardLayoutData
        omaha7Shear: theme._gtCustomOmaha7ShearCardLayoutData
        secretCourchevel: theme._gtCustomSecretCourchevelCardLayoutData
        omaha6: theme._gtOmaha6CardLayoutData
        omaha: theme._gtOmahaCardLayoutData }

    // Bound to the properties, so a derived theme that replaces one of them changes the map too.
    cardLayoutDataMap: ({
        "gt.unknown": _gtUnknownCardLayoutData,
        "gt.pineapple-holdem": _gtPineappleCardLayoutData,
        "gt.omaha": _gtOmahaCardLayoutData, "gt.omaha-hl": _gtOmahaCardLayoutData,
        "gt.omaha-5": _gtOmaha5CardLayoutData, "gt.omaha-5-hl": _gtOmaha5CardLayoutData, "gt.courchevel": _gtOmaha5CardLayoutData,
        "gt.omaha-6": _gtOmaha6CardLayoutData, "gt.omaha-6-hl": _gtOmaha6CardLayoutData,
        "gt.stud": _gtStudCardLayoutData, "gt.stud-hl": _gtStudCardLayoutData, "gt.razz": _gtStudCardLayoutData,
        "gt.telesina": _gtStudCardLayoutData, "gt.7A-telesina": _gtStudCardLayoutData,
        "gt.telesina-vela": _gtStudCardLayoutData, "gt.7A-telesina-vela": _gtStudCardLayoutData,
        "gt.27td": _gtDrawCardLayoutData, "gt.27sd": _gtDrawCardLayoutData, "gt.badacey": _gtDrawCardLayoutData,
        "gt.badeucy": _gtDrawCardLayoutData, "gt.badugi": _gtDrawCardLayoutData, "gt.7A-draw": _gtDrawCardLayoutData,
        "gt.turkish": _gtDrawCardLayoutData
    })
    cardGameParametersLayoutList: _customGameCardParams.list
    deckCardLayoutDataMap: ({ "gt.unknown": _gtUnknownDeckCardLayoutData })
}
