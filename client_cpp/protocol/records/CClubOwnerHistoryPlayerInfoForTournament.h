#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One player row of a club owner's tournament report.
class CClubOwnerHistoryPlayerInfoForTournament : public Record<CClubOwnerHistoryPlayerInfoForTournament> {
public:
    std::uint64_t playerId = 0;
    vex::base::CStringUtf8 playerNick;
    std::uint64_t avatarId = 0;
    vex::base::CStringUtf8 displayName;
    vex::base::CStringUtf8 finishedStamp;
    std::uint64_t place = 0;
    std::uint64_t sumHands = 0;
    Funds finishStack = 0;
    Funds buyIn = 0;
    Funds commission = 0;
    Funds entryFee = 0;
    Funds bountyKnockoutValue = 0;
    std::uint64_t numberAddon = 0;
    Funds sumAddon = 0;
    Funds sumAddonFee = 0;
    std::uint64_t numberRebuy = 0;
    Funds sumRebuy = 0;
    Funds sumRebuyFee = 0;
    Funds mainPrizeAmount = 0;
    Funds secondPrizeAmount = 0;
    Funds bountyPrizeAmount = 0;
    Funds bountyKnockoutWinnerReward = 0;
    Funds ticketPrice = 0;
    std::uint64_t currencyId = 0;
    bool isEntryByGrantTicket = false;
};
extern template struct RecordCodec<CClubOwnerHistoryPlayerInfoForTournament>;

} // namespace Poker
