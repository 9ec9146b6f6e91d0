#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A player's request to join a club.
class CClubMembershipRequestInfo : public Record<CClubMembershipRequestInfo> {
public:
    std::uint64_t id = 0;
    std::uint64_t clubId = 0;
    std::uint64_t playerId = 0;
    bool reviewed = false;
    bool accepted = false;
    vex::base::CStringUtf8 requestTimestamp;
    vex::base::CStringUtf8 decisionTimestamp;
    vex::base::CStringUtf8 comment;
    vex::base::CStringUtf8 requestText;
    std::uint64_t agentPlayerId = 0;
    std::uint64_t decisionPlayerId = 0;
    vex::base::CStringUtf8 playerNick;
    vex::base::CStringUtf8 playerDisplayName;
    std::uint64_t playerAvatarId = 0;
    vex::base::CStringUtf8 agentNick;
    vex::base::CStringUtf8 agentDisplayName;
    std::uint64_t agentAvatarId = 0;
    vex::base::CStringUtf8 decisionPlayerNick;
    vex::base::CStringUtf8 decisionPlayerDisplayName;
    std::uint64_t decisionPlayerAvatarId = 0;
};
extern template struct RecordCodec<CClubMembershipRequestInfo>;

} // namespace Poker
