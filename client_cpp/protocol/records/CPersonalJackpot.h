#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// The jackpot amount that one player receives.
class CPersonalJackpot : public Record<CPersonalJackpot> {
public:
    std::uint64_t playerId = 0;
    std::uint64_t playerEntryIdx = 0;
    vex::base::CStringUtf8 playerNickOrDisplayName;
    Funds amount = 0;
    std::uint64_t jackpotBankId = 0;
    std::int32_t jackpotType = '_';
    std::int32_t jackpotMoneyType = '_';
    std::int32_t jackpotPlayerType = '_';
    vex::base::CStringUtf8 combination;
    std::uint64_t playerOnTableId = 0;
};
extern template struct RecordCodec<CPersonalJackpot>;

} // namespace Poker
