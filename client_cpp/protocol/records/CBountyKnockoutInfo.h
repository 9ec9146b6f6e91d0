#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One bounty knockout: who knocked out whom and what prize it paid. The record's own `id`
// travels but is not part of the log text.
class CBountyKnockoutInfo : public Record<CBountyKnockoutInfo> {
public:
    std::uint64_t id = 0;
    std::uint64_t tournamentId = 0;
    std::uint64_t tableId = 0;
    std::uint64_t winnerPlayerId = 0;
    std::uint64_t winnerPlayerEntryIdx = 0;
    std::uint64_t looserPlayerId = 0;
    std::uint64_t looserPlayerEntryIdx = 0;
    std::int32_t prizeKind = 'k';
    Funds prizeFunds = 0;
    std::int32_t moneyType = 'P';
};
extern template struct RecordCodec<CBountyKnockoutInfo>;

} // namespace Poker
