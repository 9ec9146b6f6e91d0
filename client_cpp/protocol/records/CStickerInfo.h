#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A sticker that one player shows on another player at a table for a time.
class CStickerInfo : public Record<CStickerInfo> {
public:
    std::uint64_t id = 0;
    std::uint64_t tableId = 0;
    std::uint64_t srcPlayerId = 0;
    std::uint64_t destPlayerId = 0;
    std::uint64_t stickerProductId = 0;
    vex::base::CStringUtf8 beginTimeStamp;
    std::int32_t showTimeSeconds = 0;
    bool active = false;
};
extern template struct RecordCodec<CStickerInfo>;

} // namespace Poker
