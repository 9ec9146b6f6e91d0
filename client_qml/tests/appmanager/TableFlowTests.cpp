#include "FlowTests.h"

#include "FlowFakes.h"

#include "appmanager/CSeatingFlow.h"
#include "appmanager/CTableOpeningFlow.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"

#include <QTest>

#include <functional>

using namespace Poker::cc;
using namespace Poker::cc::test;
using Poker::cdm::CNotification;

namespace {

// The flows over one log, as the manager wires them.
struct Flows {
    CallLog log;
    FakeFlowHost host{log};
    RecordingFormsManager forms{log};
    CTableOpeningFlow opening{host, forms};
    CSeatingFlow seating{host, forms, opening};
};

FlowTable cashTable(std::uint64_t id)
{
    FlowTable table;
    table.id = id;
    table.name = QStringLiteral("Table %1").arg(id);
    return table;
}



CNotification goToTable(std::uint64_t table, unsigned entry, int seat, bool preOpen)
{
    CNotification n(Poker::cdm::ntGoToTable, table);
    n.setUIntParam(entry);
    n.setIntParam(seat);
    n.setParamInt("isPreOpen", preOpen ? 1 : 0);
    return n;
}

} // namespace

void TableFlowTest::requestTableDlgShowRoutes()
{
    struct Row {
        const char* name;
        std::function<void(Flows&, FlowTable&)> setUp;
        bool result;
        CallLog expected;
    };
    const Row rows[] = {
        {"open window is raised", [](Flows& f, FlowTable&) { f.forms.open(1, 0); }, false, {"form.raise 1/0"}},
        {"cash table pre-opens", [](Flows&, FlowTable&) {}, true, {"select 1/0", "post.gototable 1/0 seat=255"}},
        {"fast fold disabled", [](Flows& f, FlowTable& t) { t.flags = FlowTable::kFastFold; f.host.flowSettings.enableRapidPoker = false; }, false, {}},
        {"all-in-or-fold disabled", [](Flows& f, FlowTable& t) { t.flags = FlowTable::kAllInOrFold; f.host.flowSettings.enableAllInOrFold = false; }, false, {}},
        {"fast fold is not pre-opened", [](Flows&, FlowTable& t) { t.flags = FlowTable::kFastFold; }, true, {"select 1/0"}},
        {"mixed game is not pre-opened", [](Flows&, FlowTable& t) { t.gameType = '#'; }, true, {"select 1/0"}},
        {"password asked", [](Flows&, FlowTable& t) { t.flags = FlowTable::kPasswordProtected; }, true,
         {"signal.needTablePasswod 1/0"}},
        {"password remembered", [](Flows& f, FlowTable& t) { t.flags = FlowTable::kPasswordProtected; f.host.passwords[1] = "pw"; },
         true, {"select 1/0 pw"}},
        {"tags differ", [](Flows& f, FlowTable& t) { t.requirePlayerTag = true; t.tag = " Club "; f.host.tag = "other"; }, false,
         {"alert.info error-message.player-and-table-tags-mismatch | common-string.server | main"}},
        {"tags equal ignoring case and blanks", [](Flows& f, FlowTable& t) { t.requirePlayerTag = true; t.tag = " Club "; f.host.tag = "club"; },
         true, {"select 1/0", "post.gototable 1/0 seat=255"}},
        {"window limit", [](Flows& f, FlowTable&) { f.host.maxDialogs = 2; f.forms.openCashWindows = 2; f.opening.pendingSeats()[1] = 3; }, false,
         {"alert.info Too many: 2 | Velmora | main"}},
        {"sit-and-go disabled", [](Flows& f, FlowTable& t) { t.tournamentId = 9; f.host.tournaments[9] = {9, 'G'}; f.host.flowSettings.enableSitAndGo = false; },
         false, {}},
        {"play-now confirmation", [](Flows&, FlowTable& t) { t.balancedMode = 'P'; }, false,
         {"signal.needPlayNowConfirmation 1/0 10"}},
        {"play-now confirmation seconds from the server", [](Flows& f, FlowTable& t) { t.balancedMode = 'P'; f.host.options["PlayNowConfirmTimer"] = "7"; },
         false, {"signal.needPlayNowConfirmation 1/0 7"}},
        {"play-now points game is confirmed", [](Flows& f, FlowTable& t) { t.balancedMode = 'P'; t.gameType = 'N'; f.host.flowSettings.showBuyInBeforeOpenPlayNowTable = true; },
         false, {"signal.needPlayNowConfirmation 1/0 10"}},
        {"quick seating capped at the maximum", [](Flows& f, FlowTable& t) {
             t.balancedMode = 'P';
             f.host.flowSettings.showBuyInBeforeOpenPlayNowTable = f.host.gameOpts.quickSeatingEnabled = true;
             f.host.gameOpts.quickSeatingAmountInBb = 50;
             f.host.seatingFacts = {200, 40, 80};
         }, false, {"form.playnow 1/0 amount=80"}},
        {"quick seating beyond the balance", [](Flows& f, FlowTable& t) {
             t.balancedMode = 'P';
             f.host.flowSettings.showBuyInBeforeOpenPlayNowTable = f.host.gameOpts.quickSeatingEnabled = true;
             f.host.gameOpts.quickSeatingAmountInBb = 50;
             f.host.seatingFacts = {60, 40, 80};
         }, false, {"form.buyin 1/0"}},
        {"rapid seat limit", [](Flows& f, FlowTable& t) {
             t.flags = FlowTable::kFastFold;
             f.host.flowSettings.maxSittingDownRapidCashTablesNumber = 1;
             f.forms.seated = {0, 1, 1};
             f.host.texts["error-message.too-many-sitting-down-rapid-tables"] = "Rapid %1/%2";
         }, false, {"alert.error Rapid 1/1 | Velmora"}},
    };
    for (const Row& row : rows) {
        Flows f;
        f.host.texts["error-message.too-many-open-tables"] = "Too many: %1";
        FlowTable table = cashTable(1);
        row.setUp(f, table);
        const bool result = f.opening.requestTableDlgShow(table, 0, true, 255, {});
        QVERIFY2(result == row.result, row.name);
        QVERIFY2(f.log == row.expected, (std::string(row.name) + ": got" + joined(f.log)).c_str());
        if (std::string(row.name) == "window limit")
            QVERIFY(f.opening.pendingSeats().empty());
    }
}

void TableFlowTest::sitDownLimitsAndTheirTexts()
{
    struct Row {
        const char* name;
        bool isRapid;
        SeatCounts seated;
        int ordinaryLimit, rapidLimit, totalLimit;
        bool totalKeyKnown;
        bool allowed;
        const char* alert;
    };
    const int none = FlowSettings::kNoLimit;
    const Row rows[] = {
        {"two ordinary seats at a limit of 2", false, {2, 0, 2}, 2, none, none, true, false,
         "alert.error Cash 2 of 2 | Velmora"},
        {"one ordinary seat at a limit of 2", false, {1, 0, 1}, 2, none, none, true, true, nullptr},
        {"the total refuses with its own text", false, {1, 2, 3}, 5, none, 3, true, false, "alert.error Total 3 of 3 | Velmora"},
        {"total text missing falls back", false, {1, 2, 3}, 5, none, 3, false, false, "alert.error Cash 3 of 3 | Velmora"},
        {"no limits count nothing", true, {9, 9, 18}, none, none, none, true, true, nullptr},
    };
    for (const Row& row : rows) {
        Flows f;
        f.forms.seated = row.seated;
        f.host.flowSettings.maxSittingDownOrdinalCashTablesNumber = row.ordinaryLimit;
        f.host.flowSettings.maxSittingDownRapidCashTablesNumber = row.rapidLimit;
        f.host.flowSettings.maxSittingDownTotalCashTablesNumber = row.totalLimit;
        f.host.texts["error-message.too-many-sitting-down-cash-tables"] = "Cash %1 of %2";
        if (row.totalKeyKnown)
            f.host.texts["error-message.too-many-sitting-down-total-cash-tables"] = "Total %1 of %2";
        QVERIFY2(f.opening.checkSitDownLimits(row.isRapid, 1) == row.allowed, row.name);
        const CallLog expected = row.alert ? CallLog{row.alert} : CallLog{};
        QVERIFY2(f.log == expected, (std::string(row.name) + ": got" + joined(f.log)).c_str());
    }
}

void TableFlowTest::selectTableOfPlayNowPoolAsksServer()
{
    Flows f;
    f.host.flowSettings.useGeoLocationReporting = f.host.flowSettings.useGeoLocationStartAtTableOpen = true;
    FlowTable rummy = cashTable(3);
    rummy.balancedMode = 'P';
    rummy.gameType = 'A';
    rummy.gpsRestrictionMode = 'E';
    f.opening.selectTable(rummy, 0, {}, true, 255, 0); // a points game sits down even without cash
    FlowTable holdem = cashTable(4);
    holdem.balancedMode = 'P';
    f.opening.selectTable(holdem, 0, {}, true, 255, 0);
    f.opening.selectTable(cashTable(5), 0, {}, false, 255, 0); // no window asked for
    COMPARE_LOG(f.log, (CallLog{"geo.restart", "playnow 3 cash=0 sitdown=1", "playnow 4 cash=0 sitdown=0", "select 5/0"}));
}

void TableFlowTest::casinoTablesAreRefused()
{
    Flows f;
    f.host.texts["error-message.too-many-open-tables"] = "Too many: %1";
    QVERIFY(!f.opening.requestShowCasinoForm(false));
    QVERIFY(f.log.empty());
    QVERIFY(!f.opening.requestShowCasinoForm(true));
    f.host.maxDialogs = 3;
    f.forms.openCashWindows = 3;
    QVERIFY(!f.opening.requestShowCasinoForm(true));
    COMPARE_LOG(f.log, (CallLog{"alert.error Casino Table not implemented yet! | Velmora", "alert.info Too many: 3 | Velmora"}));
}

void TableFlowTest::goToTablePreOpenedAndServerOpened()
{
    struct Row {
        const char* name;
        std::function<void(Flows&)> setUp;
        CNotification notification;
        CallLog expected;
    };
    const Row rows[] = {
        {"unknown table, pre-opened", [](Flows&) {}, goToTable(77, 0, 255, true), {}},
        {"unknown table, server-opened", [](Flows&) {}, goToTable(77, 1, 255, false), {"unsubscribe 77/1"}},
        {"pre-opened window", [](Flows&) {}, goToTable(1, 0, 255, true), {"form.create 1/0 preOpen=1 seat=255"}},
        {"seat beyond the table is dropped", [](Flows&) {}, goToTable(1, 0, 9, false), {"form.create 1/0 preOpen=0 seat=255"}},
        {"window limit, server-opened", [](Flows& f) { f.host.maxDialogs = 1; f.forms.openCashWindows = 1; },
         goToTable(1, 0, 255, false), {"unsubscribe 1/0", "alert.error Too many: 1 | Velmora | main"}},
        {"window limit, pre-opened", [](Flows& f) { f.host.maxDialogs = 1; f.forms.openCashWindows = 1; },
         goToTable(1, 0, 255, true), {"alert.error Too many: 1 | Velmora | main"}},
        {"window not created, pre-opened", [](Flows& f) { f.forms.createSucceeds = false; }, goToTable(1, 0, 255, true),
         {"form.create 1/0 preOpen=1 seat=255", "alert.error error-message.table.cannot-show | Velmora | main"}},
        {"window not created, server-opened", [](Flows& f) { f.forms.createSucceeds = false; }, goToTable(1, 0, 255, false),
         {"form.create 1/0 preOpen=0 seat=255", "unsubscribe 1/0"}},
        {"seat at an open window", [](Flows& f) { f.forms.open(1, 0); }, goToTable(1, 0, 2, true),
         {"form.raise 1/0", "form.sitdown 1/0 seat=2 reserved=1"}},
        {"pending seat taken when the server opens", [](Flows& f) { f.opening.pendingSeats()[1] = 4; },
         goToTable(1, 0, 255, false), {"form.create 1/0 preOpen=0 seat=255", "form.sitdown 1/0 seat=4 reserved=1"}},
        {"pending seat kept for a pre-open", [](Flows& f) { f.opening.pendingSeats()[1] = 4; },
         goToTable(1, 0, 255, true), {"form.create 1/0 preOpen=1 seat=255"}},
    };
    for (const Row& row : rows) {
        Flows f;
        f.host.texts["error-message.too-many-open-tables"] = "Too many: %1";
        f.host.add(cashTable(1));
        row.setUp(f);
        f.opening.onGoToTable(row.notification);
        QVERIFY2(f.log == row.expected, (std::string(row.name) + ": got" + joined(f.log)).c_str());
    }
}

void TableFlowTest::preOpenNeedsTheRightToSelect()
{
    struct Row {
        const char* name;
        std::function<void(Flows&)> setUp;
        std::uint64_t table; // 1 cash, 2 of tournament 9
        bool preOpen;
        CallLog expected;         // at once
        bool windowOpensMeanwhile; // before the rights arrive
        CallLog afterArrival;     // when the rights were unknown and arrive
    };
    const CallLog created1{"form.create 1/0 preOpen=1 seat=255"};
    const auto rightsUnknown = [](Flows& f) { f.host.tableRightsKnown = false; };
    const Row rows[] = {
        {"cash table, may select", [](Flows&) {}, 1, true, created1, false, {}},
        {"cash table, may not", [](Flows& f) { f.host.tableGranted.clear(); }, 1, true, {}, false, {}},
        {"cash table, may not, server sent the player", [](Flows& f) { f.host.tableGranted.clear(); }, 1, false,
         {"form.create 1/0 preOpen=0 seat=255"}, false, {}},
        {"tournament table without the tables right",
         [](Flows& f) { f.host.granted.erase(kPermissionTournamentSelectTables); }, 2, true, {}, false, {}},
        {"tournament table, may select", [](Flows&) {}, 2, true, {"form.create 2/0 preOpen=1 seat=255"}, false, {}},
        {"rights asked for, then granted", rightsUnknown, 1, true, {"permissions.wait table 1"}, false, created1},
        {"rights asked for, window opened meanwhile", rightsUnknown, 1, true, {"permissions.wait table 1"}, true, {}},
    };
    for (const Row& row : rows) {
        Flows f;
        f.host.add(cashTable(1));
        FlowTable tournamentTable = cashTable(2);
        tournamentTable.tournamentId = 9;
        f.host.add(tournamentTable);
        row.setUp(f);
        f.opening.onGoToTable(goToTable(row.table, 0, 255, row.preOpen));
        QVERIFY2(f.log == row.expected, (std::string(row.name) + ": got" + joined(f.log)).c_str());
        f.log.clear();
        if (row.windowOpensMeanwhile)
            f.forms.open(1, 0);
        f.host.permissionsArrive();
        QVERIFY2(f.log == row.afterArrival, (std::string(row.name) + " after arrival: got" + joined(f.log)).c_str());
    }
}

void TableFlowTest::reservedSeatWaitsForItsWindow()
{
    Flows f;
    f.host.add(cashTable(1));
    CNotification reserved(Poker::cdm::ntSeatReserved, 1);
    reserved.setIntParam(3);
    f.opening.onSeatReserved(reserved);
    // Selected without a pre-opened window; the seat waits for the server's go-to-table.
    COMPARE_LOG(f.log, (CallLog{"select 1/0"}));
    QCOMPARE(f.opening.pendingSeats().at(1), 3);
    f.opening.onGoToTable(goToTable(1, 0, 255, false));
    QVERIFY(f.opening.pendingSeats().empty());
    COMPARE_LOG(f.log, (CallLog{"select 1/0", "form.create 1/0 preOpen=0 seat=255", "form.sitdown 1/0 seat=3 reserved=1"}));

    // A fast-fold table opens at once and takes the seat.
    Flows rapid;
    FlowTable fast = cashTable(2);
    fast.flags = FlowTable::kFastFold;
    rapid.host.add(fast);
    CNotification reservedFast(Poker::cdm::ntSeatReserved, 2);
    reservedFast.setIntParam(1);
    rapid.opening.onSeatReserved(reservedFast);
    COMPARE_LOG(rapid.log, (CallLog{"form.create 2/0 preOpen=1 seat=255", "form.sitdown 2/0 seat=1 reserved=1"}));

    // The tables list: a table with its window takes its seat; an unknown one keeps waiting.
    Flows listed;
    listed.host.add(cashTable(1));
    listed.forms.open(1, 0);
    listed.opening.pendingSeats() = {{1, 5}, {8, 2}};
    listed.opening.onTablesListChanged();
    COMPARE_LOG(listed.log, (CallLog{"form.raise 1/0", "form.sitdown 1/0 seat=5 reserved=0"}));
    QCOMPARE(listed.opening.pendingSeats().size(), 1u);
    QCOMPARE(listed.opening.pendingSeats().count(8), 1u);
}

void TableFlowTest::playNowRefusals()
{
    Flows f;
    f.opening.pendingSeats().clear();
    PlayNowAnswer refused;
    refused.text = "Not enough money";
    refused.isLowCash = true;
    f.seating.onPlayNowAnswer(refused);
    COMPARE_LOG(f.log, (CallLog{"alert.question Not enough money | common-string.server | dlg.play-now.add-cash | "
                                "common-string.close"}));
    f.host.questions.front()(true);
    QCOMPARE(f.log.back(), std::string("form.cashier deposit"));

    Flows noCashier;
    noCashier.host.cashier = false;
    noCashier.host.flowSettings.useWebengage = true;
    noCashier.seating.onPlayNowAnswer(refused);
    COMPARE_LOG(noCashier.log, (CallLog{"track.failure Not enough money",
                                        "alert.warning Not enough money | common-string.server | main"}));
}

void TableFlowTest::playNowAcceptedSeats()
{
    struct Row {
        const char* name;
        std::function<void(Flows&)> setUp;
        PlayNowAnswer answer;
        CallLog expected;
        std::map<std::uint64_t, int> pending;
    };
    FlowTable pool = cashTable(100);
    pool.balancedMode = 'P';
    pool.flags = FlowTable::kPasswordProtected;
    FlowTable fromPool = cashTable(1);
    fromPool.templateTableId = 100;
    const Row rows[] = {
        {"known table without window opens it", [](Flows&) {}, {true, {}, {{2, 4}}, false, false, {}},
         {"select 2/0", "post.gototable 2/0 seat=255"}, {{2, 4}}},
        {"server seats the player itself", [](Flows&) {}, {true, {}, {{2, 4}}, false, true, {}},
         {"select 2/0", "post.gototable 2/0 seat=255"}, {{2, 255}}},
        {"open window of a plain table takes the seat", [](Flows& f) { f.forms.open(2, 0); }, {true, {}, {{2, 4}, {3, 1}}, false, false, {}},
         {"form.raise 2/0", "form.sitdown 2/0 seat=4 reserved=0", "select 3/0", "post.gototable 3/0 seat=255"}, {{3, 1}}},
        {"open window of a pool table selects again and stops", [](Flows& f) { f.forms.open(1, 0); },
         {true, {}, {{1, 4}, {2, 1}}, false, false, {}}, {"form.raise 1/0", "select 1/0"}, {{1, 4}}},
        {"unknown table asks for the strategy's game lists", [](Flows&) {},
         {true, {}, {{50, 2}}, false, false, " GameTypes= gt.holdem,gt.omaha ; TemplateTableId=0"},
         {"tables.list 72", "tables.list 79"}, {{50, 2}}},
        {"unknown game keys ask for every list", [](Flows&) {}, {true, {}, {{50, 2}}, false, false, "GameTypes=gt.unknown"},
         {"tables.list 0"}, {{50, 2}}},
        {"password remembered for a protected template", [](Flows&) {},
         {true, {}, {}, false, false, "Password= secret ;TemplateTableId=100"}, {"password.remember 100 secret"}, {}},
        {"a remembered password stays", [](Flows& f) { f.host.passwords[100] = "old"; },
         {true, {}, {}, false, false, "Password=secret;TemplateTableId=100"}, {}, {}},
        {"a template that is not a number is an error", [](Flows&) {},
         {true, {}, {{2, 4}}, false, false, "TemplateTableId=abc"},
         {"alert.error Unknown: TemplateTableId is not a decimal number: abc | common-string.server | main"}, {}},
    };
    for (const Row& row : rows) {
        Flows f;
        f.host.add(pool);
        f.host.add(fromPool);
        f.host.add(cashTable(2));
        f.host.add(cashTable(3));
        f.host.texts["error-message.play-now.unknown-error"] = "Unknown: %1";
        row.setUp(f);
        f.seating.onPlayNowAnswer(row.answer);
        QVERIFY2(f.log == row.expected, (std::string(row.name) + ": got" + joined(f.log)).c_str());
        QVERIFY2(f.opening.pendingSeats() == row.pending, row.name);
    }
}

void TableFlowTest::satDownSendsStandingCommands()
{
    struct Row {
        const char* name;
        FlowTable table;
        bool knownTable;
        FlowGameOptions options;
        int isRealSitdown, numPlayerCommands;
        std::vector<int> commands;
    };
    FlowTable nlHoldem = cashTable(7);
    nlHoldem.potType = 'U';
    nlHoldem.runItTwiceMode = 'E';
    nlHoldem.flags = FlowTable::kStraddleAllowed;
    FlowTable noStraddleFlag = nlHoldem;
    noStraddleFlag.flags = 0;
    FlowTable tournamentTable = nlHoldem;
    tournamentTable.tournamentId = 40;
    FlowTable fixedLimit = nlHoldem;
    fixedLimit.potType = 'F';
    const Row rows[] = {
        {"new seat, all on", nlHoldem, true, {true, true, true, true, true, false}, 1, 0, {10, 29, 2, 12, 3, 17, 26}},
        {"new seat, all off", nlHoldem, true, {}, 0, 5, {11, 30, 2, 13, 4, 18, 28}},
        {"decline straddles", nlHoldem, true, {false, false, false, false, false, true}, 1, 0, {11, 30, 2, 13, 4, 18, 27}},
        {"re-sit keeps the server's choices", nlHoldem, true, {}, 1, 3, {13, 4, 18, 28}},
        {"straddle not allowed", noStraddleFlag, true, {}, 1, 3, {13, 4, 18}},
        {"tournament: no wait or straddle", tournamentTable, true, {}, 1, 0, {11, 30, 13, 4, 18}},
        {"fixed limit: no run it twice", fixedLimit, true, {}, 1, 3, {13, 4, 28}},
        {"unknown table: the common ones", nlHoldem, false, {}, 1, 0, {11, 30, 2, 13, 4}},
    };
    for (const Row& row : rows) {
        Flows f;
        if (row.knownTable)
            f.host.add(row.table);
        f.host.gameOpts = row.options;
        f.host.switches = {"WaitBBActionEnabled", "WaitBBCheckedByDefault"};
        CNotification n(Poker::cdm::ntSatDown, 7);
        n.setIntParam(3);
        n.setUIntParam(1);
        n.setParamInt("isRealSitdown", row.isRealSitdown);
        n.setParamInt("numPlayerCommands", row.numPlayerCommands);
        f.seating.onSatDown(n);
        CallLog expected;
        for (int command : row.commands)
            expected.push_back("command 7/1 " + std::to_string(command));
        expected.push_back("signal.playerDidSitDown 7 seat=3 entry=1");
        QVERIFY2(f.log == expected, (std::string(row.name) + ": got" + joined(f.log)).c_str());
    }
    // Without both wait-for-big-blind switches the player does not wait.
    Flows f;
    f.host.add(nlHoldem);
    f.host.switches = {"WaitBBActionEnabled"};
    CNotification n(Poker::cdm::ntSatDown, 7);
    f.seating.onSatDown(n);
    QCOMPARE(f.log[2], std::string("command 7/0 1"));
}
