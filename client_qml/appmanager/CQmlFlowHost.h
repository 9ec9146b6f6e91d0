#pragma once

#include "appmanager/IAppFlowHost.h"

#include <map>
#include <memory>

namespace Poker {
class CPlayerInTournamentInfo;
}

namespace Poker::cc {

class CQmlAppManager;

// A tournament's player records as the flows read them.
std::vector<FlowTournamentEntry> flowTournamentEntriesOf(const std::vector<CPlayerInTournamentInfo>& players);

// The flows' view of the running application: the manager's data model, configuration, texts,
// alerts and QML signals.
class CQmlFlowHost : public IAppFlowHost {
public:
    explicit CQmlFlowHost(CQmlAppManager& manager) : m_manager(manager) {}

    std::optional<FlowTable> table(std::uint64_t tableId) override;
    std::optional<FlowTournament> tournament(std::uint64_t tournamentId) override;
    QString tablePassword(std::uint64_t tableId) override;
    void setTablePassword(std::uint64_t tableId, const QString& password) override;
    const FlowSettings& settings() const override;
    FlowGameOptions gameOptions() const override;
    int maxTableDialogs() const override;
    QString playerTag() const override;
    bool hasCashierPermissions() const override;
    QuickSeatingFacts quickSeatingFacts(const FlowTable& table) const override;
    std::vector<std::int64_t> spinPrizePools(std::uint64_t tournamentId) const override;
    QString customOptionString(const char* name) const override;
    bool serverSwitch(const char* name) const override;
    std::vector<PlayerTable> playerTables(std::uint64_t requestId) override;
    std::vector<PlayerTable> ownPlayerTables() override;
    bool isSelectTablePending(std::uint64_t tableId) const override;
    bool dontOpenTournamentLobbyOnStart() const override;

    std::uint64_t ownPlayerId() const override;
    std::vector<FlowTournament> playerTournaments() const override;
    std::vector<FlowTournamentEntry> tournamentPlayers(std::uint64_t tournamentId) const override;
    std::vector<FlowTournamentEntry> ownTournamentEntries(std::uint64_t tournamentId) const override;
    unsigned playerEntriesInTournament(std::uint64_t tournamentId) const override;
    FlowReEntryStatus reEntryStatus(std::uint64_t tournamentId, unsigned entryIdx) const override;
    bool permissionsKnown(PermissionItem item, std::uint64_t id) const override;
    bool hasPermission(PermissionItem item, std::uint64_t id, int permission) const override;
    void runWithPermissions(PermissionItem item, std::uint64_t id, std::function<void()> function) override;
    QString moneyText(std::int64_t amount, int moneyType) const override;
    QString moneyTypeName(int moneyType) const override;
    // The player's permissions of an item arrived: the functions waiting for them run.
    void onPermissionsUpdated(std::uint32_t itemType, std::uint64_t itemId);
    // Logged out: nothing waits for permissions any more.
    void dropPermissionWaits() { m_permissionWaits.clear(); }

    void requestSelectTable(std::uint64_t tableId, unsigned entryIdx, const QString& password) override;
    void requestSubscribeTable(std::uint64_t tableId, unsigned entryIdx, const QString& password) override;
    void requestUnsubscribeTable(std::uint64_t tableId, unsigned entryIdx) override;
    void requestPlayNow(const FlowTable& table, const QString& password, std::int64_t cashAmount,
                        bool withSitdown) override;
    void requestTablesListForGameType(int gameType) override;
    int gameTypeByKey(const QString& key) const override;
    void requestTableCommand(std::uint64_t tableId, unsigned entryIdx, int command) override;
    void postPreOpenGoToTable(std::uint64_t tableId, unsigned entryIdx, int seatIdx) override;
    void restartLocationDetection() override {}
    void refreshTournamentInfo(std::uint64_t tournamentId) override;
    void requestTournamentConfirm(std::uint64_t tournamentId, unsigned entryIdx, QObject* requester) override;
    void requestTournamentPlayers(std::uint64_t tournamentId) override;

    bool hasCredentials() const override;
    bool hasSavedLoginToken() const override;
    void clearCredentials() override;
    bool isAuthorized() const override;
    bool loginActionsDone() const override;
    void trackFailedLogin() override {}
    void trackApplicationFailure(const QString&) override {}
    void signalExplicitLogout() override {}

    QString text(const char* key) const override;
    bool hasText(const char* key) const override;
    void showErrorAlert(const QString& text, const QString& caption, bool fromMainForm) override;
    void showInfoAlert(const QString& text, const QString& caption, bool fromMainForm) override;
    void showWarningAlert(const QString& text, const QString& caption, bool fromMainForm) override;
    void askYesNo(const QString& text, const QString& caption, const QString& yes, const QString& no,
                  std::function<void(bool)> answer) override;
    void emitNeedTablePassword(std::uint64_t tableId, unsigned entryIdx) override;
    void emitNeedPlayNowConfirmation(std::uint64_t tableId, unsigned entryIdx, int seconds) override;
    void emitPlayerDidSitDown(std::uint64_t tableId, int seatIdx, unsigned entryIdx) override;
    void emitTournamentRematchAllowed(std::uint64_t tournamentId, unsigned seconds) override;
    void emitTermsOfUseResult(bool success, const QString& text) override;
    void reloginWithStoredCredentials() override;
    QObject* mainForm() const override;
    void defer(int ms, std::function<void()> function) override;

private:
    CQmlAppManager& m_manager;
    std::map<std::pair<std::uint32_t, std::uint64_t>, std::vector<std::function<void()>>> m_permissionWaits;
    // Delays and questions end with the flows (a new forms manager replaces them, the manager
    // lives on): a late one finds this expired and does nothing.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace Poker::cc
