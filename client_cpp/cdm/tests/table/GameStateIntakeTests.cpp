// Game states as the server sends them: stored for the tables the player has open (and only
// those, in order), the tables store following the seats, and the sit-down they show.

#include "TableFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Poker::cdm {
namespace {

using namespace test;

constexpr int kGetTableState = 14, kSitDown = 11;
constexpr std::uint32_t kInDeal = 0x2, kReserved = 0x80;
const int kRequester = 1;

// Table 5, three seats: players 10, 20, 30 named p10, p20, p30 with 100, 200 and 301 chips.
CClientGameState state(std::uint64_t gameId, std::int32_t tableState, std::uint64_t tableId = 5)
{
    CClientGameState s(3);
    s.m_gameId = gameId;
    s.m_tableId = tableId;
    s.m_tableState = tableState;
    const std::int64_t cash[] = {100, 200, 301};
    for (std::size_t i = 0; i < 3; ++i) {
        CClientSeat& seat = s.m_seats[i];
        seat.m_playerId = 10 * (i + 1);
        seat.m_playerNick = ("p" + std::to_string(10 * (i + 1))).c_str();
        seat.m_cashAmount = cash[i];
        seat.m_entryCnt = 1;
    }
    return s;
}

std::size_t storedStates(CClientDataModel& model, std::uint64_t gameId)
{
    return model.games().stateCount(gameId);
}

// Table 5 open for entry 0, its state already answered.
void open(OfflineTables& t, std::uint64_t tableId = 5)
{
    t.model.requestSelectTable(tableId, 0, "", &kRequester);
    t.answer(kGetTableState, "Result", R"({"resultCode": 0})");
    t.postedTypes();
}

TEST(GameStateIntake, TheFirstStateOfANewTableDescribesItAndAsksForItsLists)
{
    OfflineTables t;
    open(t);
    t.tables.descriptions.clear();
    t.gameState(state(100, 1));
    EXPECT_EQ(t.tables.descriptions[5].tableId, 5u);
    ASSERT_EQ(t.tables.seated[5].size(), 3u);
    EXPECT_EQ(t.tables.seated[5][1].playerNick, "p20");
    EXPECT_EQ(t.tables.states[5].numPlayers, 3u);
    EXPECT_TRUE(t.model.games().hasGame(100));
    EXPECT_EQ(t.postedTypes(), (std::vector<int>{ntGameState, ntTableChanged}));
    EXPECT_EQ(t.pending(kGetTableState).size(), 1u);
}

TEST(GameStateIntake, StatesOfTablesNotOpenOrOutOfOrderAreDropped)
{
    OfflineTables t;
    open(t, 5);
    open(t, 6);
    t.gameState(state(100, 1));
    t.gameState(state(101, 1));
    t.postedTypes();
    struct Case {
        const char* what;
        CClientGameState state;
    };
    const Case cases[] = {
        {"a table never opened", state(300, 1, 9)},
        {"a game the table has finished since", state(100, 2)},
        {"another table's game", state(101, 2, 6)},
        {"no table id", state(300, 1, 0)},
    };
    for (const Case& c : cases) {
        const std::size_t before100 = storedStates(t.model, 100), before101 = storedStates(t.model, 101);
        t.gameState(c.state);
        EXPECT_TRUE(t.postedTypes().empty()) << c.what;
        EXPECT_EQ(storedStates(t.model, 100), before100) << c.what;
        EXPECT_EQ(storedStates(t.model, 101), before101) << c.what;
        EXPECT_FALSE(t.model.games().hasGame(300)) << c.what;
    }
    // The table's own game goes on.
    t.gameState(state(101, 2));
    EXPECT_EQ(t.postedTypes().front(), ntGameState);
}

TEST(GameStateIntake, StatesBetweenHandsFollowTheSeatsWithoutAGame)
{
    OfflineTables t;
    open(t);
    t.gameState(state(100, 3));
    t.postedTypes();

    // Between hands the third player stands up and the client sits on seat 1.
    CClientGameState waiting = state(0, 0);
    waiting.m_seats[2].m_playerId = 0;
    waiting.m_clientIdx = 1;
    t.gameState(waiting);
    const auto posted = t.posted();
    std::vector<int> types;
    for (const auto& n : posted) {
        if (n->type() == ntMessageReceived || n->type() == ntRequestStarted)
            continue;
        types.push_back(n->type());
        if (n->type() == ntGameState) {
            EXPECT_EQ(n->getUInt64Param("gameId"), 0u);
        }
    }
    EXPECT_EQ(types, (std::vector<int>{ntGameState, ntTableChanged, ntSatDown}));
    EXPECT_EQ(t.tables.seated[5].size(), 2u);
    EXPECT_FALSE(t.model.games().hasGame(0));

    // The sit-down is told once: neither the next state between hands nor the next hand's
    // first state tell it again.
    t.gameState(waiting);
    CClientGameState dealt = state(101, 1);
    dealt.m_seats[2].m_playerId = 0;
    dealt.m_clientIdx = 1;
    t.gameState(dealt);
    const auto later = t.postedTypes();
    EXPECT_EQ(std::count(later.begin(), later.end(), ntSatDown), 0);
    EXPECT_EQ(std::count(later.begin(), later.end(), ntGameState), 2);
    EXPECT_EQ(t.model.games().stateCount(101), 1u);
}

TEST(GameStateIntake, TheSeatListFollowsWhoSitsAndHowTheirStacksMay)
{
    struct Case {
        const char* what;
        std::int32_t tableState;
        std::function<void(CClientGameState&)> change;
        bool tableChanged;
        std::int64_t seat0Cash;    // stored afterwards
        std::uint64_t seat0Avatar; // stored afterwards
    };
    const Case cases[] = {
        {"nothing new", 1, [](CClientGameState&) {}, false, 100, 5},
        {"a new nick", 1, [](CClientGameState& s) { s.m_seats[0].m_playerNick = "renamed"; }, true, 100, 5},
        {"a new avatar alone", 1, [](CClientGameState& s) { s.m_seats[0].m_playerAvatar = 77; }, false, 100, 5},
        {"a stack in the deal during the hand", 1,
         [](CClientGameState& s) {
             s.m_seats[0].m_flags |= kInDeal;
             s.m_seats[0].m_cashAmount = 40;
         },
         false, 100, 5},
        {"a stack after the hand", 3,
         [](CClientGameState& s) {
             s.m_seats[0].m_flags |= kInDeal;
             s.m_seats[0].m_cashAmount = 40;
         },
         true, 40, 5},
        {"a player gone", 1, [](CClientGameState& s) { s.m_seats[2].m_playerId = 0; }, true, 100, 5},
    };
    for (const Case& c : cases) {
        OfflineTables t;
        open(t);
        t.tables.describe(5);
        CClientGameState s = state(100, c.tableState);
        for (std::size_t i = 0; i < 3; ++i) {
            CTablePlayerInfo p;
            p.playerId = s.m_seats[i].m_playerId;
            p.playerNick = s.m_seats[i].m_playerNick;
            p.cash = s.m_seats[i].m_cashAmount;
            p.playerAvatar = 5;
            t.tables.seated[5].push_back(p);
        }
        t.tables.states[5].numPlayers = 3;
        t.tables.states[5].minCash = 100;
        t.tables.states[5].maxCash = 301;
        c.change(s);
        t.gameState(s);
        const std::vector<int> expected =
            c.tableChanged ? std::vector<int>{ntGameState, ntTableChanged} : std::vector<int>{ntGameState};
        EXPECT_EQ(t.postedTypes(), expected) << c.what;
        EXPECT_EQ(t.tables.seated[5][0].cash, c.seat0Cash) << c.what;
        EXPECT_EQ(t.tables.seated[5][0].playerAvatar, c.seat0Avatar) << c.what;
        EXPECT_EQ(t.tables.seated[5][0].playerNick, s.m_seats[0].m_playerNick) << c.what;
    }
}

TEST(GameStateIntake, TheAverageStackLeavesReservedSeatsOut)
{
    OfflineTables t;
    open(t);
    t.tables.describe(5);
    CClientGameState s = state(100, 0);
    s.m_seats.resize(4);
    s.m_seats[3].m_playerId = 40;
    s.m_seats[3].m_cashAmount = 1000;
    s.m_seats[3].m_flags = kReserved;
    t.gameState(s);
    ASSERT_TRUE(t.tables.cash.count(5));
    // (100 + 200 + 301) / 3, the remainder dropped; the reserved 1000 counts in neither.
    EXPECT_EQ(t.tables.cash[5].average, 200);
}

TEST(GameStateIntake, TheSitDownIsAnnouncedOnceWhenNoSitDownIsOnItsWay)
{
    OfflineTables t;
    open(t);
    CClientGameState s = state(100, 1);
    s.m_clientIdx = 1;
    s.m_seats[1].m_flags = kReserved;
    t.gameState(s);
    const auto count = [&] {
        const auto types = t.postedTypes();
        return std::count(types.begin(), types.end(), ntSatDown);
    };
    EXPECT_EQ(count(), 0); // a reserved seat is not a seat yet

    s.m_seats[1].m_flags = 0;
    t.gameState(s);
    EXPECT_EQ(count(), 1);
    t.gameState(s);
    EXPECT_EQ(count(), 0);

    // At the next table, the player's own SitDown is still unanswered: its answer announces it.
    OfflineTables u;
    open(u);
    u.model.requestSitDown(5, 1, 1, 500, "", {}, false, 0, {}, &kRequester);
    u.gameState(state(100, 1));
    CClientGameState seated = state(100, 1);
    seated.m_clientIdx = 1;
    u.gameState(seated);
    const auto types = u.postedTypes();
    EXPECT_EQ(std::count(types.begin(), types.end(), ntSatDown), 0);
    EXPECT_EQ(u.pending(kSitDown).size(), 1u);
}

} // namespace
} // namespace Poker::cdm
