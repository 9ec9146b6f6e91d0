#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A player on a tournament's bounty list; the entry's own `id` travels but is not printed.
class CBountyPlayerInfo : public Record<CBountyPlayerInfo> {
public:
    std::uint64_t id = 0;
    std::uint64_t playerId = 0;
    std::uint64_t tournamentId = 0;
};
extern template struct RecordCodec<CBountyPlayerInfo>;

} // namespace Poker
