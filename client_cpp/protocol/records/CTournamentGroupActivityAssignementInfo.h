#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// The assignment of a tournament to a group activity.
class CTournamentGroupActivityAssignementInfo : public Record<CTournamentGroupActivityAssignementInfo> {
public:
    std::uint64_t id = 0;
    std::uint64_t tournamentId = 0;
    std::uint64_t groupActivityId = 0;
    bool archived = false;
};
extern template struct RecordCodec<CTournamentGroupActivityAssignementInfo>;

} // namespace Poker
