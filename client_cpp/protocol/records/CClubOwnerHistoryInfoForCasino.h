#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One casino game of a club owner's casino report.
class CClubOwnerHistoryInfoForCasino : public Record<CClubOwnerHistoryInfoForCasino> {
public:
    std::uint64_t gameId = 0;
    vex::base::CStringUtf8 gameTitle;
    vex::base::CStringUtf8 gameImage;
    std::int32_t moneyType = kMoneyTypeNone;
    std::uint32_t roundsCnt = 0;
    std::uint32_t playersCnt = 0;
    vex::base::CStringUtf8 maxStartedStamp;
    Funds sumBet = 0;
    Funds sumBonusBet = 0;
    Funds sumWon = 0;
    Funds sumBonusWon = 0;
};
extern template struct RecordCodec<CClubOwnerHistoryInfoForCasino>;

} // namespace Poker
