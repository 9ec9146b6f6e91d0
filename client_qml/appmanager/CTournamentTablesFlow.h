#pragma once

#include "appmanager/AppFlowTypes.h"

#include <cstdint>
#include <map>

namespace Poker::cdm {
class CNotification;
}

namespace Poker::cc {

class CTableOpeningFlow;
class IAppFlowHost;
class IFormsManager;

// One table window per tournament entry, following the server's seatings: a seating subscribes
// to the table and opens a window, reuses the entry's window for a new table (a re-entry takes over
// the window of the entry it replaces), or starts a spin-and-go's prize slot machine. After a login
// the player's tables come back: cash tables at once, tournament tables once their tournament's
// information has arrived. GUI thread only.
class CTournamentTablesFlow {
public:
    // Where an entry was last seated.
    struct SeatedTable {
        std::uint64_t tableId = 0;
        bool isFastFold = false;
    };
    using EntryTables = std::map<unsigned, SeatedTable>;

    CTournamentTablesFlow(IAppFlowHost& host, IFormsManager& forms, CTableOpeningFlow& opening)
        : m_host(host), m_forms(forms), m_opening(opening)
    {
    }

    void onTournamentSitDown(const cdm::CNotification& notification);
    // A window of the table was asked to open: for a tournament table where the player sits (as
    // the player-tables lookups know), it is the window of the player's entry there.
    void onGoToTable(std::uint64_t tableId);
    // The answer of the player-tables lookup sent after login (`requestId`, 0 when none awaited).
    void onPlayerTables(std::uint64_t requestId, std::uint64_t answeredRequestId);
    void onTournamentChanged(std::uint64_t tournamentId);
    const std::map<std::uint64_t, EntryTables>& tablesToRestore() const noexcept { return m_tournamentTablesToRestore; }
    const std::map<std::uint64_t, EntryTables>& openTournamentTables() const noexcept { return m_openTournamentTables; }
    // Logged out: the tables of that session are not restored any more.
    void dropTablesToRestore() { m_tournamentTablesToRestore.clear(); }
    void clear()
    {
        m_openTournamentTables.clear();
        m_tournamentTablesToRestore.clear();
    }

private:
    bool takePreviousRecord(const FlowTournament& tournament, std::uint64_t tableId, unsigned entryIdx,
                            SeatedTable& previous, unsigned& previousEntry);

    void restoreCashTable(const FlowTable& table, const PlayerTable& seated, int& openCount);
    // Runs once the player's permissions of the tournament are known.
    void openRecordedTournamentTables(std::uint64_t tournamentId, const EntryTables& entries);

    IAppFlowHost& m_host;
    IFormsManager& m_forms;
    CTableOpeningFlow& m_opening;
    std::map<std::uint64_t, EntryTables> m_openTournamentTables;
    std::map<std::uint64_t, EntryTables> m_tournamentTablesToRestore;
};

} // namespace Poker::cc
