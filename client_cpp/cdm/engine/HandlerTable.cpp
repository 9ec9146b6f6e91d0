#include "cdm/engine/HandlerTable.h"

#include "cdm/engine/ClubHandlers.h"
#include "cdm/engine/Handlers.h"

namespace Poker::cdm {

namespace {

// Every message type the data model reacts to, in the order the handlers are registered. A row
// whose handler is still null names a message the data model does not react to yet: the
// message still produces ntMessageReceived and, when it answers a request, ntResponse.
// Result (1), LoginResult (829) and LoginResultNeedAcceptTermsOfUse (965) share one message
// handler; SelectTable (9) and SubscribeTable (668) share one response handler.
constexpr HandlerRow kHandlerRows[] = {
    {3, "ConnectionOpened", HandlerKind::Message, &handlers::onConnectionOpened, nullptr},
    {2, "ConnectionClosed", HandlerKind::Message, &handlers::onConnectionClosed, nullptr},
    {32, "NotifyFromServer", HandlerKind::Message, &handlers::onNotifyFromServer, nullptr},
    {58, "AuthState", HandlerKind::Message, &handlers::onAuthState, nullptr},
    {1, "Result", HandlerKind::Message, &handlers::onLoginResult, nullptr},
    {829, "LoginResult", HandlerKind::Message, &handlers::onLoginResult, nullptr},
    {965, "LoginResultNeedAcceptTermsOfUse", HandlerKind::Message, &handlers::onLoginResult, nullptr},
    {422, "MaintenanceMode1Stop", HandlerKind::Message, &handlers::onMaintenanceStop, nullptr},
    {51, "UserDetails", HandlerKind::Message, &handlers::onUserDetails, nullptr},
    {572, "PlayerStatisticRequest", HandlerKind::Response, nullptr, &handlers::onPlayerStatisticAnswer},
    {282, "GetPlayerBalanceWithTableStacks", HandlerKind::Response, nullptr, &handlers::onBalanceWithTableStacksAnswer},
    {7, "ConfigureClient", HandlerKind::Message, &handlers::onConfigureClient, nullptr},
    {52, "LobbyState", HandlerKind::Message, &handlers::onLobbyState, nullptr},
    {154, "RulesConfig", HandlerKind::Message, &handlers::onRulesConfig, nullptr},
    {54, "TournamentsList", HandlerKind::Message, &handlers::onTournamentsList, nullptr},
    {27, "TournamentTables", HandlerKind::Message, &handlers::onTournamentTables, nullptr},
    {28, "TournamentPlayers", HandlerKind::Message, &handlers::onTournamentPlayers, nullptr},
    {57, "LobbyTournamentInfo", HandlerKind::Message, &handlers::onLobbyTournamentInfo, nullptr},
    {780, "RealTimeRebuyAddonReentryCounters", HandlerKind::Message, &handlers::onRebuyAddonReentryCounters, nullptr},
    {30, "TournamentInvite", HandlerKind::Message, &handlers::onTournamentInvite, nullptr},
    {134, "PlayerTables", HandlerKind::Message, &handlers::onPlayerTables, nullptr},
    {247, "PlayerTournaments", HandlerKind::Message, &handlers::onPlayerTournaments, nullptr},
    {292, "LobbyCustomTextMessage", HandlerKind::Message, &handlers::onLobbyCustomText, nullptr},
    {175, "CustomTextMessage", HandlerKind::Message, &handlers::onCustomTextMessage, nullptr},
    {45, "RegisterInTournament", HandlerKind::Response, nullptr, &handlers::onRegisterAnswer},
    {46, "UnregisterInTournament", HandlerKind::Response, nullptr, &handlers::onUnregisterAnswer},
    {39, "ChangePassword", HandlerKind::Response, nullptr, &handlers::onChangePasswordAnswer},
    {361, "GrantTicketTournamentSatteliteRequest", HandlerKind::Response, nullptr, &handlers::onSatellitesAnswer},
    {338, "GetTournamentsListForGrantTicket", HandlerKind::Response, nullptr, &handlers::onGrantTicketTournamentsAnswer},
    {444, "CurrencyList", HandlerKind::Message, &handlers::onCurrencyList, nullptr},
    {447, "CurrencyExchangeRateList", HandlerKind::Message, &handlers::onExchangeRateList, nullptr},
    {458, "GameReplay", HandlerKind::Message, &handlers::onGameReplay, nullptr},
    {139, "HandsHistory", HandlerKind::Message, &handlers::onHandsHistory, nullptr},
    {772, "HandsListForReplay", HandlerKind::Message, &handlers::onHandsListForReplay, nullptr},
    {475, "Countries", HandlerKind::Message, &handlers::onCountries, nullptr},
    {557, "PlayerLevels", HandlerKind::Message, &handlers::onPlayerLevels, nullptr},
    {649, "FastMessages", HandlerKind::Message, &handlers::onFastMessages, nullptr},
    {0, "Chat", HandlerKind::Message, &handlers::onChat, nullptr},
    {291, "LobbyChatHistory", HandlerKind::Message, &handlers::onLobbyChatHistory, nullptr},
    {195, "TournamentPrizeDistributionRequest", HandlerKind::Response, nullptr, &handlers::onPrizeDistributionAnswer},
    {922, "MisteryBountyStat", HandlerKind::Message, &handlers::onMysteryBountyStat, nullptr},
    {742, "GetAllowedPlayerPermissions", HandlerKind::Response, nullptr, &handlers::onPermissionsAnswer},
    {14, "GetTableState", HandlerKind::Response, nullptr, &handlers::onTableStateAnswer},
    {15, "GetTablesList", HandlerKind::Response, nullptr, &handlers::onTablesListAnswer},
    {23, "TableState", HandlerKind::Message, &handlers::onTableState, nullptr},
    {34, "GoToTable", HandlerKind::Message, &handlers::onGoToTable, nullptr},
    {22, "GameState", HandlerKind::Message, &handlers::onGameState, nullptr},
    {611, "RummyGameState", HandlerKind::Message, &handlers::onRummyGameState, nullptr},
    {792, "TeenPattiGameState", HandlerKind::Message, &handlers::onTeenPattiGameState, nullptr},
    {33, "SeatReserved", HandlerKind::Message, &handlers::onSeatReserved, nullptr},
    {31, "TournamentSeatedDown", HandlerKind::Message, &handlers::onTournamentSeatedDown, nullptr},
    {132, "TournamentState", HandlerKind::Message, &handlers::onTournamentState, nullptr},
    {235, "TournamentStateChanged", HandlerKind::Message, &handlers::onTournamentStateChanged, nullptr},
    {182, "PlayerInTournamentStatusNotification", HandlerKind::Message, &handlers::onPlayerInTournamentStatus, nullptr},
    {349, "PlayersAwaitingRebuy", HandlerKind::Message, &handlers::onPlayersAwaitingRebuy, nullptr},
    {177, "RebuyNotification", HandlerKind::Message, &handlers::onRebuyNotification, nullptr},
    {140, "JackpotAwarded", HandlerKind::Message, &handlers::onJackpotAwarded, nullptr},
    {231, "ClientSeatsForReplay", HandlerKind::Message, &handlers::onClientSeatsForReplay, nullptr},
    {181, "PlayerInTournamentStatusRequest", HandlerKind::Response, nullptr, &handlers::onPlayerInTournamentStatusAnswer},
    {176, "RebuyRequest", HandlerKind::Response, nullptr, &handlers::onRebuyAnswer},
    {183, "TournamentPlayerCommand", HandlerKind::Response, nullptr, &handlers::onTournamentPlayerCommandAnswer},
    {9, "SelectTable", HandlerKind::Response, nullptr, &handlers::onOpenTableAnswer},
    {668, "SubscribeTable", HandlerKind::Response, nullptr, &handlers::onOpenTableAnswer},
    {11, "SitDown", HandlerKind::Response, nullptr, &handlers::onSitDownAnswer},
    {12, "JoinWaitList", HandlerKind::Response, nullptr, &handlers::onJoinWaitListAnswer},
    {162, "ReserveSeat", HandlerKind::Response, nullptr, &handlers::onReserveSeatAnswer},
    {184, "SubscribeTournament", HandlerKind::Response, nullptr, &handlers::onSubscribeTournamentAnswer},
    {185, "UnsubscribeTournament", HandlerKind::Response, nullptr, &handlers::onUnsubscribeTournamentAnswer},
    {26, "TableEvent", HandlerKind::Message, &handlers::onTableEvent, nullptr},
    {267, "ClientPlayNowRequest", HandlerKind::Response, nullptr, &handlers::onPlayNowAnswer},
    {699, "PlayerEndTournamentNotification", HandlerKind::Message, &handlers::onPlayerEndTournament, nullptr},
    {707, "SngRematchInitial", HandlerKind::Message, &handlers::onSngRematchInitial, nullptr},
    {901, "PlayersShareTournamentPrizeNotification", HandlerKind::Message, &handlers::onSharedPrizePlayers, nullptr},
    {489, "getOwerClubsList", HandlerKind::Response, nullptr, &handlers::onOwnedClubsAnswer},
    {490, "getPlayerClubsList", HandlerKind::Response, nullptr, &handlers::onMemberClubsAnswer},
    {597, "getPlayerClubInfo", HandlerKind::Response, nullptr, &handlers::onClubInfoAnswer},
    {504, "clubMembersList", HandlerKind::Message, &handlers::onClubMembersList, nullptr},
    {496, "clubMembershipRequestList", HandlerKind::Message, &handlers::onClubMembershipRequestList, nullptr},
    {509, "clubTablesList", HandlerKind::Message, &handlers::onClubTablesList, nullptr},
    {507, "updateTableForClub", HandlerKind::Response, nullptr, &handlers::onUpdateTableForClubAnswer},
    {521, "clubTableParticipationRequestList", HandlerKind::Message, &handlers::onClubTableParticipationRequestList, nullptr},
    {522, "clubTableParticipationRequestNotify", HandlerKind::Message, &handlers::onClubTableParticipationRequestNotify, nullptr},
    {608, "clubUnionMembershipRequestDecisionNotify", HandlerKind::Message, &handlers::onClubUnionMembershipDecision, nullptr},
    {569, "ClubTournamentRegistrationRequestList", HandlerKind::Message, &handlers::onClubTournamentRegistrationRequestList, nullptr},
    {561, "ClubTournamentsList", HandlerKind::Message, &handlers::onClubTournamentsList, nullptr},
    {539, "ClubOwnerHistory", HandlerKind::Message, &handlers::onClubOwnerHistory, nullptr},
    {576, "ClubBalance", HandlerKind::Message, &handlers::onClubBalance, nullptr},
    {577, "ClubPlayerBalance", HandlerKind::Message, &handlers::onClubPlayerBalance, nullptr},
    {625, "ClubUnionBalance", HandlerKind::Message, &handlers::onClubUnionBalance, nullptr},
    {660, "ClubUnionJackpotBalance", HandlerKind::Message, &handlers::onClubUnionJackpotBalance, nullptr},
    {591, "clubUnionMembershipRequestList", HandlerKind::Message, &handlers::onClubUnionMembershipRequestList, nullptr},
    {594, "clubUnionMembersList", HandlerKind::Message, &handlers::onClubUnionMembersList, nullptr},
    {598, "clubUnionList", HandlerKind::Message, &handlers::onClubUnionList, nullptr},
    {622, "ClubGameDoneNotification", HandlerKind::Message, &handlers::onClubTableNotice<ntClubGameDone>, nullptr},
    {623, "ClubCashToTableNotification", HandlerKind::Message, &handlers::onClubTableNotice<ntClubCashToTable>, nullptr},
    {624, "ClubCashFromTableNotification", HandlerKind::Message, &handlers::onClubTableNotice<ntClubCashFromTable>, nullptr},
    {628, "referalsList", HandlerKind::Message, &handlers::onReferralsList, nullptr},
    {669, "ServerVersion", HandlerKind::Message, &handlers::onServerVersion, nullptr},
    {775, "MixedGameTypeChanged", HandlerKind::Message, &handlers::onMixedGameTypeChanged, nullptr},
    {824, "TablesServerDown", HandlerKind::Message, &handlers::onTablesServerDown, nullptr},
    {851, "PlayerFeatureStatus", HandlerKind::Message, &handlers::onPlayerFeatureStatus, nullptr},
    {858, "BalancesUpdate", HandlerKind::Message, &handlers::onBalancesUpdate, nullptr},
};

} // namespace

std::span<const HandlerRow> handlerTable() noexcept
{
    return kHandlerRows;
}

} // namespace Poker::cdm
