#pragma once

#include "appmanager/IAppFlowHost.h"
#include "appmanager/IFormsManager.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Poker::cc::test {

// One log of everything the flows did, in order, as short lines: "select 12/0 pw", "form.create 12/0 ...".
using CallLog = std::vector<std::string>;

inline std::string str(const QString& text)
{
    return text.toStdString();
}

// " <label> <object name>" for a form or window handed over, nothing for none.
inline std::string named(const char* label, const QObject* object)
{
    return object ? std::string(" ") + label + " " + str(object->objectName()) : std::string();
}

// The log as lines for a failure message.
inline std::string joined(const CallLog& log)
{
    std::ostringstream out;
    for (const std::string& line : log)
        out << "\n  " << line;
    return out.str();
}

#define COMPARE_LOG(actual, expected) \
    QVERIFY2((actual) == (expected), ("got:" + joined(actual) + "\nwanted:" + joined(expected)).c_str())

// A scripted data model and manager: the tables and tournaments the test puts in, every request,
// alert and signal written to the log, delays held until the test runs them.
class FakeFlowHost : public IAppFlowHost {
public:
    explicit FakeFlowHost(CallLog& log) : m_log(log) {}

    std::map<std::uint64_t, FlowTable> tables;
    std::map<std::uint64_t, FlowTournament> tournaments;
    std::map<std::uint64_t, QString> passwords;
    std::map<std::string, QString> options;
    std::set<std::string> switches;
    std::map<std::string, QString> texts; // missing keys read as the key itself
    FlowSettings flowSettings;
    FlowGameOptions gameOpts;
    QuickSeatingFacts seatingFacts;
    int maxDialogs = 4;
    QString tag;
    bool cashier = true;
    bool credentials = false;
    bool savedToken = false;
    bool loginActions = true;
    bool authorized = true;
    std::vector<std::int64_t> pools;
    std::map<std::uint64_t, std::vector<PlayerTable>> lookups;
    std::vector<PlayerTable> ownTables; // every lookup of the own player
    std::set<std::uint64_t> selectPending;
    bool noLobbyOnStart = false;
    std::vector<std::pair<int, std::function<void()>>> deferred;
    std::vector<std::function<void(bool)>> questions;
    // Tournaments: the own player, the player lists (own entries are those of ownId), re-entry states.
    std::uint64_t ownId = 1;
    std::vector<std::uint64_t> registeredIn;
    std::map<std::uint64_t, std::vector<FlowTournamentEntry>> players;
    std::map<std::uint64_t, unsigned> entryCounts;
    std::map<std::pair<std::uint64_t, unsigned>, FlowReEntryStatus> reEntry;
    // Permissions granted in every tournament and every table; while unknown, functions wait until
    // the test runs them.
    std::set<int> granted{kPermissionTournamentRegister, kPermissionTournamentViewLobby,
                          kPermissionTournamentSelectTables};
    std::set<int> tableGranted{kPermissionTableSelect};
    bool tournamentRightsKnown = true;
    bool tableRightsKnown = true;
    std::vector<std::function<void()>> permissionWaits;
    QObject* mainFormObject = nullptr;

    // The permissions arrive: the waiting functions run.
    void permissionsArrive()
    {
        tournamentRightsKnown = tableRightsKnown = true;
        auto due = std::move(permissionWaits);
        permissionWaits.clear();
        for (auto& function : due)
            function();
    }

    void add(const FlowTable& table) { tables[table.id] = table; }
    // Runs the delays due now; returns their milliseconds in order.
    std::vector<int> runDeferred()
    {
        std::vector<int> delays;
        auto due = std::move(deferred);
        deferred.clear();
        for (auto& [ms, function] : due) {
            delays.push_back(ms);
            function();
        }
        return delays;
    }

    std::optional<FlowTable> table(std::uint64_t id) override
    {
        const auto found = tables.find(id);
        return found == tables.end() ? std::nullopt : std::optional<FlowTable>(found->second);
    }
    std::optional<FlowTournament> tournament(std::uint64_t id) override
    {
        const auto found = tournaments.find(id);
        return found == tournaments.end() ? std::nullopt : std::optional<FlowTournament>(found->second);
    }
    QString tablePassword(std::uint64_t id) override { return passwords.count(id) ? passwords[id] : QString(); }
    void setTablePassword(std::uint64_t id, const QString& password) override
    {
        passwords[id] = password;
        log("password.remember " + std::to_string(id) + " " + str(password));
    }
    const FlowSettings& settings() const override { return flowSettings; }
    FlowGameOptions gameOptions() const override { return gameOpts; }
    int maxTableDialogs() const override { return maxDialogs; }
    QString playerTag() const override { return tag; }
    bool hasCashierPermissions() const override { return cashier; }
    QuickSeatingFacts quickSeatingFacts(const FlowTable&) const override { return seatingFacts; }
    std::vector<std::int64_t> spinPrizePools(std::uint64_t) const override { return pools; }
    QString customOptionString(const char* name) const override
    {
        const auto found = options.find(name);
        return found == options.end() ? QString() : found->second;
    }
    bool serverSwitch(const char* name) const override { return switches.count(name) != 0; }
    std::vector<PlayerTable> playerTables(std::uint64_t requestId) override { return lookups[requestId]; }
    std::vector<PlayerTable> ownPlayerTables() override { return ownTables; }
    bool isSelectTablePending(std::uint64_t id) const override { return selectPending.count(id) != 0; }
    bool dontOpenTournamentLobbyOnStart() const override { return noLobbyOnStart; }

    std::uint64_t ownPlayerId() const override { return ownId; }
    std::vector<FlowTournament> playerTournaments() const override
    {
        std::vector<FlowTournament> list;
        for (std::uint64_t id : registeredIn)
            list.push_back(tournaments.at(id));
        return list;
    }
    std::vector<FlowTournamentEntry> tournamentPlayers(std::uint64_t id) const override
    {
        const auto found = players.find(id);
        return found == players.end() ? std::vector<FlowTournamentEntry>{} : found->second;
    }
    std::vector<FlowTournamentEntry> ownTournamentEntries(std::uint64_t id) const override
    {
        std::vector<FlowTournamentEntry> own;
        for (const FlowTournamentEntry& entry : tournamentPlayers(id))
            if (entry.playerId == ownId)
                own.push_back(entry);
        return own;
    }
    unsigned playerEntriesInTournament(std::uint64_t id) const override
    {
        const auto found = entryCounts.find(id);
        return found == entryCounts.end() ? 0 : found->second;
    }
    FlowReEntryStatus reEntryStatus(std::uint64_t id, unsigned entry) const override
    {
        const auto found = reEntry.find({id, entry});
        return found == reEntry.end() ? FlowReEntryStatus{} : found->second;
    }
    bool permissionsKnown(PermissionItem item, std::uint64_t) const override
    {
        return item == PermissionItem::Table ? tableRightsKnown : tournamentRightsKnown;
    }
    bool hasPermission(PermissionItem item, std::uint64_t id, int permission) const override
    {
        const std::set<int>& held = item == PermissionItem::Table ? tableGranted : granted;
        return permissionsKnown(item, id) && held.count(permission) != 0;
    }
    void runWithPermissions(PermissionItem item, std::uint64_t id, std::function<void()> function) override
    {
        if (permissionsKnown(item, id)) {
            function();
            return;
        }
        log(std::string("permissions.wait ") + (item == PermissionItem::Table ? "table " : "") + std::to_string(id));
        permissionWaits.push_back(std::move(function));
    }
    QString moneyText(std::int64_t amount, int moneyType) const override
    {
        return QString::number(amount) + QChar(moneyType);
    }
    QString moneyTypeName(int moneyType) const override { return QStringLiteral("money-") + QChar(moneyType); }

    void requestSelectTable(std::uint64_t id, unsigned entry, const QString& password) override
    {
        log("select " + ids(id, entry) + (password.isEmpty() ? "" : " " + str(password)));
    }
    void requestSubscribeTable(std::uint64_t id, unsigned entry, const QString& password) override
    {
        log("subscribe " + ids(id, entry) + (password.isEmpty() ? "" : " " + str(password)));
    }
    void requestUnsubscribeTable(std::uint64_t id, unsigned entry) override { log("unsubscribe " + ids(id, entry)); }
    void requestPlayNow(const FlowTable& table, const QString& password, std::int64_t cash, bool withSitdown) override
    {
        log("playnow " + std::to_string(table.id) + " cash=" + std::to_string(cash) + " sitdown="
            + std::to_string(int(withSitdown)) + (password.isEmpty() ? "" : " " + str(password)));
    }
    void requestTablesListForGameType(int gameType) override { log("tables.list " + std::to_string(gameType)); }
    int gameTypeByKey(const QString& key) const override
    {
        return key == "gt.holdem" ? 'H' : key == "gt.omaha" ? 'O' : 0;
    }
    void requestTableCommand(std::uint64_t id, unsigned entry, int command) override
    {
        log("command " + ids(id, entry) + " " + std::to_string(command));
    }
    void postPreOpenGoToTable(std::uint64_t id, unsigned entry, int seat) override
    {
        log("post.gototable " + ids(id, entry) + " seat=" + std::to_string(seat));
    }
    void restartLocationDetection() override { log("geo.restart"); }
    void refreshTournamentInfo(std::uint64_t id) override { log("tournament.refresh " + std::to_string(id)); }
    void requestTournamentConfirm(std::uint64_t id, unsigned entry, QObject* requester) override
    {
        log("tournament.confirm " + ids(id, entry) + named("by", requester));
    }
    void requestTournamentPlayers(std::uint64_t id) override { log("tournament.players " + std::to_string(id)); }

    bool hasCredentials() const override { return credentials; }
    bool hasSavedLoginToken() const override { return savedToken; }
    void clearCredentials() override
    {
        credentials = false;
        log("credentials.clear");
    }
    bool isAuthorized() const override { return authorized; }
    bool loginActionsDone() const override { return loginActions; }
    void trackFailedLogin() override { log("track.login-failed"); }
    void trackApplicationFailure(const QString& text) override { log("track.failure " + str(text)); }
    void signalExplicitLogout() override { log("signal.explicit-logout"); }

    QString text(const char* key) const override
    {
        const auto found = texts.find(key);
        return found == texts.end() ? QString::fromLatin1(key) : found->second;
    }
    bool hasText(const char* key) const override { return texts.count(key) != 0; }
    void showErrorAlert(const QString& t, const QString& c, bool main) override { alert("error", t, c, main); }
    void showInfoAlert(const QString& t, const QString& c, bool main) override { alert("info", t, c, main); }
    void showWarningAlert(const QString& t, const QString& c, bool main) override { alert("warning", t, c, main); }
    void askYesNo(const QString& t, const QString& c, const QString& yes, const QString& no,
                  std::function<void(bool)> answer) override
    {
        log("alert.question " + str(t) + " | " + str(c) + " | " + str(yes) + " | " + str(no));
        questions.push_back(std::move(answer));
    }
    void emitNeedTablePassword(std::uint64_t id, unsigned entry) override { log("signal.needTablePasswod " + ids(id, entry)); }
    void emitNeedPlayNowConfirmation(std::uint64_t id, unsigned entry, int seconds) override
    {
        log("signal.needPlayNowConfirmation " + ids(id, entry) + " " + std::to_string(seconds));
    }
    void emitPlayerDidSitDown(std::uint64_t id, int seat, unsigned entry) override
    {
        log("signal.playerDidSitDown " + std::to_string(id) + " seat=" + std::to_string(seat) + " entry="
            + std::to_string(entry));
    }
    void emitTournamentRematchAllowed(std::uint64_t id, unsigned seconds) override
    {
        log("signal.tournamentRematchAllowed " + std::to_string(id) + " " + std::to_string(seconds));
    }
    void emitTermsOfUseResult(bool success, const QString& t) override
    {
        log("signal.termsOfUseResult " + std::to_string(int(success)) + " " + str(t));
    }
    void reloginWithStoredCredentials() override { log("relogin"); }
    QObject* mainForm() const override { return mainFormObject; }
    void defer(int ms, std::function<void()> function) override { deferred.emplace_back(ms, std::move(function)); }

private:
    static std::string ids(std::uint64_t id, unsigned entry) { return std::to_string(id) + "/" + std::to_string(entry); }
    void log(std::string line) { m_log.push_back(std::move(line)); }
    void alert(const char* kind, const QString& t, const QString& c, bool main)
    {
        log(std::string("alert.") + kind + " " + str(t) + " | " + str(c) + (main ? " | main" : ""));
    }

    CallLog& m_log;
};

// The forms manager as the flows see it: windows by (table, entry) and by id, every call logged.
class RecordingFormsManager : public IFormsManager {
public:
    explicit RecordingFormsManager(CallLog& log) : m_log(log) {}

    std::set<std::pair<std::uint64_t, unsigned>> windows; // open windows of tables
    std::set<QString> formIds;
    int openCashWindows = 0; // what openTableFormsCount reports
    SeatCounts seated;
    bool createSucceeds = true;
    bool seatedAnywhere = false;
    int lobbyForms = 0;
    QObject* lobbyWindow = nullptr; // the lobby that opens (and, with lobbyForms, is open)
    // Table windows of tournaments with the entry and table they show.
    struct TournamentWindow {
        std::uint64_t tournamentId;
        unsigned entryIdx;
        std::uint64_t tableId;
        QObject* window;
    };
    std::vector<TournamentWindow> tournamentWindows;

    void open(std::uint64_t table, unsigned entry) { windows.insert({table, entry}); }

    bool findTableFormOfEntries(std::uint64_t table, unsigned entry, bool makeForeground) override
    {
        const bool found = windows.count({table, entry}) != 0;
        if (found && makeForeground)
            log("form.raise " + ids(table, entry));
        return found;
    }
    bool createTableForm(const FlowTable& table, unsigned entry, bool preOpen, int seat, bool slotMachine) override
    {
        log("form.create " + ids(table.id, entry) + " preOpen=" + std::to_string(int(preOpen)) + " seat="
            + std::to_string(seat) + (slotMachine ? " slot-machine" : ""));
        if (createSucceeds) {
            open(table.id, entry);
            formIds.insert(tableUniqueFormId(table.isFastFold(), table.id, false, entry));
        }
        return createSucceeds;
    }
    bool requestSitDownOnTableForm(std::uint64_t table, unsigned entry, int seat, bool reserved) override
    {
        log("form.sitdown " + ids(table, entry) + " seat=" + std::to_string(seat) + " reserved="
            + std::to_string(int(reserved)));
        return true;
    }
    void showTableBuyInForm(std::uint64_t table, unsigned entry, QObject* parent) override
    {
        log("form.buyin " + ids(table, entry) + named("owner", parent));
    }
    void requestShowPlayNowTableForm(std::uint64_t table, unsigned entry, std::int64_t amount) override
    {
        log("form.playnow " + ids(table, entry) + " amount=" + std::to_string(amount));
    }
    int openTableFormsCount() override { return openCashWindows; }
    SeatCounts seatedCashTables() override { return seated; }
    bool hasSeatAtAnyTable() override { return seatedAnywhere; }
    void closeAllTableForms(bool force) override { log("form.close-all " + std::to_string(int(force))); }
    std::vector<TableWindowRef> tableWindows; // what openTableWindows lists; closeForm drops from it
    std::vector<TableWindowRef> openTableWindows() override { return tableWindows; }
    bool closeForm(const QString& id, bool force) override
    {
        log("form.close " + str(id) + " force=" + std::to_string(int(force)));
        const auto before = tableWindows.size();
        std::erase_if(tableWindows, [&](const TableWindowRef& w) { return w.formId == id; });
        return tableWindows.size() != before;
    }
    bool hasForm(const QString& id) override { return formIds.count(id) != 0; }
    bool reassignTableForm(const QString& id, const FlowTable& table, unsigned entry) override
    {
        log("form.reassign " + str(id) + " -> " + ids(table.id, entry));
        formIds.erase(id);
        formIds.insert(tableUniqueFormId(table.isFastFold(), table.id, false, entry));
        return true;
    }
    void showSpinAndGoSlotMachine(const QString& id, std::int64_t amount, const std::vector<std::int64_t>& pools) override
    {
        log("form.slot-machine " + str(id) + " " + std::to_string(amount) + " pools=" + std::to_string(pools.size()));
    }
    void makeFormForeground(QObject*, bool) override { log("form.foreground"); }
    int tournamentLobbyFormsCount(std::uint64_t) override { return lobbyForms; }
    QObject* tournamentLobbyForm(std::uint64_t) override { return lobbyForms > 0 ? lobbyWindow : nullptr; }
    QObject* tournamentTableForm(std::uint64_t id, unsigned entry, std::uint64_t table) override
    {
        for (const TournamentWindow& w : tournamentWindows)
            if (w.tournamentId == id && w.entryIdx == entry && (table == 0 || w.tableId == table))
                return w.window;
        return nullptr;
    }
    QObject* showTournamentLobby(std::uint64_t id) override
    {
        log("form.tournament-lobby " + std::to_string(id));
        return lobbyWindow;
    }
    void showTournamentPlayingResultForm(std::uint64_t id, unsigned entry, bool withPrize, const QString& text,
                                         bool rematch, QObject* owner) override
    {
        log("form.tournament-result " + ids(id, entry) + " prize=" + std::to_string(int(withPrize)) + " " + str(text)
            + " rematch=" + std::to_string(int(rematch)) + named("owner", owner));
    }
    void showTournamentReEntryInvitation(std::uint64_t id, unsigned entry, const QString& message,
                                         QObject* owner) override
    {
        log("form.reentry " + ids(id, entry) + " " + str(message) + named("owner", owner));
    }
    void showPlayersShareTournamentPrizeNotification(std::uint64_t id, const std::vector<FlowTournamentEntry>& players,
                                                     QObject* owner) override
    {
        log("form.shared-prize " + std::to_string(id) + " players=" + std::to_string(players.size())
            + named("owner", owner));
    }
    void showLoginForm(QObject* parent) override { log("form.login" + named("owner", parent)); }
    void showTfaLoginVerificationForm(QObject* parent) override { log("form.tfa" + named("owner", parent)); }
    void showTermsOfUseAcceptanceForm(QObject* parent, const QString& contentRef, const QString& version, bool major,
                                      std::uint64_t termsId) override
    {
        log("form.terms " + str(contentRef) + " " + str(version) + " major=" + std::to_string(int(major)) + " "
            + std::to_string(termsId) + named("owner", parent));
    }
    void showCashierForm(QObject* parent, const QString& page) override
    {
        log("form.cashier " + str(page) + named("owner", parent));
    }
    void showAccountRegistrationCompletionForm(QObject* parent) override
    {
        log("form.registration-completion" + named("owner", parent));
    }
    void showChangeDisplayNameForm(QObject* parent, bool logoutOnCancel) override
    {
        log("form.display-name logout-on-cancel=" + std::to_string(int(logoutOnCancel)) + named("owner", parent));
    }

private:
    static std::string ids(std::uint64_t id, unsigned entry) { return std::to_string(id) + "/" + std::to_string(entry); }
    void log(std::string line) { m_log.push_back(std::move(line)); }

    CallLog& m_log;
};

} // namespace Poker::cc::test
