#pragma once

#include "FlowFakes.h"

#include "appmanager/CTableOpeningFlow.h"
#include "appmanager/CTournamentNoticesFlow.h"
#include "appmanager/CTournamentTablesFlow.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"

namespace Poker::cc::test {

// The tournament flows over the scripted host and the recording forms manager, one log for both.
struct TournamentFlows {
    CallLog log;
    FakeFlowHost host{log};
    RecordingFormsManager forms{log};
    CTableOpeningFlow opening{host, forms};
    CTournamentTablesFlow tables{host, forms, opening};
    CTournamentNoticesFlow notices{host, forms};

    void table(std::uint64_t id, std::uint64_t tournamentId)
    {
        FlowTable t;
        t.id = id;
        t.tournamentId = tournamentId;
        host.add(t);
    }
    void sitDown(std::uint64_t tableId, unsigned entry)
    {
        cdm::CNotification n(cdm::ntTournamentSitDown, tableId);
        n.setUIntParam(entry);
        tables.onTournamentSitDown(n);
    }
};

} // namespace Poker::cc::test
