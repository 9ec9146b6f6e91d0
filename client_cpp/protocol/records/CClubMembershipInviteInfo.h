#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A club's invitation to a player; the flags hold the player's answer.
class CClubMembershipInviteInfo : public Record<CClubMembershipInviteInfo> {
public:
    std::uint64_t id = 0;
    std::uint64_t clubId = 0;
    std::uint64_t playerId = 0;
    bool reviewed = false;
    bool accepted = false;
    vex::base::CStringUtf8 comment;
    vex::base::CStringUtf8 inviteTimestamp;
    vex::base::CStringUtf8 decisionTimestamp;
};
extern template struct RecordCodec<CClubMembershipInviteInfo>;

} // namespace Poker
