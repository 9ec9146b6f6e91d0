#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A player's request to play at a club table. The table travels in the enclosing message,
// not in the record; the data model fills `tableId` when it stores the request.
class CClubTableParticipationRequestInfo : public Record<CClubTableParticipationRequestInfo> {
public:
    std::uint64_t id = 0;
    std::uint64_t clubId = 0;
    std::uint64_t tableId = 0;
    std::uint64_t playerId = 0;
    bool reviewed = false;
    bool accepted = false;
    vex::base::CStringUtf8 requestTimestamp;
    vex::base::CStringUtf8 decisionTimestamp;
    Funds buyIn = 0;
    vex::base::CStringUtf8 playerNick;
    std::uint64_t playerAvatarId = 0;
};
extern template struct RecordCodec<CClubTableParticipationRequestInfo>;

} // namespace Poker
