#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/records/CPlayerInfoForTableHistory.h"
#include "protocol/serialization/Record.h"
#include <vector>

#include <cstdint>

namespace Poker {

// One table of the table history with its totals and its player entries.
class CTableInfoForTableHistory : public Record<CTableInfoForTableHistory> {
public:
    std::uint64_t tableId = 0;
    vex::base::CStringUtf8 tableName;
    std::int32_t gameType = 0;
    Funds lowBet = 0;
    Funds highBet = 0;
    Funds sumToTable = 0;
    Funds sumFromTable = 0;
    vex::base::CStringUtf8 resumeStamp;
    std::uint64_t playTimeLimit = 0;
    std::int32_t potType = 'F';
    std::int32_t moneyType = kMoneyTypeNone;
    vex::base::CStringUtf8 endedStamp;
    Funds sumRake = 0;
    Funds maxPot = 0;
    Funds sumInsuranceFee = 0;
    Funds sumInsuranceClaimback = 0;
    std::vector<CPlayerInfoForTableHistory> playersInfo;
};
extern template struct RecordCodec<CTableInfoForTableHistory>;

} // namespace Poker
