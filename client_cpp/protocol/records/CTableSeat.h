#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A seat that the server proposes for quick seating: the table, its money type, the buy-in
// and the seat.
class CTableSeat : public Record<CTableSeat> {
public:
    static constexpr std::uint64_t kNoSeat = 255;
    std::uint64_t tableId = 0;
    std::uint64_t serverId = 0;
    std::uint64_t seatIdx = kNoSeat;
    std::int32_t tableMT = '_';
    Funds buyInAmount = 0;
    std::uint32_t buyInBBMult = 0;
};
extern template struct RecordCodec<CTableSeat>;

} // namespace Poker
