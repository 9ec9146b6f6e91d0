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
