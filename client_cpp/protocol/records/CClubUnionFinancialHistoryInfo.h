#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One transaction of a club union's money towards a club.
class CClubUnionFinancialHistoryInfo : public Record<CClubUnionFinancialHistoryInfo> {
public:
    vex::base::CStringUtf8 transactionStamp;
    Funds amount = 0;
    std::int32_t moneyType = kMoneyTypeNone;
    std::int32_t transactionType = kMoneyTypeNone;
    std::int32_t transactionSubtype = 0;
    std::uint64_t toClubId = 0;
    vex::base::CStringUtf8 toClubName;
    std::uint64_t initPlayerId = 0;
    vex::base::CStringUtf8 initPlayerNick;
    std::uint64_t initPlayerAvatarId = 0;
    vex::base::CStringUtf8 initPlayerDisplayName;
};
extern template struct RecordCodec<CClubUnionFinancialHistoryInfo>;

} // namespace Poker
