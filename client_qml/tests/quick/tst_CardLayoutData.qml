import QtQuick
import QtTest
import AbstractTableTheme
import AbstractTableThemeObjects

// The card layouts of the shipped table themes and how a theme picks one for a game: the table's own
// game key first, then the shape of a custom game, then the current hand's game, then the common one.
TestCase {
    id: test
    name: "CardLayoutData"

    readonly property string folder: "qrc:/qml/common/themes/table/theme1/"

    function make(file) {
        const component = Qt.createComponent(folder + file)
        compare(component.status, Component.Ready, component.errorString())
        const theme = component.createObject(test)
        verify(theme)
        return theme
    }
    // A game parameters model of a custom game: `visible` of the hand cards shown to the others.
    function params(onHand, extra, onTable, visible) {
        const visibility = []
        for (let i = 0; i < onHand; ++i)
            visibility.push(i < visible)
        return { cardsOnHand: onHand, cardsOnHandExtra: extra, cardsOnTable: onTable, handCardsVisibility: visibility }
    }

    function test_bareThemeHasNoCommonLayout() {
        const theme = createTemporaryObject(Qt.createComponent("qrc:/base_qml/common/themes/AbstractTableTheme/AbstractTableTheme.qml"), test)
        compare(theme.cardLayoutDataForGame("gt.unknown"), null)
        compare(theme.deckCardLayoutDataForGame("gt.unknown"), null)
    }

    function test_missingKeyWithoutCommonLayout() {
        const theme = createTemporaryObject(Qt.createComponent("qrc:/base_qml/common/themes/AbstractTableTheme/AbstractTableTheme.qml"), test)
        theme.cardLayoutDataMap = { "gt.omaha": null }
        // Also logged as an error line, which a Quick test cannot expect (it waits only for warnings).
        compare(theme.cardLayoutDataForGame("gt.holdem", "gt.holdem-mixed"), null)
    }

    function test_pickOrder_data() {
        return [
            // The table's own key wins over a matching custom-game shape.
            { tag: "own key first", curr: "gt.holdem", orig: "gt.omaha", p: params(7, 0, 5, 0), want: "_gtOmahaCardLayoutData" },
            { tag: "shape of a custom game", curr: "gt.omaha", orig: "gt.custom", p: params(7, 0, 5, 0), want: "_gtCustomOmaha7ShearCardLayoutData" },
            { tag: "two and five extra", curr: "gt.holdem", orig: "gt.custom", p: params(2, 5, 5, 0), want: "_gtCustomOmaha7ShearCardLayoutData" },
            { tag: "six, all shown", curr: "gt.holdem", orig: "gt.custom", p: params(6, 0, 5, 6), want: "_gtOmaha6CardLayoutData" },
            { tag: "six, some hidden", curr: "gt.stud", orig: "gt.custom", p: params(6, 0, 5, 4), want: "_gtStudCardLayoutData" },
            { tag: "no shape: current game", curr: "gt.omaha-5", orig: "gt.mixed", p: null, want: "_gtOmaha5CardLayoutData" },
            { tag: "nothing known: common", curr: "gt.holdem", orig: "gt.mixed", p: params(2, 0, 5, 0), want: "_gtUnknownCardLayoutData" },
            { tag: "one argument", curr: "gt.unknown", orig: undefined, p: undefined, want: "_gtUnknownCardLayoutData" },
        ]
    }
    function test_pickOrder(data) {
        const theme = make("TabletTableTheme.qml")
        compare(theme.cardLayoutDataForGame(data.curr, data.orig, data.p), theme[data.want])
        theme.destroy()
    }

    // A few values of each idiom's base and per-game layouts, against the theme tables.
    function test_values_data() {
        return [
            { tag: "tablet common", file: "TabletTableTheme.qml", key: "gt.unknown",
              check: { downCardsAngleBetween: 25.0, downCardsSpaceBetweenH: 8, tableCardsSpaceBetweenH: 4, cardLedge: 14,
                       miniCardMatrixJson: "mini_cards_large.json", clientCardsMatrixJson: "", _clientDivideShownCards: true } },
            { tag: "tablet stud", file: "TabletTableTheme.qml", key: "gt.razz",
              check: { cardBackImageFile: "card_back_stud.svg", drawCardsAtShownPos: true, downCardsSpaceBetweenH: 15 } },
            { tag: "tablet draw uses omaha-5", file: "TabletTableTheme.qml", key: "gt.27.td",
              check: { downCardsAngleBetween: 8.6, useCardFanPosition: true } },
            { tag: "phone draw", file: "PhoneTableTheme.qml", key: "gt.27td",
              check: { downCardsAngleBetween: 8.0, _clientUpCardsSpaceBetweenH: 13, clientCardsMatrixJson: "client_cards.json" } },
            { tag: "phone upright omaha", file: "PhoneTableVerticalTheme.qml", key: "gt.omaha",
              check: { downCardsSpaceBetweenH: 2, downCardsSpaceBetweenV: 1, _clientUpCardsSpaceBetweenH: 13, cardLedge: 6 } },
            { tag: "phone upright keeps pineapple", file: "PhoneTableVerticalTheme.qml", key: "gt.pineapple-holdem",
              check: { downCardsAngleBetween: 20.0, downCardsSpaceBetweenV: -5 } },
            { tag: "tablet rummy", file: "RummyTabletTableTheme.qml", key: "gt.unknown",
              check: { playerJokerCardImageFile: "card_joker.png", playerWildJokerCardMaskImageFile: "card_wild_joker_mask.svg",
                       cardLedge: 27, useCardFanPosition: true, _clientUpCardsSpaceBetweenH: 25 } },
            { tag: "phone rummy", file: "RummyPhoneTableTheme.qml", key: "gt.unknown",
              check: { playerJokerCardImageFile: "card_joker.svg", downCardsSpaceBetweenH: 4, lowerRowCardMatrixJson: "rit_table_cards.json" } },
            { tag: "phone rummy omaha is the poker one", file: "RummyPhoneTableTheme.qml", key: "gt.omaha",
              check: { _clientUpCardsSpaceBetweenH: 21 } },
            { tag: "phone upright rummy", file: "RummyPhoneTableVerticalTheme.qml", key: "gt.unknown",
              check: { playerJokerCardImageFile: "card_joker.svg", cardLedge: 25, downCardsSpaceBetweenV: -2,
                       userPlayingCardGroupsSpaceBetweenV: 12, _clientUpCardsSpaceBetweenH: 21 } },
        ]
    }
    function test_values(data) {
        const theme = make(data.file)
        const layout = theme.cardLayoutDataForGame(data.key)
        verify(layout !== null)
        for (const name in data.check)
            compare(layout[name], data.check[name], name)
        theme.destroy()
    }

    function test_seatPairsAndDeck() {
        const theme = make("TabletTableTheme.qml")
        const common = theme.cardLayoutDataForGame("gt.unknown")
        compare(common.upCardsSpaceBetweenH(true), 20)
        compare(common.divideShownCards(true), true)
        compare(common.divideShownCards(false), true)
        const stud = theme.cardLayoutDataForGame("gt.stud")
        compare(stud.divideShownCards(false), false)
        compare(stud.lowerRowCardFaceSize, Qt.size(42, 29))
        const deck = theme.deckCardLayoutDataForGame("gt.holdem")
        compare(deck.tableCardsSpaceBetweenV, -0.25)
        compare(deck.tableWinningCardFrameEffectComponent, null)
        verify(deck.tableCardViewEffectComponent !== null)
        theme.destroy()
    }
}
