#pragma once

#include "protocol/records/CTournamentInfoEx.h"

namespace Poker {

// The final state of a completed tournament: the full record plus how its prize was
// shared (the shared-prize members of the full record travel only here).
class CCompleteTournamentInfoEx : public Record<CCompleteTournamentInfoEx, CTournamentInfoEx> {
public:
    CCompleteTournamentInfoEx() = default;
};
extern template struct RecordCodec<CCompleteTournamentInfoEx>;

} // namespace Poker
