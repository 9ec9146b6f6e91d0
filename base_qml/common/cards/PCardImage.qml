import QtQuick

// One card picture of a row: the cell of its card model cut from the row's matrix, or the joker
// picture; a wild joker that is not a printed joker carries the wild-joker mask over it.
Item {
    id: picture

    property var cardModel: null
    property bool isWildJokerCard: false
    property var imageMatrix: null
    property url jokerCardImageSource: ""
    property url wildJokerCardMaskImageSource: ""

    readonly property bool isJokerCard: !!cardModel && cardModel.isJokerCard === true
    readonly property bool showsWildJokerMask: isWildJokerCard && !isJokerCard && String(wildJokerCardMaskImageSource) !== ""

    CardImage {
        id: face
        anchors.fill: parent
        autoSetSize: false
        card: picture.cardModel ? picture.cardModel.card : -2
        imageMatrix: picture.imageMatrix
        jokerCardImageSource: picture.jokerCardImageSource
    }
    Image {
        id: wildJokerMask
        anchors.fill: parent
        visible: picture.showsWildJokerMask
        source: visible ? picture.wildJokerCardMaskImageSource : ""
        sourceSize: Qt.size(width, height)
        asynchronous: true
    }
}
