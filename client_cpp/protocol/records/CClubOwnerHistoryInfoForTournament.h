#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/records/CClubOwnerHistoryPlayerInfoForTournament.h"
#include "protocol/serialization/Record.h"
#include <vector>

#include <cstdint>

namespace Poker {

// One tournament of a club owner's history report with the club's totals and one row
// per player.
class CClubOwnerHistoryInfoForTournament : public Record<CClubOwnerHistoryInfoForTournament> {
public:
    std::uint64_t tournamentId = 0;
    vex::base::CStringUtf8 tournamentName;
    std::uint64_t clubId = 0;
    std::uint64_t clubAvatarId = 0;
    vex::base::CStringUtf8 clubName;
    std::int32_t gameType = 0;
    std::int32_t potType = 'F';
    std::int32_t moneyType = kMoneyTypeNone;
    vex::base::CStringUtf8 startedStamp;
    vex::base::CStringUtf8 endedStamp;
    std::int32_t tourType = -1;
    Funds initialFunds = 0;
    Funds sumBuyIn = 0;
    Funds sumCommission = 0;
    Funds sumEntryFee = 0;
    Funds sumBountyKnockoutValue = 0;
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
    std::uint64_t currencyId = 0;
    std::uint64_t sumHands = 0;
    Funds sumServiceCommission = 0;
    Funds sumRevenueShare = 0;
    bool existEntryByGrantTicket = false;
    std::vector<CClubOwnerHistoryPlayerInfoForTournament> playersInfo;
};
extern template struct RecordCodec<CClubOwnerHistoryInfoForTournament>;

} // namespace Poker
