#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// The totals of a club owner's tournaments in one currency.
class CClubOwnerHistoryInfoForTournamentsSummary : public Record<CClubOwnerHistoryInfoForTournamentsSummary> {
public:
    std::uint64_t currencyId = 0;
    Funds sumBuyIn = 0;
    Funds sumCommission = 0;
    Funds sumEntryFee = 0;
    Funds sumBntyKnockoutValue = 0;
    std::uint64_t sumNumberAddon = 0;
    Funds sumAddon = 0;
    Funds sumAddonFee = 0;
    std::uint64_t sumNumberRebuy = 0;
    Funds sumRebuy = 0;
    Funds sumRebuyFee = 0;
    Funds sumMainPrizeAmount = 0;
    Funds sumSecondPrizeAmount = 0;
    Funds sumBountyPrizeAmount = 0;
    Funds sumBountyKnockoutWinnerReward = 0;
    Funds sumTicketPrice = 0;
    std::uint64_t sumHands = 0;
    std::uint64_t tournamentCurrencyId = 0;
    Funds sumServiceCommission = 0;
    Funds sumRevenueShare = 0;
};
extern template struct RecordCodec<CClubOwnerHistoryInfoForTournamentsSummary>;

} // namespace Poker
