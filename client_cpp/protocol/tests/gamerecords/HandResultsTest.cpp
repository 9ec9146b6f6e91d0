#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/records/CChineseHandResults.h"
#include "protocol/records/CChineseP2PResult.h"
#include "protocol/records/CChinesePlayerHandResults.h"
#include "protocol/records/CRummyHandResults.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using test::bytes;
using test::hex;
using test::readBack;

constexpr std::uint32_t kAll = 0xFFFFFFFFu;

TEST(ChineseResults, GoldenBytes)
{
    // Independently encoded: id, i16 extra points, one-byte count, rows as i8 + i16 + i16.
    EXPECT_EQ(hex(test::written(CChinesePlayerHandResults(7), 459)),
              "07 00 00 03 00 00 00 00 00 01 00 00 00 00 02 00 00 00 00");
    CChinesePlayerHandResults player(7);
    player.extraPoints = -2;
    player.handResults = {{2, -1, 3}};
    EXPECT_EQ(hex(test::written(player, 458)), "07 00 00 00 FE FF 01 02 FF FF 03 00");

    CChineseP2PResult p2p;
    p2p.playerId = 1;
    p2p.opponentId = 300;
    p2p.points = -5;
    EXPECT_EQ(hex(test::written(p2p, 459)), "01 AC 02 FB FF");
    EXPECT_EQ(test::written(p2p, 458).size(), 10u);

    CChineseHandResults hand(-1);
    hand.playerPoints = {{10, 4}, {11, -4}};
    EXPECT_EQ(hex(test::written(hand, 459)), "FF 02 0A 04 00 0B FC FF");
    const auto back = readBack<CChineseHandResults>(bytes("FF 02 0A 04 00 0B FC FF"), 459);
    EXPECT_EQ(back.handNumber, 255); // one byte, read as 0..255
    EXPECT_EQ(back.playerPoints, hand.playerPoints);
    for (std::uint32_t v : {0u, 458u, 459u, kAll}) {
        EXPECT_EQ(readBack<CChinesePlayerHandResults>(test::written(player, v), v), player);
        EXPECT_EQ(readBack<CChineseP2PResult>(test::written(p2p, v), v), p2p);
    }
}

TEST(ChineseResults, ReadResizesAndSignExtends)
{
    // Count 1 into a record holding three rows leaves one; 0xFF and 0xFFFF read back as -1.
    const auto back = readBack<CChinesePlayerHandResults>(bytes("07 00 00 01 FF FF FF 00 00"), 459,
                                                         CChinesePlayerHandResults(1));
    ASSERT_EQ(back.handResults.size(), 1u);
    EXPECT_EQ(back.handResults[0], (CChinesePlayerHandResult{-1, -1, 0}));

    CChinesePlayerHandResults tooMany;
    tooMany.handResults.resize(256);
    COutStream out(459);
    EXPECT_THROW(tooMany.write(out), vex::base::EVectorMaxSizeExceed);
    EXPECT_EQ(out.bytes().size(), 0u);
}

TEST(ChineseResults, Texts)
{
    CChinesePlayerHandResults player(7);
    player.handResults.resize(2);
    EXPECT_EQ(player.toString(0).toStdString(),
              "CChinesePlayerHandResults( playerId=7, extraPoints=0 )\n"
              "    0. CChinesePlayerHandResult( handType=0, points=0, bonusPoints=0 )\n"
              "    1. CChinesePlayerHandResult( handType=1, points=0, bonusPoints=0 )\n");
    CChineseHandResults hand(3);
    hand.playerPoints = {{10, -4}};
    EXPECT_EQ(hand.toString(0).toStdString(), "CChineseHandResults( handNumber=3 )\n    0. 10: -4\n");
    CChineseP2PResult p2p;
    p2p.points = 2;
    EXPECT_EQ(p2p.toString(0).toStdString(), "CChineseP2PResult( playerId=0, opponentId=0, points=2 )");
}

CRummyHandResults filledRummy()
{
    CRummyHandResults r(5, 52);
    CRummyHandResults::SeatResult s;
    s.won = -10;
    s.score = 20;
    s.funds = 32;
    s.type = 1;
    s.lostBatch = true;
    s.total = 300;
    s.name = "Ann";
    s.avatar = 600;
    s.cards = CCardsSet({0, 1});
    s.playerId = 900;
    s.countryId = 4;
    r.seatResults[2] = s;
    return r;
}

TEST(RummyResults, GoldenBytesAndRoundTrips)
{
    const std::string golden =
        "05 01 34 01 02 F6 FF 14 00 40 01 00 01 01 2C 01 03 00 41 6E 6E D8 04 02 00 01 00 00 84 07 04";
    const CRummyHandResults rummy = filledRummy();
    EXPECT_EQ(hex(test::written(rummy, kAll)), golden);
    EXPECT_EQ(readBack<CRummyHandResults>(bytes(golden), kAll), rummy);
    test::expectRoundTripAtEveryEdge(rummy, CRummyHandResults::versionEdges());
    EXPECT_EQ(CRummyHandResults::versionEdges(), (std::vector<std::uint32_t>{368, 447, 464}));
}

TEST(RummyResults, CarryFlagAndVersions)
{
    CRummyHandResults bare = filledRummy();
    bare.chs = 2;
    EXPECT_EQ(hex(test::written(bare, 447)), "05 02");
    // The reader keeps its own joker and seats.
    const CRummyHandResults into = filledRummy();
    const auto back = readBack<CRummyHandResults>(bytes("05 02"), 447, into);
    EXPECT_EQ(back.chs, 2);
    EXPECT_EQ(back.wildJoker, 52);
    EXPECT_EQ(back.seatResults, into.seatResults);
    // Before the flag existed the joker and seats always travel, and chs reads as 1.
    EXPECT_EQ(test::written(bare, 446), test::written(filledRummy(), 446));
    EXPECT_EQ(readBack<CRummyHandResults>(test::written(bare, 446), 446).chs, 1);
    EXPECT_EQ(readBack<CRummyHandResults>(test::written(filledRummy(), 367), 367, into).wildJoker, -1);

    CRummyHandResults minusOne = filledRummy();
    minusOne.handNumber = -1;
    EXPECT_EQ(readBack<CRummyHandResults>(test::written(minusOne, kAll), kAll).handNumber, 255);

    CRummyHandResults small = filledRummy();
    small.seatResults[2].funds = -31;
    const auto oneByte = test::written(small, kAll).size();
    small.seatResults[2].funds = 32;
    EXPECT_EQ(test::written(small, kAll).size(), oneByte + 2);

    const auto absent = filledRummy().seatResult(9);
    EXPECT_EQ(absent.type, 7);
    EXPECT_TRUE(absent.name.empty());
    EXPECT_EQ(filledRummy().seatResult(2).avatar, 600u);
}

TEST(RummyResults, Text)
{
    EXPECT_EQ(filledRummy().toString(kAll).toStdString(),
              "CRummyHandResults( handNumber=5, chs=1, wildJoker=Joker, [seat=2, type=1, score=20, won=-10, total=300, "
              "funds=32, lostBatch=1, playerId=900, name=Ann, avatar=600, countryId=4, cards={2c 2d}] )");
    CRummyHandResults bare = filledRummy();
    bare.chs = 0;
    EXPECT_EQ(bare.toString(kAll).toStdString(), "CRummyHandResults( handNumber=5, chs=0 )");
}

} // namespace
} // namespace Poker
