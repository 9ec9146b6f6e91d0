#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A player to notify (a tournament invitation), with the player's identity and session in an
// external system.
class CPlayerNotificationInfo : public Record<CPlayerNotificationInfo> {
public:
    std::uint64_t playerId = 0;
    vex::base::CStringUtf8 externalId;
    vex::base::CStringUtf8 externalSystemCode;
    vex::base::CStringUtf8 externalSessionId; // a session token: the log shows only whether it is set
    std::uint64_t skinId = 0;
};
extern template struct RecordCodec<CPlayerNotificationInfo>;

} // namespace Poker
