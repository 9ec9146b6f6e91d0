#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// The statistics of one club member over a requested period.
class CClubMemberInfo : public Record<CClubMemberInfo> {
public:
    std::uint64_t playerId = 0;
    std::uint64_t totalGames = 0;
    std::uint64_t totalHands = 0;
    Funds totalRake = 0;
    Funds totalSumFromTable = 0;
    Funds totalSumToTable = 0;
    Funds totalSumResult = 0;
    Funds totalFee = 0;
};
extern template struct RecordCodec<CClubMemberInfo>;

} // namespace Poker
