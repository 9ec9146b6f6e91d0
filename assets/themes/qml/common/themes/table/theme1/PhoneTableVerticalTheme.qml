import QtQuick

// The poker table of the phone held upright: four card layouts of its own, the rest as sideways.
PhoneTableTheme {
    _gtUnknownCardLayoutData: PhoneCardVerticalLayoutData {
        downCardsAngleBetween: 25.0; downCardsSpaceBetweenH: 4; _clientDivideShownCards: true }
    _gtOmahaCardLayoutData: PhoneCardVerticalLayoutData {
        downCardsAngleBetween: 12.0; downCardsSpaceBetweenH: 2; downCardsSpaceBetweenV: 1
        _upCardsSpaceBetweenH: 14; _clientUpCardsSpaceBetweenH: 13; useCardFanPosition: true; _clientDivideShownCards: true }
    _gtOmaha5CardLayoutData: PhoneCardVerticalLayoutData {
        downCardsAngleBetween: 8.0; downCardsSpaceBetweenH: 2; downCardsSpaceBetweenV: 1
        _upCardsSpaceBetweenH: 14; _clientUpCardsSpaceBetweenH: 13; useCardFanPosition: true; _clientDivideShownCards: true }
    _gtOmaha6CardLayoutData: PhoneCardVerticalLayoutData {
        downCardsAngleBetween: 8.0; downCardsSpaceBetweenH: 1; downCardsSpaceBetweenV: 1
        _upCardsSpaceBetweenH: 12; _clientUpCardsSpaceBetweenH: 13; useCardFanPosition: true; _clientDivideShownCards: true }
}
