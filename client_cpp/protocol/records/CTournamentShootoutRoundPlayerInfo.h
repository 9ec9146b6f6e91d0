#pragma once

#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One player at a shoot-out table.
class CTournamentShootoutRoundPlayerInfo : public Record<CTournamentShootoutRoundPlayerInfo> {
public:
    std::uint64_t pid = 0;
    std::uint64_t idx = 0;    // seat index; one byte on the wire
    Funds cash = 0;
    std::uint32_t status = 0; // one byte on the wire
};
extern template struct RecordCodec<CTournamentShootoutRoundPlayerInfo>;

} // namespace Poker
