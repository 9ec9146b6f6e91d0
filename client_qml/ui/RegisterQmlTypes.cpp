#include "ui/RegisterQmlTypes.h"

#include "ui/QmlEnumerations.h"
#include "items/RegisterItemTypes.h"

#include <QtQml/qqml.h>

namespace Poker::ui {

namespace {

// Enumeration holders: QML reads their keys but may not declare an element of them. The empty
// reason leaves the engine's own "not creatable" error in place.
template <typename Holder>
void registerHolder(const char* module, const char* qmlName)
{
    qmlRegisterUncreatableType<Holder>(module, 1, 0, qmlName, QString());
}

} // namespace

void registerQmlTypes()
{
    // The rows of the helper items, the web request and model, the table-form layouts and the date
    // singleton join this list with their classes; the holders below are complete.
    registerHolder<CPlayerLimitType>("Poker.ui", "PlayerLimitType");
    registerHolder<CGameAnteType>("Poker.ui", "GameAnteType");
    registerHolder<CSpinsListDataModel>("Poker.ui", "SpinsListDataModel");
    registerHolder<CTableEventType>("Poker.ui", "TableEventType");
    registerHolder<CTableExtendedPauseType>("Poker.ui", "TableExtendedPauseType");
    registerHolder<CTablesListDataModel>("Poker.ui", "TablesListDataModel");
    registerHolder<CTournamentsListFillingFilterTypes>("Poker.ui", "TournamentsListFillingFilterType");
    registerHolder<CTableReplaySpeedType>("Poker.ui", "TableReplaySpeedType");
    registerHolder<CTournamentLobbyTypes>("Poker.ui", "TournamentLobby");
    registerHolder<CClientSeatModel>("Poker.ui", "CClientSeatModel");
    registerHolder<CTournamentRegistrationModelTypes>("Poker.ui", "CTournamentRegistrationModelTypes");
    registerHolder<CGrantTicketInfoModelTypes>("Poker.ui", "GrantTicketInfoModelTypes");
    registerHolder<CBombPotMode>("Poker.ui", "BombPotMode");
    registerHolder<CShareTargets>("Poker.ui", "ShareTargets");
    registerHolder<CPincodeType>("Poker.ui", "PincodeType");
    registerHolder<CSmartFoldTypes>("Poker.ui", "SmartFold");
    registerHolder<CSquidModeType>("Poker.ui", "SquidMode");
    registerHolder<CRummyPoolType>("Poker.ui", "RummyPoolType");
    registerHolder<CRummyPracticePopupType>("Poker.ui", "RummyPracticePopupType");
    registerHolder<CPokerWebRequestTypes>("Poker.web", "PokerWebRequestTypes");
    registerItemTypes();
}

} // namespace Poker::ui
