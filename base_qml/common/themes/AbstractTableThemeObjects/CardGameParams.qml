import QtQuick

// A card layout chosen by the shape of a game rather than its type key (mixed and custom games):
// cards in the hand, extra hand cards, board cards, and how many hand cards are hidden from and
// shown to the other players. A negative count matches any value.
QtObject {
    property int cardsOnHand: -1
    property int cardsOnHandExtra: -1
    property int cardsOnTable: -1
    property int invisibleHandCardsCount: -1
    property int visibleHandCardsCount: -1
    property CardLayoutData layoutData: null

    function _matches(wanted, actual) {
        return wanted < 0 || wanted === actual
    }

    function matchForGameParameters(gameParameters) {
        if (!gameParameters)
            return false
        var visibility = gameParameters.handCardsVisibility || []
        var shown = 0
        for (var i = 0; i < visibility.length; ++i) {
            if (visibility[i])
                ++shown
        }
        return _matches(cardsOnHand, Number(gameParameters.cardsOnHand))
            && _matches(cardsOnHandExtra, Number(gameParameters.cardsOnHandExtra))
            && _matches(cardsOnTable, Number(gameParameters.cardsOnTable))
            && _matches(invisibleHandCardsCount, visibility.length - shown)
            && _matches(visibleHandCardsCount, shown)
    }
}
