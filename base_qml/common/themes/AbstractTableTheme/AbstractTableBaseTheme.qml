import QtQuick

// What every table theme has, whatever the game. For now it holds the card layouts: one per game
// type key ("gt.unknown" is the common one) and a list chosen by the shape of the game for mixed and
// custom tables, for the table's cards and for the deck's. The seat and scene geometry come with
// the table window.
QtObject {
    id: theme

    property var cardLayoutDataMap: ({ "gt.unknown": null })
    property var cardGameParametersLayoutList: []
    property var deckCardLayoutDataMap: ({ "gt.unknown": null })
    property var deckCardGameParametersLayoutList: []

    // The table's own game key finds the regular games; a mixed or custom table's key has no entry,
    // so its shape comes next, then the game of the current hand, then the common layout.
    function _layoutFor(map, paramsList, currKey, originalKey, gameParameters, what) {
        var has = function(key) { return !!map && Object.prototype.hasOwnProperty.call(map, key) }
        if (originalKey && has(originalKey))
            return map[originalKey]
        if (gameParameters && paramsList && paramsList.length > 0) {
            for (var i = 0; i < paramsList.length; ++i) {
                if (paramsList[i] && paramsList[i].matchForGameParameters(gameParameters))
                    return paramsList[i].layoutData
            }
        }
        if (has(currKey))
            return map[currKey]
        if (has("gt.unknown"))
            return map["gt.unknown"]
        console.error("!!!! " + what + ": no data for " + currKey)
        return null
    }

    function cardLayoutDataForGame(currGameTypeConvertorKey, originalGameTypeConvertorKey, gameParameters) {
        return _layoutFor(cardLayoutDataMap, cardGameParametersLayoutList, currGameTypeConvertorKey,
                          originalGameTypeConvertorKey, gameParameters, "cardLayoutDataForGame")
    }
    function deckCardLayoutDataForGame(currGameTypeConvertorKey, originalGameTypeConvertorKey, gameParameters) {
        return _layoutFor(deckCardLayoutDataMap, deckCardGameParametersLayoutList, currGameTypeConvertorKey,
                          originalGameTypeConvertorKey, gameParameters, "deckCardLayoutDataForGame")
    }
}
