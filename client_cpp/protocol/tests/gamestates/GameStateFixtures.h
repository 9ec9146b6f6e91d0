#pragma once

// Small states shared by the game-state tests.

#include "protocol/gamestates/CClientGameState.h"
#include "protocol/gamestates/GameStateVocabulary.h"

namespace Poker::test {

inline CClientSeat seatWithPlayer(std::uint64_t id, const char* nick, Funds cash)
{
    CClientSeat s;
    s.m_playerId = id;
    s.m_playerNick = nick;
    s.m_displayName = vex::base::CStringUtf8(nick).toUpper();
    s.m_cashAmount = cash;
    s.m_entryCnt = 1;
    s.m_flags = CBaseSeat::fInDeal | CBaseSeat::fChanged;
    return s;
}

// A seat with every field away from a new seat's value.
inline CClientSeat fullSeat()
{
    CClientSeat s = test::seatWithPlayer(77, "carol", 1234);
    s.m_flags2 = CBaseSeat::f2ManualAway | CBaseSeat::f2AllIn;
    s.m_betAmount = 20;
    s.m_anteAmount = 5;
    s.m_points = -3;
    s.m_auxNumber = 9;
    s.m_elapsedTurnSeconds = 11;
    s.m_lvl = 0x123456789ull;
    s.m_cards.setCards({12, 13, -1});
    s.m_discardedCards.setCards({7});
    s.m_sharedPrizeType = 'S';
    s.setAttribute("badge", "gold");
    s.m_numBanks = 2;
    s.m_cutDeckPosition = 17;
    s.m_bountyAmount = 250;
    s.m_squidBlockedEntryFee = 40;
    s.m_squidNumWins = 1;
    s.m_la = 6;
    s.m_playerAvatar = 5;
    s.m_playerRate = 1500;
    s.m_playerCountryId = 49;
    s.m_insuranceTotalFee = 12;
    s.m_insuranceClaim = 30;
    s.m_callTime = 8;
    s.m_ctp = 300;
    s.m_ctf = true;
    s.setHighCombinationName(0, "a straight");
    s.setLowCombinationName(0, "8-low");
    s.setHighCombinationName(2, "a flush");
    s.setLowCombinationName(3, "7-low");
    s.m_winChance = 0.5f;
    s.m_winChancesOfLowerRows = {0.25f, -1.0f, 1.0f};
    s.m_highCombinationMnemonic = "H.5h6h7h8h9h";
    s.lowerRowTexts().lowMnemonics[1] = "L.8";
    s.m_clientFlags |= CClientSeat::cfHighMnemonic | CClientSeat::kLowMnemonicOfRow[1];
    return s;
}

// A hold'em hand on the flop: three seats (the third empty), a board of three, two pots.
inline CClientGameState midHandPokerState()
{
    CClientGameState g(3);
    g.m_tableState = 3;
    g.m_gameType = 'H';
    g.m_potType = 'U';
    g.m_SB = 50;
    g.m_BB = 100;
    g.m_seats[0] = seatWithPlayer(1001, "alice", 9850);
    g.m_seats[0].m_cards.setCards({-1, -1});
    g.m_seats[1] = seatWithPlayer(1002, "bob", 4900);
    g.m_seats[1].m_betAmount = 100;
    g.m_seats[1].m_flags |= CBaseSeat::fHasBet;
    g.m_seats[1].m_cards.setCards({48, 49});
    g.m_seats[1].m_winChance = 0.75f;
    g.m_seats[1].setHighCombinationName(0, "a pair of Aces");
    g.m_desk.m_boardCards = {0, 21, 34};
    g.m_desk.m_pot = 300;
    g.m_desk.m_rake = 15;
    g.m_availableActions = {1, 3, 9};
    g.m_dealerIdx = 0;
    g.m_activeIdx = 1;
    g.m_clientIdx = 1;
    g.m_gameId = 123456789;
    g.m_tableId = 4242;
    g.m_roundN = 2;
    g.m_secPerMove = 15.5;
    g.m_secRemains = 9.25;
    g.m_secTimeBank = 30;
    g.m_secFromStart = 42.5;
    g.m_secSeatTimeBank = 60;
    g.m_lastEvent = 1700000000.25;
    g.m_numberOfRaises = 1;
    g.m_sidePots = {300, 120};
    g.m_rakes = {15, 0};
    g.m_SBIdx = 0;
    g.m_BBIdx = 1;
    g.m_callFunds = 100;
    g.m_minRaiseFunds = 200;
    g.m_maxRaiseFunds = 9850;
    g.m_stepFunds = 50;
    g.m_maxBet = 100;
    g.m_highCName = "a pair of Aces";
    g.m_highCMnemo = "H.AcAd";
    return g;
}

struct VocabularyEnvironment {
    VocabularyEnvironment() { gs::registerGameStateVocabularies(); }
};

} // namespace Poker::test
