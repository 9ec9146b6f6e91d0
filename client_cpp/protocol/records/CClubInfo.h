#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"
#include <unordered_map>

#include <cstdint>

namespace Poker {

// One club as prepared for one player: identity, commissions, counts and limits, that player's
// role and balances in the club, the club's figures in its union, and the closing state.
class CClubInfo : public Record<CClubInfo> {
public:
    using BalanceMap = std::unordered_map<std::int32_t, Funds>; // amount per money type

    std::uint64_t id = 0;
    vex::base::CStringUtf8 name;
    vex::base::CStringUtf8 createdStamp{"0000-00-00 00:00:00"};
    std::uint64_t groupActivityId = 0;
    std::uint64_t ownerPlayerId = 0;
    std::uint64_t clubPlayerId = 0;
    double tableBuyinCommission = 0;
    double tournamentBuyinCommission = 0;
    double transferCommission = 0;
    double serviceCommissionPart = 0;
    double clubChipsRevenueSharePart = 0;
    double realMoneyRevenueSharePart = 0;
    double serviceCommissionPartForTnmt = 0;
    double clubChipsRevenueSharePartForTnmt = 0;
    double realMoneyRevenueSharePartForTnmt = 0;
    double miniGamesRiskSharePart = 0;
    bool archived = false;
    std::uint64_t searchId = 0;
    std::uint64_t maxTablesPerClub = 0;
    std::uint64_t maxTournamentsPerClub = 0;
    std::uint64_t numberOfClubMembers = 0;
    std::uint64_t numberOfClubTables = 0;
    std::uint64_t numberOfClubAndUnionTables = 0;
    std::uint64_t numberOfClubTournaments = 0;
    std::uint64_t numberOfClubAndUnionTournaments = 0;
    std::uint64_t avatarId = 0;
    vex::base::CStringUtf8 ownerNick;
    vex::base::CStringUtf8 lastPlayerActivity;
    std::uint8_t playerRole = 'X';
    std::uint8_t playerAgentType = 'X';
    std::uint64_t unionId = 0;
    bool levelIsOn = false;
    std::uint64_t level = 0;
    vex::base::CStringUtf8 levelExpirationDate;
    vex::base::CStringUtf8 notice;
    Funds unionSumToTable = 0;
    Funds unionSumCommission = 0;
    Funds unionSumFromTable = 0;
    Funds unionSumRake = 0;
    std::uint64_t unionSumGames = 0;
    std::uint64_t unionSumHands = 0;
    Funds unionSumInsurance = 0;
    Funds unionSumJackpot = 0;
    Funds unionSumJackpotFee = 0;
    Funds unionTrnClubEarnings = 0;
    Funds unionWeekSumToTable = 0;
    Funds unionWeekSumCommission = 0;
    Funds unionWeekSumFromTable = 0;
    Funds unionWeekSumRake = 0;
    std::uint64_t unionWeekSumGames = 0;
    std::uint64_t unionWeekSumHands = 0;
    Funds unionWeekSumInsurance = 0;
    Funds unionWeekSumJackpot = 0;
    Funds unionWeekSumJackpotFee = 0;
    Funds unionWeekTrnClubEarnings = 0;
    vex::base::CStringUtf8 unionWeekSumCheckStamp{"0000-00-00 00:00:00"};
    Funds unionLastWeekSumToTable = 0;
    Funds unionLastWeekSumCommission = 0;
    Funds unionLastWeekSumFromTable = 0;
    Funds unionLastWeekSumRake = 0;
    std::uint64_t unionLastWeekSumGames = 0;
    std::uint64_t unionLastWeekSumHands = 0;
    Funds unionLastWeekSumInsurance = 0;
    Funds unionLastWeekSumJackpot = 0;
    Funds unionLastWeekSumJackpotFee = 0;
    Funds unionLastWeekTrnClubEarnings = 0;
    vex::base::CStringUtf8 unionLastWeekSumCheckStamp{"0000-00-00 00:00:00"};
    Funds sumOnTable = 0;
    Funds sumInTournament = 0;
    Funds weekSumOnTable = 0;
    Funds lastWeekSumOnTable = 0;
    BalanceMap balanceList;
    BalanceMap inPlayAmountList;
    BalanceMap playerBalanceList;
    BalanceMap unionBalanceList;
    Funds playersTotalChipsBalance = 0;
    bool playerFreeze = false;
    bool closing = false;
    vex::base::CStringUtf8 closingStamp{"0000-00-00 00:00:00"};
    bool closed = false;
    vex::base::CStringUtf8 closedStamp{"0000-00-00 00:00:00"};
};
extern template struct RecordCodec<CClubInfo>;

} // namespace Poker
