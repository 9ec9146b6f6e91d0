#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A player seated at a table who takes part in a jackpot draw.
class CJackpotCandidateInfo : public Record<CJackpotCandidateInfo> {
public:
    std::uint64_t playerId = 0;
    std::uint64_t tableId = 0;
    std::uint32_t playerEntryIdx = 0;
    std::uint64_t playerOnTableId = 0;
};
extern template struct RecordCodec<CJackpotCandidateInfo>;

} // namespace Poker
