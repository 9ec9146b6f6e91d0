#include "FlowTests.h"

#include "FlowFakes.h"
#include "TestAppManager.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/stores/RegisterInfo.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"
#include "protocol/converters/TournamentTables.h"
#include "protocol/records/CPlayerInTournamentInfo.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/records/CTournamentInfoEx.h"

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

    Poker::registerTournamentStateTable();
    QSignalSpy states(&manager, &CQmlAppManager::tournamentStateChanged);
    for (const int code : {int('R'), int('x')}) {
        CNotification state(Poker::cdm::ntTournamentStateChanged, 40);
        state.setParamInt("state", code);
        manager.handleNotification(state);
    }
    QCOMPARE(states.count(), 2);
    QCOMPARE(states[0][1].toString(), QStringLiteral("ts.running"));
    QCOMPARE(states[1][1].toString(), QStringLiteral("default")); // the converter's fallback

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

namespace {

// An answer (a Result) to a request of the type, as the data model posts it.
CNotification answer(int requestType, const void* requester, int resultCode, int resultCodeExt, const char* text)
{
    CNotification n(Poker::cdm::ntResponse);
    n.m_requestMessage = Poker::CMessageFactory::instance().createInstance(requestType);
    n.m_message = Poker::CMessageFactory::instance().createInstance(1);
    Poker::cdm::request::setInt(*n.m_message, "resultCode", resultCode);
    Poker::cdm::request::setInt(*n.m_message, "resultCodeExt", resultCodeExt);
    Poker::cdm::request::setText(*n.m_message, "text", text);
    n.m_requester = requester;
    return n;
}

} // namespace

void DispatchTest::answersReachOnlyTheirSender()
{
    TestAppManager manager;
    manager.createDataModel();
    CallLog log;
    RecordingFormsManager forms(log);
    manager.setFormsManager(&forms);
    manager.dataModel()->session().markLoggedIn(*Poker::cdm::CLoginAcceptance::fromResult(2, "7"));
    QSignalSpy refill(&manager, &CQmlAppManager::addPlayMoneyResposeReceived);
    QSignalSpy terms(&manager, &CQmlAppManager::playerTermsOfUseAcceptanceResultReceived);
    int someoneElse = 0;

    manager.handleNotification(answer(38, &someoneElse, 38, 120, ""));
    manager.handleNotification(answer(964, &someoneElse, 0, 0, "ok"));
    QCOMPARE(refill.count(), 0);
    QCOMPARE(terms.count(), 0);

    manager.handleNotification(answer(38, manager.requester(), 38, 120, ""));
    QCOMPARE(refill.count(), 1);
    QCOMPARE(refill[0], (QVariantList{false, 120}));
    const int left = manager.updateAndGetSecondsUntilMoneyRefillUnlock();
    QVERIFY2(left >= 119 && left <= 120, qPrintable(QString::number(left)));

    manager.handleNotification(answer(964, manager.requester(), 5, 0, "refused"));
    QCOMPARE(terms.count(), 1);
    QCOMPARE(terms[0], (QVariantList{false, QStringLiteral("refused")}));

    manager.setFormsManager(nullptr);
}

void DispatchTest::accountChangeAsksForMissingDetails()
{
    struct Row {
        const char* name;
        bool loggedIn;
        unsigned remainingSteps;
        const char* displayName;
        bool requireName;
        int intParam;
        CallLog expected;
    };
    const Row rows[] = {
        {"registration steps remain", true, 2, "", true, 1, {"form.registration-completion"}},
        {"no display name", true, 0, "", true, 1, {"form.display-name logout-on-cancel=1"}},
        {"display name not required", true, 0, "", false, 1, {}},
        {"display name present", true, 0, "Ace", true, 1, {}},
        {"not the first account change", true, 0, "", true, 0, {}},
        {"logged out", false, 2, "", true, 1, {}},
    };
    for (const Row& row : rows) {
        TestAppManager manager;
        manager.createDataModel();
        CallLog log;
        RecordingFormsManager forms(log);
        manager.setFormsManager(&forms);
        manager.flowSettings().requireSetDisplayNameIfEmpty = row.requireName;
        if (row.loggedIn)
            manager.dataModel()->session().markLoggedIn(*Poker::cdm::CLoginAcceptance::fromResult(2, "7"));
        Poker::cdm::RegisterInfo info;
        info.numRemainingRegistrationSteps = row.remainingSteps;
        info.displayName = row.displayName;
        manager.dataModel()->account().setRegisterInfo(info);
        CNotification changed(Poker::cdm::ntAccountChanged);
        changed.setIntParam(row.intParam);
        manager.handleNotification(changed);
        QVERIFY2(log == row.expected, (std::string(row.name) + ": got" + joined(log)).c_str());
        manager.setFormsManager(nullptr);
    }
}

void DispatchTest::tournamentNoticesReadTheTournamentsStore()
{
    TestAppManager manager;
    manager.createDataModel();
    CallLog log;
    RecordingFormsManager forms(log);
    manager.setFormsManager(&forms);
    Poker::cdm::CClientDataModel& model = *manager.dataModel();
    model.account().setPlayerId(1);
    Poker::CTournamentInfoEx sitAndGo;
    sitAndGo.tournamentId = 40;
    sitAndGo.tournamentType = 'G';
    sitAndGo.state = 'R';
    sitAndGo.numPlayers = 9;
    model.tournaments().setTournamentInfo(sitAndGo);
    Poker::CTableInfo table;
    table.tableId = 500;
    table.tournamentId = 40;
    model.tables().applyTableInfo(table);

    // The store's record says sit-and-go: with sit-and-gos switched off the seating is ignored.
    manager.flowSettings().enableSitAndGo = false;
    CNotification sitDown(Poker::cdm::ntTournamentSitDown, 500);
    manager.handleNotification(sitDown);
    QVERIFY2(log.empty(), joined(log).c_str());
    manager.flowSettings().enableSitAndGo = true;
    manager.handleNotification(sitDown);
    QCOMPARE(log.back(), std::string("form.create 500/0 preOpen=0 seat=255"));

    // The entry's re-entry period from the store: an invitation in place of the result.
    Poker::CPlayerInTournamentInfo own;
    own.playerId = 1;
    own.tournamentId = 40;
    own.place = 2;
    own.placeTo = 2;
    model.tournaments().setTournamentPlayers(40, {own});
    Poker::cdm::CPlayerInTournamentState status;
    status.isReEntryPeriodActive = true;
    status.reEntryAllowedPersonal = true;
    model.tournaments().setPlayerTournamentStatus(40, 0, status);
    log.clear();
    CNotification ended(Poker::cdm::ntPlayerEndTournament, 40);
    ended.setParamUInt("playerEntryIdx", 0);
    manager.handleNotification(ended);
    QCOMPARE(log.size(), 1u);
    QVERIFY2(log[0].rfind("form.reentry 40/0 ", 0) == 0, log[0].c_str());

    // An invitation waits for the tournament's permissions, then opens the lobby and confirms.
    Poker::CTournamentInfoEx scheduled;
    scheduled.tournamentId = 41;
    scheduled.tournamentType = 'S';
    scheduled.state = 'S';
    model.tournaments().setTournamentInfo(scheduled);
    manager.flowSettings().useDontConfirmTournamentStart = true;
    log.clear();
    CNotification invite(Poker::cdm::ntTournamentInvite, 41);
    manager.handleNotification(invite);
    QVERIFY(log.empty());
    model.account().setPermissions({2005, 2002}, 3, 41);
    CNotification granted(Poker::cdm::ntSecurityPermissionsUpdated, 41);
    granted.setParamUInt("itemType", 3);
    manager.handleNotification(granted);
    manager.handleNotification(granted); // run once
    COMPARE_LOG(log, (CallLog{"form.tournament-lobby 41"}));

    manager.setFormsManager(nullptr);
}
