#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One entry of the player in a club tournament (club player history).
class CClubPlayerHistoryInfoForTournament : public Record<CClubPlayerHistoryInfoForTournament> {
public:
    std::uint64_t tournamentId = 0;
    vex::base::CStringUtf8 tournamentName;
    std::uint64_t clubId = 0;
    vex::base::CStringUtf8 clubName;
    std::int32_t gameType = 0;
    std::int32_t potType = 'F';
    vex::base::CStringUtf8 startedStamp;
    vex::base::CStringUtf8 endedStamp;
    Funds buyin = 0;
    std::int32_t moneyType = kMoneyTypeNone;
    std::int32_t place = -1;
    std::int32_t tournamentType = -1;
    Funds entryFee = 0;
    Funds sumRebuyFee = 0;
    Funds sumAddonFee = 0;
    Funds commission = 0;
    Funds mainPrizeAmount = 0;
    Funds secondPrizeAmount = 0;
    Funds bountyPrizeAmount = 0;
    Funds bountyKnockoutWinnerReward = 0;
    Funds ticketPrice = 0;
    Funds sumAddon = 0;
    Funds sumRebuy = 0;
    Funds bountyKnockoutValue = 0;
    std::uint64_t playerInTournamentId = 0;
};
extern template struct RecordCodec<CClubPlayerHistoryInfoForTournament>;

} // namespace Poker
