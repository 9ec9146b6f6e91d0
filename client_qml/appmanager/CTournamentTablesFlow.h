#pragma once

#include "appmanager/AppFlowTypes.h"

#include <cstdint>
#include <map>

namespace Poker::cdm {
class CNotification;
}

namespace Poker::cc {

class IAppFlowHost;
class IFormsManager;

// One table window per tournament entry, following the server's seatings: a seating subscribes
// to the table and opens a window, reuses the entry's window for a new table (a re-entry takes over
// the window of the entry it replaces), or starts a spin-and-go's prize slot machine. GUI thread only.
class CTournamentTablesFlow {
public:
    // Where an entry was last seated.
    struct SeatedTable {
        std::uint64_t tableId = 0;
        bool isFastFold = false;
    };
    using EntryTables = std::map<unsigned, SeatedTable>;

    CTournamentTablesFlow(IAppFlowHost& host, IFormsManager& forms) : m_host(host), m_forms(forms) {}

    void onTournamentSitDown(const cdm::CNotification& notification);
    const std::map<std::uint64_t, EntryTables>& openTournamentTables() const noexcept { return m_openTournamentTables; }
    void clear() { m_openTournamentTables.clear(); }

private:
    bool takePreviousRecord(const FlowTournament& tournament, std::uint64_t tableId, unsigned entryIdx,
                            SeatedTable& previous, unsigned& previousEntry);

    IAppFlowHost& m_host;
    IFormsManager& m_forms;
    std::map<std::uint64_t, EntryTables> m_openTournamentTables;
};

} // namespace Poker::cc
