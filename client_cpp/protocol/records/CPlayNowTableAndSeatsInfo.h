#pragma once

#include "base/CStringUtf8.h"
#include "protocol/records/CPlayNowSeatInfo.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// A play-now table (its template and the table made from it) with the seats of the players
// placed there.
class CPlayNowTableAndSeatsInfo : public Record<CPlayNowTableAndSeatsInfo> {
public:
    std::uint64_t templateTableId = 0;
    std::uint64_t tableId = 0;
    std::vector<CPlayNowSeatInfo> seats;
};
extern template struct RecordCodec<CPlayNowTableAndSeatsInfo>;

} // namespace Poker
