#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/records/CGameInfo.h"
#include "protocol/records/CParticipationInfo.h"
#include "protocol/converters/CValueTextConverter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Poker {
namespace {

using test::bytes;
using test::hex;
using test::readBack;

constexpr std::uint32_t kAll = 0xFFFFFFFFu;

CGameInfo filledGame()
{
    CGameInfo g;
    g.gameId = 4294967296 + 5;
    g.tableId = 300;
    g.fastFoldRealTableId = 7;
    g.start = "2026-01-02 03:04:05";
    g.end = "2026-01-02 03:09:00";
    g.rake = 250;
    g.tableCards = {0, 51, -1};
    g.lowerRowsCards = {CGameInfo::Cards{12}, CGameInfo::Cards{13, 14}, CGameInfo::Cards{}};
    g.restTableCards = {50};
    g.gameType = 'H';
    g.potType = 'U';
    g.gameRatio = 0.25;
    g.gameAmount = -40;
    g.numOnFlop = 3;
    g.numOnTurn = 2;
    g.numOnRiver = 2;
    g.numOnShowdown = 1;
    g.moneyType = 'R';
    g.smallBlind = 50;
    g.bigBlind = 100;
    g.ante = 10;
    g.cashDropAmount = 1000;
    return g;
}

CallBreakGameResults::SeatResult seatResult(std::int32_t rank = 1)
{
    CallBreakGameResults::SeatResult s;
    s.pointsX10 = 35;
    s.numDeclaredTricks = 3;
    s.numTakenTricks = 4;
    s.rank = rank;
    return s;
}

CParticipationInfo filledParticipation()
{
    CParticipationInfo p;
    p.plId = 9;
    p.plEntryIdx = 1;
    p.bet = 100;
    p.pot = 200;
    p.isWin = true;
    p.rummyResult = 3;
    p.outRnd = 2;
    p.rake = 1500;
    p.ratePoints = 2500;
    p.jackpotPotAmountX100 = 40;
    p.jackpotRakeAmountX100 = 300;
    p.cards = CCardsSet({48, 49});
    p.lastCashAmount = 5000;
    p.lastCashValid = true;
    p.firstCashAmount = 4900;
    p.cardsShown = true;
    p.isSB = true;
    p.isStraddle = true;
    p.scorePoints = -3;
    p.wonPoints = 4;
    p.totalPoints = 100;
    p.loginSessionId = 77;
    p.extras = -1;
    p.jackpotFeeFromWinningAmount = 2;
    p.governmentFee = 3;
    p.betOnPreflop = 10;
    p.betOnFlop = 20;
    p.betOnTurn = 30;
    p.betOnRiver = 40;
    p.insuranceFee = 5;
    p.insuranceClaim = 6;
    p.rank = -2;
    p.potId = 1000;
    p.statFlags = 0x24005;
    p.callbreak = {seatResult()};
    p.delayInfo.delays = {{1, 2, 300}, {2, -1, 1500}};
    p.highComb = "Pair";
    p.isRabbitHuntingPerformed = true;
    return p;
}

TEST(GameInfo, GoldenBytesOfAFullRecord)
{
    // Encoded independently: var-u64 ids, strings, packed amounts, one-byte counted card
    // lists of signed bytes, three lower rows, var-u32 street counts.
    const std::string golden =
        "85 80 80 80 10 AC 02 07 13 00 32 30 32 36 2D 30 31 2D 30 32 20 30 33 3A 30 34 3A 30 35 13 00 32 30 32 36 2D "
        "30 31 2D 30 32 20 30 33 3A 30 39 3A 30 30 5A 07 00 03 00 33 FF 01 0C 02 0D 0E 00 01 32 48 55 00 00 00 00 00 "
        "00 D0 3F 68 01 00 03 02 02 01 52 52 01 00 44 03 00 0A 48 1F 00";
    const CGameInfo game = filledGame();
    EXPECT_EQ(hex(test::written(game, kAll)), golden);
    EXPECT_EQ(readBack<CGameInfo>(bytes(golden), kAll), game);
    test::expectRoundTripAtEveryEdge(game, CGameInfo::versionEdges());
    EXPECT_EQ(CGameInfo::versionEdges(), (std::vector<std::uint32_t>{285, 291, 472, 610}));
}

TEST(GameInfo, FieldsByVersion)
{
    const CGameInfo game = filledGame();
    CGameInfo stale = game;
    stale.lowerRowsCards[1] = {1};
    const CGameInfo at471 = readBack<CGameInfo>(test::written(game, 471), 471, stale);
    EXPECT_EQ(at471.lowerRowsCards[0], (CGameInfo::Cards{12}));
    EXPECT_EQ(at471.lowerRowsCards[1], (CGameInfo::Cards{1})); // not on the wire: kept
    EXPECT_EQ(readBack<CGameInfo>(test::written(game, 472), 472).lowerRowsCards, game.lowerRowsCards);

    const CGameInfo at290 = readBack<CGameInfo>(test::written(game, 290), 290, game);
    EXPECT_EQ(at290.moneyType, '_');
    EXPECT_EQ(at290.smallBlind + at290.bigBlind + at290.ante, 0);
    EXPECT_EQ(at290.numOnFlop, 3u);
    const CGameInfo at284 = readBack<CGameInfo>(test::written(game, 284), 284, game);
    EXPECT_EQ(at284.numOnFlop + at284.numOnTurn + at284.numOnRiver + at284.numOnShowdown, 0u);

    CGameInfo wide = game;
    wide.numOnFlop = 4294967296 + 3;
    EXPECT_EQ(readBack<CGameInfo>(test::written(wide, kAll), kAll).numOnFlop, 3u);
}

TEST(GameInfo, CardListsAboveOneByteAreRefusedBeforeWriting)
{
    CGameInfo game = filledGame();
    game.restTableCards.assign(256, 1);
    COutStream out(static_cast<int>(kAll));
    EXPECT_THROW(game.write(out), vex::base::EVectorMaxSizeExceed);
    EXPECT_EQ(out.bytes().size(), 0u);
    game.restTableCards.assign(255, -1);
    EXPECT_EQ(readBack<CGameInfo>(test::written(game, kAll), kAll).restTableCards, game.restTableCards);
}

TEST(GameInfo, EqualityCoversClientFieldsAndNaN)
{
    CGameInfo a = filledGame();
    CGameInfo b = a;
    EXPECT_EQ(a, b);
    b.jackpotRakeAmountX100 = 1;
    EXPECT_FALSE(a == b);
    a.gameRatio = std::nan("");
    EXPECT_FALSE(a == a);
}

TEST(GameInfo, Text)
{
    CValueTextConverter::registerBuiltInTables();
    EXPECT_EQ(filledGame().toString(kAll).toStdString(),
              "CGameInfo( id=4294967301, tabId=300, ffRealTabId=7, gameType=gt.holdem, potType=pt.unlimited, "
              "rake=250, numOnFlop=3, numOnTurn=2, numOnRiver=2, numOnShowdown=1, moneyType=82, blinds=50/100, "
              "ante=10, cashDropAmount=1000, {2c As ##}, {{5c}, {5d 5h}, {}}, {Ah}, [2026-01-02 03:04:05 - 2026-01-02 03:09:00] )");
}

TEST(Participation, GoldenBytesOfAFullRecord)
{
    const std::string golden =
        "09 01 44 03 00 48 06 00 00 01 03 00 00 00 02 5C 2E 00 44 4E 00 28 AC 02 02 30 31 00 00 48 9C 00 01 44 99 00 "
        "01 00 01 00 01 05 08 C8 01 4D 21 02 03 0A 14 1E 48 01 00 05 06 03 E8 07 00 05 40 02 00 01 23 00 00 00 03 00 "
        "00 00 04 00 00 00 00 02 02 01 00 00 00 02 00 00 00 2C 01 00 00 02 00 00 00 FF FF FF FF DC 05 00 00 04 00 50 "
        "61 69 72 00 00 01";
    const CParticipationInfo p = filledParticipation();
    EXPECT_EQ(hex(test::written(p, kAll)), golden);
    const CParticipationInfo back = readBack<CParticipationInfo>(bytes(golden), kAll);
    EXPECT_EQ(back.delayInfo.delays, p.delayInfo.delays);
    EXPECT_EQ(back.callbreak, p.callbreak);
    EXPECT_EQ(back.cards, p.cards);
    EXPECT_EQ(back.statFlags, 0x24005u);
    test::expectRoundTripAtEveryEdge(p, CParticipationInfo::versionEdges());
}

TEST(Participation, LegacyStatisticFlags)
{
    CParticipationInfo p = filledParticipation();
    p.statFlags = (1u << 0) | (1u << 2) | (1u << 3) | (1u << 14) | (1u << 17) | (1u << 20);
    // One byte per bit 0..13, then bits 14, 15, 16, 17; bit 20 has no byte.
    const std::string legacy = "01 00 01 01 00 00 00 00 00 00 00 00 00 00 01 00 00 01";
    const std::string at396 = hex(test::written(p, 396));
    EXPECT_NE(at396.find(legacy), std::string::npos);

    CParticipationInfo into;
    into.statFlags = 0xFFFFFFFFu;
    const CParticipationInfo back = readBack<CParticipationInfo>(bytes(at396), 396, into);
    EXPECT_EQ(back.statFlags, 0xFFFC0000u | (1u << 0) | (1u << 2) | (1u << 3) | (1u << 14) | (1u << 17));
    // Before 323 (and 374) the later bits have no byte and read as clear.
    EXPECT_EQ(readBack<CParticipationInfo>(test::written(p, 322), 322, into).statFlags,
              0xFFFC0000u | (1u << 0) | (1u << 2) | (1u << 3));

    CParticipationInfo flags;
    flags.statFlags = back.statFlags & 0x3FFFFu;
    const std::string text = flags.toString(396).toStdString();
    EXPECT_NE(text.find(", pitId=0, isVpip=true, is3Bet=true/true, wwsf=true/false, ats=false/true, "),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("isPfr"), std::string::npos);
    EXPECT_EQ(text.find("cbet"), std::string::npos);
}

TEST(Participation, FieldsByVersionAndText)
{
    const CParticipationInfo p = filledParticipation();
    const auto at478 = readBack<CParticipationInfo>(test::written(p, 478), 478, p);
    EXPECT_FALSE(at478.isRabbitHuntingPerformed);
    const auto at429 = readBack<CParticipationInfo>(test::written(p, 429), 429, p);
    EXPECT_TRUE(at429.highComb.empty());
    EXPECT_EQ(at429.rank, -2);
    const auto at661 = readBack<CParticipationInfo>(test::written(p, 661), 661, p);
    EXPECT_EQ(at661.rummyResult, 7);
    CParticipationInfo noDelays = p;
    noDelays.delayInfo.delays.clear();
    // Before 646 the delays are not on the wire and the reader keeps its own.
    EXPECT_EQ(readBack<CParticipationInfo>(test::written(noDelays, 645), 645, p).delayInfo.delays.size(), 2u);

    const std::string text = p.toString(kAll).toStdString();
    EXPECT_EQ(text.substr(0, 83), "CParticipationInfo( plId=9, plEntryIdx=1, bet=100, pot=200, isOut=false, outRnd=2, ");
    EXPECT_NE(text.find("rake=1.5, ratePoints=2.5, "), std::string::npos);
    EXPECT_NE(text.find(", lastCashValid=1, "), std::string::npos);
    EXPECT_NE(text.find(", callbreak=[CallBreakSeatResult( pointsX10=35 numDeclaredTricks=3 numTakenTricks=4 "
                        "winAmount=0 rank=1) ], CPlayerActionDelayInfo(  [round=1, action=2, delayInMs=300], "
                        "[round=2, action=-1, delayInMs=1500] ) )"),
              std::string::npos)
        << text;
}

TEST(CallBreakResults, WireAndText)
{
    EXPECT_EQ(hex(test::written(CallBreakGameResults(), 281)), "00 00");
    EXPECT_TRUE(CallBreakGameResults().isEmpty());
    EXPECT_EQ(hex(test::written(seatResult(), 281)), "23 00 00 00 03 00 00 00 04 00 00 00 00 02");
    EXPECT_EQ(test::written(seatResult(0), 281).size(), 14u);
    EXPECT_EQ(test::written(seatResult(0), 280).size(), 13u);
    EXPECT_EQ(hex(test::written(seatResult(-1), 281)).substr(39), "01");

    CallBreakGameResults results;
    results.results = {{{3, seatResult()}, {1, seatResult(2)}}};
    results.aa = true;
    const std::string wire = test::written(results, 281);
    CallBreakGameResults twice = readBack<CallBreakGameResults>(wire, 281);
    twice = readBack<CallBreakGameResults>(wire, 281, twice);
    EXPECT_EQ(twice.results.size(), 2u);
    EXPECT_EQ(twice.results[1].at(1).rank, 2);
    test::expectRoundTripAtEveryEdge(results, CallBreakGameResults::versionEdges());

    EXPECT_EQ(seatResult().toString(0).toStdString(),
              "CallBreakSeatResult( pointsX10=35 numDeclaredTricks=3 numTakenTricks=4 winAmount=0 rank=1)");
    CallBreakGameResults one;
    one.results = {{{0, seatResult()}}};
    EXPECT_EQ(one.toString(281).toStdString(),
              "CallBreakGameResults(  [(seatIdx=0 res=CallBreakSeatResult( pointsX10=35 numDeclaredTricks=3 "
              "numTakenTricks=4 winAmount=0 rank=1))] aa=0 )");

    CallBreakGameResults tooMany;
    tooMany.results.resize(1);
    for (std::uint64_t seat = 0; seat < 256; ++seat)
        tooMany.results[0][seat] = seatResult();
    COutStream out(281);
    EXPECT_THROW(tooMany.write(out), vex::base::EVectorMaxSizeExceed);
    EXPECT_EQ(out.bytes().size(), 0u);
}

} // namespace
} // namespace Poker
