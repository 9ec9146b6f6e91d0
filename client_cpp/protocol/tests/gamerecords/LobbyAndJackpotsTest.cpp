#include "protocol/tests/TestSupport.h"

#include "protocol/records/CCasinoBetNotification.h"
#include "protocol/records/CJackpotPart.h"
#include "protocol/records/CLobbyStateInfo.h"
#include "protocol/records/JackpotInfo.h"
#include "protocol/records/JackpotWinner.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Poker {
namespace {

using test::bytes;
using test::hex;
using test::readBack;

constexpr std::uint32_t kAll = 0xFFFFFFFFu;

CJackpotPart filledPart()
{
    CJackpotPart part;
    part.gameType = 'H';
    part.bbFrom = 10;
    part.bbTo = 200;
    part.distributions.resize(2);
    part.distributions[0].text = "Winner";
    part.distributions[0].part = 0.5;
    part.distributions[1].text = "Loser";
    part.distributions[1].part = 0.25;
    part.winWinningCombination.resize(1);
    part.winWinningCombination[0].name = "Quads";
    part.winWinningCombination[0].mnemocode = "4A";
    part.winWinningCombination[0].part = 1.0;
    part.minBadBeatCombination.name = "FH";
    part.minBadBeatCombination.mnemocode = "AAAKK";
    part.jackpotConditions = {"a", "b"};
    return part;
}

TEST(Jackpots, GoldenBytes)
{
    const JackpotInfo info('B', 'R', 150000);
    EXPECT_EQ(hex(test::written(info, kAll)), "42 52 50 4F 12");
    EXPECT_EQ(readBack<JackpotInfo>(bytes("FF FF 00"), kAll).jt, -1);

    const std::string part =
        "48 0A 48 06 00 02 06 00 57 69 6E 6E 65 72 00 00 00 00 00 00 E0 3F 05 00 4C 6F 73 65 72 00 00 00 00 00 00 D0 "
        "3F 01 05 00 51 75 61 64 73 02 00 34 41 00 00 00 00 00 00 F0 3F 02 00 46 48 05 00 41 41 41 4B 4B 00 00 00 00 "
        "00 00 00 00 02 01 00 61 01 00 62";
    EXPECT_EQ(hex(test::written(filledPart(), kAll)), part);
    // Reading replaces every list.
    CJackpotPart into = filledPart();
    into.jackpotConditions = {"x", "y", "z"};
    const CJackpotPart back = readBack<CJackpotPart>(bytes(part), kAll, into);
    EXPECT_EQ(back.jackpotConditions.size(), 2u);
    EXPECT_EQ(back.winWinningCombination, filledPart().winWinningCombination);

    JackpotWinner winner;
    winner.d = "x";
    winner.n = "y";
    winner.av = 4294967296 + 1;
    winner.a = 5;
    EXPECT_EQ(hex(test::written(winner, 458)), "01 00 78 01 00 79 01 00 00 00 05");
    EXPECT_EQ(hex(test::written(winner, 459)), "01 00 78 01 00 79 81 80 80 80 10 05");
    EXPECT_EQ(readBack<JackpotWinner>(test::written(winner, 458), 458).av, 1u);
    EXPECT_EQ(readBack<JackpotWinner>(test::written(winner, 459), 459), winner);
}

TEST(Jackpots, TextsAndEquality)
{
    EXPECT_EQ(JackpotInfo('B', 'R', 150000).toString(0).toStdString(), "( jt=66, mt=82, a=150000)");
    EXPECT_EQ(filledPart().toString(0).toStdString(),
              "CJackpotPart( gameType=72, bbFrom=10, bbTo=200, distributions=[Distribution( text=Winner, part=0.5),"
              "Distribution( text=Loser, part=0.25),], winWinningCombination=[WinningCombination( name=Quads, "
              "mnemocode=4A, part=1),], minBadBeatCombination=WinningCombination( name=FH, mnemocode=AAAKK, part=0), "
              "jackpotConditions=[a,b])");
    CJackpotPart bare;
    EXPECT_NE(bare.toString(0).toStdString().find(", jackpotConditions=[])"), std::string::npos);
    JackpotWinner winner;
    winner.d = "2026-01-01";
    winner.n = "ann";
    EXPECT_EQ(winner.toString(0).toStdString(), "( d=2026-01-01( n=ann, av=0, a=0)");

    CJackpotPart::WinningCombination a = filledPart().winWinningCombination[0];
    CJackpotPart::WinningCombination b = a;
    b.part = 0.5;
    EXPECT_FALSE(a == b);
    a.part = b.part = std::nan("");
    EXPECT_FALSE(a == b);
}

CLobbyStateInfo filledLobby()
{
    CLobbyStateInfo l;
    l.chatDisabled = true;
    l.upTime = 100;
    l.numSessions = 1;
    l.loggedInSessions = 2;
    l.activePlayers = 3;
    l.activeTables = 4;
    l.activeTournaments = 5;
    l.tablesEffective = 6;
    l.tablesNonEmpty = 7;
    l.sessionsEffective = 8;
    l.playingPlayersEffective = 9;
    l.addJackpot('R', 'B', 150000);
    l.nonSeatedPlayers = 11;
    return l;
}

TEST(LobbyState, GoldenBytesVersionsAndEquality)
{
    const std::string golden =
        "01 00 64 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00 06 00 00 00 07 00 00 00 08 00 "
        "00 00 09 00 00 00 01 42 52 50 4F 12 0B 00 00 00";
    EXPECT_EQ(hex(test::written(filledLobby(), 664)), golden);
    EXPECT_EQ(test::written(CLobbyStateInfo(), 663).size(), 43u);
    EXPECT_EQ(test::written(CLobbyStateInfo(), 664).size(), 47u);
    const auto at663 = readBack<CLobbyStateInfo>(test::written(filledLobby(), 663), 663, filledLobby());
    EXPECT_EQ(at663.nonSeatedPlayers, 0);
    EXPECT_EQ(at663.jackpots.size(), 1u);
    test::expectRoundTripAtEveryEdge(filledLobby(), CLobbyStateInfo::versionEdges());

    CLobbyStateInfo later = filledLobby();
    later.upTime = 5000;
    EXPECT_EQ(later, filledLobby());
    later.jackpots[0].a = 1;
    EXPECT_FALSE(later == filledLobby());

    CLobbyStateInfo lobby = filledLobby();
    lobby.addJackpot('R', 'B', 7);
    EXPECT_EQ(lobby.findJackpotAmount('R', 'B'), 150000);
    EXPECT_EQ(lobby.findJackpotAmount('T', 'B'), 0);
    EXPECT_EQ(lobby.toString(664).toStdString(),
              "CLobbyStateInfo( chatDisabled=1, softPaused=0, upTime=100, numSessions=1, loggedInSessions=2, "
              "activePlayers=3, activeTables=4, activeTournaments=5, tablesEffective=6, tablesNonEmpty=7, "
              "sessionsEffective=8, playingPlayersEffective=9, jackpots=[( jt=66, mt=82, a=150000),"
              "( jt=66, mt=82, a=7),], nonSeatedPlayers=11 )");
}

TEST(CasinoBet, GoldenBytesVersionsAndText)
{
    CCasinoBetNotification bet;
    bet.playerName = "p";
    bet.startedStamp = "s";
    bet.endedStamp = "e";
    bet.externalRoundId = "r";
    bet.provider = "pv";
    bet.roundId = 1;
    bet.playerId = 2;
    bet.gameId = 3;
    bet.sumBet = 100;
    bet.sumWon = -100;
    bet.gameName = "g";
    bet.email = "m";
    const std::string golden =
        "01 00 70 01 00 73 01 00 65 01 00 72 02 00 70 76 BE 01 01 02 03 44 03 00 64 03 00 01 00 67 01 00 6D";
    EXPECT_EQ(hex(test::written(bet, 668)), golden);
    const auto at538 = readBack<CCasinoBetNotification>(test::written(bet, 538), 538, bet);
    EXPECT_TRUE(at538.gameName.empty());
    EXPECT_TRUE(at538.email.empty());
    const auto at539 = readBack<CCasinoBetNotification>(test::written(bet, 539), 539, bet);
    EXPECT_EQ(at539.gameName, "g");
    EXPECT_TRUE(at539.email.empty());
    test::expectRoundTripAtEveryEdge(bet, CCasinoBetNotification::versionEdges());

    CCasinoBetNotification minusOne;
    minusOne.moneyType = -1;
    EXPECT_EQ(readBack<CCasinoBetNotification>(test::written(minusOne, 668), 668).moneyType, -1);
    EXPECT_EQ(CCasinoBetNotification().toString(0).toStdString(),
              "CCasinoBetNotification( playerName=, startedStamp=0000-00-00 00:00:00, endedStamp=0000-00-00 00:00:00, "
              "externalRoundId=, provider=, moneyType=95, roundId=0, playerId=0, gameId=0, sumBet=0, sumWon=0, "
              "gameName=, email=)");
}

} // namespace
} // namespace Poker
