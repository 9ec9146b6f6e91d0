#include "FlowTests.h"

#include "TestAppManager.h"
#include "TournamentFlowFixture.h"

#include "appmanager/CLoginAnswersFlow.h"
#include "cdm/connection/CDispatcher.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/stores/RegisterInfo.h"
#include "cdm/requests/RequestFields.h"
#include "clientcore/services/notifications/IQueuedNotificationSink.h"
#include "protocol/messages/CMessage.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/records/CTournamentInfoEx.h"

#include <QQuickItem>
#include <QTest>

#include <memory>

using namespace Poker::cc;
using namespace Poker::cc::test;
using Poker::cdm::CNotification;

namespace {

std::unique_ptr<QObject> window(const char* name)
{
    auto object = std::make_unique<QObject>();
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Tournament 40 (running) with the own player's entry 0 finished and nothing else to show first.
struct OwnerFlows : TournamentFlows {
    std::unique_ptr<QObject> main = window("main");
    std::unique_ptr<QObject> lobby = window("lobby");
    std::unique_ptr<QObject> atTable500 = window("entry0-at-500");
    std::unique_ptr<QObject> atTable502 = window("entry0-at-502");
    std::unique_ptr<QObject> entry1 = window("entry1-at-501");

    OwnerFlows()
    {
        FlowTournament t;
        t.id = 40;
        t.state = 'R';
        host.tournaments[40] = t;
        host.mainFormObject = main.get();
        forms.lobbyWindow = lobby.get();
        forms.tournamentWindows = {{40, 0, 500, atTable500.get()}, {40, 0, 502, atTable502.get()},
                                   {40, 1, 501, entry1.get()}, {41, 2, 600, entry1.get()}};
    }
};

// A form that receives the data model's answers itself.
class ReceivingForm : public QObject, public IQueuedNotificationSink {
public:
    void handleNotification(Ntf) override {}
    std::uint32_t handledCategories() override { return 0; }
};

} // namespace

void OwnerTest::tournamentNoticesBelongToTheEntrysWindow()
{
    struct Row {
        const char* name;
        unsigned entry;
        std::uint64_t tableId; // of the notification, 0 when it names none
        bool lobbyOpen;
        bool mainForm;
        const char* owner; // "" for none
    };
    const Row rows[] = {
        {"the entry's window at that table", 0, 502, true, true, "entry0-at-502"},
        {"the entry's first window when no table is named", 0, 0, true, true, "entry0-at-500"},
        {"the entry has no window at that table: the lobby", 1, 999, true, true, "lobby"},
        {"another tournament's window does not count", 2, 0, true, true, "lobby"},
        {"no window, no lobby: the main form", 2, 0, false, true, "main"},
        {"nothing open", 2, 0, false, false, ""},
    };
    for (const Row& row : rows) {
        OwnerFlows f;
        f.forms.lobbyForms = row.lobbyOpen ? 1 : 0;
        if (!row.mainForm)
            f.host.mainFormObject = nullptr;
        QObject* owner = f.notices.finishOwnerForm(40, row.entry, row.tableId);
        const std::string name = owner ? str(owner->objectName()) : "";
        QVERIFY2(name == row.owner, (std::string(row.name) + ": got " + name).c_str());

        // The re-entry invitation and, after its answer, the result form go to that owner.
        f.host.reEntry[{40, row.entry}] = {true, true};
        QVERIFY(!f.notices.onPlayerEndTournament({40, row.entry, true, "out", false}, owner));
        f.notices.checkToNotifyOnPlayerEndTournament(40, row.entry, true, owner, nullptr, QDateTime());
        const std::string suffix = *row.owner ? std::string(" owner ") + row.owner : std::string();
        QVERIFY2(f.log.size() == 2 && f.log[0].size() > suffix.size()
                     && f.log[0].compare(f.log[0].size() - suffix.size(), suffix.size(), suffix) == 0
                     && f.log[1] == "form.tournament-result 40/" + std::to_string(row.entry) + " prize=1 out rematch=0"
                                        + suffix,
                 (std::string(row.name) + ": got" + joined(f.log)).c_str());
    }

    // The shared-prize notice: the own entry's table window, else no owner.
    OwnerFlows f;
    f.notices.onPlayersShareTournamentPrize(40, {{7, 0}, {1, 1}});
    f.notices.onPlayersShareTournamentPrize(40, {{1, 3}});
    COMPARE_LOG(f.log, (CallLog{"form.shared-prize 40 players=2 owner entry1-at-501", "form.shared-prize 40 players=1"}));

    // Through the manager: the notification's table picks the window.
    ManagerWithForms m;
    m.forms.tournamentWindows = f.forms.tournamentWindows;
    Poker::CTournamentInfoEx info;
    info.tournamentId = 40;
    info.tournamentType = 'S';
    m.model().tournaments().setTournamentInfo(info);
    CNotification ended(Poker::cdm::ntPlayerEndTournament, 40);
    ended.setParamUInt("playerEntryIdx", 0);
    ended.setParamUInt("tableId", 502);
    ended.setParamInt("withPrize", 1);
    ended.setParam("text", "2nd");
    m.manager.handleNotification(ended);
    COMPARE_LOG(m.log, (CallLog{"form.tournament-result 40/0 prize=1 2nd rematch=0 owner entry0-at-502"}));
    // A player who may buy in again is invited first; QML answers the invitation with the form
    // the result is to belong to.
    Poker::cdm::CPlayerInTournamentState status;
    status.isReEntryPeriodActive = true;
    status.reEntryAllowedPersonal = true;
    m.model().tournaments().setPlayerTournamentStatus(40, 0, status);
    m.log.clear();
    m.manager.handleNotification(ended);
    QCOMPARE(m.log.size(), 1u);
    QVERIFY2(m.log[0].rfind("form.reentry 40/0 ", 0) == 0 && m.log[0].find(" owner entry0-at-502") != std::string::npos,
             m.log[0].c_str());
    m.manager.checkToNotifyOnPlayerEndTournament(40, 0, true, f.lobby.get());
    QCOMPARE(m.log.back(), std::string("form.tournament-result 40/0 prize=1 2nd rematch=0 owner lobby"));
}

void OwnerTest::sessionAndTableFormsKnowTheirOwner()
{
    // Login forms: the main form as it is when the delayed form opens.
    const LoginAnswer terms{CLoginAnswersFlow::kNeedAcceptTermsOfUse, 1, "terms/v7", "7", 42, true};
    struct Row {
        const char* name;
        LoginAnswer answer;
        bool mainFormGone; // closed before the delay ends
        CallLog shown;
    };
    const Row rows[] = {
        {"login form", {829, 3}, false, {"form.login owner main"}},
        {"two-factor form", {829, 10}, false, {"form.tfa owner main"}},
        {"terms form", terms, false, {"form.terms terms/v7 7 major=1 42 owner main"}},
        {"main form closed meanwhile", {829, 3}, true, {"form.login"}},
    };
    for (const Row& row : rows) {
        OwnerFlows f;
        CLoginAnswersFlow login(f.host, f.forms);
        login.onLoginAnswer(row.answer);
        if (row.mainFormGone)
            f.main.reset();
        f.host.mainFormObject = f.main.get();
        f.log.clear();
        while (!f.host.deferred.empty())
            f.host.runDeferred();
        QVERIFY2(f.log == row.shown, (std::string(row.name) + ": got" + joined(f.log)).c_str());
    }

    // A play-now table's buy-in form belongs to the form that asked for the table.
    OwnerFlows f;
    f.host.flowSettings.showBuyInBeforeOpenPlayNowTable = true;
    FlowTable playNow;
    playNow.id = 1;
    playNow.balancedMode = 'P';
    QVERIFY(!f.opening.requestTableDlgShow(playNow, 0, true, 255, {}, f.lobby.get()));
    QVERIFY(!f.opening.requestTableDlgShow(playNow, 0, true, 255, {}));
    COMPARE_LOG(f.log, (CallLog{"form.buyin 1/0 owner lobby", "form.buyin 1/0"}));

    // The account's follow-up forms belong to the main form.
    ManagerWithForms m;
    auto mainForm = std::make_unique<QQuickItem>();
    mainForm->setObjectName("main");
    m.manager.setMainForm(mainForm.get());
    m.model().session().markLoggedIn(*Poker::cdm::CLoginAcceptance::fromResult(2, "7"));
    Poker::cdm::RegisterInfo info;
    info.numRemainingRegistrationSteps = 1;
    m.model().account().setRegisterInfo(info);
    m.manager.handleNotification(CNotification(Poker::cdm::ntAccountChanged));
    COMPARE_LOG(m.log, (CallLog{"form.registration-completion owner main"}));
}

void OwnerTest::startConfirmationIsTheLobbys()
{
    struct Row {
        const char* name;
        bool lobbyOpens;
        CallLog expected;
    };
    const Row rows[] = {
        {"the lobby asks", true, {"form.tournament-lobby 40", "tournament.confirm 40/0 by lobby"}},
        {"no lobby window: the manager asks", false, {"form.tournament-lobby 40", "tournament.confirm 40/0"}},
    };
    for (const Row& row : rows) {
        OwnerFlows f;
        if (!row.lobbyOpens)
            f.forms.lobbyWindow = nullptr;
        f.host.flowSettings.useDontConfirmTournamentStart = true;
        f.notices.onTournamentInvite(40, 0);
        QVERIFY2(f.log == row.expected, (std::string(row.name) + ": got" + joined(f.log)).c_str());
    }

    // Confirmed in the question: every entry still playing, each on the lobby's behalf.
    OwnerFlows f;
    f.host.players[40] = {{1, 0, -1}, {1, 1, 3}, {1, 2, -1}};
    f.notices.onTournamentInvite(40, 0);
    f.notices.onTournamentPlayersChanged(40);
    QCOMPARE(f.host.questions.size(), 1u);
    f.log.clear();
    f.host.questions[0](true);
    COMPARE_LOG(f.log, (CallLog{"form.tournament-lobby 40", "tournament.confirm 40/0 by lobby",
                                "tournament.confirm 40/2 by lobby"}));
}

void OwnerTest::requesterIsTheFormsReceiver()
{
    TestAppManager manager;
    ReceivingForm receiving;
    QObject lobbyWindow;
    ReceivingForm lobbyModel;
    lobbyWindow.setProperty("model", QVariant::fromValue<QObject*>(&lobbyModel));
    QObject plainWindow;
    plainWindow.setProperty("model", QVariant::fromValue<QObject*>(&plainWindow));
    const IQueuedNotificationSink* receivingSink = &receiving;
    const IQueuedNotificationSink* modelSink = &lobbyModel;
    QCOMPARE(manager.notificationSinkOf(&receiving), static_cast<const void*>(receivingSink));
    QCOMPARE(manager.notificationSinkOf(&lobbyWindow), static_cast<const void*>(modelSink));
    // A window that receives nothing: its answer would be lost, so the manager asks.
    QCOMPARE(manager.notificationSinkOf(&plainWindow), manager.requester());
    QCOMPARE(manager.notificationSinkOf(nullptr), manager.requester());
}

namespace {

int pendingCount(Poker::cdm::CClientDataModel& model, int type)
{
    std::vector<std::shared_ptr<Poker::CMessage>> pending;
    model.dispatcher().getPendingRequests(type, pending);
    return static_cast<int>(pending.size());
}

} // namespace

void OwnerTest::loginAsksForTablesOnceAndOpensTheSession()
{
    constexpr int kGetPlayerTablesByPlayerId = 170;
    constexpr int kGetLobbyTournamentInfo = 48;
    constexpr int kGetTournamentTables = 19;
    constexpr int kGetTournamentPlayers = 20;
    ManagerWithForms m;
    TestAppManager& manager = m.manager;
    manager.configuration().shortTournamentPlayersRequestSize = 25;
    Poker::cdm::CClientDataModel& model = m.model();
    model.account().setPlayerId(1);
    model.session().setConnected(true);

    // Not logged in: nothing asked.
    manager.handleNotification(CNotification(Poker::cdm::ntLoginStateChanged));
    QCOMPARE(pendingCount(model, kGetPlayerTablesByPlayerId), 0);
    model.session().markLoggedIn(*Poker::cdm::CLoginAcceptance::fromResult(2, "7"));
    manager.handleNotification(CNotification(Poker::cdm::ntLoginStateChanged));
    manager.handleNotification(CNotification(Poker::cdm::ntLoginStateChanged));
    QCOMPARE(pendingCount(model, kGetPlayerTablesByPlayerId), 1);
    const std::uint64_t lookup = manager.playerTablesLookup();
    QVERIFY(lookup != 0);

    // The answer lists a tournament table: the tournament is refreshed with the short player list.
    Poker::CTableInfo table;
    table.tableId = 500;
    table.tournamentId = 40;
    model.tables().applyTableInfo(table);
    model.playerTables().setResult(lookup, 1, {500}, {0}, {});
    CNotification answered(Poker::cdm::ntPlayerTables, lookup);
    manager.handleNotification(answered);
    QCOMPARE(pendingCount(model, kGetLobbyTournamentInfo), 1);
    QCOMPARE(pendingCount(model, kGetTournamentTables), 1);
    std::vector<std::shared_ptr<Poker::CMessage>> players;
    model.dispatcher().getPendingRequests(kGetTournamentPlayers, players);
    QCOMPARE(players.size(), 1u);
    QCOMPARE(Poker::cdm::field::int32(*players[0], "amount"), 25);
    QCOMPARE(Poker::cdm::field::text(*players[0], "sortBy"), vex::base::CStringUtf8("rank"));
    // The same answer again while the refresh is on its way asks nothing more.
    manager.handleNotification(answered);
    QCOMPARE(pendingCount(model, kGetLobbyTournamentInfo), 1);

    // Logged out: the next login asks again. The session's login actions stay done while a stored
    // password may log in again, and end with a logout that leaves nothing stored.
    QVERIFY(manager.loginActionsDone());
    model.session().setPassword("secret");
    model.session().clearLoggedIn();
    manager.handleNotification(CNotification(Poker::cdm::ntLoginStateChanged));
    QCOMPARE(manager.playerTablesLookup(), 0u);
    QVERIFY(manager.loginActionsDone());
    model.session().clearCredentials();
    manager.handleNotification(CNotification(Poker::cdm::ntLoginStateChanged));
    QVERIFY(!manager.loginActionsDone());
}
