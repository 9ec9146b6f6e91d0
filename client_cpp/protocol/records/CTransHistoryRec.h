#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One money transaction of the account ("Transactions").
class CTransHistoryRec : public Record<CTransHistoryRec> {
public:
    std::uint64_t transactionId = 0;
    vex::base::CStringUtf8 stamp;
    std::int32_t type = kMoneyTypeNone;
    std::uint32_t subType = 0;
    Funds amount = 0;
    vex::base::CStringUtf8 notes;
    std::int32_t moneyType = kMoneyTypeNone;
    Funds bb = 0;
    Funds ba = 0;
};
extern template struct RecordCodec<CTransHistoryRec>;

} // namespace Poker
