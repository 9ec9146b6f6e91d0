#pragma once

#include "protocol/records/CTournamentShootoutRoundTableInfo.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// One round of a shoot-out tournament with its tables. In the short form (changeMode 2)
// only the mode and the round id travel and the receiver keeps what it has.
class CTournamentShootoutRoundInfo : public Record<CTournamentShootoutRoundInfo> {
public:
    static constexpr std::int32_t kFull = 1;
    static constexpr std::int32_t kUnchanged = 2;

    std::int32_t changeMode = kFull;
    std::uint64_t roundId = 0;
    std::uint64_t tournamentId = 0;
    std::uint32_t roundNum = 0;
    std::uint32_t roundTime = 0;
    std::uint32_t numPlayers = 0;
    std::uint32_t numTables = 0;
    std::uint32_t numWinners = 0; // winners that go on
    std::vector<CTournamentShootoutRoundTableInfo> tables;

    bool isUnchanged() const noexcept { return changeMode == kUnchanged; }
};
extern template struct RecordCodec<CTournamentShootoutRoundInfo>;

} // namespace Poker
