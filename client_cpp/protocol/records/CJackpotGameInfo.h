#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// What one game contributed to the jackpot.
class CJackpotGameInfo : public Record<CJackpotGameInfo> {
public:
    std::uint64_t tableId = 0;
    std::uint64_t gameId = 0;
    std::int64_t jpp = 0;
    std::int64_t jrp = 0;
};
extern template struct RecordCodec<CJackpotGameInfo>;

} // namespace Poker
