// What the server says about tables, message by message: seat lists and stack ranges, the
// outcome of opening a table, events and failures that end the player's stay, player lookups.

#include "TableFixture.h"
#include "protocol/records/CTableEvent.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/serialization/CIdListHolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Poker::cdm {
namespace {

using namespace test;

constexpr int kSelectTable = 9, kSubscribeTable = 668;
const int kRequester = 1;

CTablePlayerInfo player(std::uint64_t id, std::int64_t cash, std::uint32_t rate = 0)
{
    CTablePlayerInfo p;
    p.playerId = id;
    p.cash = cash;
    p.playerRate = rate;
    return p;
}

std::shared_ptr<CMessage> tableState(std::uint64_t tableId, const std::vector<CTablePlayerInfo>& seats)
{
    auto message = OfflineTables::make("TableState");
    message->fieldHolder<CIdHolder>("tableId")->set(tableId);
    auto* list = message->fieldHolder<CVecHolder<CTablePlayerInfo>>("seats");
    for (const CTablePlayerInfo& p : seats)
        list->add(p);
    return message;
}

TEST(TableHandlers, TableStateSetsTheStackRangeOnlyWhereItIsTheTablesOwn)
{
    struct Case {
        const char* what;
        std::uint32_t flags;
        std::uint64_t tournament;
        std::int64_t min, max; // in the stored state afterwards
        bool cashStored;
    };
    const Case cases[] = {
        {"cash table", 0, 0, 50, 400, true},
        {"fast-fold pool keeps the lobby's range", 0x100, 0, 7, 9, true},
        {"tournament table: no cash figures", 0, 33, 50, 400, false},
    };
    for (const Case& c : cases) {
        OfflineTables t;
        t.tables.describe(5, c.flags, c.tournament);
        t.tables.states[5].minCash = 7;
        t.tables.states[5].maxCash = 9;
        t.receive(tableState(5, {player(10, 400), player(20, 50), player(30, 120)}));
        const CTableInfoState& s = t.tables.states[5];
        EXPECT_EQ(s.numPlayers, 3u) << c.what;
        EXPECT_EQ(s.minCash, c.min) << c.what;
        EXPECT_EQ(s.maxCash, c.max) << c.what;
        EXPECT_EQ(t.tables.cash.count(5) != 0, c.cashStored) << c.what;
        EXPECT_EQ(t.tables.seated[5].size(), 3u) << c.what;
        EXPECT_EQ(t.postedTypes(), std::vector<int>{ntTableChanged}) << c.what;
    }
}

TEST(TableHandlers, TheOwnSeatsNewRateReachesTheAccountBeforeTheTableChange)
{
    OfflineTables t;
    t.model.account().setPlayerId(20);
    t.receive(tableState(5, {player(10, 400, 3), player(20, 50, 7)}));
    EXPECT_EQ(t.model.account().playerRate(), 7);
    EXPECT_EQ(t.postedTypes(), (std::vector<int>{ntAccountChanged, ntTableChanged}));
}

TEST(TableHandlers, OpeningAnswersKeepOrDropTheSelection)
{
    // A refused subscription ends the stay, unless the server keeps the player at the table.
    for (const int ext : {-666, 4}) {
        OfflineTables t;
        t.model.requestSubscribeTable(5, 0, "", &kRequester);
        t.postedTypes();
        t.answer(kSubscribeTable, "Result",
                 (R"({"resultCode": 3, "resultCodeExt": )" + std::to_string(ext) + "}").c_str());
        EXPECT_FALSE(t.model.selectedTables().contains(5, 0)) << ext;
        const bool left = ext != -666;
        EXPECT_EQ(t.tables.closed.count(5) != 0, left) << ext;
        EXPECT_EQ(t.postedTypes(), left ? (std::vector<int>{ntTableLeft, ntTablesListChanged}) : std::vector<int>{})
            << ext;
    }
    // A table entered with a password remembers it.
    OfflineTables t;
    t.model.requestSelectTable(5, 0, "pw", &kRequester);
    t.answer(kSelectTable, "GoToTable", R"({"seatIdx": 1})");
    EXPECT_TRUE(t.model.selectedTables().contains(5, 0));
    EXPECT_EQ(t.tables.passwords[5], "pw");
}

std::shared_ptr<CMessage> tableEvent(std::uint64_t tableId, int type)
{
    auto message = OfflineTables::make("TableEvent");
    CTableEvent event;
    event.tableId = tableId;
    event.playerEntryIdx = 1;
    event.eventType = type;
    message->fieldHolder<CSelfHolder<CTableEvent>>("event")->set(event);
    return message;
}

TEST(TableHandlers, TheStayEndsOnLeavingEventsAndWhenTheTablesServerGoesDown)
{
    for (const int type : {1, 2, 21, 26, 27}) {
        OfflineTables t;
        t.receive(tableEvent(5, type));
        const bool leaves = type != 2;
        EXPECT_EQ(t.tables.closed.count(5) != 0, leaves) << type;
        const auto notes = t.posted();
        const auto left =
            std::find_if(notes.begin(), notes.end(), [](const auto& n) { return n->type() == ntTableLeft; });
        ASSERT_EQ(left != notes.end(), leaves) << type;
        if (leaves) {
            EXPECT_EQ((*left)->getUIntParam("playerEntryIdx"), 1u);
            EXPECT_EQ((*left)->getIntParam("isTablesServerDownMessage"), 0);
        }
    }

    // Three tables of a server that went down: each left with entry 0, each followed by the list
    // change of its tournament.
    OfflineTables t;
    t.tables.tournamentOfTable = 44;
    auto down = OfflineTables::make("TablesServerDown");
    for (const std::uint64_t id : {5u, 6u, 7u})
        down->fieldHolder<CIdListHolder>("tableIds")->add(id);
    t.receive(down);
    std::vector<std::uint64_t> left;
    std::vector<int> types;
    for (const auto& n : t.posted()) {
        if (n->type() == ntTableLeft) {
            left.push_back(n->objectId());
            EXPECT_EQ(n->getIntParam("isTablesServerDownMessage"), 1);
            EXPECT_EQ(n->getUIntParam("playerEntryIdx"), 0u);
        }
        if (n->type() == ntTableLeft || n->type() == ntTablesListChanged || n->type() == ntTournamentChanged)
            types.push_back(n->type());
    }
    EXPECT_EQ(left, (std::vector<std::uint64_t>{5, 6, 7}));
    const std::vector<int> one{ntTournamentChanged, ntTableLeft, ntTablesListChanged};
    std::vector<int> three;
    for (int i = 0; i < 3; ++i)
        three.insert(three.end(), one.begin(), one.end());
    EXPECT_EQ(types, three);
}

TEST(TableHandlers, PlayerTablesAnnouncesEachTableOnceAndDropsUnequalLists)
{
    OfflineTables t;
    const std::uint64_t lookup = t.model.requestPlayerTablesByNick("bob", &kRequester);
    t.postedTypes();
    const auto answer = [&](std::vector<std::uint64_t> tableIds, std::vector<unsigned> entries) {
        auto message = OfflineTables::make("PlayerTables", R"({"playerId": 20})");
        message->fieldHolder<CIdHolder>("srcMsgId")->set(lookup);
        for (const std::uint64_t id : tableIds) {
            CTableInfo table;
            table.tableId = id;
            message->fieldHolder<CVecHolder<CTableInfo>>("tables")->add(table);
        }
        for (const unsigned e : entries)
            message->fieldHolder<CVecHolder<unsigned>>("playerEntryIdxs")->add(e);
        t.receive(message);
    };
    answer({5, 6}, {0});
    EXPECT_TRUE(t.postedTypes().empty());
    EXPECT_TRUE(t.model.playerTables().findByRequest(lookup).tables.empty());

    answer({5, 5, 6}, {0, 1, 0});
    EXPECT_EQ(t.postedTypes(), (std::vector<int>{ntTableChanged, ntTableChanged, ntPlayerTables}));
    EXPECT_EQ(t.model.playerTables().findByRequest(lookup).tables.size(), 2u);
}

} // namespace
} // namespace Poker::cdm
