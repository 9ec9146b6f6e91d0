#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One balance transaction of a player in a batch, with its outcome.
class CBatchTransactionItem : public Record<CBatchTransactionItem> {
public:
    std::uint64_t playerId = 0;
    std::int32_t moneyType = 'P';
    Funds amount = 0;
    std::int32_t subtype = 0;
    vex::base::CStringUtf8 notes;
    bool isReverse = false;
    std::int32_t entityType = 0;
    std::uint64_t entityId = 0;
    std::int32_t spendingPriority = 0;
    bool skipCreation = false;
    bool isResultSuccess = false;
    std::int32_t resultCode = 0;
    vex::base::CStringUtf8 resultText;
    std::uint64_t resultTransactionId = 0;
};
extern template struct RecordCodec<CBatchTransactionItem>;

} // namespace Poker
