#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// One stay of the player at one table, from sitting down to leaving ("MyGamesMyResults").
class CPlayerOnTableInfoDataBase : public Record<CPlayerOnTableInfoDataBase> {
public:
    std::uint64_t playerOnTableId = 0;
    std::uint64_t playerId = 0;
    std::uint64_t playerEntryIdx = 0; // low 32 bits travel
    std::uint64_t tableId = 0;
    vex::base::CStringUtf8 sitdownStamp;
    vex::base::CStringUtf8 standupStamp;
    Funds sumToTable = 0;
    Funds sumFromTable = 0;
    Funds sumRake = 0;
    std::uint64_t sumHands = 0; // low 32 bits travel
    std::int32_t leaveMethod = '_'; // a letter chosen by the server
    vex::base::CStringUtf8 leaveStamp;
    Funds leaveAmount = 0;
    Funds maxPot = 0;
    Funds sumInsuranceFee = 0;
    Funds sumInsuranceClaimBack = 0;
    Funds sumOnTable = 0;
    Funds sumBet = 0;
    Funds sumUseStackForPurchase = 0;
    std::int64_t sumJackpotPotAmountX100 = 0;
    std::int64_t sumJackpotRakeAmountX100 = 0;
};
extern template struct RecordCodec<CPlayerOnTableInfoDataBase>;

} // namespace Poker
