#pragma once

#include "appmanager/AppFlowTypes.h"

#include <QString>

class QObject;

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Poker::cc {

// What the table, tournament and login flows need of the application manager: the data model's
// records and requests, the configuration, texts, alerts, QML signals and delays. The manager
// implements it over the data model; tests script it. GUI thread only.
class IAppFlowHost {
public:
    virtual ~IAppFlowHost() = default;

    // ---- records
    // The table's record; a held-back record is adopted when the store does not know the table.
    virtual std::optional<FlowTable> table(std::uint64_t tableId) = 0;
    virtual std::optional<FlowTournament> tournament(std::uint64_t tournamentId) = 0;
    virtual QString tablePassword(std::uint64_t tableId) = 0;
    virtual void setTablePassword(std::uint64_t tableId, const QString& password) = 0;
    virtual const FlowSettings& settings() const = 0;
    virtual FlowGameOptions gameOptions() const = 0;
    virtual int maxTableDialogs() const = 0;
    virtual QString playerTag() const = 0;
    virtual bool hasCashierPermissions() const = 0;
    virtual QuickSeatingFacts quickSeatingFacts(const FlowTable& table) const = 0;
    virtual std::vector<std::int64_t> spinPrizePools(std::uint64_t tournamentId) const = 0;
    virtual QString customOptionString(const char* name) const = 0;
    // The tables of the answered player-tables lookup, and those of every lookup of the own player.
    virtual std::vector<PlayerTable> playerTables(std::uint64_t requestId) = 0;
    virtual std::vector<PlayerTable> ownPlayerTables() = 0;
    virtual bool isSelectTablePending(std::uint64_t tableId) const = 0;
    virtual bool dontOpenTournamentLobbyOnStart() const = 0;
    virtual bool serverSwitch(const char* name) const = 0;

    // ---- tournaments
    virtual std::uint64_t ownPlayerId() const = 0;
    // The tournaments the logged-in player is registered in.
    virtual std::vector<FlowTournament> playerTournaments() const = 0;
    // The tournament's player list, and the logged-in player's own entries in it.
    virtual std::vector<FlowTournamentEntry> tournamentPlayers(std::uint64_t tournamentId) const = 0;
    virtual std::vector<FlowTournamentEntry> ownTournamentEntries(std::uint64_t tournamentId) const = 0;
    virtual unsigned playerEntriesInTournament(std::uint64_t tournamentId) const = 0;
    virtual FlowReEntryStatus reEntryStatus(std::uint64_t tournamentId, unsigned entryIdx) const = 0;
    // The player's permissions of a table or tournament: whether they are known, one of them,
    // and running a function at once when they are known, else asking for them and running it
    // when they arrive.
    virtual bool permissionsKnown(PermissionItem item, std::uint64_t id) const = 0;
    virtual bool hasPermission(PermissionItem item, std::uint64_t id, int permission) const = 0;
    virtual void runWithPermissions(PermissionItem item, std::uint64_t id, std::function<void()> function) = 0;
    bool tournamentPermissionsKnown(std::uint64_t tournamentId) const
    {
        return permissionsKnown(PermissionItem::Tournament, tournamentId);
    }
    bool hasTournamentPermission(std::uint64_t tournamentId, int permission) const
    {
        return hasPermission(PermissionItem::Tournament, tournamentId, permission);
    }
    void runWithTournamentPermissions(std::uint64_t tournamentId, std::function<void()> function)
    {
        runWithPermissions(PermissionItem::Tournament, tournamentId, std::move(function));
    }
    // The amount written in its money type, and the money type's name.
    virtual QString moneyText(std::int64_t amount, int moneyType) const = 0;
    virtual QString moneyTypeName(int moneyType) const = 0;

    // ---- requests, sent with the manager as requester
    virtual void requestSelectTable(std::uint64_t tableId, unsigned entryIdx, const QString& password) = 0;
    virtual void requestSubscribeTable(std::uint64_t tableId, unsigned entryIdx, const QString& password) = 0;
    virtual void requestUnsubscribeTable(std::uint64_t tableId, unsigned entryIdx) = 0;
    virtual void requestPlayNow(const FlowTable& table, const QString& password, std::int64_t cashAmount,
                                bool withSitdown) = 0;
    virtual void requestTablesListForGameType(int gameType) = 0;
    // The game type of a game-type key ("gt.holdem"); 0 when unknown.
    virtual int gameTypeByKey(const QString& key) const = 0;
    virtual void requestTableCommand(std::uint64_t tableId, unsigned entryIdx, int command) = 0;
    // Appends a go-to-table notification that opens the window before the server answers.
    virtual void postPreOpenGoToTable(std::uint64_t tableId, unsigned entryIdx, int seatIdx) = 0;
    virtual void restartLocationDetection() = 0;
    // Asks for the tournament's information; its arrival is a tournament-changed notification.
    virtual void refreshTournamentInfo(std::uint64_t tournamentId) = 0;
    // Sent on behalf of `requester` (a form, or null): its answer goes to that form's
    // notification receiver when it has one, else to the manager.
    virtual void requestTournamentConfirm(std::uint64_t tournamentId, unsigned entryIdx, QObject* requester) = 0;
    // The whole player list of the tournament.
    virtual void requestTournamentPlayers(std::uint64_t tournamentId) = 0;

    // ---- session
    virtual bool hasCredentials() const = 0;
    virtual bool hasSavedLoginToken() const = 0;
    virtual void clearCredentials() = 0;
    // Logged in now.
    virtual bool isAuthorized() const = 0;
    // The session's login actions ran: set by a login, kept while stored credentials may log in
    // again, cleared by a logout that leaves none.
    virtual bool loginActionsDone() const = 0;
    virtual void trackFailedLogin() = 0;
    virtual void trackApplicationFailure(const QString& text) = 0;
    virtual void signalExplicitLogout() = 0;

    // ---- texts, alerts and QML signals
    // The translated text of the key (the key itself when missing).
    virtual QString text(const char* key) const = 0;
    virtual bool hasText(const char* key) const = 0;
    virtual void showErrorAlert(const QString& text, const QString& caption, bool fromMainForm) = 0;
    virtual void showInfoAlert(const QString& text, const QString& caption, bool fromMainForm) = 0;
    virtual void showWarningAlert(const QString& text, const QString& caption, bool fromMainForm) = 0;
    virtual void askYesNo(const QString& text, const QString& caption, const QString& yes, const QString& no,
                          std::function<void(bool)> answer) = 0;
    virtual void emitNeedTablePassword(std::uint64_t tableId, unsigned entryIdx) = 0;
    virtual void emitNeedPlayNowConfirmation(std::uint64_t tableId, unsigned entryIdx, int seconds) = 0;
    virtual void emitPlayerDidSitDown(std::uint64_t tableId, int seatIdx, unsigned entryIdx) = 0;
    virtual void emitTournamentRematchAllowed(std::uint64_t tournamentId, unsigned seconds) = 0;
    virtual void emitTermsOfUseResult(bool success, const QString& text) = 0;
    virtual void reloginWithStoredCredentials() = 0;
    // The main form while it exists, else null: the owner of the forms that belong to no window.
    virtual QObject* mainForm() const = 0;
    // Runs the function after the delay, unless the manager is gone by then.
    virtual void defer(int ms, std::function<void()> function) = 0;
};

} // namespace Poker::cc
