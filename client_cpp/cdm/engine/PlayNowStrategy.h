#pragma once

#include "base/CStringUtf8.h"
#include "protocol/records/CCurrencyAcceptedExchangeRateInfo.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Poker::cdm {

class CClientDataModel;

// The strategy texts of ClientPlayNowRequest: filters ("Key=value;") the server matches against
// its tables. They carry the player's cash, so they are built from the data model's stores.
namespace playnow {

// What the player looks for. -1 leaves out MinPlayers and NumberOfTables, 0 the multiplier.
struct SimilarTables {
    std::int32_t moneyType = '_';
    std::int64_t baseStake = 0;
    std::int64_t fixedBuyIn = 0;
    std::set<std::int32_t> potTypes;
    std::set<std::uint64_t> allowedSeats;
    std::int32_t minPlayers = -1;
    std::int32_t numberOfTables = -1;
    std::uint32_t buyInBBMultiplier = 0;
    std::vector<std::int32_t> gameTypes;
    vex::base::CStringUtf8 sortBy;
    bool fastFold = false;
};

vex::base::CStringUtf8 buildPlayNowStrategy(const CClientDataModel& model, const SimilarTables& wanted);
// A table like one the player looks at: its one pot type and seat count.
vex::base::CStringUtf8 buildSimilarTablesStrategy(const CClientDataModel& model, SimilarTables wanted,
                                                  std::int32_t potType, std::uint64_t seats);
// Joining a table made from a template. A negative `playerCash` stands for the balance in
// `moneyType`.
vex::base::CStringUtf8 buildJoinSimilarTableParams(const CClientDataModel& model, std::uint64_t templateTableId,
                                                   std::int32_t moneyType, const vex::base::CStringUtf8& sortBy,
                                                   const vex::base::CStringUtf8& password, std::int64_t fixedBuyIn,
                                                   const std::vector<CCurrencyAcceptedExchangeRateInfo>& acceptedRates,
                                                   std::int64_t playerCash);

} // namespace playnow
} // namespace Poker::cdm
