#include "protocol/tests/TestSupport.h"

#include "protocol/records/CParticipationInfoDataBase.h"
#include "protocol/records/CPlayerOnTableInfoDataBase.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using test::bytes;
using test::hex;
using test::readBack;

CPlayerOnTableInfoDataBase filledStay()
{
    CPlayerOnTableInfoDataBase s;
    s.playerOnTableId = 1;
    s.playerId = 2;
    s.playerEntryIdx = 4294967296 + 3;
    s.tableId = 4;
    s.standupStamp = "up";
    s.sitdownStamp = "down";
    s.sumToTable = 100;
    s.sumFromTable = 50;
    s.sumRake = 5;
    s.sumHands = 4294967296 + 7;
    s.leaveMethod = 'L';
    s.leaveStamp = "lv";
    s.leaveAmount = 45;
    s.maxPot = 300;
    s.sumInsuranceFee = 1;
    s.sumInsuranceClaimBack = 2;
    s.sumOnTable = 3;
    s.sumBet = 4;
    s.sumUseStackForPurchase = 6;
    s.sumJackpotPotAmountX100 = 8;
    s.sumJackpotRakeAmountX100 = 9;
    return s;
}

TEST(GameHistory, StayGoldenBytesAndText)
{
    // Stand-up stamp before sit-down stamp; entry index and hands as their low 32 bits.
    const std::string tail = "02 00 75 70 04 00 64 6F 77 6E 44 03 00 52 01 00 05 07 00 00 00 4C 02 00 6C 76 4D 01 00 "
                             "4C 09 00 01 02 03 04 06 08 09";
    const CPlayerOnTableInfoDataBase stay = filledStay();
    EXPECT_EQ(hex(test::written(stay, 200)), "01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 " + tail);
    EXPECT_EQ(hex(test::written(stay, 0xFFFFFFFFu)), "01 02 03 00 00 00 04 " + tail);
    const auto back = readBack<CPlayerOnTableInfoDataBase>(test::written(stay, 459), 459);
    EXPECT_EQ(back.sumHands, 7u);
    EXPECT_EQ(back.playerEntryIdx, 3u);
    EXPECT_EQ(back.sitdownStamp, "down");

    EXPECT_EQ(stay.toString(0).toStdString(),
              "CPlayerOnTableInfoDataBase( id=1, playerId=2, plEntryIdx=4294967299, tableId=4, standupStamp=up, "
              "sitdownStamp=down, sumToTable=100, sumFromTable=50, sumRake=5, sumHands=4294967303, leaveMethod=L, "
              "leaveStamp=lv, leaveAmount=45, maxPot=300, sumInsuranceFee=1, sumInsuranceClaimBack=2, sumOnTable=3, "
              "sumBet=4, sumUseStackForPurchase=6, sumJackpotPotAmountX100=8, sumJackpotRakeAmountX100=9 )");
    // Odd letters never stop the text.
    const struct {
        std::int32_t code;
        const char* shown;
    } letters[] = {{'_', "leaveMethod=_,"}, {0, "leaveMethod=\\0,"}, {-56, "leaveMethod=\\xC8,"}};
    for (const auto& l : letters) {
        CPlayerOnTableInfoDataBase odd;
        odd.leaveMethod = l.code;
        EXPECT_NE(odd.toString(0).toStdString().find(l.shown), std::string::npos) << odd.toString(0).toStdString();
    }
}

TEST(GameHistory, ParticipationGoldenBytesVersionsAndText)
{
    CParticipationInfoDataBase p;
    p.participationId = 1;
    p.gameId = 2;
    p.tableId = 3;
    p.playerId = 4;
    p.cards = "AhKd";
    p.bet = 10;
    p.pot = 20;
    p.isOut = true;
    p.outRound = 2;
    p.rake = 2500;
    p.highComb = "Pair";
    p.cardsShown = true;
    p.stackAtHandEnd = 990;
    p.playerEntryIdx = 3;
    p.loginSessionId = 77;
    p.scorePoints = -1;
    p.wonPoints = 2;
    p.totalPoints = 3;
    p.extras = -7;
    p.playerOnTableId = 8;
    p.playerInTournamentId = 9;
    p.isRabbitHuntingPerformed = true;
    const std::string golden = "01 02 03 04 04 00 41 68 4B 64 0A 14 01 02 00 44 4E 00 04 00 50 61 69 72 00 00 01 5E 1E "
                               "00 03 4D 01 04 06 27 08 09 01";
    EXPECT_EQ(hex(test::written(p, 527)), golden);
    EXPECT_EQ(test::written(p, 526).size(), test::written(p, 527).size() - 1);
    EXPECT_FALSE(readBack<CParticipationInfoDataBase>(test::written(p, 526), 526, p).isRabbitHuntingPerformed);
    test::expectRoundTripAtEveryEdge(p, CParticipationInfoDataBase::versionEdges());

    EXPECT_EQ(p.toString(0).toStdString(),
              "CParticipationInfoDataBase( id=1, gId=2, tId=3, plId=4, cards=AhKd, bet=10, pot=20, isOut=true, "
              "outRnd=2, isWin=false, rake=2.5, highComb=Pair, lowComb=, cardsShown=true, stackAtHandEnd=990, "
              "plEntryIdx=3, loginSessionId=77, scorePoints=-1, wonPoints=2, totalPoints=3, extras=-7, potId=8, "
              "pitId=9, isRabbitHuntingPerformed=1 )");
    p.rake = -1;
    EXPECT_NE(p.toString(0).toStdString().find("rake=-0.001,"), std::string::npos);
}

} // namespace
} // namespace Poker
