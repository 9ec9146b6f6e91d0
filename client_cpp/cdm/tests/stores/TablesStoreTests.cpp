#include "cdm/stores/CAccountStore.h"
#include "cdm/stores/CTablesStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace Poker::cdm {
namespace {

using vex::base::CStringUtf8;
using GamePairs = std::vector<std::pair<std::uint64_t, std::uint32_t>>;

CTableInfo cashTable(std::uint64_t id, std::int32_t gameType = 'H')
{
    CTableInfo t;
    t.tableId = id;
    t.gameType = gameType;
    t.name = CStringUtf8("T").append(id);
    t.minCash = 100;
    t.maxCash = 1000;
    t.avgCash = 400;
    return t;
}

CTableInfo clubTable(std::uint64_t id, std::uint64_t club)
{
    CTableInfo t = cashTable(id);
    t.isClubTable = true;
    t.club = club;
    t.minBuyinAmount = 40;
    t.maxBuyinAmount = 200;
    return t;
}

std::vector<std::uint64_t> idsOf(const std::vector<CTableInfo>& tables)
{
    std::vector<std::uint64_t> ids;
    for (const CTableInfo& t : tables)
        ids.push_back(t.tableId);
    std::sort(ids.begin(), ids.end());
    return ids;
}

struct StoreFixture : ::testing::Test {
    CAccountStore account;
    CTablesStore store{account};
};

using TablesStore = StoreFixture;

TEST_F(TablesStore, UnknownTablesGiveDefaultsAndCreatingWritesMakeAnUndescribedEntry)
{
    EXPECT_EQ(store.getTableInfo(7).tableId, 0u);
    EXPECT_EQ(store.getBuyInRange(7), (std::pair<std::int64_t, std::int64_t>{0, 0}));
    EXPECT_EQ(store.findFirstGameId(7, 0, false), 0u);
    store.markClosed(7); // not a creating write
    EXPECT_FALSE(store.isKnown(7));

    store.setTablePassword(7, "pw");
    EXPECT_TRUE(store.isKnown(7));
    EXPECT_EQ(store.getTableDescription(7).gameType, 0);
    EXPECT_EQ(store.getTablePassword(7), "pw");
    EXPECT_EQ(idsOf(store.getCashTables(0)), (std::vector<std::uint64_t>{7}));
    EXPECT_TRUE(store.getCashTables('H').empty());
}

TEST_F(TablesStore, ApplyTableInfoKeepsCashAmountsAndSetsTheBuyInRange)
{
    store.applyTableInfo(cashTable(1));
    EXPECT_EQ(store.getTableState(1).minCash, 0); // never set by a descriptor
    EXPECT_EQ(store.getBuyInRange(1), (std::pair<std::int64_t, std::int64_t>{100, 1000}));
    store.setCashAmounts(1, 5, 6, 7);
    CTableInfo again = cashTable(1);
    again.numPlayers = 4;
    store.applyTableInfo(again);
    const CTableInfoState state = store.getTableState(1);
    EXPECT_EQ(state.numPlayers, 4u);
    EXPECT_EQ((std::vector<std::int64_t>{state.minCash, state.maxCash, state.avgCash}),
              (std::vector<std::int64_t>{5, 6, 7}));

    // A club table's range is its description's buy-in limits.
    store.applyTableInfo(clubTable(2, 9));
    EXPECT_EQ(store.getBuyInRange(2), (std::pair<std::int64_t, std::int64_t>{40, 200}));

    // A descriptor of kind 2 carries only the id: nothing changes.
    CTableInfo unchanged;
    unchanged.tableId = 1;
    unchanged.kind = CTableInfo::kUnchanged;
    unchanged.name = "other";
    store.applyTableInfo(unchanged);
    EXPECT_EQ(store.getTableDescription(1).name, "T1");
    store.applyTableInfo([] { CTableInfo u; u.tableId = 3; u.kind = CTableInfo::kUnchanged; return u; }());
    EXPECT_FALSE(store.isKnown(3));
}

TEST_F(TablesStore, CashListTurnsMissingCashTablesStaleOnlyAndClubListRemovesForGood)
{
    store.applyTableInfo(cashTable(1));
    store.applyTableInfo(cashTable(2));
    store.applyTableInfo(clubTable(3, 9));
    CTableInfo tour = cashTable(4);
    tour.tournamentId = 77;
    store.applyTableInfo(tour);
    store.setTablePassword(1, "secret");
    store.addGameId(1, 0, 50);

    store.applyTablesList({cashTable(2)}, 0, false);
    EXPECT_TRUE(store.isTableStale(1));
    EXPECT_FALSE(store.isTableStale(3)); // club tables are not the lobby list's
    EXPECT_FALSE(store.isTableStale(4)); // nor tournament tables
    EXPECT_EQ(idsOf(store.getCashTables(0)), (std::vector<std::uint64_t>{2, 3}));
    // Stale, not gone: a later list that has it brings it back with what it kept.
    store.applyTablesList({cashTable(1), cashTable(2)}, 0, false);
    EXPECT_FALSE(store.isTableStale(1));
    EXPECT_EQ(store.getTablePassword(1), "secret");
    EXPECT_EQ(store.getGameIds(1), (GamePairs{{50, 0}}));

    // A tournament list marks nothing.
    store.applyTablesList({}, 0, true);
    EXPECT_EQ(idsOf(store.getCashTables(0)), (std::vector<std::uint64_t>{1, 2, 3}));

    // A list of one game type leaves tables of other types alone.
    store.applyTableInfo(cashTable(5, 'O'));
    store.applyTablesList({cashTable(2)}, 'O', false);
    EXPECT_TRUE(store.isTableStale(5));
    EXPECT_FALSE(store.isTableStale(1));

    store.setTablePassword(3, "club-pw");
    store.applyClubTablesList({clubTable(6, 9)}, 0, 9, true); // partial: nothing removed
    EXPECT_TRUE(store.isKnown(3));
    store.applyClubTablesList({clubTable(6, 9)}, 0, 9, false);
    EXPECT_FALSE(store.isKnown(3));
    EXPECT_EQ(store.getTablePassword(3), "");
    EXPECT_EQ(idsOf(store.getClubTables(9, 0)), (std::vector<std::uint64_t>{6}));
}

TEST_F(TablesStore, MixedGameStakesComeOnlyFromGameChanges)
{
    CTableInfo mixed = cashTable(8, '#');
    mixed.smallBlind = 1;
    mixed.bigBlind = 2;
    mixed.maxBetThreshold = 0;
    store.applyTableInfo(mixed);
    store.setMixedGameDescription(8, 'O', 'P', 5, 10, 300);

    CTableInfo update = mixed;
    update.smallBlind = 50;
    update.bigBlind = 100;
    update.maxBetThreshold = 9;
    update.name = "renamed";
    store.applyTableInfo(update);
    const CTableInfoPermanent description = store.getTableDescription(8);
    EXPECT_EQ((std::vector<std::int64_t>{description.smallBlind, description.bigBlind, description.maxBetThreshold}),
              (std::vector<std::int64_t>{1, 2, 0}));
    EXPECT_EQ(description.name, "renamed");
    const CTableInfoPermanent current = store.getMixedGameDescription(8);
    EXPECT_EQ(current.name, "renamed");
    EXPECT_EQ((std::vector<std::int64_t>{current.gameType, current.potType, current.smallBlind, current.bigBlind,
                                         current.maxBetThreshold}),
              (std::vector<std::int64_t>{'O', 'P', 5, 10, 300}));
}

TEST_F(TablesStore, GameIdsStayOrderedAndSearchesWalkOneEntryIndex)
{
    store.addGameId(1, 1, 5);
    store.addGameId(1, 0, 3);
    store.addGameId(1, 0, 5);
    store.addGameId(1, 0, 5);
    store.addGameId(1, 0, 0);
    store.addGameId(0, 0, 9);
    EXPECT_EQ(store.getGameIds(1), (GamePairs{{3, 0}, {5, 0}, {5, 1}}));
    EXPECT_FALSE(store.isKnown(0));

    store.addGameId(1, 0, 8);
    store.addGameId(1, 1, 9);
    // entry 0: 3, 5, 8; entry 1: 5, 9
    EXPECT_EQ(store.findFirstGameId(1, 0, false), 3u);
    EXPECT_EQ(store.findLastGameId(1, 0, false), 8u);
    EXPECT_EQ(store.findLastGameId(1, 1, false), 9u);
    EXPECT_EQ(store.findNextGameId(1, 0, 3, false), 5u);
    EXPECT_EQ(store.findNextGameId(1, 0, 8, false), 0u);
    EXPECT_EQ(store.findPreviousGameId(1, 0, 3, false), 0u);
    EXPECT_EQ(store.findPreviousGameId(1, 1, 9, false), 5u);
    EXPECT_EQ(store.findNextGameId(1, 1, 3, false), 0u); // (3, 1) is not recorded

    // Only complete games count when asked; the games store says which.
    store.setGameFactsSource([](std::uint64_t id) { return CTablesStore::GameFacts{id != 5 && id != 8, 1}; });
    EXPECT_EQ(store.findLastGameId(1, 0, true), 3u);
    EXPECT_EQ(store.findNextGameId(1, 0, 3, true), 0u);
    EXPECT_EQ(store.findNextGameId(1, 0, 3, false), 5u);
}

TEST_F(TablesStore, PreviousGameOnFastFoldTableSkipsGamesWithFewerThanTwoStates)
{
    CTableInfo fastFold = cashTable(2);
    fastFold.flags = CTableFlagsMixin::kFastFold;
    store.applyTableInfo(fastFold);
    for (std::uint64_t id : {10, 11, 12})
        store.addGameId(2, 0, id);
    const std::map<std::uint64_t, std::uint64_t> states{{10, 4}, {11, 1}, {12, 3}};
    store.setGameFactsSource([&](std::uint64_t id) { return CTablesStore::GameFacts{true, states.at(id)}; });
    EXPECT_EQ(store.findPreviousGameId(2, 0, 12, false), 10u);
    EXPECT_EQ(store.findNextGameId(2, 0, 10, false), 11u); // forward walks do not skip them
}

TEST_F(TablesStore, HistoryMakesUnknownTablesStaleButLeavesDescribedOnes)
{
    CTableInfo fromHistory;
    fromHistory.tableId = 20;
    fromHistory.gameType = 0;
    fromHistory.name = "History Table";
    store.applyHistoryTableInfo(100, fromHistory);
    EXPECT_TRUE(store.isTableStale(20));
    EXPECT_EQ(store.getTableDescription(20).name, "History Table");
    EXPECT_EQ(store.getGameIds(20), (GamePairs{{100, 0}}));
    EXPECT_TRUE(store.getCashTables(0).empty());

    store.applyTableInfo(cashTable(21));
    CTableInfo other = fromHistory;
    other.tableId = 21;
    store.applyHistoryTableInfo(101, other);
    EXPECT_FALSE(store.isTableStale(21));
    EXPECT_EQ(store.getTableDescription(21).name, "T21");
    EXPECT_EQ(store.getGameIds(21), (GamePairs{{101, 0}}));
}

TEST_F(TablesStore, MergeSeatedPlayersUpdatesIdentityKeepsSeatAndCash)
{
    CTablePlayerInfo stored;
    stored.playerId = 1;
    stored.seatIdx = 3;
    stored.cash = 500;
    stored.playerNick = "old";
    CTablePlayerInfo other;
    other.playerId = 2;
    store.setSeatedPlayers(1, {stored, other});

    CTablePlayerInfo incoming;
    incoming.playerId = 1;
    incoming.seatIdx = 7;
    incoming.cash = 1;
    incoming.playerNick = "new";
    incoming.pro = true;
    CTablePlayerInfo secondEntry = incoming; // the same player's other entry is another record
    secondEntry.playerEntryIdx = 1;
    secondEntry.entryCnt = 2;
    store.mergeSeatedPlayers(1, {incoming, secondEntry});

    const std::vector<CTablePlayerInfo> seated = store.getSeatedPlayers(1);
    ASSERT_EQ(seated.size(), 3u);
    EXPECT_EQ(seated[0].playerNick, "new");
    EXPECT_TRUE(seated[0].pro);
    EXPECT_EQ(seated[0].seatIdx, 3u);
    EXPECT_EQ(seated[0].cash, 500);
    EXPECT_EQ(seated[1].playerId, 2u);
    EXPECT_EQ(seated[2].playerEntryIdx, 1u);

    store.mergeSeatedPlayers(5, {incoming}); // an empty list takes the incoming one whole
    EXPECT_EQ(store.getSeatedPlayers(5).at(0).seatIdx, 7u);
}

TEST_F(TablesStore, WaitingListHoldsThePlayerOnceAndRemovalKeepsOrder)
{
    account.setPlayerId(42);
    RegisterInfo info;
    info.nickName = "me";
    info.firstName = "Ann";
    info.familyName = "Lee";
    account.setRegisterInfo(info);
    account.setPlayerRate(1500);
    CTablePlayerInfo a, b;
    a.playerId = 1;
    b.playerId = 2;
    store.setWaitingPlayers(1, {a, b});

    store.addSelfToWaitingList(1);
    store.addSelfToWaitingList(1);
    std::vector<CTablePlayerInfo> waiting = store.getWaitingPlayers(1);
    ASSERT_EQ(waiting.size(), 3u);
    EXPECT_EQ(waiting[2].playerNick, "me");
    EXPECT_EQ(waiting[2].playerName, "Ann");
    EXPECT_EQ(waiting[2].playerFamilyName, "Lee");
    EXPECT_EQ(waiting[2].playerRate, 1500u);

    CTablePlayerInfo self = waiting[2];
    store.setWaitingPlayers(1, {a, self, b});
    store.removeSelfFromWaitingList(1);
    waiting = store.getWaitingPlayers(1);
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].playerId, 1u);
    EXPECT_EQ(waiting[1].playerId, 2u);
}

TEST_F(TablesStore, PasswordReachesAnUnprotectedTemplateTable)
{
    CTableInfo spawned = cashTable(31);
    spawned.templateTableId = 30;
    store.applyTableInfo(spawned);
    store.setTablePassword(31, "pw"); // template unknown: nothing more
    EXPECT_FALSE(store.isKnown(30));
    store.applyTableInfo(cashTable(30));
    store.setTablePassword(31, "pw2");
    EXPECT_EQ(store.getTablePassword(30), "pw2");
    store.setTablePassword(31, "pw3"); // the template has its own now
    EXPECT_EQ(store.getTablePassword(30), "pw2");
}

TEST_F(TablesStore, PendingTablesAreTakenOnceAndAcceptedRatesGoWithTheTable)
{
    store.putPendingTable(cashTable(40));
    EXPECT_EQ(store.takePendingTable(40).tableId, 40u);
    EXPECT_TRUE(store.isKnown(40));
    EXPECT_EQ(store.takePendingTable(40).tableId, 0u);
    EXPECT_EQ(store.takePendingTable(0).tableId, 0u);

    store.setAcceptedExchangeRate(40, {true, 3, 12345, 4});
    CTablesStore::AcceptedRate rate;
    store.getAcceptedExchangeRate(40, rate);
    EXPECT_TRUE(rate.present);
    EXPECT_EQ(rate.rate, 12345);
    store.eraseTable(40);
    CTablesStore::AcceptedRate untouched{false, 9, 9, 9};
    store.getAcceptedExchangeRate(40, untouched);
    EXPECT_EQ(untouched.currencyId, 9u);
}

TEST_F(TablesStore, RunItTwiceOffMeansOneBoardAndAnonymousLobbyHidesNames)
{
    CTableInfo table = cashTable(50);
    table.lowerRowsNumber = 3;
    store.applyTableInfo(table);
    EXPECT_EQ(store.getTableDescription(50).lowerRowsNumber, 1u);
    table.runItTwiceMode = 'E';
    store.applyTableInfo(table);
    EXPECT_EQ(store.getTableDescription(50).lowerRowsNumber, 3u);
    store.setAnonymizeNames(true);
    store.applyTableInfo(table);
    EXPECT_EQ(store.getTableDescription(50).name, "");
}

} // namespace
} // namespace Poker::cdm
