import QtQuick
import AbstractTableThemeObjects

// The phone's rummy table held upright: the user's hand in larger cards, laid out in groups that may
// wrap, with the ledges of the wild joker and of a selected card.
RummyPhoneTableTheme {
    _gtUnknownCardLayoutData: PhoneCardVerticalLayoutData {
        property string tableJokerCardImageFile: "card_joker.svg"
        property string playerJokerCardImageFile: tableJokerCardImageFile
        property string clientJokerCardImageFile: tableJokerCardImageFile
        property string tableWildJokerCardMaskImageFile: "card_wild_joker_mask.svg"
        property string playerWildJokerCardMaskImageFile: tableWildJokerCardMaskImageFile
        property string clientWildJokerCardMaskImageFile: tableWildJokerCardMaskImageFile
        playerCardFaceSize: "48x66"
        clientCardFaceSize: "58x80"
        userPlayingCardGroupsSpaceBetweenH: 8
        userPlayingCardGroupsSpaceBetweenV: 12
        downCardsSpaceBetweenH: 0
        drawCardsAtShownPos: true
        downCardsAngleBetween: 0.0
        drawCardsTopOnSeat: false
        drawShownCardsTopOnSeat: false
        cardLedge: 25
        selectedCardLedge: 8
        combinationCardOpacity: 0.25
        _divideShownCards: false
        _clientDivideShownCards: false
        _upCardsSpaceBetweenH: 0
        _clientUpCardsSpaceBetweenH: 21
    }
}
