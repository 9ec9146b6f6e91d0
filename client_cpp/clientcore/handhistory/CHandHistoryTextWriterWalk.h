#pragma once

#include "clientcore/handhistory/CHandHistoryTextWriter.h"

#include <string>

namespace Poker::cc {

// The working data of one formatting run of CHandHistoryTextWriter.
struct CHandHistoryTextWriter::Walk {
    Lines lines;
    Lines header;
    std::vector<std::string> seatLines;
    SeatSummaries summaries;
    std::vector<Funds> pots; // at show-down
    Funds totalPot = 0;
    std::string streetName;
    std::size_t extraBoards = 0;
    std::size_t divergingCards = 0;
    std::uint32_t divergingRound = 0;
    bool holeCardsComplete = false;
    bool headerEmitted = false;
    std::shared_ptr<const CClientGameState> previous = std::make_shared<CClientGameState>();
    // The stored state the current step's events lead to: cards shown in a group of actions
    // appear only there.
    const CClientGameStateBase* target = nullptr;
    // Each seat's stack as the hand's actions left it, and whose it is. The table's states cannot
    // tell it: the data model moves a betting round's chips as one event, ahead of the actions
    // that follow the first.
    std::vector<Funds> stacks;
    std::vector<std::uint64_t> stackOwners;

    // The stack of a seat before its next action; a seat's new player starts from the state's.
    Funds& stackOf(std::size_t seatIndex, const CClientSeat& seat)
    {
        if (seatIndex >= stacks.size()) {
            stacks.resize(seatIndex + 1, 0);
            stackOwners.resize(seatIndex + 1, 0);
        }
        if (stackOwners[seatIndex] != seat.m_playerId) {
            stackOwners[seatIndex] = seat.m_playerId;
            stacks[seatIndex] = seat.m_cashAmount;
        }
        return stacks[seatIndex];
    }
};

namespace hh {

// The smallest number of cards held by a seat that is in deal and not frozen; 0 without one.
std::size_t leastHandCards(const CClientGameStateBase& state);
// The main board (row 0) or a lower row (1..3) of a state's desk.
std::vector<int> boardRow(const CClientGameStateBase& state, std::size_t row);

} // namespace hh

} // namespace Poker::cc
