#include "FlowTests.h"

#include "TournamentFlowFixture.h"

#include <QTest>

#include <functional>

using namespace Poker::cc;
using namespace Poker::cc::test;

namespace {

// Tournament 40, "Sunday %2", running with 120 players; the own player is 1.
struct NoticeFlows : TournamentFlows {
    NoticeFlows()
    {
        FlowTournament sunday;
        sunday.id = 40;
        sunday.state = 'R';
        sunday.numPlayers = 120;
        sunday.buyIn = 1100;
        sunday.moneyType = 'R';
        sunday.name = "Sunday %2"; // a placeholder in a name must stay as it is
        host.tournaments[40] = sunday;
        host.texts["common-string.finished-tournament"] = "You finished %1 of %2";
    }
    FlowTournamentEntry& entry(std::uint64_t player, unsigned idx)
    {
        host.players[40].push_back({player, idx});
        return host.players[40].back();
    }
};

bool checkRows(bool ok, const char* name, const CallLog& log)
{
    if (!ok)
        qWarning("%s: got%s", name, joined(log).c_str());
    return ok;
}

} // namespace

void TournamentFlowTest::restoreWaitsForTournamentPermissions()
{
    struct Row {
        const char* name;
        std::set<int> granted;
        CallLog afterArrival;
    };
    const Row rows[] = {
        {"may view the lobby", {kPermissionTournamentViewLobby},
         {"form.tournament-lobby 40", "select 500/0", "post.gototable 500/0 seat=255"}},
        {"may not: the recorded tables are dropped", {}, {}},
    };
    for (const Row& row : rows) {
        NoticeFlows f;
        f.table(500, 40);
        f.host.lookups[5] = {{500, {0}}};
        f.tables.onPlayerTables(5, 5);
        f.host.tournamentRightsKnown = false;
        f.host.granted = row.granted;
        f.log.clear();
        f.tables.onTournamentChanged(40);
        QVERIFY(checkRows(f.log == CallLog{"permissions.wait 40"}, row.name, f.log));
        QVERIFY(f.tables.tablesToRestore().empty());
        f.log.clear();
        f.host.permissionsArrive();
        QVERIFY(checkRows(f.log == row.afterArrival, row.name, f.log));
    }
}

void TournamentFlowTest::endOfEntryInvitesToReEnter()
{
    struct Row {
        const char* name;
        FlowReEntryStatus status;
        int place;
        int placeTo;
        bool resultDue;
        CallLog expected;
    };
    const Row rows[] = {
        {"3rd alone", {true, true}, 2, 2, false, {"form.reentry 40/0 You finished 3 of 120"}},
        {"3rd to 5th shared", {true, true}, 2, 4, false, {"form.reentry 40/0 You finished 3-5 of 120"}},
        {"period active, not for this player", {true, false}, 2, 2, true, {}},
        {"period over", {false, true}, 2, 2, true, {}},
    };
    for (const Row& row : rows) {
        NoticeFlows f;
        f.host.reEntry[{40, 0}] = row.status;
        FlowTournamentEntry& own = f.entry(1, 0);
        own.place = row.place;
        own.placeTo = row.placeTo;
        f.entry(2, 0).place = 0; // another player's record of the same index
        const bool resultDue = f.notices.onPlayerEndTournament({40, 0, false, "out", false}, nullptr);
        QVERIFY2(resultDue == row.resultDue, row.name);
        QVERIFY(checkRows(f.log == row.expected, row.name, f.log));
        // The record waits for the invitation's answer either way.
        QCOMPARE(f.notices.finishRecordCount(), 1u);
    }
}

void TournamentFlowTest::invitationConfirmsOrQueues()
{
    struct Row {
        const char* name;
        std::function<void(NoticeFlows&)> setUp;
        unsigned entry;
        CallLog expected;
        std::size_t queued;
    };
    const auto confirmByItself = [](NoticeFlows& f) { f.host.flowSettings.useDontConfirmTournamentStart = true; };
    const Row rows[] = {
        {"confirmed by itself, first entry", confirmByItself, 0, {"form.tournament-lobby 40", "tournament.confirm 40/0"}, 0},
        {"confirmed by itself, second entry", confirmByItself, 1, {"tournament.confirm 40/1"}, 0},
        {"confirmed by itself, spin-and-go",
         [&](NoticeFlows& f) {
             confirmByItself(f);
             f.host.tournaments[40].prizeDistribution = 'P';
         },
         0, {"tournament.confirm 40/0"}, 0},
        {"confirmed by itself, no lobby on start",
         [&](NoticeFlows& f) {
             confirmByItself(f);
             f.host.noLobbyOnStart = true;
         },
         0, {"tournament.confirm 40/0"}, 0},
        {"asked: the player list first", [](NoticeFlows&) {}, 0, {"tournament.players 40"}, 1},
        {"asked, second entry: nothing", [](NoticeFlows&) {}, 1, {}, 0},
        {"kind off, may register", [](NoticeFlows& f) { f.host.flowSettings.enableTournaments = false; }, 0,
         {"tournament.players 40"}, 1},
        {"kind off, may not register",
         [](NoticeFlows& f) {
             f.host.flowSettings.enableTournaments = false;
             f.host.granted = {kPermissionTournamentViewLobby};
         },
         0, {}, 0},
        {"unknown tournament", [](NoticeFlows& f) { f.host.tournaments.clear(); }, 0, {}, 0},
    };
    for (const Row& row : rows) {
        NoticeFlows f;
        row.setUp(f);
        f.notices.onTournamentInvite(40, row.entry);
        QVERIFY(checkRows(f.log == row.expected, row.name, f.log));
        QVERIFY2(f.notices.pendingStartConfirmationCount() == row.queued, row.name);
    }

    // Permissions not known yet: the invitation waits for them.
    NoticeFlows f;
    f.host.tournamentRightsKnown = false;
    f.notices.onTournamentInvite(40, 0);
    f.host.permissionsArrive();
    COMPARE_LOG(f.log, (CallLog{"permissions.wait 40", "tournament.players 40"}));
}

void TournamentFlowTest::startConfirmationQuestion()
{
    const std::map<std::string, QString> texts = {
        {"confirmation-message.tournament.play-registered-with-ticket", "T1 %1 #%2"},
        {"confirmation-message.tournament.play-registered", "R1 %1 #%2 %3 %4"},
        {"confirmation-message.tournament.play-registered-multy-entry-with-ticket", "TM %1 #%2 x%3"},
        {"confirmation-message.tournament.play-registered-multy-entry", "RM %1 #%2 x%3 %4 %5"},
        {"dlg.messagebox-caption.tournament-start", "Starting"},
    };
    struct Row {
        const char* name;
        unsigned entries;
        bool withTicket;
        const char* question;
    };
    const Row rows[] = {
        {"one entry", 1, false, "alert.question R1 Sunday %2 #40 1100R money-R | Starting |  | "},
        {"one entry, ticket", 1, true, "alert.question T1 Sunday %2 #40 | Starting |  | "},
        {"two entries", 2, false, "alert.question RM Sunday %2 #40 x2 1100R money-R | Starting |  | "},
        {"two entries, ticket", 2, true, "alert.question TM Sunday %2 #40 x2 | Starting |  | "},
    };
    for (const Row& row : rows) {
        NoticeFlows f;
        f.host.texts.insert(texts.begin(), texts.end());
        f.host.entryCounts[40] = row.entries;
        f.entry(2, 0);
        f.entry(1, 0).withTicket = row.withTicket;
        f.notices.onTournamentInvite(40, 0);
        f.log.clear();
        f.notices.onTournamentPlayersChanged(40);
        QVERIFY(checkRows(f.log == CallLog{row.question}, row.name, f.log));
        QVERIFY2(f.notices.pendingStartConfirmationCount() == 0, row.name);
    }

    // Yes: the lobby, and a confirmation for each entry still playing; No: nothing.
    NoticeFlows f;
    f.entry(1, 0).outLevel = 3;
    f.entry(1, 1);
    f.entry(1, 2);
    f.entry(2, 3);
    f.notices.onTournamentInvite(40, 0);
    f.notices.onTournamentPlayersChanged(40);
    f.notices.onTournamentInvite(40, 0);
    f.notices.onTournamentPlayersChanged(40);
    QCOMPARE(f.host.questions.size(), 2u);
    f.log.clear();
    f.host.questions[0](false);
    QVERIFY(f.log.empty());
    f.host.questions[1](true);
    COMPARE_LOG(f.log, (CallLog{"form.tournament-lobby 40", "tournament.confirm 40/1", "tournament.confirm 40/2"}));

    // An answer after the flows are gone (a new forms manager replaced them) does nothing.
    std::function<void(bool)> late;
    {
        NoticeFlows gone;
        gone.entry(1, 0);
        gone.notices.onTournamentInvite(40, 0);
        gone.notices.onTournamentPlayersChanged(40);
        QCOMPARE(gone.host.questions.size(), 1u);
        late = gone.host.questions[0];
    }
    late(true);

    // Another tournament's list, or the own player missing from it: no question.
    NoticeFlows missing;
    missing.entry(2, 0);
    missing.notices.onTournamentInvite(40, 0);
    missing.notices.onTournamentPlayersChanged(41);
    QCOMPARE(missing.notices.pendingStartConfirmationCount(), 1u);
    missing.notices.onTournamentPlayersChanged(40);
    QCOMPARE(missing.notices.pendingStartConfirmationCount(), 0u);
    QVERIFY(missing.host.questions.empty());

    // Without the right to see the lobby the invitation stays queued; with unknown permissions
    // the reaction runs again once they arrive.
    NoticeFlows waits;
    waits.entry(1, 0);
    waits.notices.onTournamentInvite(40, 0);
    waits.host.granted = {kPermissionTournamentRegister};
    waits.notices.onTournamentPlayersChanged(40);
    QCOMPARE(waits.notices.pendingStartConfirmationCount(), 1u);
    waits.host.granted = {kPermissionTournamentViewLobby};
    waits.host.tournamentRightsKnown = false;
    waits.log.clear();
    waits.notices.onTournamentPlayersChanged(40);
    COMPARE_LOG(waits.log, (CallLog{"permissions.wait 40"}));
    waits.host.permissionsArrive();
    QCOMPARE(waits.host.questions.size(), 1u);
    QCOMPARE(waits.notices.pendingStartConfirmationCount(), 0u);
}

void TournamentFlowTest::sharedPrizeNotice()
{
    const std::vector<FlowTournamentEntry> withOwn{{7, 0}, {1, 2}};
    const std::vector<FlowTournamentEntry> withoutOwn{{7, 0}, {8, 0}};
    struct Row {
        const char* name;
        const std::vector<FlowTournamentEntry>& players;
        bool tournamentsOn;
        CallLog expected;
    };
    const Row rows[] = {
        {"own player listed", withOwn, true, {"form.shared-prize 40 players=2"}},
        {"own player not listed", withoutOwn, true, {}},
        {"tournaments switched off", withOwn, false, {}},
    };
    for (const Row& row : rows) {
        NoticeFlows f;
        f.host.flowSettings.enableTournaments = row.tournamentsOn;
        f.notices.onPlayersShareTournamentPrize(40, row.players);
        QVERIFY(checkRows(f.log == row.expected, row.name, f.log));
    }
}

void TournamentFlowTest::spinAndGoRegistrationLimit()
{
    NoticeFlows f;
    const auto spin = [&](std::uint64_t id, int state, int prizeDistribution = 'P', int type = 'G') {
        FlowTournament t;
        t.id = id;
        t.type = type;
        t.state = state;
        t.prizeDistribution = prizeDistribution;
        f.host.tournaments[id] = t;
        f.host.registeredIn.push_back(id);
    };
    spin(1, 'G');           // registering: 1
    spin(2, 'R');           // running, 3 entries: entry 0 out, entry 1 playing, entry 2 not listed: 2
    spin(3, 'S');           // seating, no entry count: one entry, not listed: 1
    spin(4, 'D');           // completed: 0
    spin(5, 'C');           // cancelled: 0
    spin(6, 'G', 'T');      // a sit-and-go without the prize wheel: 0
    spin(7, 'G', 'P', 'T'); // not a sit-and-go: 0
    f.host.entryCounts[2] = 3;
    f.host.players[2] = {{1, 0, 5}, {1, 1, -1}, {9, 2, 4}};
    QCOMPARE(f.opening.activeSpinAndGoRegistrationsCount(), 4);

    f.host.flowSettings.maxSpinAndGoRegistrationsNumber = 5;
    QString text;
    QVERIFY(f.opening.checkSpinAndGoRegistrationLimit(1, true, text));
    QVERIFY(text.isEmpty());
    // Over the limit: the general refusal's text stands in for a missing one.
    QVERIFY(!f.opening.checkSpinAndGoRegistrationLimit(2, false, text));
    QCOMPARE(text, QStringLiteral("error-message.too-many-sitting-down-cash-tables"));
    QVERIFY(f.log.empty());
    f.host.texts["error-message.too-many-spin-and-go-registrations"] = "%1 of %2 spins";
    QVERIFY(!f.opening.checkSpinAndGoRegistrationLimit(2, true, text));
    QCOMPARE(text, QStringLiteral("4 of 5 spins"));
    COMPARE_LOG(f.log, (CallLog{"alert.error 4 of 5 spins | Velmora"}));

    // Logged out: nothing counts.
    f.host.authorized = false;
    QCOMPARE(f.opening.activeSpinAndGoRegistrationsCount(), 0);
}
