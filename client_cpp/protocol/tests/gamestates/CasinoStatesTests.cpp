#include "protocol/tests/TestSupport.h"
#include "protocol/tests/gamestates/GameStateFixtures.h"

#include "base/Exceptions.h"
#include "protocol/gamestates/CBaccaratClientGameState.h"
#include "protocol/gamestates/CCowboyClientGameState.h"
#include "protocol/gamestates/CHoldemGuessemClientGameState.h"
#include "protocol/gamestates/CSicBoClientGameState.h"
#include "protocol/gamestates/CasinoRoadItems.h"

#include <gtest/gtest.h>

using namespace Poker;
using test::bytes;
using test::bytesOf;
using test::hex;
using test::readBack;

namespace {

const test::VocabularyEnvironment s_vocabularies;

template <class S>
std::string ownPart(const S& s, std::uint32_t version)
{
    const CClientGameStateBase base(s);
    return bytesOf(s, version).substr(bytesOf(base, version).size());
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(SicBoState, OwnPartBytes)
{
    CSicBoClientGameState s;
    s.m_gameType = 105;
    // No table list at all for 105; every empty list and map is one 0 byte; three values.
    EXPECT_EQ(hex(ownPart(s, 676)), "00 00 00 00 00 00 03 00 00 00 00");
    s.m_values = {1, 2, 0x100000003ull};
    s.m_sicBoTableState = -1;
    s.m_clientSeat.m_cashAmount = 10;
    EXPECT_EQ(hex(ownPart(s, 676)), "0A 00 00 00 00 00 03 01 02 03 01");
    // 106 carries its tables first.
    s.m_gameType = 106;
    s.m_tables.resize(1);
    s.m_tables[0].m_deskCards = {65};
    s.m_tables[0].m_seatCards = {{256}};
    s.m_tables[0].m_tableIndex = 2;
    EXPECT_EQ(hex(ownPart(s, 676)).substr(0, 53), "01 01 41 00 00 00 01 01 00 01 00 00 02 00 00 00 0A 00");
    const auto back = readBack<CSicBoClientGameState>(bytesOf(s, 676), 676);
    EXPECT_EQ(back.m_values[2], 3u);
    EXPECT_EQ(back.m_tables.at(0).m_seatCards, s.m_tables[0].m_seatCards);
    EXPECT_EQ(back.clientSeatOrEmpty().m_cashAmount, 10);
    EXPECT_FALSE(back.usesSeatList());
    EXPECT_TRUE(contains(back.toString(676).toStdString(),
                         "cards=CSicBoTableInfo( deskCards=[A;], seatCards=[0:[\\0;], ], tableIndex=2)Available[] )\n"));
}

TEST(SicBoState, BetTypeDetails)
{
    CSicBoClientGameState::BetTypeDetails d(1.5f, 2.0f, 10, 1000);
    d.m_bets[100] = 2;
    d.m_totalBet = 200;
    d.m_isWin = true;
    d.m_recent = {true, false};
    // From an independent encoder of the wire rules.
    const char* golden = "00 00 00 00 00 00 F8 3F 00 00 00 00 00 00 00 40 0A 48 1F 00 48 06 00 00 01 00 01 44 03 00 02"
                         " FF FF FF FF 0F 02 01 00";
    EXPECT_EQ(hex(test::written(d, 676)), hex(bytes(golden)));
    EXPECT_EQ(d.toString(676).toStdString(),
              "BetTypeDetails(cd=1.5, cv=2, min=10, max=1000, totalBet=200, playerBet=0, totalWin=0, isWin=1,"
              " lastOccurrencePos=4294967295, recent=[*_], bets=[100:2,]");
    // An isWin byte of 2 reads as true and goes back as 1; a repeated key keeps its last value.
    std::string wire = bytes(golden);
    wire[24] = 2;
    const auto back = readBack<CSicBoClientGameState::BetTypeDetails>(wire, 676);
    EXPECT_TRUE(back.m_isWin);
    EXPECT_EQ(hex(bytesOf(back, 676)), hex(bytes(golden)));
    const std::string twice = bytes("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 02 01 05 01 07 00 00");
    EXPECT_EQ(readBack<CSicBoClientGameState::BetTypeDetails>(twice, 676).m_bets.at(1), 7u);
}

TEST(SicBoState, ListCountsAreBounded)
{
    CSicBoClientGameState s;
    s.m_possibleBetAmounts.resize(50001);
    COutStream out(676);
    EXPECT_THROW(s.write(out), vex::base::EVectorMaxSizeExceed);
    EXPECT_EQ(out.byteCount(), 0u);
    // A count of 50001 on reading: refused before any element is read.
    CSicBoClientGameState::BetTypeDetails d;
    std::string wire = bytesOf(d, 676);
    wire.replace(22, 1, bytes("D1 86 03")); // the bets count
    try {
        readBack<CSicBoClientGameState::BetTypeDetails>(wire, 676);
        ADD_FAILURE() << "no error";
    } catch (const vex::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: read 50001 of 50000");
    }
}

TEST(CowboyState, DetailsByVersionAndText)
{
    CCowboyClientGameState::BetTypeDetails d(1, 1, 0, 0);
    d.m_playerBet = 5;
    d.m_lastOccurrencePos = 3;
    d.m_recent = {true};
    // 518: neither; 519: the player's bet (1 byte); 520: last (1) and recent (count + 1).
    EXPECT_EQ(d.size(519), d.size(518) + 1);
    EXPECT_EQ(d.size(520), d.size(519) + 3);
    test::expectRoundTripAtEveryEdge(d, CCowboyClientGameState::BetTypeDetails::versionEdges());
    const auto old = readBack<CCowboyClientGameState::BetTypeDetails>(bytesOf(d, 519), 519, d);
    EXPECT_EQ(old.m_playerBet, 5);
    EXPECT_EQ(old.m_lastOccurrencePos, 0xFFFFFFFFu);
    EXPECT_TRUE(old.m_recent.empty());

    CCowboyClientGameState s;
    s.m_gameType = 101;
    s.m_text1 = "first";
    s.m_text2 = "second";
    s.m_cowboy.setCards({48, 49});
    s.m_betMap[1] = d;
    s.m_possibleBetTypes = {1, 3};
    test::expectRoundTripAtEveryEdge(s, {358, 432, 459, 519, 520, 567, 676});
    const std::string text = s.toString(676).toStdString();
    EXPECT_FALSE(contains(text, "first"));
    EXPECT_TRUE(contains(text, "cowboy={Ac Ad}  bull={}  desk={}Available[] )\n"));
    EXPECT_TRUE(contains(text, "mainRoad=[]\npossibleBetTypes=[cwbt.cowboy,cwbt.bull,]\n"));
    EXPECT_TRUE(contains(text, "betMap={[cwbt.cowboy] = BetTypeDetails(kd=1, kv=1,"));
    EXPECT_EQ(readBack<CCowboyClientGameState>(bytesOf(s, 676), 676).m_text2, "second");
}

TEST(BaccaratState, DealStateAndText)
{
    CBaccaratClientGameState s;
    s.m_gameType = 107;
    s.m_playerNumberOfPoints = -1;
    s.m_bankerNumberOfPoints = 7;
    s.m_dealState = 4;
    s.m_mainRoad.emplace_back(1, std::vector<std::uint32_t>{1, 4});
    s.m_betMap[3] = CBaccaratClientGameState::BetTypeDetails(0.5f, 1, 2, 3);
    // Player and banker card sets, then -1 and 7 as zigzag var-ints (01 and 0E).
    EXPECT_EQ(hex(ownPart(s, 676)).substr(0, 23), "00 00 00 00 00 00 01 0E");
    EXPECT_EQ(s.size(677), s.size(676) + 1);
    EXPECT_EQ(readBack<CBaccaratClientGameState>(bytesOf(s, 676), 676).m_dealState, 0);
    EXPECT_EQ(readBack<CBaccaratClientGameState>(bytesOf(s, 677), 677).m_dealState, 4);
    const std::string text = s.toString(677).toStdString();
    EXPECT_TRUE(contains(text, "mainRoad=[CBaccaratRoadItem( winner=1, betTypes=[\x01,\x04,]),]\n"));
    EXPECT_TRUE(contains(text, ", bets=[])\n}\nplayerNumberOfPoints=-1   bankerNumberOfPoints=7\ndealState=4\n"));
    EXPECT_TRUE(contains(text, "[bbt.banker] = BetTypeDetails(kd=0.5"));
}

TEST(HoldemGuessemState, TextsFloatsAndSecondMap)
{
    CHoldemGuessemClientGameState s;
    s.m_gameType = 108;
    s.m_text1 = "a";
    s.m_text4 = "later";
    s.m_betMap2[2].m_w = 9;
    CHoldemGuessemClientGameState::BetTypeDetails d;
    d.m_t = 1;
    d.m_wc = static_cast<float>(0.1);
    s.m_betMap[1] = d;
    test::expectRoundTripAtEveryEdge(s, {358, 432, 459, 567, 673, 676});
    EXPECT_EQ(readBack<CHoldemGuessemClientGameState>(bytesOf(s, 672), 672, s).m_text4, "");
    EXPECT_EQ(readBack<CHoldemGuessemClientGameState>(bytesOf(s, 673), 673).m_text4, "later");
    EXPECT_EQ(readBack<CHoldemGuessemClientGameState>(bytesOf(s, 676), 676).m_betMap2.at(2).m_w, 9);

    // 0.1 arrives as a double, is held as the nearest float and goes back widened.
    const std::string wire = bytes("01 00 9A 99 99 99 99 99 B9 3F 00 00 00 00 00 00 00 00 00 00 00");
    const auto back = readBack<CHoldemGuessemClientGameState::BetTypeDetails>(wire, 676);
    EXPECT_EQ(hex(bytesOf(back, 676)), "01 00 00 00 00 A0 99 99 B9 3F 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(back.toString(676).toStdString(), "BetTypeDetails( t=1, pa=0, wc=0.1000000014901, d=0, l=0, b=0, w=0)");
    const std::string text = s.toString(676).toStdString();
    EXPECT_TRUE(contains(text, "CHoldemGuessemClientGameState( tableState=0 gameType=gt.holdemguessem\n"));
    EXPECT_TRUE(contains(text, "betMap={[hgbt.hand_1] = BetTypeDetails( t=1,"));
    EXPECT_FALSE(contains(text, "w=9"));
    EXPECT_FALSE(contains(text, "later"));
}

TEST(CasinoRoadItems, WireAndText)
{
    EXPECT_EQ(hex(test::written(CSicBoMiniRoadItem(), 676)), "00 00 FF FF FF FF 0F 00");
    EXPECT_EQ(hex(test::written(CCowboyMiniRoadItem(), 676)), "00 00 FF FF FF FF 0F 00");
    CSicBoBigRoadItem big;
    big.m_values = {1, 2, 3};
    EXPECT_EQ(hex(test::written(big, 676)), "00 03 01 00 00 00 02 00 00 00 03 00 00 00");
    EXPECT_EQ(big.toString(0), "CSicBoMiniRoadItem(, betTypes=[], values=[123])");
    const auto fromFour = readBack<CSicBoBigRoadItem>(bytes("00 04 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00"), 676);
    EXPECT_EQ(fromFour.m_values, (std::array<std::uint64_t, 3>{1, 2, 3}));

    CSicBoMiniRoadItem mini;
    mini.m_type = -2;
    mini.m_recent = {false, true};
    EXPECT_EQ(readBack<CSicBoMiniRoadItem>(bytesOf(mini, 676), 676).m_type, -2);
    EXPECT_EQ(mini.toString(0), "CMiniRoadItem( type=-2, amount=0, last=4294967295, recent=[_*])");
    const CBaccaratRoadItem road(2, {1, 4});
    EXPECT_EQ(hex(test::written(road, 676)), "02 02 01 04");
    EXPECT_EQ(road.toString(0), "CBaccaratRoadItem( winner=2, betTypes=[\x01,\x04,])");
    const CBaccaratStatisticsItem stat(3, 150);
    EXPECT_EQ(hex(test::written(stat, 676)), "03 96 01");
    EXPECT_EQ(stat.toString(0), "CMiniRoadItem( type=3, amount=150)");
}

} // namespace
