#pragma once

#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// How many places a tournament pays for a range of entry counts: from playersFrom to
// playersTo entries, numPrizePlaces places are paid and the places numTicketPlacesFrom to
// numTicketPlacesTo win tickets.
class CTournamentFuturePrizeDistribution : public Record<CTournamentFuturePrizeDistribution> {
public:
    std::uint32_t playersFrom = 0;
    std::uint32_t playersTo = 0;
    std::uint32_t numPrizePlaces = 0;
    std::uint32_t numTicketPlacesFrom = 0;
    std::uint32_t numTicketPlacesTo = 0;
};
extern template struct RecordCodec<CTournamentFuturePrizeDistribution>;

} // namespace Poker
