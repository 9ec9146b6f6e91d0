import QtQuick
import AbstractTableThemeObjects

// The card layouts of custom games, found by the shape of the game (searched in this order) after
// the table's own game key found none. The layouts come from the theme that holds this list.
QtObject {
    id: params

    required property CardLayoutData pineapple
    required property CardLayoutData omaha7Shear
    required property CardLayoutData secretCourchevel
    required property CardLayoutData omaha6
    required property CardLayoutData omaha

    readonly property CardGameParams _gtCustomLazyPineappleGameParams: CardGameParams {
        cardsOnHand: 3; cardsOnHandExtra: 0; cardsOnTable: 5; layoutData: params.pineapple }
    readonly property CardGameParams _gtCustomOmaha7ShearCardGameParams: CardGameParams {
        cardsOnHand: 2; cardsOnHandExtra: 5; cardsOnTable: 5; layoutData: params.omaha7Shear }
    readonly property CardGameParams _gtCustomOmaha7CardGameParams: CardGameParams {
        cardsOnHand: 7; cardsOnHandExtra: 0; cardsOnTable: 5; layoutData: params.omaha7Shear }
    readonly property CardGameParams _gtCustomSecretCourchevelCardGameParams: CardGameParams {
        cardsOnHand: 5; cardsOnHandExtra: 0; cardsOnTable: 5; layoutData: params.secretCourchevel }
    readonly property CardGameParams _gtCustomTransparentOmaha6CardGameParams: CardGameParams {
        cardsOnHand: 6; cardsOnHandExtra: 0; cardsOnTable: 5; visibleHandCardsCount: 6; layoutData: params.omaha6 }
    readonly property CardGameParams _gtCustomCrazyOmahaCardGameParams: CardGameParams {
        cardsOnHand: 4; cardsOnHandExtra: 0; cardsOnTable: 5; layoutData: params.omaha }

    readonly property var list: [_gtCustomLazyPineappleGameParams, _gtCustomOmaha7ShearCardGameParams,
        _gtCustomOmaha7CardGameParams, _gtCustomSecretCourchevelCardGameParams,
        _gtCustomTransparentOmaha6CardGameParams, _gtCustomCrazyOmahaCardGameParams]
}
