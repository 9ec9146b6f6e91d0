#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// The totals of a club owner's tables in one currency.
class CClubOwnerHistoryInfoForTablesSummary : public Record<CClubOwnerHistoryInfoForTablesSummary> {
public:
    std::uint64_t currencyId = 0;
    std::uint64_t sumHands = 0;
    Funds sumBuyIn = 0;
    Funds sumProfit = 0;
    Funds sumRewards = 0;
    Funds sumBets = 0;
    std::uint64_t sumHandsWithBet = 0;
    std::uint64_t playersCnt = 0;
    std::uint64_t tableCurrencyId = 0;
    Funds sumRiskShare = 0;
    Funds sumRiskShareDebt = 0;
};
extern template struct RecordCodec<CClubOwnerHistoryInfoForTablesSummary>;

} // namespace Poker
