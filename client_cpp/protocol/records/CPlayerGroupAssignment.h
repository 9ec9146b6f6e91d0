#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// What a player may do on a group-activity object.
class CPlayerGroupAssignment : public Record<CPlayerGroupAssignment> {
public:
    std::uint64_t playerId = 0;
    std::uint64_t objectId = 0;
    bool canObserve = false;
    bool canPlay = false;

    // The text between "CPlayerGroupAssignment( " and " )".
    void appendFields(vex::base::CStringUtf8& out, std::uint32_t protocolVersion) const;
};
extern template struct RecordCodec<CPlayerGroupAssignment>;

} // namespace Poker
