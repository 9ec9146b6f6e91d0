#pragma once

#include "base/CStringUtf8.h"
#include "protocol/records/CTournamentInfoEx.h"

namespace Poker {

// A tournament as the servers' tournament cache passes it between servers: the full record
// and four dates of its history. The client knows it only to read and log such messages.
class CInterserverTournamentsCacheTournamentInfoEx
    : public Record<CInterserverTournamentsCacheTournamentInfoEx, CTournamentInfoEx> {
public:
    CInterserverTournamentsCacheTournamentInfoEx() = default;

    vex::base::CStringUtf8 originalStartDate;
    vex::base::CStringUtf8 originalCreatedStamp;
    vex::base::CStringUtf8 originalStartedStamp;
    vex::base::CStringUtf8 originalEndedStamp;
};
extern template struct RecordCodec<CInterserverTournamentsCacheTournamentInfoEx>;

} // namespace Poker
