#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A club's request to join a union (`playerId`: the player who asked for the club).
class CClubUnionMembershipRequestInfo : public Record<CClubUnionMembershipRequestInfo> {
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
    vex::base::CStringUtf8 clubName;
    std::uint64_t clubAvatarId = 0;
    std::uint64_t clubSearchId = 0;
};
extern template struct RecordCodec<CClubUnionMembershipRequestInfo>;

} // namespace Poker
