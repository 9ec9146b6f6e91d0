#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One player entry of a table in the table history.
class CPlayerInfoForTableHistory : public Record<CPlayerInfoForTableHistory> {
public:
    std::uint64_t playerId = 0;
    std::uint64_t playerEntryIdx = 0;
    vex::base::CStringUtf8 playerNick;
    Funds toTable = 0;
    Funds fromTable = 0;
    vex::base::CStringUtf8 startedStamp;
    vex::base::CStringUtf8 endedStamp;
    std::uint64_t avatarId = 0;
    vex::base::CStringUtf8 displayName;
    Funds sumRake = 0;
    std::uint64_t sumHands = 0;
    char leaveMethod = '_';
    Funds leaveAmount = 0;
    Funds maxPot = 0;
    Funds sumOnTable = 0;
    Funds sumInsuranceFee = 0;
    Funds sumInsuranceClaimback = 0;
    std::uint64_t playerOnTableId = 0;
};
extern template struct RecordCodec<CPlayerInfoForTableHistory>;

} // namespace Poker
