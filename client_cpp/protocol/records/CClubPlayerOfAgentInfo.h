#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One player of a club agent with the player's figures: running totals, this week and
// last week.
class CClubPlayerOfAgentInfo : public Record<CClubPlayerOfAgentInfo> {
public:
    std::uint64_t agentPlayerId = 0;
    std::uint64_t playerId = 0;
    Funds sumToTable = 0;
    Funds sumCommission = 0;
    Funds sumFromTable = 0;
    Funds sumRake = 0;
    std::uint64_t sumGames = 0;
    std::uint64_t sumHands = 0;
    Funds sumInsurance = 0;
    Funds sumJackpot = 0;
    Funds sumJackpotFee = 0;
    Funds trnClubResult = 0;
    Funds trnClubFee = 0;
    Funds weekSumToTable = 0;
    Funds weekSumCommission = 0;
    Funds weekSumFromTable = 0;
    Funds weekSumRake = 0;
    std::uint64_t weekSumGames = 0;
    std::uint64_t weekSumHands = 0;
    Funds weekSumInsurance = 0;
    Funds weekSumJackpot = 0;
    Funds weekSumJackpotFee = 0;
    Funds weekTrnClubResult = 0;
    Funds weekTrnClubFee = 0;
    vex::base::CStringUtf8 weekCheckStamp{"0000-00-00 00:00:00"};
    Funds lastWeekSumToTable = 0;
    Funds lastWeekSumCommission = 0;
    Funds lastWeekSumFromTable = 0;
    Funds lastWeekSumRake = 0;
    std::uint64_t lastWeekSumGames = 0;
    std::uint64_t lastWeekSumHands = 0;
    Funds lastWeekSumInsurance = 0;
    Funds lastWeekSumJackpot = 0;
    Funds lastWeekSumJackpotFee = 0;
    Funds lastWeekTrnClubResult = 0;
    Funds lastWeekTrnClubFee = 0;
    vex::base::CStringUtf8 lastWeekCheckStamp{"0000-00-00 00:00:00"};
    Funds sumOnTable = 0;
    Funds sumInTournament = 0;
    vex::base::CStringUtf8 lastLogin;
    std::uint64_t lastLoginSessionId = 0;
    vex::base::CStringUtf8 lastActivity;
    Funds weekSumOnTable = 0;
    Funds lastWeekSumOnTable = 0;
};
extern template struct RecordCodec<CClubPlayerOfAgentInfo>;

} // namespace Poker
