#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One line of the player's tournament history.
class CHistoryPlayerInTournamentRec : public Record<CHistoryPlayerInTournamentRec> {
public:
    std::uint64_t tournamentId = 0;
    vex::base::CStringUtf8 startDate;
    vex::base::CStringUtf8 tournamentName;
    std::int32_t tournamentType = -1;
    std::int32_t moneyType = '_';
    Funds totalBuyIn = 0;
    Funds mainPrizeAmount = 0;
    std::int32_t secondPrizeMoneyType = '_';
    Funds secondPrizeAmount = 0;
    std::int32_t placeFrom = -1;
    std::int32_t placeTo = -1;
    bool isTicket = false;
    std::uint32_t playerEntryIdx = 0;
    std::uint64_t templateTournamentId = 0;
};
extern template struct RecordCodec<CHistoryPlayerInTournamentRec>;

} // namespace Poker
