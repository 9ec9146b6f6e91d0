import QtQuick
import Poker.ui

// One card cut out of a card sheet (ImageMatrixModel): column = value (0 deuce .. 12 ace), row = suit
// (0 clubs, 1 diamonds, 2 hearts, 3 spades); a face-down card is the last column of row 0. A joker
// has no cell: the separate joker picture is shown whole. The sheet is rendered at the size the
// card is shown, so cards stay sharp at any scale.
ImageViewer {
    id: image

    property int card: -2                         // value * 4 + suit; -1 face down; 52-55 jokers; -2 none
    property var imageMatrix: null
    property url jokerCardImageSource: ""
    property bool autoSetSize: true

    readonly property bool hasCard: card >= -1 && card <= 55
    readonly property bool isDownCard: card === -1
    readonly property bool isJokerCard: card >= 52 && card <= 55
    readonly property int col: !hasCard || isJokerCard || !imageMatrix ? 0 : (isDownCard ? matrixCols - 1 : card >> 2)
    readonly property int row: !hasCard || isJokerCard || isDownCard || !imageMatrix ? 0 : card & 3
    readonly property size cardSize: imageMatrix && !imageMatrix.isEmpty ? Qt.size(imageMatrix.itemWidth, imageMatrix.itemHeight)
                                                                         : Qt.size(0, 0)

    // The cell in pixels of the rendered sheet.
    function scaledSourceRect(srcSize) {
        if (isJokerCard || !srcSize || srcSize.width <= 0 || matrixCols < 1)
            return Qt.rect(0, 0, 0, 0)
        const w = srcSize.width / matrixCols
        const h = srcSize.height / matrixRows
        return Qt.rect(col * w, row * h, w, h)
    }
    function isCardImageVisible() {
        return hasCard && String(source) !== "" && (imageMatrix !== null || isJokerCard)
    }

    source: !hasCard ? "" : (isJokerCard ? jokerCardImageSource : (imageMatrix ? imageMatrix.imageUrl : ""))
    matrixCols: imageMatrix && !isJokerCard && imageMatrix.colCount > 0 ? imageMatrix.colCount : 1
    matrixRows: imageMatrix && !isJokerCard && imageMatrix.rowCount > 0 ? imageMatrix.rowCount : 1
    implicitWidth: autoSetSize ? cardSize.width : 0
    implicitHeight: autoSetSize ? cardSize.height : 0
    sourceSize: width > 0 && height > 0 && !isJokerCard ? Qt.size(width * matrixCols, height * matrixRows) : Qt.size(0, 0)
    sourceClipRect: scaledSourceRect(sourceSize)
    visible: isCardImageVisible()
}
