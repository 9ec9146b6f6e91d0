#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One player of one casino game in a club owner's casino report.
class CClubOwnerHistoryInfoForCasinoDetails : public Record<CClubOwnerHistoryInfoForCasinoDetails> {
public:
    std::uint64_t playerId = 0;
    std::uint64_t gameId = 0;
    std::int32_t moneyType = kMoneyTypeNone;
    std::uint32_t roundsCnt = 0;
    vex::base::CStringUtf8 maxStartedStamp;
    Funds sumBet = 0;
    Funds sumBonusBet = 0;
    Funds sumWon = 0;
    Funds sumBonusWon = 0;
    vex::base::CStringUtf8 playerNick;
    std::uint64_t playerAvatarId = 0;
    vex::base::CStringUtf8 playerDisplayName;
};
extern template struct RecordCodec<CClubOwnerHistoryInfoForCasinoDetails>;

} // namespace Poker
