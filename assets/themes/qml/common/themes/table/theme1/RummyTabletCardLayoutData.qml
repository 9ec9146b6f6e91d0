import QtQuick

// The tablet and desktop rummy table: larger hands laid out in groups, the joker pictures, and the
// ledges of the wild joker under the closed deck and of a selected card.
TabletCardLayoutData {
    property string tableJokerCardImageFile: "card_joker.png"
    property string playerJokerCardImageFile: tableJokerCardImageFile
    property string clientJokerCardImageFile: tableJokerCardImageFile
    property string tableWildJokerCardMaskImageFile: "card_wild_joker_mask.svg"
    property string playerWildJokerCardMaskImageFile: tableWildJokerCardMaskImageFile
    property string clientWildJokerCardMaskImageFile: tableWildJokerCardMaskImageFile

    playerCardFaceSize: "32x44"
    clientCardFaceSize: "48x66"
    userPlayingCardGroupsSpaceBetweenH: 8
    downCardsSpaceBetweenH: 0
    drawCardsAtShownPos: true
    drawCardsTopOnSeat: false
    drawShownCardsTopOnSeat: false
    cardLedge: 27
    selectedCardLedge: 8
    combinationCardOpacity: 0.25
    _divideShownCards: false
    _clientDivideShownCards: false
    _upCardsSpaceBetweenH: 0
    _clientUpCardsSpaceBetweenH: 25
}
