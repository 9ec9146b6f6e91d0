#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// The outcome of seating one player through play-now seating.
class CPlayNowSeatInfo : public Record<CPlayNowSeatInfo> {
public:
    std::uint64_t playerId = 0;
    Funds buyIn = 0;
    vex::base::CStringUtf8 externalParams;
    bool seated = false;
    std::int32_t status = 0;
    std::int32_t sitDownErrorCode = 0;
};
extern template struct RecordCodec<CPlayNowSeatInfo>;

} // namespace Poker
