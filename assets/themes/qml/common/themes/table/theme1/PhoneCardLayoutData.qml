import QtQuick
import AbstractTableThemeObjects
import "effects"

// The card geometry of the phone tables, the base of their per-game layouts.
CardLayoutData {
    tableCardsMatrixJson: "table_cards.json"
    playerCardsMatrixJson: "player_cards.json"
    clientCardsMatrixJson: "client_cards.json"
    miniCardMatrixJson: "mini_cards.json"
    miniCardImageFile: "minicard.svg"
    cardBackImageFile: "card_back.svg"
    lowerRowCardMatrixJson: "rit_table_cards.json"
    lowerRowCardFaceSize: "48x33"
    tableCardsSpaceBetweenH: 1
    downCardsSpaceBetweenH: 11
    downCardsSpaceBetweenV: 0
    cardLedge: 6
    _upCardsSpaceBetweenH: 25
    _clientUpCardsSpaceBetweenH: 36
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
