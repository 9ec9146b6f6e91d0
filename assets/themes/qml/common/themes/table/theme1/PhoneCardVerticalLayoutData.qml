import QtQuick

// The phone's upright table: hole cards closer together and slightly raised.
PhoneCardLayoutData {
    downCardsSpaceBetweenH: 6
    downCardsSpaceBetweenV: -2
    _upCardsSpaceBetweenH: 25
}
