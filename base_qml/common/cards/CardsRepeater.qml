import QtQuick

// A row of card pictures: one per card model of `model` (a list that offers cardModelAt(index)),
// each cut from `cardsImageMatrix` at the size given, by default the matrix's own card size.
Grid {
    id: row

    property var model: null
    property var cardsImageMatrix: null
    readonly property int originalCardImageWidth: cardsImageMatrix ? cardsImageMatrix.itemWidth : 0
    readonly property int originalCardImageHeight: cardsImageMatrix ? cardsImageMatrix.itemHeight : 0
    property int cardImageWidth: originalCardImageWidth
    property int cardImageHeight: originalCardImageHeight
    property url jokerCardImageSource: ""
    property url wildJokerCardMaskImageSource: ""
    // A function of a card model: whether that card is a wild joker (drawn with the mask).
    property var wildJokerTest: null
    property alias repeaterCardImage: pictures

    rows: 1

    Repeater {
        id: pictures
        model: row.model
        delegate: PCardImage {
            width: row.cardImageWidth
            height: row.cardImageHeight
            cardModel: row.model && row.model.cardModelAt ? row.model.cardModelAt(index) : null
            imageMatrix: row.cardsImageMatrix
            jokerCardImageSource: row.jokerCardImageSource
            wildJokerCardMaskImageSource: row.wildJokerCardMaskImageSource
            isWildJokerCard: typeof row.wildJokerTest === "function" && row.wildJokerTest(cardModel)
        }
    }
}
