#pragma once

#include "appmanager/CLoginAnswersFlow.h"
#include "appmanager/CQmlFlowHost.h"
#include "appmanager/CSeatingFlow.h"
#include "appmanager/CTableOpeningFlow.h"
#include "appmanager/CTournamentNoticesFlow.h"
#include "appmanager/CTournamentTablesFlow.h"

namespace Poker::cc {

// The manager's flows over one host and one forms manager, built when the forms manager is set.
struct CQmlAppFlows {
    CQmlAppFlows(CQmlAppManager& manager, IFormsManager& forms)
        : host(manager),
          opening(host, forms),
          seating(host, forms, opening),
          tournamentTables(host, forms, opening),
          notices(host, forms),
          login(host, forms)
    {
    }

    CQmlFlowHost host;
    CTableOpeningFlow opening;
    CSeatingFlow seating;
    CTournamentTablesFlow tournamentTables;
    CTournamentNoticesFlow notices;
    CLoginAnswersFlow login;
};

} // namespace Poker::cc
