#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One player's row when the remaining players are offered to share the prize.
class CTournamentSharePrizeDecision : public Record<CTournamentSharePrizeDecision> {
public:
    std::uint64_t playerId = 0;
    vex::base::CStringUtf8 playerName;
    std::int32_t prizeCurrency = '_'; // money type of the prizes
    Funds originalPrize = 0;          // the place's prize without sharing
    Funds playerStack = 0;
    Funds prize = 0;                  // the player's prize when the prize is shared
};
extern template struct RecordCodec<CTournamentSharePrizeDecision>;

} // namespace Poker
