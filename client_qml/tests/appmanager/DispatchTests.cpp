#include "FlowTests.h"

#include "FlowFakes.h"
#include "TestAppManager.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"
#include "protocol/records/CTableInfo.h"

#include <QSignalSpy>
#include <QTest>

using namespace Poker::cc;
using namespace Poker::cc::test;
using Poker::cdm::CNotification;

void DispatchTest::notificationsReachTheFlowsAndSignals()
{
    TestAppManager manager;
    manager.createDataModel();
    CallLog log;
    RecordingFormsManager forms(log);
    manager.setFormsManager(&forms);
    Poker::CTableInfo info;
    info.tableId = 5;
    info.maxPlayers = 6;
    manager.dataModel()->tables().applyTableInfo(info);

    CNotification goToTable(Poker::cdm::ntGoToTable, 5);
    goToTable.setIntParam(255);
    manager.handleNotification(goToTable);
    QCOMPARE(log, (CallLog{"form.create 5/0 preOpen=0 seat=255"}));

    QSignalSpy states(&manager, &CQmlAppManager::tournamentStateChanged);
    for (const int code : {int('R'), int('x')}) {
        CNotification state(Poker::cdm::ntTournamentStateChanged, 40);
        state.setParamInt("state", code);
        manager.handleNotification(state);
    }
    QCOMPARE(states.count(), 2);
    QCOMPARE(states[0][1].toString(), QStringLiteral("ts.running"));
    QCOMPARE(states[1][1].toString(), QStringLiteral("ts.unknown"));

    QSignalSpy sat(&manager, &CQmlAppManager::playerDidSitDown);
    CNotification satDown(Poker::cdm::ntSatDown, 5);
    satDown.setIntParam(3);
    satDown.setUIntParam(1);
    manager.handleNotification(satDown);
    QCOMPARE(sat.count(), 1);
    QCOMPARE(sat[0], (QVariantList{5u, 3u, 1u}));

    QSignalSpy banners(&manager, &CQmlAppManager::bannerPlacesReceived);
    QSignalSpy custom(&manager, &CQmlAppManager::userCustomOptionsChanged);
    manager.handleNotification(CNotification(Poker::cdm::ntBannerPlacesChanged));
    manager.handleNotification(CNotification(Poker::cdm::ntDisplayFlagOnAvatarChanged));
    QCOMPARE(banners.count(), 1);
    QCOMPARE(custom.count(), 1);

    // Logged out with nothing remembered: every table window closes.
    manager.handleNotification(CNotification(Poker::cdm::ntLoginStateChanged));
    QCOMPARE(log.back(), std::string("form.close-all 1"));
    log.clear();
    manager.handleNotification(CNotification(Poker::cdm::ntLoginStateChanged, "fake"));
    QVERIFY(log.empty());
}
