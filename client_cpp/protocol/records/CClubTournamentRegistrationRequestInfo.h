#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A player's request to register an entry in a club tournament.
class CClubTournamentRegistrationRequestInfo : public Record<CClubTournamentRegistrationRequestInfo> {
public:
    std::uint64_t id = 0;
    std::uint64_t clubId = 0;
    std::uint64_t tournamentId = 0;
    std::uint64_t playerId = 0;
    std::uint64_t playerEntryIdx = 0;
    bool reviewed = false;
    bool accepted = false;
    vex::base::CStringUtf8 requestTimestamp;
    vex::base::CStringUtf8 decisionTimestamp;
    vex::base::CStringUtf8 playerNick;
    std::uint64_t playerAvatarId = 0;
};
extern template struct RecordCodec<CClubTournamentRegistrationRequestInfo>;

} // namespace Poker
