import QtQuick
import AbstractTableThemeObjects
import "effects"

// The card geometry of the tablet and desktop tables, the base of their per-game layouts.
CardLayoutData {
    tableCardsMatrixJson: "table_cards.json"
    playerCardsMatrixJson: "player_cards.json"
    miniCardMatrixJson: "mini_cards_large.json"
    miniCardImageFile: "minicard.svg"
    cardBackImageFile: "card_back.svg"
    lowerRowCardMatrixJson: "rit_table_cards.json"
    lowerRowCardFaceSize: "42x29"
    tableCardsSpaceBetweenH: 4
    downCardsSpaceBetweenH: 0
    downCardsSpaceBetweenV: 0
    cardLedge: 14
    _upCardsSpaceBetweenH: 35
    _clientUpCardsSpaceBetweenH: 40
    _divideShownCards: true
    _clientDivideShownCards: false
    markCombinationOption: true
    useTableHiddenCard: false
    drawCardsAtShownPos: false
    drawCardsTopOnSeat: false
    drawShownCardsTopOnSeat: false
    tableCardViewEffectComponent: Component { ActiveSeatImageEffect { color: Qt.rgba(0, 0, 0, 0.25) } }
    tableWinningCardFrameEffectComponent: Component { WinningCardFrameEffect {} }
}
