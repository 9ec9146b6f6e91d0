#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A tournament player seated at, or stood up from, a table.
class CTournamentPlayerSeatedDown : public Record<CTournamentPlayerSeatedDown> {
public:
    std::uint64_t tableId = 0;
    std::uint64_t playerId = 0;
    std::uint64_t playerEntryIdx = 0;
    std::uint64_t playerInTournamentId = 0;
    std::int32_t causeCode = 0;
};
extern template struct RecordCodec<CTournamentPlayerSeatedDown>;

} // namespace Poker
