#pragma once

#include "base/CStringUtf8.h"
#include "cdm/engine/ITableStoreLinks.h"

#include <cstdint>
#include <vector>

namespace Poker {
class CTournamentInfo;
class CTournamentInfoEx;
}

namespace Poker::cdm {

// What the engine, the intake and the session senders read of, or ask of, the stores that live
// beside them (tournaments, clubs, selections). Every
// answer here is the "nothing known" one; the data model's stores override what they own when
// they are wired in (CClientDataModel::setStoreLinks). No implementation may call back into the
// data model while it holds one of its own locks.
class IStoreLinks : public ITableStoreLinks {
public:
    ~IStoreLinks() override = default;

    // A tournament's location rule: known and its `gpsRestrictionMode` character.
    struct GpsRule {
        bool known = false;
        std::uint64_t tournamentId = 0;
        char mode = 0;
    };
    // Tournaments store.
    virtual GpsRule tournamentGpsRule(std::uint64_t /*tournamentId*/) const { return {}; }
    virtual void resetTournamentsSession() {}
    // Clubs store: posts its own notifications.
    virtual void resetClubsSession() {}
    // Selected tables and tournament subscriptions.
    virtual void clearSelections() {}
};

} // namespace Poker::cdm
