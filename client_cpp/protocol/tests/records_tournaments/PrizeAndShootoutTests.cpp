// Prize table rows, paid-place ranges, share decisions, shoot-out rounds and mystery
// bounty lines. Expected bytes worked by hand from the field tables.
#include "base/Exceptions.h"
#include "protocol/records/CMisteryBountyStatInfo.h"
#include "protocol/records/CTournamentFuturePrizeDistribution.h"
#include "protocol/records/CTournamentPrizeDistribution.h"
#include "protocol/records/CTournamentSharePrizeDecision.h"
#include "protocol/records/CTournamentShootoutRoundInfo.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Poker;
using namespace Poker::test;

namespace {

CTournamentPrizeDistribution row()
{
    CTournamentPrizeDistribution r;
    r.placeFrom = 1;
    r.placeTo = 3;
    r.mainPrizeAmount = 5000;
    r.mainPrizePercent = 0.25;
    r.satteliteTicket = true;
    r.payed = true;
    r.shootoutRoundNumber = 300;
    r.secondPrizeHasToken = true;
    r.secondPrizeHasGrantTicket = true;
    return r;
}

TEST(PrizeDistribution, RowBytesAndText)
{
    const CTournamentPrizeDistribution r = row();
    EXPECT_EQ(hex(written(r, 677)), "01 00 00 00 03 00 00 00 "  // places
                                    "48 9C 00 "                 // 5000: 8 + 156 * 32
                                    "00 00 00 00 00 00 D0 3F "  // 0.25
                                    "00 00 00 00 00 00 00 00 00 " // second prize and percent
                                    "01 00 01 00 "              // flags, fifty-fifty
                                    "AC 02 "                    // round 300
                                    "01 00 01");
    EXPECT_EQ(r.toString(677), "CTournamentPrizeDistribution( placeFrom=1 placeTo=3 mainPrizeAmount=5000 "
                               "mainPrizePercent=0.25 secondPrizeAmount=0 secondPrizePercent=0 satteliteTicket=1 "
                               "specialPrize=0 payed=1 fiftyFiftyPrizePer100Chips=0 shootoutRound=300 "
                               "secondPrizeHasToken=1 secondPrizeHasGrantTicket=1 tokenPrize=0 )");
    expectRoundTripAtEveryEdge(r, CTournamentPrizeDistribution::versionEdges());
}

// Before 348 a percentage travels as text with one decimal, rounded to the nearest tenth.
TEST(PrizeDistribution, PercentagesAsTextAtOldVersions)
{
    struct Case {
        double fraction;
        const char* text;
        double readBack;
    };
    const Case cases[] = {
        {0.125, "12.5", 0.125}, {0.33333, "33.3", 0.333}, {0.25, "25.0", 0.25},
        {0.29, "29.0", 0.29},   {0.0, "0.0", 0.0},         {1.0, "100.0", 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CTournamentPrizeDistribution r;
        r.mainPrizePercent = c.fraction;
        const std::string b = written(r, 347);
        const std::string expected = std::string(1, static_cast<char>(std::string(c.text).size())) + '\0' + c.text;
        EXPECT_NE(b.find(expected), std::string::npos) << hex(b);
        EXPECT_DOUBLE_EQ(readBack<CTournamentPrizeDistribution>(b, 347).mainPrizePercent, c.readBack);
    }
}

std::string rowWithPercentTexts(const std::string& main)
{
    std::string b = bytes("01 00 00 00 01 00 00 00 00");
    b += std::string(1, static_cast<char>(main.size())) + '\0' + main;
    // second amount, empty second text, three flags, fifty-fifty, round, three later flags
    b += bytes("00 00 00 00 00 00 00 00 00 00 00");
    return b;
}

TEST(PrizeDistribution, PercentTextsFromTheServer)
{
    struct Case {
        const char* text;
        double fraction;
    };
    const Case cases[] = {{"", 0.0}, {"50", 0.5}, {"7.5%", 0.075}, {" 12.5", 0.125}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = readBack<CTournamentPrizeDistribution>(rowWithPercentTexts(c.text), 300);
        EXPECT_DOUBLE_EQ(r.mainPrizePercent, c.fraction);
    }
    const std::string bad = rowWithPercentTexts("abc");
    CInStream in(bad.data(), static_cast<int>(bad.size()), 300);
    CTournamentPrizeDistribution r;
    EXPECT_THROW(r.read(in), vex::base::EInvalidArgument);
    EXPECT_EQ(r.placeTo, 1u); // what came before stays read
}

TEST(PrizeDistribution, LaterFlagsAreFalseAtOldVersions)
{
    const CTournamentPrizeDistribution r = [] {
        CTournamentPrizeDistribution x = row();
        x.tokenPrize = true;
        return x;
    }();
    auto back = readBack<CTournamentPrizeDistribution>(written(r, 241), 241, r);
    EXPECT_TRUE(back.secondPrizeHasToken);
    EXPECT_FALSE(back.tokenPrize);
    EXPECT_FALSE(back.secondPrizeHasGrantTicket);
    back = readBack<CTournamentPrizeDistribution>(written(r, 251), 251, r);
    EXPECT_TRUE(back.tokenPrize);
    EXPECT_FALSE(back.secondPrizeHasGrantTicket);
    back = readBack<CTournamentPrizeDistribution>(written(r, 236), 236, r);
    EXPECT_FALSE(back.secondPrizeHasToken);
}

TEST(PrizeDistribution, FuturePlacesAndShareDecision)
{
    CTournamentFuturePrizeDistribution f;
    f.playersFrom = 2;
    f.playersTo = 9;
    f.numPrizePlaces = 3;
    for (std::uint32_t v : {0u, 458u, 459u, 677u, 0xFFFFFFFFu})
        EXPECT_EQ(written(f, v).size(), 20u) << v;
    EXPECT_EQ(f.toString(677), "CTournamentFuturePrizeDistribution(playersFrom=2,playersTo=9,numPrizePlaces=3,"
                               "numTicketPlacesFrom=0,numTicketPlacesTo=0,)");

    CTournamentSharePrizeDecision d;
    d.playerId = 9;
    d.playerName = "Bo";
    d.originalPrize = 100;
    d.playerStack = 200;
    d.prize = 150;
    EXPECT_EQ(hex(written(d, 677)), "09 02 00 42 6F 5F 44 03 00 48 06 00 56 04 00");
    EXPECT_EQ(hex(written(d, 458)), "09 00 00 00 02 00 42 6F 5F 44 03 00 48 06 00 56 04 00");
    EXPECT_EQ(d.toString(677), "CTournamentSharePrizeDecision( playerId=9 playerName=Bo prizeCurrency=95 "
                               "originalPrize=100 playerStack=200 prize=150 )");
    d.prizeCurrency = 0xE9;
    EXPECT_EQ(readBack<CTournamentSharePrizeDecision>(written(d, 677), 677).prizeCurrency, 0xE9);
}

CTournamentShootoutRoundTableInfo table(std::uint64_t id, std::uint64_t pid)
{
    CTournamentShootoutRoundTableInfo t;
    t.tableId = id;
    t.batch = 1;
    t.numBatches = 2;
    CTournamentShootoutRoundPlayerInfo p;
    p.pid = pid;
    p.idx = 1;
    p.cash = -1;
    p.status = 2;
    t.players.push_back(p);
    return t;
}

CTournamentShootoutRoundInfo round(std::size_t tables)
{
    CTournamentShootoutRoundInfo r;
    r.roundId = 1;
    r.tournamentId = 2;
    r.roundNum = 3;
    r.roundTime = 4;
    r.numPlayers = 5;
    r.numTables = static_cast<std::uint32_t>(tables);
    r.numWinners = 1;
    for (std::size_t i = 0; i < tables; ++i)
        r.tables.push_back(table(8 + i, 3 + i));
    return r;
}

TEST(ShootoutRounds, BytesAndText)
{
    const CTournamentShootoutRoundInfo r = round(1);
    EXPECT_EQ(hex(written(r, 677)), "01 01 02 03 04 05 01 01 01 "       // mode, ids, numbers, table count
                                    "08 01 02 "                          // table id, batch 1 of 2
                                    "13 00 30 30 30 30 2D 30 30 2D 30 30 20 30 30 3A 30 30 3A 30 30 "
                                    "13 00 30 30 30 30 2D 30 30 2D 30 30 20 30 30 3A 30 30 3A 30 30 "
                                    "01 03 01 21 02");                   // one player: cash -1 is 0x21
    EXPECT_EQ(r.toString(677), "CTournamentShootoutRoundInfo(roundId=1 tournamentId=2 roundNum=3 roundTime=4, "
                               "numPlayers=5, numTables=1, numWinners=1\n"
                               "        tables=[\n"
                               "        [1] Table {tableId=8, batch=1/2, started=0000-00-00 00:00:00, "
                               "ended=0000-00-00 00:00:00, players=[Player {pid=3,idx=1,cash=-1,status=2} ]}\n"
                               "])");
    EXPECT_EQ(round(0).toString(677), "CTournamentShootoutRoundInfo(roundId=1 tournamentId=2 roundNum=3 roundTime=4, "
                                      "numPlayers=5, numTables=0, numWinners=1\n        tables=[\n])");
    expectRoundTripAtEveryEdge(r, CTournamentShootoutRoundInfo::versionEdges());

    CTournamentShootoutRoundInfo unchanged;
    unchanged.changeMode = CTournamentShootoutRoundInfo::kUnchanged;
    unchanged.roundId = 5;
    EXPECT_EQ(hex(written(unchanged, 677)), "02 05");
    EXPECT_EQ(unchanged.toString(677), "CTournamentShootoutRoundInfo(roundId=5 [UNCHANGED])");
    const auto kept = readBack<CTournamentShootoutRoundInfo>(bytes("02 05"), 677, round(2));
    EXPECT_EQ(kept.tables.size(), 2u);
    EXPECT_EQ(kept.roundNum, 3u);
}

TEST(ShootoutRounds, TablesAreReadInPlace)
{
    auto back = readBack<CTournamentShootoutRoundInfo>(written(round(2), 677), 677, round(5));
    ASSERT_EQ(back.tables.size(), 2u);
    EXPECT_EQ(back.tables[1].tableId, 9u);
    back = readBack<CTournamentShootoutRoundInfo>(written(round(3), 677), 677, round(1));
    ASSERT_EQ(back.tables.size(), 3u);
    EXPECT_EQ(back.tables[2].players.at(0).pid, 5u);

    CTournamentShootoutRoundPlayerInfo p;
    p.idx = 256;
    p.status = 0x1FF;
    EXPECT_EQ(hex(written(p, 677)), "00 00 00 FF");
    EXPECT_EQ(readBack<CTournamentShootoutRoundPlayerInfo>(written(p, 677), 677).idx, 0u);
}

TEST(ShootoutRounds, TableCountLimit)
{
    // mode, round, tournament, five numbers, then 50001 tables.
    const std::string tooMany = bytes("01 01 02 03 04 05 01 01 D1 86 03");
    CInStream in(tooMany.data(), static_cast<int>(tooMany.size()), 677);
    CTournamentShootoutRoundInfo r = round(2);
    try {
        r.read(in);
        FAIL() << "an oversized table list was read";
    } catch (const vex::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: read 50001 of 50000");
    }
    EXPECT_EQ(r.tables.size(), 2u);

    // A count the data cannot hold reads what is there and fails the stream.
    const std::string cut = bytes("01 01 02 03 04 05 01 01 C8 01 08 01 02");
    CInStream shortIn(cut.data(), static_cast<int>(cut.size()), 677);
    CTournamentShootoutRoundInfo into;
    into.read(shortIn);
    EXPECT_TRUE(shortIn.isFailed());
    EXPECT_LE(into.tables.size(), 2u);
}

TEST(MysteryBounty, LineBytesAndText)
{
    const CMisteryBountyStatInfo line(500, 3, 1);
    EXPECT_EQ(hex(written(line, 677)), "54 0F 00 03 01");
    EXPECT_EQ(line.toString(677), "CMisteryBountyStat( prize=500, amount=3, paid=1)");
    const auto back = readBack<CMisteryBountyStatInfo>(written(line, 677), 677);
    EXPECT_EQ(back.prize, 500);
    EXPECT_EQ(back.paid, 1u);
}

} // namespace
