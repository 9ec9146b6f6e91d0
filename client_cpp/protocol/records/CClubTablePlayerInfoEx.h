#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/records/CClubTablePlayerInfoExAggregators.h"
#include "protocol/records/CTablePlayerInfo.h"
#include "protocol/serialization/Record.h"
#include <unordered_map>

#include <cstdint>

namespace Poker {

// A member of a club: the table player record extended by the member's role, agent,
// rights, money sums, balance per money type and sums per money type.
class CClubTablePlayerInfoEx : public Record<CClubTablePlayerInfoEx, CTablePlayerInfoEx> {
public:
    using BalanceMap = std::unordered_map<std::int32_t, Funds>; // amount per money type
    using AggregatorMap = std::unordered_map<std::int32_t, CClubTablePlayerInfoExAggregators>;

    std::uint8_t clubPlayerRole = 'X';
    std::uint8_t clubPlayerAgentType = 'X';
    std::uint64_t clubAgentPlayerId = 0;
    vex::base::CStringUtf8 clubAgentPlayerNick;
    bool clubCanApproveMemberRequests = false;
    bool canApproveChipsRequests = false;
    bool canMakeClubFundsExchange = false;
    bool clubAccessToAllGames = false;
    Funds clubSumToTable = 0;
    Funds clubSumFromTable = 0;
    Funds clubSumResult = 0;
    Funds clubSumCommission = 0;
    Funds clubSumRake = 0;
    Funds clubSumFee = 0;
    vex::base::CStringUtf8 clubLastLogin{"0000-00-00 00:00:00"};
    std::uint32_t clubSumGames = 0;
    std::uint32_t clubSumHands = 0;
    Funds clubSumOnTable = 0;
    Funds clubSumInTournament = 0;
    Funds settlementLine = 0;
    bool freeze = false;
    vex::base::CStringUtf8 joinClubTimestamp{"0000-00-00 00:00:00"};
    vex::base::CStringUtf8 lastGameTimestamp{"0000-00-00 00:00:00"};
    std::uint32_t vpipDividend = 0;
    std::uint32_t pfrDividend = 0;
    std::uint32_t bet3Dividend = 0;
    std::uint32_t bet3Divisor = 0;
    std::uint32_t cbetDividend = 0;
    std::uint32_t cbetDivisor = 0;
    BalanceMap balances;
    AggregatorMap aggregators;
};
extern template struct RecordCodec<CClubTablePlayerInfoEx>;

} // namespace Poker
