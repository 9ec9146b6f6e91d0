import QtQuick
import AbstractTableTheme
import AbstractTableThemeObjects

// The rummy table of the phone: the common layout adds the joker pictures, every other game shape
// takes the phone poker table's layout.
AbstractTableRummyTheme {
    id: theme

    property CardLayoutData _gtUnknownCardLayoutData: PhoneCardLayoutData {
        property string tableJokerCardImageFile: "card_joker.svg"
        property string playerJokerCardImageFile: tableJokerCardImageFile
        property string clientJokerCardImageFile: tableJokerCardImageFile
        property string tableWildJokerCardMaskImageFile: "card_wild_joker_mask.svg"
        property string playerWildJokerCardMaskImageFile: tableWildJokerCardMaskImageFile
        property string clientWildJokerCardMaskImageFile: tableWildJokerCardMaskImageFile
        downCardsSpaceBetweenH: 4
        downCardsAngleBetween: 25.0
        _clientDivideShownCards: true
    }

    readonly property PhoneTableTheme _pokerLayouts: PhoneTableTheme {
        _gtUnknownCardLayoutData: theme._gtUnknownCardLayoutData
    }
    property CardLayoutData _gtPineappleCardLayoutData: _pokerLayouts._gtPineappleCardLayoutData
    property CardLayoutData _gtOmahaCardLayoutData: _pokerLayouts._gtOmahaCardLayoutData
    property CardLayoutData _gtOmaha5CardLayoutData: _pokerLayouts._gtOmaha5CardLayoutData
    property CardLayoutData _gtOmaha6CardLayoutData: _pokerLayouts._gtOmaha6CardLayoutData
    property CardLayoutData _gtDrawCardLayoutData: _pokerLayouts._gtDrawCardLayoutData
    property CardLayoutData _gtStudCardLayoutData: _pokerLayouts._gtStudCardLayoutData

    cardLayoutDataMap: _pokerLayouts.cardLayoutDataMap
}
