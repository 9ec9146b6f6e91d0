#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One player row of a club owner's table report.
class CClubOwnerHistoryPlayerInfoForTable : public Record<CClubOwnerHistoryPlayerInfoForTable> {
public:
    std::uint64_t playerId = 0;
    vex::base::CStringUtf8 playerNick;
    Funds toTable = 0;
    Funds commission = 0;
    Funds fromTable = 0;
    vex::base::CStringUtf8 startedStamp;
    vex::base::CStringUtf8 endedStamp;
    std::uint64_t avatarId = 0;
    vex::base::CStringUtf8 displayName;
    Funds sumRake = 0;
    std::uint64_t sumHands = 0;
    Funds sumIns = 0;
    Funds sumOnTable = 0;
    Funds sumBuyIn = 0;
    std::uint64_t sumIsVpip = 0;
    std::uint64_t sumSessionDuration = 0;
    std::uint64_t currencyId = 0;
    Funds sumRiskShare = 0;
    Funds sumRiskShareDebt = 0;
    Funds sumBet = 0;
    Funds sumRewards = 0;
};
extern template struct RecordCodec<CClubOwnerHistoryPlayerInfoForTable>;

} // namespace Poker
