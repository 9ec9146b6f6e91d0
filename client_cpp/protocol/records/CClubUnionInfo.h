#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"
#include <unordered_map>

#include <cstdint>

namespace Poker {

// One union of clubs: identity, owners, permission and transfer settings, jackpots and its
// balance per money type.
class CClubUnionInfo : public Record<CClubUnionInfo> {
public:
    using BalanceMap = std::unordered_map<std::int32_t, Funds>; // amount per money type

    std::uint64_t id = 0;
    vex::base::CStringUtf8 name;
    vex::base::CStringUtf8 createdStamp{"0000-00-00 00:00:00"};
    std::uint64_t unionOwnerClubId = 0;
    std::uint8_t gamePermissionSchema = 'U';
    bool archived = false;
    std::uint64_t searchId = 0;
    std::uint64_t maxClubsPerUnion = 0;
    double tableCreationComissionPart = 0;
    double tournamentCreationComissionPart = 0;
    std::uint64_t groupActivityId = 0;
    std::uint64_t unionPlayerId = 0;
    std::uint8_t maxRoleForUnionMembers = 'X';
    std::uint8_t allowClubPurchaseChipsInUnion = 'X';
    std::uint8_t allowTransferFromUnionToClub = 'X';
    bool useSeparateJackpotBank = false;
    BalanceMap balanceList;
    Funds badBeatJackpot = 0;
    Funds monteCarloBoardJackpot = 0;
    Funds smartJackpot = 0;
    Funds badBeatMonteCarloBoardJackpot = 0;
    bool jackpotAutoTopUp = false;
};
extern template struct RecordCodec<CClubUnionInfo>;

} // namespace Poker
