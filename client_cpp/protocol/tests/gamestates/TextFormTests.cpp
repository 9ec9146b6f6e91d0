#include "protocol/tests/gamestates/GameStateFixtures.h"

#include "protocol/gamestates/CTeenPattiClientGameState.h"

#include <gtest/gtest.h>

using namespace Poker;

namespace {

const test::VocabularyEnvironment s_vocabularies;

// Written line by line from the rules of the text form.
const char* const kMidHandText =
    "CClientGameState( tableState=3 gameType=gt.holdem potType=pt.unlimited SB=50 BB=100 ante=0 secFromStart=42.5\n"
    "  0. [_D_______________________ 0    9850       0 0 {## ##} _ 0 ? 0 0 ba=0 sqbef=0 sqnm=0] id=1001 nk=alice"
    " gnd=M avt=0 lvl=0 pr=0 dn=ALICE pei=0 ec=1 insFee=0 insClaim=0 playerCountryId=0 ct=-1 ctp=0 ctf=0 [_0]\n"
    "  1. [_DB______________________ 0    4900     100 0 {Ac Ad} _ 0 ? 0 0 ba=0 sqbef=0 sqnm=0] id=1002 nk=bob"
    " gnd=M avt=0 lvl=0 pr=0 dn=BOB pei=0 ec=1 hcnu='a pair of Aces' wc=0.75 insFee=0 insClaim=0"
    " playerCountryId=0 ct=-1 ctp=0 ctf=0 [_0]\n"
    "  2. --EMPTY--\n"
    "CDesk({2c 7d 10h}, {{}, {}, {}}, pot = 300, rake = 15, rh = 0, acc_ante = 0, bpam = 0)\n"
    "Side pots [ 300 120 ],  rakes [ 15 0 ]\n"
    "Available[pa.fold pa.call pa.raise ] )\n"
    "dealerIdx=0 SBIdx=0 BBIdx=1   activeIdx=1   clientIdx=1   playerEntryIdx=0\n"
    "gameId=123456789   tableId=4242   tournId=0   fastFoldRealTableId=0\n"
    "tournLevel=0   roundN=2\n"
    "callFunds=100   minRaiseFunds=200   maxRaiseFunds=9850   stepFunds=50   maxBet=100\n"
    "tablePauseType=78   pausedSec=-1   pauseDurSec=0   secPerMove=15.5   secRemains=9.25   secTimeBank=30"
    "   secSitout=0   secSeatTimeBank=60\n"
    "Flags=[_____]\n"
    "highCName=a pair of Aces\n"
    "lowCName=\n"
    "highCMnemo=H.AcAd\n"
    "lowCMnemo=";

TEST(TextForm, MidHandPokerState)
{
    EXPECT_EQ(test::midHandPokerState().toString(676).toStdString(), kMidHandText);
}

TEST(TextForm, OptionalBlocksOfThePokerState)
{
    CClientGameState g = test::midHandPokerState();
    g.m_flags = CClientGameState::tfRunMoreThanOnce | CClientGameState::tfLosingHand | CClientGameState::tfJ;
    g.m_cucuruchoIndex = 2;
    g.m_mixedGameBatchHandsCount = 8;
    g.m_mixedGameBatchHandNumber = 3;
    g.m_seatRakes = {5, 0};
    g.m_lowerCard = 12;
    g.m_bombPotState = 3;
    g.m_bombPotAnte = 200;
    g.m_maxBetThreshold = 900;
    const std::string text = g.toString(676).toStdString();
    EXPECT_NE(text.find("clientIdx=1  cucuruchoIndex=2   playerEntryIdx=0\n"), std::string::npos);
    EXPECT_NE(text.find("Flags=[LT__J]\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.find("lowCMnemo=")),
              "lowCMnemo=\nmixedBatch=3/8\nSeat rakes [ 5 0 ]\n\nLowerCard=12\nBombPot=(s=3, a=200)\nmaxBetThreshold=900");
}

TEST(TextForm, BaseAndTeenPattiLines)
{
    CClientGameStateBase base(1);
    base.m_gameType = 'H';
    base.m_numberOfRaises = 2;
    base.m_flags = CClientGameStateBase::tfA | CClientGameStateBase::tfJ;
    base.m_seatRakes = {7};
    const std::string text = base.toString(676).toStdString();
    EXPECT_EQ(text.substr(0, 39), "CClientGameStateBase( tableState=0 game");
    EXPECT_NE(text.find("\nnumberOfRaises=2\n"), std::string::npos);
    EXPECT_NE(text.find("   secSitOut=0   secSeatTimeBank=0\nFlags=[A_J]\n\nSeat rakes [ 7 ]\n"), std::string::npos);

    CTeenPattiClientGameState tp(1);
    tp.m_gameType = '7';
    tp.m_currentBet = -5;
    const std::string tpText = tp.toString(676).toStdString();
    EXPECT_NE(tpText.find("CTeenPattiClientGameState( tableState=0 gameType=gt.teenpatti\n  0. --EMPTY--\n"),
              std::string::npos);
    EXPECT_NE(tpText.find("sideShowIdx=255   currentBet=-5   playerEntryIdx=0\n"), std::string::npos);
    EXPECT_NE(tpText.find("secTimeBank=0\nFlags=[__]\n"), std::string::npos);
}

} // namespace
