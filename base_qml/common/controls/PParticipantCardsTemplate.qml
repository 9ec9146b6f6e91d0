import QtQuick
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/base_qml/common/cards"
import "qrc:/base_qml/common/cards/CardsScripts.js" as CardsScripts

// The cards one participant held in a played hand beside the table's cards, as the hand lists show
// them. The card texts are read into list models on the next pass of the event loop after any of
// them changes, so that a delegate rebinding all inputs to a new hand reloads once; the layout
// (classic, run it twice, Chinese poker or rummy) reads the models through bindings.
Item {
    id: pane

    // Inputs: the hand's game type key and card texts ("5;9;13", boards one per line; a rummy hand
    // carries its group sizes behind the last card: "5;9;13;22-1-2").
    property string gameType: ""
    property string playerCards: ""
    property string tableCards: ""
    property string tableAllLowerRowsCards: ""

    property ItemResizer rz: ItemResizer {}
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles

    property real tableCardWidth: sizeStyles.participantCardsTableCardWidth
    property real tableCardHeight: sizeStyles.participantCardsTableCardHeight
    property real tableLowerRowCardWidth: tableCardWidth
    property real tableLowerRowCardHeight: useLowerRowCards ? tableCardHeight / 2 : tableCardHeight
    property real playerCardWidth: sizeStyles.participantCardsPlayerCardWidth
    property real playerCardHeight: sizeStyles.participantCardsPlayerCardHeight
    property real backgroundClipClassicWidth: sizeStyles.participantCardsBackgroundClipClassicWidth
    property real backgroundClipClassicHeight: sizeStyles.participantCardsBackgroundClipClassicHeight
    property real backgroundClipRITWidth: sizeStyles.participantCardsBackgroundClipRITWidth
    property real backgroundClipRITHeight: sizeStyles.participantCardsBackgroundClipRITHeight
    property real backgroundClipChineseWidth: sizeStyles.participantCardsBackgroundClipChineseWidth
    property real backgroundClipChineseHeight: sizeStyles.participantCardsBackgroundClipChineseHeight
    property real tableCardsSpacing: sizeStyles.participantCardsTableCardsSpacing
    property real cardsLayoutSpacing: sizeStyles.participantCardsCardsLayoutSpacing
    property real cardsLayoutReducedSpacing: sizeStyles.participantCardsCardsLayoutReducedSpacing
    property real groupsLayoutSpacing: sizeStyles.participantCardsGroupsLayoutSpacing
    property real cardsRITLayoutSpacing: sizeStyles.participantCardsCardsRITLayoutSpacing
    property real cardsRITLayoutReducedSpacing: sizeStyles.participantCardsCardsRITLayoutReducedSpacing
    property real cardRepeaterRITColumnLayoutSpacing: sizeStyles.participantCardsCardRepeaterRITColumnLayoutSpacing
    property real cardRepeaterRITLowerRowColumnLayoutSpacing: sizeStyles.participantCardsCardRepeaterRITHalfCardsColumnLayoutSpacing
    property real cardRepeaterChineseColumnLayoutSpacing: sizeStyles.participantCardsCardRepeaterChineseColumnLayoutSpacing
    property real tableRunItTwiceCardsMainRowSpacing: sizeStyles.tableRunItTwiceCardsMainRowSpacing
    property real tableRunItTwiceCardsCommonRowSpacing: sizeStyles.tableRunItTwiceCardsCommonRowSpacing
    property real cardRepeaterLayoutRITSpacing: sizeStyles.participantCardsCardRepeaterLayoutRITSpacing
    property real playerCardsSpacing: sizeStyles.participantCardsPlayerCardsSpacing
    property real playerRummyCardsSpacing: sizeStyles.participantCardsPlayerRummyCardsSpacing
    property real participantCardsTableCardRowsRepeaterColumnSpacing: sizeStyles.participantCardsTableCardRowsRepeaterColumnSpacing
    property real participantCardsTableCardRowsRepeaterRowSpacing: sizeStyles.participantCardsTableCardRowsRepeaterRowSpacing
    property real defaultFirstCardsRepeaterSpacing: sizeStyles.participantCardsDefaultFirstCardsRepeaterSpacing
    property real defaultSecondCardsRepeaterSpacing: sizeStyles.participantCardsDefaultSecondCardsRepeaterSpacing
    property real defaultThirdCardsRepeaterSpacing: sizeStyles.participantCardsDefaultThirdCardsRepeaterSpacing
    property real defaultFourthCardsRepeaterSpacing: sizeStyles.participantCardsDefaultFourthCardsRepeaterSpacing
    property real widthUseTheFirstSpacing: sizeStyles.participantCardsWidthUseTheFirstSpacing
    property real widthUseTheSecondSpacing: sizeStyles.participantCardsWidthUseTheSecondSpacing
    property real widthUseTheThirdSpacing: sizeStyles.participantCardsWidthUseTheThirdSpacing
    property real widthUseTheFourthSpacing: sizeStyles.participantCardsWidthUseTheFourthSpacing
    property real participantCardsRITWidthUseTheFirstSpacing: sizeStyles.participantCardsRITWidthUseTheFirstSpacing
    property real participantCardsRITWidthUseTheSecondSpacing: sizeStyles.participantCardsRITWidthUseTheSecondSpacing
    property real participantCardsRITWidthUseTheThirdSpacing: sizeStyles.participantCardsRITWidthUseTheThirdSpacing
    property real participantCardsRITWidthUseTheFourthSpacing: sizeStyles.participantCardsRITWidthUseTheFourthSpacing

    // With it the gap between the participant's and the table's cards fills the width of the
    // pane's parent (the list cell), which does not follow the pane's own size.
    property bool cardsLayoutAutoSpacing: false
    property bool fixedRITClipWidth: false
    property bool fixedRITClipHeight: false
    property bool autoSpacingRIMT: false
    property bool fixedClassicClipHeight: false

    property alias loaderTypeGameLayout: layoutLoader

    signal cardsReloaded()

    // The card pictures of the current table theme's common layout, in the current card face skin.
    readonly property var _cardLayoutData: _commonLayoutOf(ThemeSwitcher.currentTableTheme)
    readonly property url cardsMatrixJsonSource: _cardFaceFile(ThemeSwitcher.currentTableItemSkinsTheme,
                                                              _cardLayoutData ? _cardLayoutData.playerCardsMatrixJson : "")
    readonly property url tableCardsMatrixJsonSource: _cardFaceFile(ThemeSwitcher.currentTableItemSkinsTheme,
                                                                   _cardLayoutData ? _cardLayoutData.tableCardsMatrixJson : "")
    readonly property url lowerRowCardMatrixJsonSource: _cardFaceFile(ThemeSwitcher.currentTableItemSkinsTheme,
                                                                     _cardLayoutData ? _cardLayoutData.lowerRowCardMatrixJson : "")
    readonly property bool useLowerRowCards: String(lowerRowCardMatrixJsonSource) !== ""
                                             && String(lowerRowCardMatrixJsonSource) !== String(tableCardsMatrixJsonSource)

    function _commonLayoutOf(theme) {
        return theme ? theme.cardLayoutDataForGame("gt.unknown") : null
    }
    function _cardFaceFile(skinsTheme, fileName) {
        return skinsTheme && fileName ? skinsTheme.getCardFaceSkinCustomFileSource(fileName) : ""
    }
    function _matrixFrom(jsonUrl) {
        return typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
            ? pokerGlobalsModel.imageMatrixModelFromJson(jsonUrl) : null
    }

    // --- Models
    component ParticipantCardModel: QtObject {
        required property int card
        readonly property bool isDownCard: card === -1
        readonly property int cardValue: CardsScripts.card_value(card)
        readonly property int cardSuit: CardsScripts.card_suit(card)
        readonly property bool isJokerCard: cardValue === 13
    }
    component ParticipantCardsListModel: ListModel {
        function cardModelAt(index) { return index >= 0 && index < count ? get(index).cardModel : null }
        function cardModelSize() { return count }
        function appendCardModel(cm) { append({ cardModel: cm }) }
    }
    component CardGroupsListModel: ListModel {
        function cardsListModelAt(index) { return index >= 0 && index < count ? get(index).listModel : null }
        function appendCardsListModel(lm) { append({ listModel: lm }) }
    }
    property Component cardModelComponent: Component { ParticipantCardModel {} }
    property Component cardsListModelComponent: Component { ParticipantCardsListModel {} }

    readonly property ParticipantCardsListModel playerCardsModel: ParticipantCardsListModel {}
    readonly property CardGroupsListModel cardGroupsModel: CardGroupsListModel {}
    readonly property ParticipantCardsListModel tableCardsModel: ParticipantCardsListModel {}
    readonly property ParticipantCardsListModel tableRunItTwiceCardsModelCommon: ParticipantCardsListModel {}
    readonly property CardGroupsListModel tableCardDeskRowsListModel: CardGroupsListModel {}
    readonly property ParticipantCardsListModel tableChineseCardsModelFirst: ParticipantCardsListModel {}
    readonly property ParticipantCardsListModel tableChineseCardsModelSecond: ParticipantCardsListModel {}
    readonly property ParticipantCardsListModel tableChineseCardsModelThird: ParticipantCardsListModel {}

    // What the previous reload made: released at the next one, once no model holds it any more, so
    // a long list of hands does not keep every card it ever showed.
    property var _madeByLastReload: []

    // --- Reload cycle
    readonly property Timer cardsReloadTimer: Timer {
        interval: 0
        repeat: false
        running: false
        triggeredOnStart: false
        onTriggered: pane._reloadAll()
    }
    onPlayerCardsChanged: cardsReloadTimer.restart()
    onTableCardsChanged: cardsReloadTimer.restart()
    onTableAllLowerRowsCardsChanged: cardsReloadTimer.restart()
    Component.onCompleted: {
        if (playerCards !== "" || tableCards !== "" || tableAllLowerRowsCards !== "")
            cardsReloadTimer.restart()
    }

    function _reloadAll() {
        const previous = _madeByLastReload
        _madeByLastReload = []
        reloadPlayerCards()
        reloadTableCards()
        reloadTableAllLowerRowsCards()
        for (let i = 0; i < previous.length; ++i)
            previous[i].destroy()
        cardsReloaded()
    }

    function _made(object) {
        if (object)
            _madeByLastReload.push(object)
        return object
    }
    function _newCardsList(owner) {
        return _made(cardsListModelComponent.createObject(owner))
    }
    function _cardItems(text) {
        return text.split(";")
    }

    // A card model for one item of a card text ("-" starts a rummy group list and ends the card).
    function createCardModel(item) {
        const text = String(item).split("-")[0].trim()
        if (text === "")
            return null
        const card = parseInt(text, 10)
        if (isNaN(card))
            return null
        return _made(cardModelComponent.createObject(pane, { card: card }))
    }

    function reloadPlayerCards() {
        playerCardsModel.clear()
        cardGroupsModel.clear()
        const items = _cardItems(playerCards)
        if (gameType.indexOf("gt.rummy") < 0) {
            for (let i = 0; i < items.length; ++i) {
                const cm = createCardModel(items[i])
                if (cm)
                    playerCardsModel.appendCardModel(cm)
            }
            return
        }
        const dash = playerCards.indexOf("-")
        const groups = dash < 0 ? [String(items.length)] : playerCards.substring(dash + 1).split("-")
        let cursor = 0
        for (let g = 0; g < groups.length; ++g) {
            const size = groups[g] === "" ? 0 : parseInt(groups[g], 10)
            if (!(size > 0))
                continue
            const list = _newCardsList(cardGroupsModel)
            for (let n = 0; n < size; ++n) {
                if (cursor >= items.length)
                    break
                const cm = createCardModel(items[cursor++])
                if (cm)
                    list.appendCardModel(cm)
            }
            cardGroupsModel.appendCardsListModel(list)
        }
    }

    // The Chinese rows take items by position: 0-2, 3-7 and 8-12; an empty item keeps its place.
    function reloadTableCards() {
        const rows = [tableChineseCardsModelFirst, tableChineseCardsModelSecond, tableChineseCardsModelThird]
        tableCardsModel.clear()
        for (const row of rows)
            row.clear()
        const items = _cardItems(tableCards)
        for (let i = 0; i < items.length; ++i) {
            const cm = createCardModel(items[i])
            if (!cm)
                continue
            tableCardsModel.appendCardModel(cm)
            if (i < 13)
                rows[i < 3 ? 0 : (i < 8 ? 1 : 2)].appendCardModel(cm)
        }
    }

    // A card that two boards have at the same position is common: it leaves the own rows of all
    // boards and shows once beside them.
    function reloadTableAllLowerRowsCards() {
        tableRunItTwiceCardsModelCommon.clear()
        tableCardDeskRowsListModel.clear()
        if (tableAllLowerRowsCards === "")
            return
        const boards = []
        const lines = (tableCards + "\n" + tableAllLowerRowsCards).split("\n")
        for (const line of lines) {
            const board = []
            const items = _cardItems(line).slice(0, 5)
            for (const item of items) {
                const cm = createCardModel(item)
                if (cm)
                    board.push(cm)
            }
            if (board.length > 0)
                boards.push(board)
        }
        const common = []
        const isCommon = function(card) { return common.some(function(cm) { return cm.card === card }) }
        for (let b = 1; b < boards.length; ++b) {
            for (let i = 0; i < boards[b].length; ++i) {
                const card = boards[b][i].card
                for (let o = 0; o < boards.length; ++o) {
                    if (o !== b && i < boards[o].length && boards[o][i].card === card && !isCommon(card))
                        common.push(boards[b][i])
                }
            }
        }
        for (const cm of common)
            tableRunItTwiceCardsModelCommon.appendCardModel(cm)
        for (const board of boards) {
            const list = _newCardsList(tableCardDeskRowsListModel)
            for (const cm of board) {
                if (!isCommon(cm.card))
                    list.appendCardModel(cm)
            }
            tableCardDeskRowsListModel.appendCardsListModel(list)
        }
    }

    // The layout that the hand lists choose for the current inputs.
    function layoutTypeForHand() {
        if (gameType.indexOf("gt.chinese") >= 0)
            return "chineseGameType"
        if (gameType.indexOf("gt.rummy") >= 0)
            return "rummyGameType"
        return tableAllLowerRowsCards !== "" ? "runItTwiceGameType" : "classicGameType"
    }

    function _rummyEnabled() {
        const config = typeof pokerConfiguration !== "undefined" && pokerConfiguration !== null
                       ? pokerConfiguration.gamesConfiguration : null
        return !!config && (config.enableRummyPoints === true || config.enableRummyDeals === true
                            || config.enableRummyPool === true)
    }

    // --- Sizes shared by the layouts
    // The participant's gap by the number of cards shown: 5, 4, 3 and 2 cards each have one.
    function _playerGapFor(count) {
        const gaps = { 5: participantCardsRITWidthUseTheFirstSpacing, 4: participantCardsRITWidthUseTheSecondSpacing,
                       3: participantCardsRITWidthUseTheThirdSpacing, 2: participantCardsRITWidthUseTheFourthSpacing }
        return rz.sw(count in gaps ? gaps[count] : participantCardsRITWidthUseTheFirstSpacing, true)
    }
    // The default gap for a row whose width is exactly one of the thresholds, or undefined.
    function _thresholdGapFor(width) {
        const rules = [[widthUseTheFirstSpacing, defaultFirstCardsRepeaterSpacing],
                       [widthUseTheSecondSpacing, defaultSecondCardsRepeaterSpacing],
                       [widthUseTheThirdSpacing, defaultThirdCardsRepeaterSpacing],
                       [widthUseTheFourthSpacing, defaultFourthCardsRepeaterSpacing]]
        for (const rule of rules) {
            if (width === rz.sw(rule[0], true))
                return rz.sw(rule[1], true)
        }
        return undefined
    }
    // A card row's card size: the given size, or the matrix's own where the given one is 0.
    function _cardSize(w, h, matrix) {
        const ownW = matrix ? matrix.itemWidth : 0
        const ownH = matrix ? matrix.itemHeight : 0
        return Qt.size(rz.sw(w !== 0 ? w : ownW, true), rz.sh(h !== 0 ? h : ownH, true))
    }

    width: layoutLoader.width
    height: layoutLoader.height

    Loader {
        id: layoutLoader
        anchors.centerIn: parent

        property string gameType: "classicGameType"
        property alias classicCardComponent: classicLayout
        property alias runItTwiceCardComponent: runItTwiceLayout
        property alias chineseCardComponent: chineseLayout
        property alias rummyCardComponent: rummyLayout

        function type(t) {
            switch (t) {
            case "classicGameType": return classicCardComponent
            case "runItTwiceGameType": return runItTwiceCardComponent
            case "chineseGameType": return chineseCardComponent
            case "rummyGameType": return pane._rummyEnabled() ? rummyCardComponent : null
            }
            return null
        }
        sourceComponent: type(gameType)
    }

    Component {
        id: classicLayout
        Item {
            id: backgroundClipClassic
            readonly property var playerMatrix: pane._matrixFrom(pane.cardsMatrixJsonSource)
            readonly property size playerCardSize: pane._cardSize(pane.playerCardWidth, pane.playerCardHeight, playerMatrix)
            readonly property size tableCardSize: pane._cardSize(pane.tableCardWidth, pane.tableCardHeight, playerMatrix)
            clip: true
            width: cardsLayoutClassic.width
            height: pane.fixedClassicClipHeight ? pane.rz.sh(pane.backgroundClipClassicHeight, true) : cardsLayoutClassic.height

            Row {
                id: cardsLayoutClassic
                objectName: "cardsLayoutClassic"
                y: pane.fixedClassicClipHeight ? (parent.height - height) / 2 : 0
                spacing: pane.cardsLayoutAutoSpacing && pane.parent
                         ? pane.parent.width - playerCardsControl.width - tableClassicCardsFirstRow.width
                         : pane.rz.sw(pane.playerCardsModel.count > 5 ? pane.cardsLayoutReducedSpacing : pane.cardsLayoutSpacing, true)

                CardsRepeater {
                    id: playerCardsControl
                    spacing: pane._playerGapFor(pane.playerCardsModel.count)
                    objectName: "playerCardsControl"
                    anchors.verticalCenter: parent.verticalCenter
                    model: pane.playerCardsModel
                    cardsImageMatrix: backgroundClipClassic.playerMatrix
                    cardImageWidth: backgroundClipClassic.playerCardSize.width
                    cardImageHeight: backgroundClipClassic.playerCardSize.height
                }
                CardsRepeater {
                    id: tableClassicCardsFirstRow
                    objectName: "tableClassicCardsFirstRow"
                    anchors.verticalCenter: parent.verticalCenter
                    model: pane.tableCardsModel
                    cardsImageMatrix: backgroundClipClassic.playerMatrix
                    cardImageWidth: backgroundClipClassic.tableCardSize.width
                    cardImageHeight: backgroundClipClassic.tableCardSize.height
                    spacing: pane.rz.sw(pane.tableCardsSpacing, true)
                }
            }
        }
    }

    Component {
        id: runItTwiceLayout
        Row {
            id: cardsLayoutRunItTwice
            objectName: "cardsLayoutRunItTwice"
            spacing: pane.cardsLayoutAutoSpacing && pane.parent
                     ? pane.parent.width - playerRunItTwiceCards.width - backgroundClipRIT.width
                     : pane.rz.sw(pane.playerCardsModel.count > 5 ? pane.cardsRITLayoutReducedSpacing : pane.cardsRITLayoutSpacing, true)

            readonly property var playerMatrix: pane._matrixFrom(pane.cardsMatrixJsonSource)

            CardsRepeater {
                id: playerRunItTwiceCards
                spacing: pane._playerGapFor(pane.playerCardsModel.count)
                objectName: "playerRunItTwiceCards"
                anchors.verticalCenter: parent.verticalCenter
                model: pane.playerCardsModel
                cardsImageMatrix: cardsLayoutRunItTwice.playerMatrix
                readonly property size cardSize: pane._cardSize(pane.playerCardWidth, pane.playerCardHeight, cardsImageMatrix)
                cardImageWidth: cardSize.width
                cardImageHeight: cardSize.height
            }
            Item {
                id: backgroundClipRIT
                objectName: "backgroundClipRIT"
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                width: pane.fixedRITClipWidth ? pane.rz.sw(pane.backgroundClipRITWidth, true) : cardsRow.width
                height: pane.fixedRITClipHeight ? pane.rz.sh(pane.backgroundClipRITHeight, true) : cardsRow.height

                Row {
                    id: cardsRow
                    objectName: "cardsRow"
                    y: pane.fixedRITClipHeight ? (parent.height - height) / 2 : 0

                    // Made once per layout and shared by every board row.
                    readonly property var commonCardsImageMatrix: pane._matrixFrom(pane.tableCardsMatrixJsonSource)
                    readonly property var _lowerRowMatrix: pane._matrixFrom(pane.lowerRowCardMatrixJsonSource)
                    readonly property size commonCardSize: pane._cardSize(pane.playerCardWidth, pane.playerCardHeight, commonCardsImageMatrix)
                    readonly property var lowerRowCardsImageMatrix: pane.useLowerRowCards ? _lowerRowMatrix : commonCardsImageMatrix
                    readonly property size lowerRowCardSize: pane.useLowerRowCards
                        ? pane._cardSize(pane.tableLowerRowCardWidth, pane.tableLowerRowCardHeight, _lowerRowMatrix) : commonCardSize
                    readonly property bool hasCommonCards: pane.tableRunItTwiceCardsModelCommon.count > 0
                    readonly property int boardCount: pane.tableCardDeskRowsListModel.count
                    // Once the row's width met a threshold, its gap is that threshold's default.
                    property var _thresholdGap: undefined

                    spacing: _thresholdGap !== undefined ? _thresholdGap
                             : (hasCommonCards ? pane.rz.sw(pane.tableRunItTwiceCardsMainRowSpacing, true) : 0.0)
                    onWidthChanged: {
                        if (!hasCommonCards)
                            return
                        const gap = pane._thresholdGapFor(width)
                        if (gap !== undefined)
                            _thresholdGap = gap
                    }

                    CardsRepeater {
                        id: tableRunItTwiceCardsCommonRow
                        objectName: "tableRunItTwiceCardsCommonRow"
                        anchors.verticalCenter: parent.verticalCenter
                        model: pane.tableRunItTwiceCardsModelCommon
                        cardsImageMatrix: cardsRow.commonCardsImageMatrix
                        cardImageWidth: cardsRow.commonCardSize.width
                        cardImageHeight: cardsRow.commonCardSize.height
                        spacing: pane.rz.sw(pane.tableRunItTwiceCardsCommonRowSpacing, true)
                    }
                    Column {
                        id: cardRepeaterLayout
                        objectName: "cardRepeaterLayout"
                        spacing: getSpacing()

                        // A negative gap lets each board cover the lower part of the one before.
                        function getSpacing() {
                            const boards = cardsRow.boardCount
                            const lower = pane.useLowerRowCards
                            let sp = pane.rz.sh(lower && (pane.autoSpacingRIMT || boards === 2)
                                                ? pane.cardRepeaterRITLowerRowColumnLayoutSpacing
                                                : pane.cardRepeaterRITColumnLayoutSpacing, true)
                            if (pane.autoSpacingRIMT && lower && boards > 2) {
                                const h = cardsRow.lowerRowCardSize.height
                                let available = backgroundClipRIT.height - 1.5 * h
                                if (available < 2 * h)
                                    available = h * pane.cardRepeaterLayoutRITSpacing
                                const visible = Math.round(available / (boards - 1))
                                const candidate = -(h - visible)
                                if (candidate < sp)
                                    sp = candidate
                            }
                            return sp
                        }

                        states: [
                            State {
                                name: "vCenter"
                                when: !cardsRow.hasCommonCards || cardsRow.boardCount > 2
                                AnchorChanges { target: cardRepeaterLayout; anchors.verticalCenter: cardsRow.verticalCenter }
                            },
                            State {
                                name: "vTop"
                                when: cardsRow.boardCount <= 2
                                AnchorChanges { target: cardRepeaterLayout; anchors.top: tableRunItTwiceCardsCommonRow.top }
                            }
                        ]

                        Repeater {
                            id: tableCardRowsRepeater
                            model: pane.tableCardDeskRowsListModel
                            delegate: CardsRepeater {
                                model: pane.tableCardDeskRowsListModel.cardsListModelAt(index)
                                cardsImageMatrix: cardsRow.lowerRowCardsImageMatrix
                                cardImageWidth: cardsRow.lowerRowCardSize.width
                                cardImageHeight: cardsRow.lowerRowCardSize.height
                                columnSpacing: pane.participantCardsTableCardRowsRepeaterColumnSpacing
                                rowSpacing: pane.participantCardsTableCardRowsRepeaterRowSpacing
                            }
                        }
                    }
                }
            }
        }
    }

    // Three rows of the table's cards (3, 5 and 5); the participant's own cards are not shown.
    Component {
        id: chineseLayout
        Item {
            id: chineseRow
            readonly property var playerMatrix: pane._matrixFrom(pane.cardsMatrixJsonSource)
            readonly property size cardSize: pane._cardSize(pane.playerCardWidth, pane.playerCardHeight, playerMatrix)
            width: backgroundClipChinese.width
            height: backgroundClipChinese.height

            Item {
                id: backgroundClipChinese
                objectName: "backgroundClipChinese"
                clip: true
                width: pane.rz.sw(pane.backgroundClipChineseWidth, true)
                height: pane.rz.sh(pane.backgroundClipChineseHeight, true)

                Column {
                    id: cardColumn
                    spacing: pane.cardRepeaterChineseColumnLayoutSpacing
                    Repeater {
                        model: [pane.tableChineseCardsModelFirst, pane.tableChineseCardsModelSecond,
                                pane.tableChineseCardsModelThird]
                        // Each row's gap starts as the participant's and switches to a default one
                        // when the row's width is exactly one of the thresholds.
                        delegate: CardsRepeater {
                            spacing: pane.rz.sw(pane.playerCardsSpacing, true)
                            onWidthChanged: {
                                const gap = pane._thresholdGapFor(width)
                                if (gap !== undefined)
                                    spacing = gap
                            }
                            objectName: ["tableChineseCardsFirstRow", "tableChineseCardsSecondRow",
                                         "tableChineseCardsThreeRow"][index]
                            model: modelData
                            cardsImageMatrix: chineseRow.playerMatrix
                            cardImageWidth: chineseRow.cardSize.width
                            cardImageHeight: chineseRow.cardSize.height
                        }
                    }
                }
            }
        }
    }

    // The participant's groups side by side; cards of the wild joker's value carry its mask.
    Component {
        id: rummyLayout
        Row {
            id: cardsLayoutRummy
            objectName: "cardsLayoutRummy"
            spacing: pane.rz.sw(pane.groupsLayoutSpacing, true)

            Repeater {
                id: cardGroupsRepeater
                model: pane.cardGroupsModel
                delegate: Item {
                    id: cardsGroupItem
                    objectName: "cardsGroupItem"
                    readonly property int groupIndex: index
                    readonly property var cardLayoutData: pane._commonLayoutOf(ThemeSwitcher.currentRummyTableTheme)
                    readonly property var _skins: ThemeSwitcher.currentRummyTableItemSkinsTheme
                    readonly property url rummyCardsMatrixJsonSource: pane._cardFaceFile(_skins, cardLayoutData ? cardLayoutData.playerCardsMatrixJson : "")
                    readonly property url playerJokerCardImageSource: pane._cardFaceFile(_skins, cardLayoutData ? cardLayoutData.playerJokerCardImageFile : "")
                    readonly property url playerWildJokerCardMaskImageSource: pane._cardFaceFile(_skins, cardLayoutData ? cardLayoutData.playerWildJokerCardMaskImageFile : "")
                    property alias cardsRepeater: groupCards

                    anchors.verticalCenter: parent.verticalCenter
                    width: groupCards.width
                    height: groupCards.height

                    CardsRepeater {
                        id: groupCards
                        model: cardsGroupItem.groupIndex >= 0 ? pane.cardGroupsModel.cardsListModelAt(cardsGroupItem.groupIndex) : null
                        cardsImageMatrix: pane._matrixFrom(cardsGroupItem.rummyCardsMatrixJsonSource)
                        cardImageWidth: pane.rz.sw(pane.playerCardWidth, true)
                        cardImageHeight: pane.rz.sh(pane.playerCardHeight, true)
                        spacing: pane.rz.sw(pane.playerRummyCardsSpacing, true)
                        jokerCardImageSource: cardsGroupItem.playerJokerCardImageSource
                        wildJokerCardMaskImageSource: cardsGroupItem.playerWildJokerCardMaskImageSource
                        wildJokerTest: pane._isWildJoker
                    }
                }
            }
        }
    }

    function _isWildJoker(cardModel) {
        if (!cardModel || cardModel.isDownCard || tableCardsModel.count === 0)
            return false
        return typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
            && pokerGlobalsModel.isCardWildJoker(gameType, cardModel, tableCardsModel.cardModelAt(0))
    }
}
