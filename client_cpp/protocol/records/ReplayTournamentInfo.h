#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// STAND-IN for the extended tournament record (CTournamentInfoEx), which the game replay
// carries for a tournament table. Until that record lands, this one carries only what the
// replay itself reads: the tournament id and its current blind level (`level`, one byte).
// When CTournamentInfoEx exists, delete this file pair and turn the alias in
// CGameReplayInfo.h into `using ReplayTournamentInfo = CTournamentInfoEx;`.
class ReplayTournamentInfoStandIn : public Record<ReplayTournamentInfoStandIn> {
public:
    std::uint64_t id = 0;
    std::uint32_t level = 0;
};
extern template struct RecordCodec<ReplayTournamentInfoStandIn>;

} // namespace Poker
