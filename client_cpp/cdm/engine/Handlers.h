#pragma once

#include "base/CStringUtf8.h"
#include "cdm/engine/HandlerTable.h"

#include <span>

namespace Poker::cdm {

// The data model's message and response handlers, each registered by one row of the handler
// table. They run on the worker thread inside the dispatcher's lock; a field read through a
// holder of the wrong kind raises ELogicError, which ends the handler (the dispatcher logs it).
namespace handlers {

// ---- the connection, the session's authentication text and the client configuration
// (ConnectionHandlers.cpp)
// A new connection: the handler flags move to their previous-connection counterparts and the
// client's version goes out, the first message of every connection.
void onConnectionOpened(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
// The connection is gone: the meter notes it and the session's state of this connection is reset
// (the credentials stay, so the next configuration can log in again).
void onConnectionClosed(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
// The session's new authentication text; the first one on a connection after one that also had
// one is reported as a reconnection.
void onAuthState(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
// Converters, the client configuration, the server's clock; then an automatic login when
// credentials are known and no login is under way.
void onConfigureClient(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onCustomTextMessage(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
// A password change the server accepted becomes the stored password.
void onChangePasswordAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                            const std::shared_ptr<CMessage>& response, const void* requester);

// ---- the lobby session: the server's version, the login's outcome, the server's notices, the
// lobby statistics and the rules configuration (SessionHandlers.cpp)
// Result, LoginResult and LoginResultNeedAcceptTermsOfUse: the login's outcome by result code.
void onLoginResult(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onServerVersion(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onMaintenanceStop(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onNotifyFromServer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onLobbyState(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onRulesConfig(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);

// "%1".."%9" replaced by the arguments in order; a '%' before any other character gives that
// character.
vex::base::CStringUtf8 fillPlaceholders(const vex::base::CStringUtf8& text,
                                        std::span<const vex::base::CStringUtf8> arguments);

// ---- the player's account after login: user details, features, statistics, the balance with
// table stacks, permission sets and the player levels (AccountHandlers.cpp)
void onUserDetails(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onPlayerFeatureStatus(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onPlayerLevels(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onPlayerStatisticAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                             const std::shared_ptr<CMessage>& response, const void* requester);
void onBalanceWithTableStacksAnswer(CClientDataModel& model, CServerCB* server,
                                    const std::shared_ptr<CMessage>& request,
                                    const std::shared_ptr<CMessage>& response, const void* requester);
void onPermissionsAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                         const std::shared_ptr<CMessage>& response, const void* requester);

// ---- lobby-wide reference data (LobbyHandlers.cpp)
void onCurrencyList(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onExchangeRateList(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onCountries(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onFastMessages(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onChat(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onLobbyChatHistory(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onBalancesUpdate(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onJackpotAwarded(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
// LobbyCustomTextMessage: pushed texts turned into notifications (LobbyCustomText.cpp).
void onLobbyCustomText(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);

// ---- the table list, a table's state, the waiting list, GoToTable and replays
// (TableListHandlers.cpp)
void onTableStateAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                        const std::shared_ptr<CMessage>& response, const void* requester);
void onTablesListAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                        const std::shared_ptr<CMessage>& response, const void* requester);
void onJoinWaitListAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                          const std::shared_ptr<CMessage>& response, const void* requester);
void onGoToTable(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onGameReplay(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
// The player's hand lists: each hand's table becomes known and the hand's summary is stored.
void onHandsHistory(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onHandsListForReplay(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onClientSeatsForReplay(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);

// ---- tables and their games: seat lists, seats, the outcome of opening a table and sitting
// down, events that end the stay, player lookups (TableHandlers.cpp); game states of every game
// family (GameStateIntake.cpp)
void onTableState(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onSeatReserved(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onTableEvent(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onMixedGameTypeChanged(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onTablesServerDown(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onPlayerTables(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onSitDownAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                     const std::shared_ptr<CMessage>& response, const void* requester);
// SelectTable and SubscribeTable: the selection stays or goes with the answer.
void onOpenTableAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                       const std::shared_ptr<CMessage>& response, const void* requester);
void onReserveSeatAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                         const std::shared_ptr<CMessage>& response, const void* requester);
void onPlayNowAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                     const std::shared_ptr<CMessage>& response, const void* requester);
void onGameState(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onRummyGameState(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onTeenPattiGameState(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);

// ---- tournaments as a whole: lists, records and rounds, tables, players, levels, states,
// counters, prizes, bounty figures, satellites and subscriptions (TournamentHandlers.cpp)
void onTournamentsList(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onLobbyTournamentInfo(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onTournamentTables(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onTournamentPlayers(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onTournamentState(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onTournamentStateChanged(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onRebuyAddonReentryCounters(CClientDataModel& model, CServerCB* server,
                                 const std::shared_ptr<CMessage>& message);
void onPrizeDistributionAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                               const std::shared_ptr<CMessage>& response, const void* requester);
void onMysteryBountyStat(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onSharedPrizePlayers(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onSatellitesAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                        const std::shared_ptr<CMessage>& response, const void* requester);
void onGrantTicketTournamentsAnswer(CClientDataModel& model, CServerCB* server,
                                    const std::shared_ptr<CMessage>& request,
                                    const std::shared_ptr<CMessage>& response, const void* requester);
void onSubscribeTournamentAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                                 const std::shared_ptr<CMessage>& response, const void* requester);
void onUnsubscribeTournamentAnswer(CClientDataModel& model, CServerCB* server,
                                   const std::shared_ptr<CMessage>& request,
                                   const std::shared_ptr<CMessage>& response, const void* requester);

// ---- the player's own part in tournaments (PlayerTournamentHandlers.cpp)
void onPlayerTournaments(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onRegisterAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                      const std::shared_ptr<CMessage>& response, const void* requester);
void onUnregisterAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                        const std::shared_ptr<CMessage>& response, const void* requester);
void onTournamentInvite(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onTournamentSeatedDown(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onPlayerInTournamentStatus(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onPlayerInTournamentStatusAnswer(CClientDataModel& model, CServerCB* server,
                                      const std::shared_ptr<CMessage>& request,
                                      const std::shared_ptr<CMessage>& response, const void* requester);
void onPlayersAwaitingRebuy(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onRebuyNotification(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onRebuyAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                   const std::shared_ptr<CMessage>& response, const void* requester);
void onTournamentPlayerCommandAnswer(CClientDataModel& model, CServerCB* server,
                                     const std::shared_ptr<CMessage>& request,
                                     const std::shared_ptr<CMessage>& response, const void* requester);
void onPlayerEndTournament(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onSngRematchInitial(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);

} // namespace handlers
} // namespace Poker::cdm
