#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// The logged-in player's registration state in one tournament.
class CPlayerInTournamentCompactInfo : public Record<CPlayerInTournamentCompactInfo> {
public:
    std::uint64_t tournamentId = 0;
    bool playerWaitApproval = false; // the registration waits for approval
    bool playerRegistered = false;
    bool playerReEntryPossible = false;
    bool playerRegisteredWithTicket = false;
    std::uint32_t entryCnt = 0;
    vex::base::CStringUtf8 registeredStamp;
};
extern template struct RecordCodec<CPlayerInTournamentCompactInfo>;

} // namespace Poker
