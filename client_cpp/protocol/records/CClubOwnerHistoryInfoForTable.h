#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/records/CClubOwnerHistoryPlayerInfoForTable.h"
#include "protocol/serialization/Record.h"
#include <vector>

#include <cstdint>

namespace Poker {

// One table of a club owner's history report with the club's totals and one row per
// player entry.
class CClubOwnerHistoryInfoForTable : public Record<CClubOwnerHistoryInfoForTable> {
public:
    std::uint64_t tableId = 0;
    vex::base::CStringUtf8 tableName;
    std::uint64_t clubId = 0;
    std::uint64_t clubAvatarId = 0;
    vex::base::CStringUtf8 clubName;
    std::int32_t gameType = 0;
    Funds lowBet = 0;
    Funds highBet = 0;
    Funds sumToTable = 0;
    Funds sumFromTable = 0;
    Funds sumCommission = 0;
    vex::base::CStringUtf8 resumeStamp;
    std::uint64_t playTimeLimit = 0;
    std::int32_t potType = 'F';
    std::int32_t moneyType = kMoneyTypeNone;
    vex::base::CStringUtf8 endedStamp;
    Funds sumRake = 0;
    Funds sumInsurance = 0;
    Funds sumBuyIn = 0;
    Funds sumOnTable = 0;
    std::uint32_t playerOnTablesCnt = 0;
    std::uint32_t playersCnt = 0;
    Funds sumBet = 0;
    vex::base::CStringUtf8 maxSitdownStamp;
    std::uint64_t currencyId = 0;
    std::uint64_t sumHands = 0;
    Funds sumRiskShare = 0;
    Funds sumRiskShareDebt = 0;
    Funds sumRewards = 0;
    std::vector<CClubOwnerHistoryPlayerInfoForTable> playersInfo;
};
extern template struct RecordCodec<CClubOwnerHistoryInfoForTable>;

} // namespace Poker
