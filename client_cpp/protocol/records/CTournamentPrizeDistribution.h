#pragma once

#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One row of a tournament's prize table: a range of places and what each place wins.
// Percentages are fractions of the pool (0.25 = 25 %).
class CTournamentPrizeDistribution : public Record<CTournamentPrizeDistribution> {
public:
    std::uint32_t placeFrom = 0;
    std::uint32_t placeTo = 0;
    Funds mainPrizeAmount = 0;
    double mainPrizePercent = 0;
    Funds secondPrizeAmount = 0;
    double secondPrizePercent = 0;
    bool satteliteTicket = false;
    bool specialPrize = false;
    bool payed = false;
    Funds fiftyFiftyPrizePer100Chips = 0;
    std::uint32_t shootoutRoundNumber = 0;
    bool secondPrizeHasToken = false;
    bool tokenPrize = false;
    bool secondPrizeHasGrantTicket = false;
};
extern template struct RecordCodec<CTournamentPrizeDistribution>;

} // namespace Poker
