#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// One server process of the service: identity, where it listens, the game types it plays,
// its load and its readiness for the maintenance and test modes. The data model keeps one
// copy per server id.
class CServerInfo : public Record<CServerInfo> {
public:
    std::uint64_t id = 0;
    vex::base::CStringUtf8 slot;
    bool terminating = false;
    bool isAppServer = false;
    std::uint32_t upTime = 0;
    std::vector<std::int32_t> gameTypes; // game-type letters
    vex::base::CStringUtf8 host;
    std::uint32_t port = 0;
    vex::base::CStringUtf8 wsURI;
    std::int32_t type = ' '; // kind letter
    std::uint32_t numActiveTables = 0;
    std::uint32_t numActiveTournaments = 0;
    std::uint32_t numTablesEffective = 0;
    std::uint32_t numSessionsEffective = 0;
    std::uint32_t numPlayingPlayersEffective = 0;
    bool readyForMaintenanceMode1 = false;
    bool readyForPauseTournamentsMaintenanceMode2 = false;
    bool readyForPauseTablesMaintenanceMode2 = false;
    bool readyForPauseNewConnectionsMaintenanceMode2 = false;
    bool readyForTestMode = false;
};
extern template struct RecordCodec<CServerInfo>;

} // namespace Poker
