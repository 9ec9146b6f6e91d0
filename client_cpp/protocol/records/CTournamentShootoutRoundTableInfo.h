#pragma once

#include "base/CStringUtf8.h"
#include "protocol/records/CTournamentShootoutRoundPlayerInfo.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// One table of a shoot-out round with its players.
class CTournamentShootoutRoundTableInfo : public Record<CTournamentShootoutRoundTableInfo> {
public:
    CTournamentShootoutRoundTableInfo();

    std::uint64_t tableId = 0;
    std::uint32_t batch = 0;      // batch in which the table plays
    std::uint32_t numBatches = 0;
    vex::base::CStringUtf8 started; // the null date until play starts
    vex::base::CStringUtf8 ended;
    std::vector<CTournamentShootoutRoundPlayerInfo> players;
};
extern template struct RecordCodec<CTournamentShootoutRoundTableInfo>;

} // namespace Poker
