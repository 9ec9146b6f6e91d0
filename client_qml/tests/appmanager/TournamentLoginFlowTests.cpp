#include "FlowTests.h"

#include "FlowFakes.h"
#include "TournamentFlowFixture.h"

#include "appmanager/CLoginAnswersFlow.h"
#include "appmanager/CTableOpeningFlow.h"
#include "appmanager/CTournamentNoticesFlow.h"
#include "appmanager/CTournamentTablesFlow.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"

#include <QTest>

#include <functional>

using namespace Poker::cc;
using namespace Poker::cc::test;
using Poker::cdm::CNotification;

void TournamentFlowTest::windowOpenedAheadIsTheEntrysWindow()
{
    // The restored window of entry 1 at table 500 (opened by a go-to-table, not a seating).
    struct Row {
        const char* name;
        std::vector<PlayerTable> ownTables;
        std::uint64_t goToTable;
        CallLog expected; // at the entry's seating at table 501
    };
    const Row rows[] = {
        {"the player sits there", {{700, {0}}, {500, {1, 2}}}, 500, {"subscribe 501/1", "form.reassign tableForm-500-1-0-0 -> 501/1"}},
        {"not one of the player's tables", {{700, {1}}}, 500, {"subscribe 501/1", "form.create 501/1 preOpen=0 seat=255"}},
        {"a cash table", {{600, {1}}}, 600, {"subscribe 501/1", "form.create 501/1 preOpen=0 seat=255"}},
    };
    for (const Row& row : rows) {
        TournamentFlows f;
        f.host.tournaments[40] = {40, 'T', 'R'};
        f.table(500, 40);
        f.table(501, 40);
        f.table(600, 0);
        f.host.ownTables = row.ownTables;
        f.forms.formIds.insert("tableForm-500-1-0-0");
        f.tables.onGoToTable(row.goToTable);
        f.sitDown(501, 1);
        QVERIFY2(f.log == row.expected, (std::string(row.name) + ": got" + joined(f.log)).c_str());
    }
}

void TournamentFlowTest::sitDownOpensReusesAndTakesOverWindows()
{
    TournamentFlows f;
    f.host.tournaments[40] = {40, 'T', 'R'};
    f.table(500, 40);
    f.table(501, 40);
    f.sitDown(500, 0);
    COMPARE_LOG(f.log, (CallLog{"subscribe 500/0", "form.create 500/0 preOpen=0 seat=255"}));
    QVERIFY(f.forms.hasForm("tableForm-500-0-0-0"));
    // Moved to another table: the entry's window follows, no second window.
    f.log.clear();
    f.sitDown(501, 0);
    COMPARE_LOG(f.log, (CallLog{"subscribe 501/0", "form.reassign tableForm-500-0-0-0 -> 501/0"}));
    QCOMPARE(f.forms.formIds.size(), 1u);
    // A closed window is opened again at the next seating.
    f.forms.formIds.clear();
    f.log.clear();
    f.sitDown(500, 0);
    COMPARE_LOG(f.log, (CallLog{"subscribe 500/0", "form.create 500/0 preOpen=0 seat=255"}));

    // Re-entry with a time limit: entry 1 takes over entry 0's window; without re-entry it opens its own.
    struct Row {
        const char* name;
        bool isReEntry;
        CallLog expected;
    };
    const Row rows[] = {
        {"re-entry", true, {"subscribe 501/1", "form.reassign tableForm-500-0-0-0 -> 501/1"}},
        {"no re-entry", false, {"subscribe 501/1", "form.create 501/1 preOpen=0 seat=255"}},
    };
    for (const Row& row : rows) {
        TournamentFlows r;
        r.host.tournaments[40] = {40, 'T', 'R', '_', row.isReEntry, 300};
        r.table(500, 40);
        r.table(501, 40);
        r.sitDown(500, 0);
        r.log.clear();
        r.sitDown(501, 1);
        QVERIFY2(r.log == row.expected, (std::string(row.name) + ": got" + joined(r.log)).c_str());
    }

    // Tournaments switched off, or an unknown table: nothing at all.
    TournamentFlows off;
    off.host.flowSettings.enableTournaments = false;
    off.host.tournaments[40] = {40, 'T', 'R'};
    off.table(500, 40);
    off.sitDown(500, 0);
    off.sitDown(999, 0);
    QVERIFY(off.log.empty());
}

void TournamentFlowTest::tablesComeBackAfterLogin()
{
    TournamentFlows f;
    for (std::uint64_t id : {11, 12, 13, 14})
        f.table(id, 0);
    f.table(500, 40);
    f.host.maxDialogs = 2;
    f.forms.openCashWindows = 1;
    f.forms.open(14, 0);
    f.host.lookups[77] = {{14, {0}}, {11, {0}}, {500, {0, 1}}, {12, {0}}, {13, {0}}};
    f.tables.onPlayerTables(77, 78); // an answer to another lookup
    QVERIFY(f.log.empty());
    f.tables.onPlayerTables(77, 77);
    // The open window is raised; one more cash window fits; the tournament waits for its information.
    COMPARE_LOG(f.log, (CallLog{"form.raise 14/0", "select 11/0", "tournament.refresh 40"}));
    QCOMPARE(f.tables.tablesToRestore().at(40).size(), 2u);

    struct Row {
        const char* name;
        FlowTournament tournament;
        CallLog expected;
    };
    const Row rows[] = {
        {"registering: nothing opens", {40, 'T', 'G'}, {}},
        {"running: lobby and the entries' tables", {40, 'T', 'R'},
         {"form.tournament-lobby 40", "select 500/0", "post.gototable 500/0 seat=255", "select 500/1",
          "post.gototable 500/1 seat=255"}},
        {"spin-and-go: no lobby", {40, 'G', 'S', 'P'},
         {"select 500/0", "post.gototable 500/0 seat=255", "select 500/1", "post.gototable 500/1 seat=255"}},
    };
    for (const Row& row : rows) {
        TournamentFlows r;
        r.table(500, 40);
        r.host.lookups[5] = {{500, {0, 1}}};
        r.tables.onPlayerTables(5, 5);
        r.host.tournaments[40] = row.tournament;
        r.log.clear();
        r.tables.onTournamentChanged(40);
        r.tables.onTournamentChanged(40); // taken once
        QVERIFY2(r.log == row.expected, (std::string(row.name) + ": got" + joined(r.log)).c_str());
        QVERIFY(r.tables.tablesToRestore().empty());
    }
}

void TournamentFlowTest::spinAndGoSlotMachine()
{
    TournamentFlows f;
    f.host.tournaments[60] = {60, 'G', 'S', 'P', false, 0, 0};
    f.table(600, 60);
    f.sitDown(600, 0);
    COMPARE_LOG(f.log, (CallLog{"subscribe 600/0", "form.create 600/0 preOpen=0 seat=255 slot-machine"}));
    // Seated again at the same table: the machine runs only with a prize and known pools.
    f.log.clear();
    f.sitDown(600, 0);
    COMPARE_LOG(f.log, (CallLog{"subscribe 600/0"}));
    f.host.tournaments[60].spinTotalPrizeAmount = 500;
    f.host.pools = {100, 500, 1000};
    f.log.clear();
    f.sitDown(600, 0);
    COMPARE_LOG(f.log, (CallLog{"subscribe 600/0", "form.slot-machine tableForm-600-0-0-0 500 pools=3"}));
    // With the tournament's lobby open the machine is not started.
    f.forms.lobbyForms = 1;
    f.log.clear();
    f.sitDown(600, 0);
    COMPARE_LOG(f.log, (CallLog{"subscribe 600/0"}));
}

void TournamentFlowTest::finishRecordsAndRematchTiming()
{
    const QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(12, 0, 0), Qt::UTC);
    TournamentFlows f;
    f.notices.storeFinishData({70, 0, true, "old", false});
    f.notices.storeFinishData({70, 0, true, "2nd place", true});
    QCOMPARE(f.notices.finishRecordCount(), 1u);
    const CTournamentNoticesFlow::RematchState twelveAgo{70, true, 30, now.addSecs(-12)};
    f.notices.checkToNotifyOnPlayerEndTournament(70, 0, true, nullptr, &twelveAgo, now);
    COMPARE_LOG(f.log, (CallLog{"form.tournament-result 70/0 prize=1 2nd place rematch=1",
                                "signal.tournamentRematchAllowed 70 18"}));
    // Taken once: a second call finds nothing.
    f.log.clear();
    f.notices.checkToNotifyOnPlayerEndTournament(70, 0, true, nullptr, &twelveAgo, now);
    QVERIFY(f.log.empty());

    const CTournamentNoticesFlow::RematchState fortyAgo{70, true, 30, now.addSecs(-40)};
    f.notices.storeFinishData({70, 1, false, "out", true});
    f.notices.checkToNotifyOnPlayerEndTournament(70, 1, true, nullptr, &fortyAgo, now);
    COMPARE_LOG(f.log, (CallLog{"form.tournament-result 70/1 prize=0 out rematch=1"}));
    f.log.clear();
    f.notices.storeFinishData({70, 2, false, "out", true});
    f.notices.checkToNotifyOnPlayerEndTournament(70, 2, false, nullptr, &twelveAgo, now);
    QVERIFY(f.log.empty());
    QCOMPARE(f.notices.finishRecordCount(), 0u);

    // SngRematchInitial: the kept offer decides; without one the message does.
    struct Row {
        const char* name;
        std::optional<CTournamentNoticesFlow::RematchState> kept;
        bool messageStarted;
        unsigned messageTimeout;
        unsigned expected;
    };
    const Row rows[] = {
        {"no kept offer, started", std::nullopt, true, 20, 20},
        {"no kept offer, not started", std::nullopt, false, 20, 0},
        {"kept, not stamped", CTournamentNoticesFlow::RematchState{70, true, 25, {}}, false, 0, 25},
        {"kept, 12 of 30 s gone", twelveAgo, false, 0, 18},
        {"kept, expired", fortyAgo, true, 20, 0},
        {"kept, stamped in the future", CTournamentNoticesFlow::RematchState{70, true, 30, now.addSecs(5)}, true, 20, 0},
        {"kept, not started", CTournamentNoticesFlow::RematchState{70, false, 30, {}}, true, 20, 0},
    };
    for (const Row& row : rows)
        QVERIFY2(CTournamentNoticesFlow::rematchSecondsLeft(row.kept ? &*row.kept : nullptr, row.messageStarted,
                                                            row.messageTimeout, now)
                     == row.expected,
                 row.name);
}

void LoginFlowTest::loginFailures()
{
    struct Row {
        const char* name;
        std::function<void(FakeFlowHost&)> setUp;
        LoginAnswer answer;
        // The log after the answer, then after each round of delays (each 1000 ms).
        std::vector<CallLog> rounds;
    };
    const LoginAnswer terms{CLoginAnswersFlow::kNeedAcceptTermsOfUse, 1, "terms/v7", "7", 42, true};
    const Row rows[] = {
        {"wrong password", [](FakeFlowHost& h) { h.credentials = true; }, {829, 3},
         {{"credentials.clear", "track.login-failed"}, {"form.login"}}},
        {"two-factor", [](FakeFlowHost&) {}, {829, 10}, {{"credentials.clear"}, {"form.tfa"}}},
        {"success codes", [](FakeFlowHost&) {}, {829, 0}, {{}}},
        {"code 7", [](FakeFlowHost&) {}, {1, 7}, {{}}},
        {"other answer type", [](FakeFlowHost&) {}, {500, 3}, {{}}},
        {"saved token", [](FakeFlowHost& h) { h.savedToken = true; }, {829, 3}, {{}}},
        {"26 with a remembered password", [](FakeFlowHost& h) { h.credentials = true; }, {829, 26}, {{}}},
        {"26 with a login page", [](FakeFlowHost& h) { h.options["LoginURL"] = "https://login.example"; }, {829, 26},
         {{"credentials.clear"}, {"signal.explicit-logout"}, {"form.login"}}},
        {"26 before the login actions, dialog off",
         [](FakeFlowHost& h) {
             h.options["LoginURL"] = "https://login.example";
             h.loginActions = false;
             h.flowSettings.autoOpenDesktopLoginDialog = false;
         },
         {829, 26}, {{"credentials.clear"}, {"signal.explicit-logout"}, {}}},
        {"terms keep the credentials", [](FakeFlowHost& h) { h.credentials = true; }, terms,
         {{}, {"form.terms terms/v7 7 major=1 42"}}},
    };
    for (const Row& row : rows) {
        CallLog log;
        FakeFlowHost host(log);
        RecordingFormsManager forms(log);
        CLoginAnswersFlow flow(host, forms);
        row.setUp(host);
        flow.onLoginAnswer(row.answer);
        for (std::size_t round = 0; round < row.rounds.size(); ++round) {
            if (round > 0) {
                log.clear();
                const std::vector<int> delays = host.runDeferred();
                QVERIFY2(delays == std::vector<int>{1000}, row.name);
            }
            QVERIFY2(log == row.rounds[round],
                     (std::string(row.name) + " round " + std::to_string(round) + ": got" + joined(log)).c_str());
        }
        QVERIFY2(host.deferred.empty(), row.name);
    }
}

void LoginFlowTest::termsOfUseAnswer()
{
    CallLog log;
    FakeFlowHost host(log);
    RecordingFormsManager forms(log);
    CLoginAnswersFlow flow(host, forms);
    flow.onAcceptTermsOfUseAnswer(0, "ok");
    host.credentials = true;
    flow.onAcceptTermsOfUseAnswer(0, "ok");
    flow.onAcceptTermsOfUseAnswer(4, "refused");
    COMPARE_LOG(log, (CallLog{"signal.termsOfUseResult 1 ok", "signal.termsOfUseResult 1 ok", "relogin",
                              "signal.termsOfUseResult 0 refused"}));
}
