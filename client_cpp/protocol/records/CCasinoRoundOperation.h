#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/records/CBatchTransactionItem.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <array>

namespace Poker {

// One operation on a round of an outside provider's casino game: the fields of the round's
// creation and closing, its transaction, the balances before and after, and the club. The
// transaction always travels; `hasTransaction` says whether it means anything.
class CCasinoRoundOperation : public Record<CCasinoRoundOperation> {
public:
    using Balances = std::array<Funds, 4>;
    CBatchTransactionItem transaction;
    std::int32_t operationType = 0;
    std::int32_t creditBalancePriority = 0;
    vex::base::CStringUtf8 provider;
    vex::base::CStringUtf8 externalRoundId;
    double betMultiplier = 0;
    std::uint64_t playerId = 0;
    std::uint64_t closedByPlayerId = 0;
    std::uint64_t gameId = 0;
    std::int32_t closeMethod = 0;
    std::int32_t betType = 0;
    std::uint32_t autoCloseTimeoutInSecs = 0;
    bool hasRoundExtInfo = false;
    bool hasTransaction = false;
    std::int32_t balanceSpendingPriority = 10;
    std::uint64_t clubId = 0;
    std::uint64_t roundId = 0;
    Balances balanceBefore = {};
    Balances balanceAfter = {};
};
extern template struct RecordCodec<CCasinoRoundOperation>;

} // namespace Poker
