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
};

namespace hh {

// The smallest number of cards held by a seat that is in deal and not frozen; 0 without one.
std::size_t leastHandCards(const CClientGameStateBase& state);
// The main board (row 0) or a lower row (1..3) of a state's desk.
const std::vector<int>& boardRow(const CClientGameStateBase& state, std::size_t row);

} // namespace hh

} // namespace Poker::cc
