#include "FlowTests.h"

#include "FlowFakes.h"
#include "TestAppManager.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"
#include "appmanager/CQmlFlowHost.h"
#include "config/CPokerConfiguration.h"
#include "config/CPokerGamesConfiguration.h"
#include "protocol/records/CTableInfo.h"

#include <QTest>

#include <functional>

using namespace Poker::cc;
using namespace Poker::cc::test;
using Poker::cdm::CNotification;

void WiringTest::flowSettingsFollowTheConfiguration()
{
    // Each option set to a value that is not its default, and the flow setting it must reach.
    struct Row {
        const char* option;
        bool inGames; // a switch of the games configuration (no change signal of its own)
        QVariant value;
        std::function<QVariant(const FlowSettings&)> setting;
    };
    const Row rows[] = {
        {"enableTournaments", true, false, [](const FlowSettings& s) { return QVariant(s.enableTournaments); }},
        {"enableSitAndGo", true, false, [](const FlowSettings& s) { return QVariant(s.enableSitAndGo); }},
        {"enableRapidPoker", true, true, [](const FlowSettings& s) { return QVariant(s.enableRapidPoker); }},
        {"enableAllInOrFold", true, false, [](const FlowSettings& s) { return QVariant(s.enableAllInOrFold); }},
        {"showBuyInBeforeOpenPlayNowTable", false, false,
         [](const FlowSettings& s) { return QVariant(s.showBuyInBeforeOpenPlayNowTable); }},
        {"useGeoLocationReporting", false, true, [](const FlowSettings& s) { return QVariant(s.useGeoLocationReporting); }},
        {"useGeoLocationStartAtTableOpen", false, true,
         [](const FlowSettings& s) { return QVariant(s.useGeoLocationStartAtTableOpen); }},
        {"disableCurrencyExchangeForBuyIn", false, true,
         [](const FlowSettings& s) { return QVariant(s.disableCurrencyExchangeForBuyIn); }},
        {"maxSittingDownOrdinalCashTablesNumber", false, 3,
         [](const FlowSettings& s) { return QVariant(s.maxSittingDownOrdinalCashTablesNumber); }},
        {"maxSittingDownRapidCashTablesNumber", false, 4,
         [](const FlowSettings& s) { return QVariant(s.maxSittingDownRapidCashTablesNumber); }},
        {"maxSittingDownTotalCashTablesNumber", false, 5,
         [](const FlowSettings& s) { return QVariant(s.maxSittingDownTotalCashTablesNumber); }},
        {"maxSpinAndGoRegistrationsNumber", false, 6,
         [](const FlowSettings& s) { return QVariant(s.maxSpinAndGoRegistrationsNumber); }},
        {"useDontConfirmTournamentStart", false, true,
         [](const FlowSettings& s) { return QVariant(s.useDontConfirmTournamentStart); }},
        {"useWebengage", false, true, [](const FlowSettings& s) { return QVariant(s.useWebengage); }},
        {"autoOpenDesktopLoginDialog", false, false,
         [](const FlowSettings& s) { return QVariant(s.autoOpenDesktopLoginDialog); }},
        {"autoOpenMobileLoginDialog", false, true,
         [](const FlowSettings& s) { return QVariant(s.autoOpenMobileLoginDialog); }},
        {"requireSetDisplayNameIfEmpty", false, true,
         [](const FlowSettings& s) { return QVariant(s.requireSetDisplayNameIfEmpty); }},
    };
    for (const Row& row : rows) {
        Poker::common::CPokerConfiguration configuration;
        TestAppManager manager;
        manager.watchConfiguration(&configuration);
        QObject& holder = row.inGames ? static_cast<QObject&>(*configuration.m_gamesConfiguration)
                                      : static_cast<QObject&>(configuration);
        QVERIFY2(row.setting(manager.flowSettings()) != row.value, row.option); // the compiled-in default
        QVERIFY2(holder.setProperty(row.option, row.value), row.option);
        // A switch without a change signal is read again when the server's configuration arrives.
        if (row.inGames)
            manager.handleNotification(CNotification(Poker::cdm::ntClientConfigured));
        QVERIFY2(row.setting(manager.flowSettings()) == row.value, row.option);
    }
}

void WiringTest::coreConfigurationFollowsTheConfiguration()
{
    Poker::common::CPokerConfiguration configuration;
    configuration.setProperty("maxTableDialogsNumber", 2);
    configuration.setProperty("bonusCode", QStringLiteral("WELCOME"));
    configuration.setProperty("shortTournamentPlayersRequestSize", 25);
    ManagerWithForms m;
    QCOMPARE(m.manager.maxTableDialogsNumber(), 2147483647);
    m.manager.watchConfiguration(&configuration);
    QCOMPARE(m.manager.maxTableDialogsNumber(), 2);
    QCOMPARE(m.manager.configuration().bonusCode, vex::base::CStringUtf8("WELCOME"));
    QCOMPARE(m.manager.configuration().shortTournamentPlayersRequestSize, 25);

    // The table limit reaches the flows: a third cash table window is refused, a second is not.
    Poker::CTableInfo info;
    info.tableId = 5;
    info.maxPlayers = 6;
    m.model().tables().applyTableInfo(info);
    m.forms.openCashWindows = 2;
    QVERIFY(!m.manager.requestTableDlgShow(5, 0, true, 255, {}));
    m.forms.openCashWindows = 1;
    QVERIFY(m.manager.requestTableDlgShow(5, 0, true, 255, {}));
}

void WiringTest::cashierNeedsBothSystemPermissions()
{
    struct Row {
        const char* name;
        std::vector<std::int32_t> granted;
        std::uint32_t itemType;
        bool cashier;
    };
    const Row rows[] = {
        {"none", {}, 0, false},
        {"cashier only", {100}, 0, false},
        {"deposit only", {115}, 0, false},
        {"both", {100, 115}, 0, true},
        {"both, but for a tournament", {100, 115}, 3, false},
    };
    for (const Row& row : rows) {
        ManagerWithForms m;
        m.model().account().setPermissions(row.granted, row.itemType, 0);
        CQmlFlowHost host(m.manager);
        QVERIFY2(host.hasCashierPermissions() == row.cashier, row.name);
    }
}
