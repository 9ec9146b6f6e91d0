#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One stay of the player at a club table (club player history).
class CClubPlayerHistoryInfoForTable : public Record<CClubPlayerHistoryInfoForTable> {
public:
    std::uint64_t tableId = 0;
    vex::base::CStringUtf8 tableName;
    std::uint64_t clubId = 0;
    vex::base::CStringUtf8 clubName;
    std::int32_t gameType = 0;
    Funds lowBet = 0;
    Funds highBet = 0;
    vex::base::CStringUtf8 startedStamp;
    vex::base::CStringUtf8 endedStamp;
    Funds toTable = 0;
    Funds commission = 0;
    Funds fromTable = 0;
    std::int32_t potType = 'F';
    std::int32_t moneyType = kMoneyTypeNone;
    Funds sumRake = 0;
    std::uint64_t playerOnTableId = 0;
};
extern template struct RecordCodec<CClubPlayerHistoryInfoForTable>;

} // namespace Poker
