import QtQuick

// The card geometry of one game shape on a table: the matrices and pictures its card views cut
// cards from (file names inside the card skin folders), the spacings and angles of the board, the
// hole cards and the shown cards, and the effects drawn over them. Sizes are table units.
// The shown-card values come in pairs: one for the user's own seat (_client...) and one for every
// other seat, read through the functions below.
QtObject {
    property string tableCardsMatrixJson
    property string playerCardsMatrixJson
    property string clientCardsMatrixJson
    property string miniCardMatrixJson
    property string miniCardImageFile
    property string cardBackImageFile
    property string lowerRowCardMatrixJson

    property size lowerRowCardFaceSize
    property size playerCardFaceSize
    property size clientCardFaceSize

    property real tableCardsSpaceBetweenH
    property real tableCardsSpaceBetweenV
    property real downCardsSpaceBetweenH
    property real downCardsSpaceBetweenV
    property real downCardsAngleBetween
    property real cardLedge
    property real selectedCardLedge
    property real combinationCardOpacity
    property real userPlayingCardGroupsSpaceBetweenH
    property real userPlayingCardGroupsSpaceBetweenV

    property bool markCombinationOption
    property bool useTableHiddenCard
    property bool drawCardsAtShownPos
    property bool drawCardsTopOnSeat
    property bool drawShownCardsTopOnSeat
    property bool useCardFanPosition

    property Component tableCardViewEffectComponent: null
    property Component tableWinningCardFrameEffectComponent: null

    property bool _divideShownCards
    property bool _clientDivideShownCards
    property real _upCardsSpaceBetweenH
    property real _clientUpCardsSpaceBetweenH
    property real _upCardsSpaceBetweenV
    property real _upCardsAngleBetween

    function divideShownCards(isClientSeat) { return isClientSeat ? _clientDivideShownCards : _divideShownCards }
    function upCardsSpaceBetweenH(isClientSeat) { return isClientSeat ? _clientUpCardsSpaceBetweenH : _upCardsSpaceBetweenH }
    function upCardsSpaceBetweenV(isClientSeat) { return _upCardsSpaceBetweenV }
    function upCardsAngleBetween(isClientSeat) { return _upCardsAngleBetween }
}
