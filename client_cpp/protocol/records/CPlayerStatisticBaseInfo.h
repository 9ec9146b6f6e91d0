#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A pair of players and the number of hands they played together.
class CPlayerStatisticBaseInfo : public Record<CPlayerStatisticBaseInfo> {
public:
    std::uint64_t plr1 = 0; // the player the statistic describes
    std::uint64_t plr2 = 0; // the second player of the pair
    std::uint32_t numHands = 0;

    // The text between "CPlayerStatisticBaseInfo( " and " )".
    void appendFields(vex::base::CStringUtf8& out, std::uint32_t protocolVersion) const;
};
extern template struct RecordCodec<CPlayerStatisticBaseInfo>;

} // namespace Poker
