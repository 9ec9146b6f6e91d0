import QtQuick
import QtTest
import ThemeSwitcher
import "qrc:/qml/common/controls"
import "qrc:/qml/common/themes/table/theme1"
import "qrc:/qml/common-desktop-tablet/themes/table"

// The participant cards of the hand lists: card texts read into the models (rummy groups, boards and
// the cards they share, the Chinese rows), one reload per pass of the event loop, and the layouts'
// gaps and board placement.
TestCase {
    id: test
    name: "ParticipantCards"
    when: windowShown
    visible: true
    width: 600
    height: 300

    Component {
        id: paneKind
        // Distinct gaps, so a wrong pick shows; the resizer is unscaled.
        PParticipantCards {
            participantCardsRITWidthUseTheFirstSpacing: 5
            participantCardsRITWidthUseTheSecondSpacing: 4
            participantCardsRITWidthUseTheThirdSpacing: 3
            participantCardsRITWidthUseTheFourthSpacing: 2
            cardsLayoutSpacing: 11
            cardsLayoutReducedSpacing: 6
            cardRepeaterRITColumnLayoutSpacing: 7
            cardRepeaterRITLowerRowColumnLayoutSpacing: 9
            tableRunItTwiceCardsMainRowSpacing: 13
            playerCardWidth: 30; playerCardHeight: 42
            tableCardWidth: 30; tableCardHeight: 42
        }
    }
    SignalSpy { id: reloads; signalName: "cardsReloaded" }

    function cards(listModel) {
        const out = []
        for (let i = 0; i < listModel.cardModelSize(); ++i)
            out.push(listModel.cardModelAt(i).card)
        return out
    }
    function lists(groupsModel) {
        const out = []
        for (let i = 0; i < groupsModel.count; ++i)
            out.push(cards(groupsModel.cardsListModelAt(i)))
        return out
    }
    function loaded(properties) {
        const pane = createTemporaryObject(paneKind, test, properties)
        reloads.clear()
        reloads.target = pane
        tryCompare(reloads, "count", 1)
        return pane
    }
    function find(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function test_cardTexts_data() {
        return [
            { tag: "empty item keeps its place", table: "10;;22", tableCards: [10, 22], chinese: [[10, 22], [], []] },
            { tag: "face-down number gives no card", table: "-1;7", tableCards: [7], chinese: [[7], [], []] },
            { tag: "blanks trimmed", table: " 7 ;x;3", tableCards: [7, 3], chinese: [[7, 3], [], []] },
            { tag: "rows by position", table: "0;1;2;3;4;5;6;7;8;9;10;11;12;13",
              tableCards: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13],
              chinese: [[0, 1, 2], [3, 4, 5, 6, 7], [8, 9, 10, 11, 12]] },
        ]
    }
    function test_cardTexts(data) {
        const pane = loaded({ tableCards: data.table, playerCards: "5;9" })
        compare(cards(pane.tableCardsModel), data.tableCards)
        compare([cards(pane.tableChineseCardsModelFirst), cards(pane.tableChineseCardsModelSecond),
                 cards(pane.tableChineseCardsModelThird)], data.chinese)
        compare(cards(pane.playerCardsModel), [5, 9])
        compare(pane.playerCardsModel.cardModelAt(2), null)
        const first = pane.tableCardsModel.cardModelAt(0)
        compare(first.isDownCard, false)
    }

    function test_cardModelFields() {
        const pane = loaded({ playerCards: "0;51;53" })
        const models = [0, 1, 2].map(function(i) { return pane.playerCardsModel.cardModelAt(i) })
        compare(models.map(function(m) { return [m.cardValue, m.cardSuit, m.isJokerCard] }),
                [[0, 0, false], [12, 3, false], [13, 1, true]])
    }

    function test_rummyGroups_data() {
        return [
            { tag: "no group list: one group", text: "5;9;13", groups: [[5, 9, 13]] },
            { tag: "groups after the last card", text: "5;9;13;22;23;24;25-3-4", groups: [[5, 9, 13], [22, 23, 24, 25]] },
            { tag: "last group runs short", text: "5;9;13-2-4", groups: [[5, 9], [13]] },
            { tag: "zero and junk sizes add no group", text: "5;9;13-0-x-2", groups: [[5, 9]] },
        ]
    }
    function test_rummyGroups(data) {
        const pane = loaded({ gameType: "gt.rummy.points", playerCards: data.text })
        compare(lists(pane.cardGroupsModel), data.groups)
        compare(pane.playerCardsModel.count, 0)
    }

    function test_boards_data() {
        return [
            { tag: "two boards share the flop", table: "0;4;8;12;16", lower: "0;4;8;20;24",
              common: [0, 4, 8], boards: [[12, 16], [20, 24]] },
            // F is shared by the second and third boards only, and still leaves every board's row.
            { tag: "three boards", table: "1;2;3;4;5", lower: "1;2;3;6;7\n1;2;3;6;8",
              common: [1, 2, 3, 6], boards: [[4, 5], [7], [8]] },
            { tag: "only five cards of a board count", table: "1;2;3;4;5;6;7", lower: "9;10;11;12;13",
              common: [], boards: [[1, 2, 3, 4, 5], [9, 10, 11, 12, 13]] },
            { tag: "no further boards", table: "1;2;3", lower: "", common: [], boards: [] },
        ]
    }
    function test_boards(data) {
        const pane = loaded({ tableCards: data.table, tableAllLowerRowsCards: data.lower })
        compare(cards(pane.tableRunItTwiceCardsModelCommon), data.common)
        compare(lists(pane.tableCardDeskRowsListModel), data.boards)
        compare(pane.tableCardsModel.count, data.table.split(";").length)
    }

    function test_reloadCycle() {
        const pane = createTemporaryObject(paneKind, test)
        reloads.clear()
        reloads.target = pane
        wait(20)
        compare(reloads.count, 0, "empty inputs: no reload")
        pane.playerCards = "1;2"
        pane.tableCards = "3;4;5"
        pane.tableAllLowerRowsCards = "3;4;6"
        tryCompare(reloads, "count", 1)
        wait(20)
        compare(reloads.count, 1, "three changes in one pass: one reload")
        compare(cards(pane.tableRunItTwiceCardsModelCommon), [3, 4])
        // A new game type alone regroups nothing.
        pane.gameType = "gt.rummy.pool"
        wait(20)
        compare(reloads.count, 1)
        compare(cards(pane.playerCardsModel), [1, 2])
        pane.playerCards = "1;2-1-1"
        tryCompare(reloads, "count", 2)
        compare(lists(pane.cardGroupsModel), [[1], [2]])
    }

    function test_layoutChoice_data() {
        return [
            { tag: "classic", game: "gt.holdem", lower: "", want: "classicGameType" },
            { tag: "boards", game: "gt.holdem", lower: "1;2;3;4;5", want: "runItTwiceGameType" },
            { tag: "chinese wins", game: "gt.chinese-of", lower: "1;2;3;4;5", want: "chineseGameType" },
            { tag: "rummy", game: "gt.rummy.deals", lower: "", want: "rummyGameType" },
        ]
    }
    function test_layoutChoice(data) {
        const pane = createTemporaryObject(paneKind, test, { gameType: data.game, tableAllLowerRowsCards: data.lower })
        compare(pane.layoutTypeForHand(), data.want)
    }

    function test_rummyLayoutNeedsARummyGame() {
        const pane = loaded({ gameType: "gt.rummy.points", playerCards: "5;9" })
        pane.loaderTypeGameLayout.gameType = "rummyGameType"
        compare(pane.loaderTypeGameLayout.item, null, "no rummy game switched on")
        compare(pane.width, 0)
        pokerConfiguration.gamesConfiguration.enableRummyDeals = true
        pane.loaderTypeGameLayout.gameType = "classicGameType"
        pane.loaderTypeGameLayout.gameType = "rummyGameType"
        verify(pane.loaderTypeGameLayout.item !== null)
        pokerConfiguration.gamesConfiguration.enableRummyDeals = false
    }

    // The participant's gap follows the number of cards shown, also after a reload.
    function test_playerGapByCount_data() {
        return [
            { tag: "2 cards", text: "1;2", gap: 2 },
            { tag: "4 cards", text: "1;2;3;4", gap: 4 },
            { tag: "5 cards", text: "1;2;3;4;5", gap: 5 },
            { tag: "7 cards", text: "1;2;3;4;5;6;7", gap: 5 },
        ]
    }
    function test_playerGapByCount(data) {
        const pane = loaded({ playerCards: "1;2;3", tableCards: "8;9;10" })
        const row = find(pane, "playerCardsControl")
        compare(row.spacing, 3)
        pane.playerCards = data.text
        tryCompare(reloads, "count", 2)
        compare(row.spacing, data.gap)
        compare(find(pane, "cardsLayoutClassic").spacing, data.text.split(";").length > 5 ? 6 : 11)
    }

    function test_runItTwicePlacement_data() {
        return [
            { tag: "no common cards", table: "1;2;3;4;5", lower: "6;7;8;9;10", state: "vCenter", rowGap: 0, boardGap: 7 },
            { tag: "two boards share the flop", table: "1;2;3;4;5", lower: "1;2;3;9;10", state: "vTop", rowGap: 13, boardGap: 7 },
            { tag: "three boards", table: "1;2;3;4;5", lower: "1;2;3;9;10\n1;2;3;11;12", state: "vCenter", rowGap: 13, boardGap: 7 },
        ]
    }
    function test_runItTwicePlacement(data) {
        const pane = loaded({ tableCards: data.table, tableAllLowerRowsCards: data.lower, playerCards: "20;21" })
        pane.loaderTypeGameLayout.gameType = "runItTwiceGameType"
        const column = find(pane, "cardRepeaterLayout")
        compare(column.state, data.state)
        compare(find(pane, "cardsRow").spacing, data.rowGap)
        compare(column.spacing, data.boardGap, "the theme has no separate lower-row cards")
        compare(find(pane, "playerRunItTwiceCards").spacing, 2)
    }

    // With the shipped table theme the boards have their own half-height cards.
    function test_lowerRowCardsAndAutomaticBoardGap() {
        const oldTheme = ThemeSwitcher.currentTableTheme
        const oldSkins = ThemeSwitcher.currentTableItemSkinsTheme
        const theme = createTemporaryObject(tableThemeKind, test)
        const skins = createTemporaryObject(skinsKind, test)
        ThemeSwitcher.currentTableTheme = theme
        ThemeSwitcher.currentTableItemSkinsTheme = skins
        try {
            const pane = loaded({ tableCards: "1;2;3;4;5", tableAllLowerRowsCards: "1;2;3;9;10",
                                  tableLowerRowCardHeight: 20, backgroundClipRITHeight: 100, fixedRITClipHeight: true })
            verify(pane.useLowerRowCards, pane.lowerRowCardMatrixJsonSource)
            verify(String(pane.tableCardsMatrixJsonSource).endsWith("/table_cards.json"))
            pane.loaderTypeGameLayout.gameType = "runItTwiceGameType"
            const column = find(pane, "cardRepeaterLayout")
            compare(column.spacing, 9, "two boards with lower-row cards")
            // Four boards, 20 high, in a table part 100 high: 70 free, 23 of each board shows, gap 3.
            pane.autoSpacingRIMT = true
            pane.tableAllLowerRowsCards = "1;2;3;9;10\n1;2;3;11;12\n1;2;3;13;14"
            tryCompare(reloads, "count", 2)
            compare(column.spacing, 3)
            pane.cardRepeaterRITLowerRowColumnLayoutSpacing = 1
            compare(column.spacing, 1, "the smaller of the two")
        } finally {
            ThemeSwitcher.currentTableTheme = oldTheme
            ThemeSwitcher.currentTableItemSkinsTheme = oldSkins
        }
    }
    Component { id: tableThemeKind; TabletTableTheme {} }
    Component { id: skinsKind; TabletTableItemSkinsTheme1 {} }

    // A card of the indicator's value is wild in rummy; a face-down card never is.
    function test_wildJokers() {
        pokerConfiguration.gamesConfiguration.enableRummyPoints = true
        try {
            const pane = loaded({ gameType: "gt.rummy.points", playerCards: "20;21;8-3", tableCards: "22" })
            pane.loaderTypeGameLayout.gameType = "rummyGameType"
            let row = find(pane, "cardsGroupItem").cardsRepeater
            compare(row.repeaterCardImage.count, 3)
            const marks = [0, 1, 2].map(function(i) { return row.repeaterCardImage.itemAt(i).isWildJokerCard })
            compare(marks, [true, true, false])
            pane.tableCards = ""
            tryCompare(reloads, "count", 2)
            // A reload builds the groups anew.
            row = find(pane, "cardsGroupItem").cardsRepeater
            compare(row.repeaterCardImage.itemAt(0).isWildJokerCard, false, "no indicator card")
        } finally {
            pokerConfiguration.gamesConfiguration.enableRummyPoints = false
        }
    }
}
