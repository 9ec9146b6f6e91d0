#include "protocol/tests/TestSupport.h"
#include "protocol/tests/gamestates/GameStateFixtures.h"

#include "base/Clock.h"
#include "protocol/gamestates/CClientGameState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

using namespace Poker;
using test::bytesOf;
using test::readBack;

namespace {

TEST(BaseState, Counters)
{
    CClientGameState g = test::midHandPokerState();
    g.m_seats[0].m_flags |= CBaseSeat::fSharePrize;
    g.m_seats[1].m_flags2 |= CBaseSeat::f2AllIn;
    g.m_seatRakes = {9, 4};
    EXPECT_EQ(g.occupiedSeatsCount(), 2u);
    EXPECT_EQ(g.inDealSeatsCount(), 2u);
    EXPECT_EQ(g.allInSeatsCount(0), 1u);
    EXPECT_EQ(g.allInSeatsCount(10000), 2u);
    EXPECT_EQ(g.sharePrizeSeatsCount(), 1u);
    EXPECT_EQ(g.maxCash(), 9850);
    EXPECT_EQ(g.minCash(), 4900);
    EXPECT_EQ(g.minCardsInDeal(), 2u);
    EXPECT_EQ(g.seatIndexOfPlayer(1002), 1u);
    EXPECT_EQ(g.seatIndexOfPlayer(5), 255u);
    EXPECT_EQ(g.seatRakeOfPlayer(g.m_seats[1]), 4);
    EXPECT_EQ(g.seatRakeOfPlayer(CClientSeat()), 0);
    EXPECT_EQ(g.maxBetAmount(), 100);
    EXPECT_EQ(g.clientMaxBet(), 200);

    CClientGameState nobody(4);
    EXPECT_EQ(nobody.minCardsInDeal(), 0u);
    EXPECT_EQ(nobody.maxCash(), 0);
    EXPECT_EQ(nobody.minCash(), 0);
    EXPECT_EQ(nobody.clientMaxBet(), 0);
}

TEST(BaseState, ClientSeatOrEmpty)
{
    CClientGameState g = test::midHandPokerState();
    EXPECT_EQ(g.clientSeatOrEmpty().m_playerId, 1002u);
    g.m_clientIdx = 255;
    const CClientSeat& first = g.clientSeatOrEmpty();
    EXPECT_EQ(&first, &CClientGameState(2).clientSeatOrEmpty());
    EXPECT_TRUE(first.isEmpty());
    g.m_clientIdx = 40;
    EXPECT_EQ(&g.clientSeatOrEmpty(), &first);
}

TEST(BaseState, Equality)
{
    const CClientGameState g = test::midHandPokerState();
    // Fields that do not take part.
    CClientGameState same = g;
    same.m_secSitOut = 5;
    same.m_lastEvent = 1;
    same.m_receiveTime = "2000-01-01 00:00:00";
    same.m_secFromStart = 3;
    same.m_fastFoldRealTableId = 8;
    same.m_collectedBets = 9;
    same.m_tableMessage = "hi";
    EXPECT_TRUE(g.equals(same));
    EXPECT_TRUE(g.isEqual(same));
    // Fields that do, the poker ones included.
    const std::function<void(CClientGameState&)> changes[] = {
        [](CClientGameState& s) { s.m_maxBetThreshold = 1; },
        [](CClientGameState& s) { s.m_stepFunds = 1; },
        [](CClientGameState& s) { s.m_secSeatTimeBank = 1; },
        [](CClientGameState& s) { s.m_seats[2].m_cashAmount = 1; },
        [](CClientGameState& s) { s.m_availableActions.insert(2); },
        [](CClientGameState& s) { s.m_desk.m_rake = 1; },
        [](CClientGameState& s) { s.m_rakes = {15}; },
        [](CClientGameState& s) { s.m_secTimeBank = std::nan(""); },
    };
    for (const auto& change : changes) {
        CClientGameState other = g;
        change(other);
        EXPECT_FALSE(g.equals(other));
    }
    // Another kind of state is never equal.
    EXPECT_FALSE(g.equals(CClientGameStateBase(g)));
}

// A read stamps the text of the clock's second; the text is formatted once per second of
// a thread and must follow the clock across seconds, backwards and before 1970 (expected
// texts from `date -u -d @<seconds>`).
TEST(BaseState, ReceiveTimeFollowsTheClocksSecond)
{
    std::int64_t nowMillis = 0;
    vex::base::setTimeSource([&nowMillis] { return nowMillis; });
    const std::string bytes = bytesOf(CClientGameState(2), 676);
    const struct {
        std::int64_t millis;
        const char* text;
    } steps[] = {
        {1700000000123, "2023-11-14 22:13:20"}, {1700000000999, "2023-11-14 22:13:20"},
        {1700000001000, "2023-11-14 22:13:21"}, {1700000000500, "2023-11-14 22:13:20"},
        {0, "1970-01-01 00:00:00"},             {-1, "1969-12-31 23:59:59"},
        {-1000, "1969-12-31 23:59:59"},         {-1001, "1969-12-31 23:59:58"},
        {999, "1970-01-01 00:00:00"},
    };
    for (const auto& step : steps) {
        nowMillis = step.millis;
        EXPECT_EQ(readBack<CClientGameState>(bytes, 676).m_receiveTime, step.text) << step.millis;
    }
    vex::base::setTimeSource({});
}

TEST(BaseState, CopyAssignmentKeepsTheActionAmounts)
{
    CClientGameState from = test::midHandPokerState();
    CClientGameState into(1);
    into.m_callFunds = 7;
    static_cast<CClientGameStateBase&>(into) = static_cast<const CClientGameStateBase&>(from);
    EXPECT_EQ(into.m_callFunds, 7);
    EXPECT_EQ(into.m_seats.size(), 3u);
    EXPECT_EQ(into.m_gameId, from.m_gameId);
    EXPECT_EQ(into.m_sidePots, (std::vector<Funds>{0})); // the poker part is not the base's
    // Assigning a whole poker state copies everything.
    into = from;
    EXPECT_EQ(into.m_callFunds, 100);
    EXPECT_TRUE(into.equals(from));
}

// A copy of a state shares its seats; a change through either state stays in that state.
TEST(BaseState, CopiesShareSeatsUntilOneChangesThem)
{
    CClientGameState stored = test::midHandPokerState();
    stored.m_seats[1].setHighCombinationName(2, "a flush");
    const CClientGameState before = stored;

    CClientGameState replay = stored;
    EXPECT_EQ(&std::as_const(replay.m_seats)[0], &std::as_const(stored.m_seats)[0]);
    replay.m_seats[0].moveCashToBet(100);
    replay.m_seats[1].setHighCombinationName(2, "a straight");
    for (auto& seat : replay.m_seats)
        seat.setFlag(CBaseSeat::fAway, true);
    EXPECT_TRUE(stored.equals(before));
    EXPECT_EQ(std::as_const(stored.m_seats)[1].highCombinationNameOfLowerRow(2), "a flush");
    EXPECT_EQ(std::as_const(replay.m_seats)[1].highCombinationNameOfLowerRow(2), "a straight");
    EXPECT_EQ(std::as_const(replay.m_seats)[0].m_cashAmount, std::as_const(stored.m_seats)[0].m_cashAmount - 100);
    EXPECT_FALSE(replay.equals(stored));

    // A state read afresh takes the seats sent as unchanged from the stored state.
    CClientGameState next = stored;
    next.m_seats[0].m_flags &= ~std::uint32_t{CBaseSeat::fChanged};
    next.m_seats[1].addCash(5);
    CClientGameState received = readBack<CClientGameState>(bytesOf(next, 676), 676);
    EXPECT_EQ(std::as_const(received.m_seats)[0].m_playerId, CClientSeat::kUnchangedPlayerId);
    received.takeUnchangedSeatsFrom(stored);
    EXPECT_TRUE(std::as_const(received.m_seats)[0] == std::as_const(stored.m_seats)[0]);
    EXPECT_EQ(std::as_const(received.m_seats)[1].m_cashAmount, std::as_const(stored.m_seats)[1].m_cashAmount + 5);
}

TEST(BaseState, TimersBelow432AreWholeSeconds)
{
    CClientGameStateBase g(0);
    g.m_pausedSec = -2.9;
    g.m_secPerMove = 2.9;
    g.m_secSitOut = 7.5;
    g.m_secSeatTimeBank = 70000.8;
    const auto at431 = readBack<CClientGameStateBase>(bytesOf(g, 431), 431);
    EXPECT_EQ(at431.m_pausedSec, -2.0);
    EXPECT_EQ(at431.m_secPerMove, 2.0);
    EXPECT_EQ(at431.m_secSitOut, 7.0);
    EXPECT_EQ(at431.m_secSeatTimeBank, 70000.0);
    EXPECT_EQ(readBack<CClientGameStateBase>(bytesOf(g, 273), 273).m_secSitOut, 0.0);
    // 2 + 2 + 2 + 2 bytes of timers plus a one-byte sit-out; seat time bank in 4 bytes.
    EXPECT_EQ(g.size(432) - g.size(431), 5 * 8 + 8 - (8 + 1 + 4));
    // A wild value is clamped, never undefined.
    g.m_secPerMove = 1e12;
    EXPECT_EQ(readBack<CClientGameStateBase>(bytesOf(g, 431), 431).m_secPerMove, 65535.0);
}

TEST(BaseState, SeatChangePredicate)
{
    CClientGameState g = test::midHandPokerState();
    g.m_seats[0].m_flags2 |= CBaseSeat::f2SeatChangeBlocked;
    struct Case {
        std::int32_t kind;
        std::uint64_t from, to, player;
        bool base, poker;
    };
    const Case cases[] = {
        {1, 1, 1, 0, false, false},     // same seat
        {1, 255, 1, 1002, false, false}, // already there
        {0, 255, 2, 7, false, false},
        {1, 0, 2, 7, true, true},
        {2, 255, 2, 7, true, true},
        {2, 1, 2, 7, false, true},  // the poker state allows it unless the seat is blocked
        {2, 0, 2, 7, false, false}, // blocked
        {9, 0, 2, 7, true, true},
    };
    for (const Case& c : cases) {
        std::int32_t kind = c.kind;
        const CClientGameStateBase base(g);
        EXPECT_EQ(base.checkSeatChange(kind, c.from, c.to, c.player), c.base) << c.kind << c.from << c.to;
        EXPECT_EQ(g.checkSeatChange(kind, c.from, c.to, c.player), c.poker) << c.kind << c.from << c.to;
    }
    std::int32_t kind = 2;
    EXPECT_THROW(g.checkSeatChange(kind, 9, 1, 0), std::out_of_range);
}

TEST(PokerState, BoardRowsAndCombinationNames)
{
    CClientGameState g = test::midHandPokerState();
    EXPECT_EQ(g.boardRowsCount(), 0u);
    g.m_desk.setRowCards(1, {40});
    g.m_desk.setRowCards(2, {41});
    EXPECT_EQ(g.boardRowsCount(), 2u);
    g.m_LowerRowsN = 3;
    EXPECT_EQ(g.boardRowsCount(), 3u);

    g.m_highCName = "one\ttwo\tthree\n\nflush";
    EXPECT_EQ(g.combinationName(0, 1), "two");
    EXPECT_EQ(g.combinationName(1, 0), "");
    EXPECT_EQ(g.combinationName(2, 2), "flush");
    EXPECT_EQ(g.clientCombinationName(0), "");
    g.m_highCName = "only one line";
    EXPECT_EQ(g.combinationName(1, 0), "only one line");
}

TEST(PokerState, ChineseNetPointsClearPotAndCollectedBets)
{
    CClientGameState g = test::midHandPokerState();
    g.m_chineseP2PResults.resize(2);
    g.m_chineseP2PResults[0].playerId = 1001;
    g.m_chineseP2PResults[0].opponentId = 1002;
    g.m_chineseP2PResults[0].points = 4;
    g.m_chineseP2PResults[1].playerId = 1002;
    g.m_chineseP2PResults[1].opponentId = 1001;
    g.m_chineseP2PResults[1].points = 1;
    EXPECT_EQ(g.chineseNetPoints(0).points, 3);
    EXPECT_EQ(g.chineseNetPoints(1).points, -3);
    EXPECT_THROW(g.chineseNetPoints(3), std::out_of_range);

    g.m_sidePots = {300, 120, 5};
    g.clearPot();
    EXPECT_EQ(g.m_desk.m_pot, 0);
    EXPECT_EQ(g.m_sidePots, (std::vector<Funds>{0, 0, 0}));
    EXPECT_EQ(g.m_rakes, (std::vector<Funds>{0, 0, 0}));

    g.m_sidePots.clear();
    g.m_collectedBets = 60;
    g.addCollectedToPot();
    EXPECT_EQ(g.m_sidePots, (std::vector<Funds>{60}));
    EXPECT_EQ(g.m_desk.m_pot, 60);
    EXPECT_EQ(g.m_collectedBets, 0);
}

TEST(BaseState, ResetsAndTimeBank)
{
    CClientGameState g = test::midHandPokerState();
    g.startTimeBank();
    EXPECT_EQ(g.m_secPerMove, 30.0);
    EXPECT_EQ(g.m_secRemains, 30.0);
    EXPECT_EQ(g.m_secTimeBank, 0.0);
    EXPECT_GT(g.m_lastEvent, 1.7e9);
    g.leaveClientSeat();
    EXPECT_EQ(g.m_clientIdx, 255u);
    EXPECT_EQ(g.m_activeIdx, 255u);
    EXPECT_TRUE(g.m_availableActions.empty());
    g.m_desk.m_rakeHandle = true;
    g.clearBoard();
    EXPECT_TRUE(g.m_desk.m_boardCards.empty());
    EXPECT_EQ(g.m_desk.m_rake, 0);
    EXPECT_TRUE(g.m_desk.m_rakeHandle);
    g.clearSeatCards();
    EXPECT_EQ(g.m_seats[1].m_cards.size(), 0u);
    EXPECT_TRUE(g.m_seats[2].isChanged());
}

} // namespace
