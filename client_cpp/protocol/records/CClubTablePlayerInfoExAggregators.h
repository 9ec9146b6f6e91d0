#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A club member's sums in one money type; the record travels from protocol 640.
class CClubTablePlayerInfoExAggregators : public Record<CClubTablePlayerInfoExAggregators> {
public:
    Funds clubSumToTable = 0;
    Funds clubSumFromTable = 0;
    Funds clubSumResult = 0;
    Funds clubSumCommission = 0;
    Funds clubSumRake = 0;
    Funds clubSumFee = 0;
    std::uint32_t clubSumGames = 0;
    std::uint32_t clubSumHands = 0;
    Funds clubSumOnTable = 0;
    Funds clubSumInTournament = 0;
};
extern template struct RecordCodec<CClubTablePlayerInfoExAggregators>;

} // namespace Poker
