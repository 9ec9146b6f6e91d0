#include "protocol/tests/TestSupport.h"
#include "protocol/tests/gamestates/GameStateFixtures.h"

#include "protocol/gamestates/CBig2ClientGameState.h"
#include "protocol/gamestates/CRummyClientGameState.h"
#include "protocol/gamestates/CTeenPattiClientGameState.h"
#include "protocol/gamestates/CallBreakClientGameState.h"
#include "protocol/records/CAnimationEvent.h"

#include <gtest/gtest.h>

using namespace Poker;
using test::bytesOf;
using test::hex;
using test::readBack;

namespace {

const test::VocabularyEnvironment s_vocabularies;

// What a state's own part writes: its bytes after those of its base part.
template <class S>
std::string ownPart(const S& s, std::uint32_t version)
{
    const CClientGameStateBase base(s);
    return bytesOf(s, version).substr(bytesOf(base, version).size());
}

template <class S>
S withTwoSeats(std::int32_t gameType)
{
    S s(2);
    s.m_gameType = gameType;
    s.m_seats[0] = test::seatWithPlayer(11, "ann", 500);
    s.m_seats[1] = test::seatWithPlayer(12, "ben", 700);
    s.m_clientIdx = 1;
    return s;
}

TEST(TeenPattiState, OwnPartByVersion)
{
    auto s = withTwoSeats<CTeenPattiClientGameState>('7');
    s.m_teenPattiTableState = -1;
    s.m_currentBet = 40;
    s.m_callFunds = 10;
    // -1 is one byte FF; the side-show seat 255 the var-uint FF 01; 40 packed is 48 01 00.
    EXPECT_EQ(hex(ownPart(s, 339)), "FF FF 01 48 01 00");
    EXPECT_EQ(hex(ownPart(s, 340)), "FF FF 01 48 01 00 0A 00 00 00 00");
    test::expectRoundTripAtEveryEdge(s, {340, 358, 432, 459, 676});
    const auto at339 = readBack<CTeenPattiClientGameState>(bytesOf(s, 339), 339);
    EXPECT_EQ(at339.m_teenPattiTableState, -1);
    EXPECT_EQ(at339.m_callFunds, 0);
    EXPECT_EQ(readBack<CTeenPattiClientGameState>(bytesOf(s, 340), 340).m_callFunds, 10);

    // The Teen Patti fields do not take part in equality.
    auto other = s;
    other.m_currentBet = 99;
    EXPECT_TRUE(s.equals(other));

    // "skipBase" starts at the Teen Patti part and leaves the base and its receive time alone.
    CTeenPattiClientGameState into(2);
    into.m_receiveTime = "2020-01-01 00:00:00";
    const std::string own = ownPart(s, 676);
    CInStream in(own.data(), static_cast<int>(own.size()), 676);
    into.read(in, "skipBase");
    EXPECT_EQ(in.byteCount(), own.size());
    EXPECT_EQ(into.m_currentBet, 40);
    EXPECT_EQ(into.m_receiveTime, "2020-01-01 00:00:00");
    EXPECT_EQ(into.m_gameType, 0);
}

CRummyClientGameState filledRummy()
{
    auto s = withTwoSeats<CRummyClientGameState>('A');
    s.m_rummyTableState = 3;
    s.m_wildJoker = 23;
    s.m_finishSlot = 17;
    s.m_finishSeat = 1;
    s.m_openDeck = {{5, 0}, {-1, 1}};
    s.m_closedDeck = 61;
    s.m_batchHandsCount = 6;
    s.m_batchHandNumber = 2;
    s.m_handResults.emplace_back(1, 23);
    s.m_handResults.back().seatResults[1].score = -12;
    s.m_handResults.back().seatResults[1].name = "ben";
    s.m_sharedPrizes = {1000, 500};
    s.m_seatsAtBatchStart = {{0, "ann"}, {1, "ben"}};
    return s;
}

TEST(RummyState, WireAndText)
{
    const auto s = filledRummy();
    test::expectRoundTripAtEveryEdge(s, CRummyClientGameState::versionEdges());
    EXPECT_EQ(readBack<CRummyClientGameState>(bytesOf(s, 492), 492).m_closedDeck, 0u);
    EXPECT_EQ(readBack<CRummyClientGameState>(bytesOf(s, 493), 493).m_closedDeck, 61u);
    const auto back = readBack<CRummyClientGameState>(bytesOf(s, 676), 676);
    EXPECT_EQ(back.m_openDeck, s.m_openDeck);
    EXPECT_EQ(back.m_seatsAtBatchStart, s.m_seatsAtBatchStart);
    EXPECT_EQ(back.m_handResults.at(0), s.m_handResults.at(0));
    const std::string text = s.toString(676).toStdString();
    EXPECT_NE(text.find("CRummyClientGameState( tableState=3 gameType=gt.rummy.points"), std::string::npos);
    EXPECT_NE(text.find("   openDeck=[( 0 : 3d )( 1 : ## )]"), std::string::npos) << text;
    EXPECT_NE(text.find("   batch=2/6"), std::string::npos);
    EXPECT_NE(text.find("Shared prizes [1000 500 ]"), std::string::npos);
    EXPECT_NE(text.find("seatsAtBatchStart={ [0] ann [1] ben}"), std::string::npos);
}

TEST(RummyState, DiscardingTheFinishSlotTakesTheCardFromTheTarget)
{
    auto before = filledRummy();
    before.m_finishSlot = -1;
    before.m_finishSeat = 1;
    auto target = before;
    target.m_openDeck.push_back({9, 0});
    target.m_openDeck.push_back({30, 1});
    const std::vector<CAnimationEvent> events{CAnimationEvent(30)};
    before.applyEventBegin(events, 0, target, false, false);
    before.applyEventEnd(events, 0, target, false, true);
    ASSERT_EQ(before.m_openDeck.size(), 3u);
    EXPECT_EQ(before.m_openDeck.back(), (CRummyClientGameState::OpenDeckEntry{30, 1}));
    EXPECT_EQ(before.m_finishSlot, -1);
    EXPECT_EQ(before.m_finishSeat, 255u);
    // A target of another game is refused.
    EXPECT_THROW(before.applyEventEnd(events, 0, CClientGameState(2), false, true), std::bad_cast);
}

TEST(CallBreakState, WireTextAndEquality)
{
    auto s = withTwoSeats<CallBreakClientGameState>('b');
    s.m_callBreakTableState = 2;
    s.m_suitableCards.setCards({12, 51});
    s.m_currentTrick = {{0, 40}, {1, 44}};
    s.m_seatsBids = {{0, 3, -1}, {1, 4, 0}};
    s.m_bestSeatIdxSoFar = 1;
    s.m_sharedPrizes = {70};
    CallBreakGameResults::SeatResult seat0;
    seat0.pointsX10 = 35;
    seat0.numDeclaredTricks = 3;
    seat0.numTakenTricks = 4;
    seat0.winAmount = 120;
    seat0.rank = 1;
    s.m_results.results.push_back({{0, seat0}});
    test::expectRoundTripAtEveryEdge(s, {281, 432, 459, 567, 676});
    const auto back = readBack<CallBreakClientGameState>(bytesOf(s, 676), 676, s);
    EXPECT_EQ(back.m_results, s.m_results); // replaced, not appended to
    EXPECT_EQ(back.m_seatsBids, s.m_seatsBids);

    auto other = s;
    other.m_seatsBids.clear();
    EXPECT_TRUE(s.equals(other));

    const std::string text = other.toString(676).toStdString();
    EXPECT_NE(text.find("bestSeatIdxSoFar=1"), std::string::npos);
    EXPECT_NE(text.find("Hand results [\n    CallBreakGameResults( "), std::string::npos);
    EXPECT_NE(text.find("SuitableCards=["), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 27), "CurrentTrick=[{0,40}{1,44}]");
    const std::string bids = s.toString(676).toStdString();
    EXPECT_EQ(bids.substr(bids.size() - 27), "SeatsBids=[{0,3,-1}{1,4,0}]");
    CallBreakClientGameState none(2);
    EXPECT_EQ(none.toString(676).toStdString().find("Hand results ["), std::string::npos);
}

TEST(Big2State, LegacyScoresAndHandResults)
{
    auto s = withTwoSeats<CBig2ClientGameState>('c');
    s.m_big2TableState = 1;
    s.m_lastPlayedIdx = 0;
    s.m_possibleCombinations.push_back(CCombination::fromMnemonic("c.3d"));
    s.m_batchHandsCount = 4;
    s.m_batchHandNumber = 2;
    s.m_handResults.emplace_back(1);
    s.m_handResults.back().setSeatResult(0, -2, 150);
    s.m_handResults.back().setSeatResult(1, 2, -150);
    test::expectRoundTripAtEveryEdge(s, {341, 344, 459, 676});

    // A score of -2 travels as FE FF.
    EXPECT_EQ(hex(bytesOf(s.m_handResults[0], 676)).substr(0, 26), "01 02 00 FE FF 56 04 00 01");

    // Before 344 the last hand's funds travel per seat and come back as one record, hand 0.
    const auto at343 = readBack<CBig2ClientGameState>(bytesOf(s, 343), 343);
    ASSERT_EQ(at343.m_handResults.size(), 1u);
    EXPECT_EQ(at343.m_handResults[0].m_handNumber, 0);
    EXPECT_EQ(at343.m_handResults[0].seatResult(1).funds, -150);
    EXPECT_EQ(at343.m_batchHandsCount, 4u);
    const auto at340 = readBack<CBig2ClientGameState>(bytesOf(s, 340), 340);
    EXPECT_EQ(at340.m_batchHandsCount, 0u);
    EXPECT_EQ(at340.m_handResults.size(), 1u);

    CBig2ClientGameState empty(2);
    const auto emptyBack = readBack<CBig2ClientGameState>(bytesOf(empty, 343), 343);
    ASSERT_EQ(emptyBack.m_handResults.size(), 1u);
    EXPECT_TRUE(emptyBack.m_handResults[0].m_seatResults.empty());
    EXPECT_NE(empty.toString(676).toStdString().find("Possible combinations []"), std::string::npos);
}

} // namespace
