#include "FacadeTests.h"

#include "FlowFakes.h"
#include "TestAppManager.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"
#include "cdm/requests/RequestFields.h"
#include "clientcore/location/CGeoLocationProcessor.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

using Poker::cc::test::CallLog;
using Poker::cc::test::joined;
using Poker::cc::test::RecordingFormsManager;
using Poker::cc::test::TestAppManager;

namespace {

// A main form as the shell has it: it records each question and answers through `appManager`.
const char* const kMainForm = R"(
import QtQuick
Item {
    property var questions: []
    property var lastKey: 0
    function showYesNoQuestionDialog(text, caption, yesCaption, noCaption, key, fromMainForm) {
        questions.push([text, caption, yesCaption, noCaption, fromMainForm])
        lastKey = key
    }
    function showWarningAlertMessage(text, caption, button, unused, key, fromMainForm) {
        questions.push([text, caption, button, "warning", fromMainForm])
        lastKey = key
    }
    function answer(code) { appManager.callAlertResultFunction(lastKey, code) }
}
)";

struct MainFormFixture {
    TestAppManager manager;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> form;

    MainFormFixture()
    {
        engine.rootContext()->setContextProperty(QStringLiteral("appManager"), &manager);
        QQmlComponent component(&engine);
        component.setData(kMainForm, QUrl());
        form.reset(qobject_cast<QQuickItem*>(component.create()));
        if (form)
            manager.setProperty("mainForm", QVariant::fromValue<QObject*>(form.get()));
    }
    void answer(int code) { QMetaObject::invokeMethod(form.get(), "answer", Q_ARG(QVariant, code)); }
};

} // namespace

void AlertTest::mainFormReceivesQuestionAndAnswersOnce()
{
    MainFormFixture fixture;
    QVERIFY(fixture.form);
    QCOMPARE(fixture.manager.mainForm(), fixture.form.get());
    std::vector<std::pair<bool, int>> answers;
    fixture.manager.showAlert("Leave the table?", "Velmora",
                              [&](bool accepted, int code) { answers.emplace_back(accepted, code); }, true,
                              "showYesNoQuestionDialog", "Leave", "Stay");
    const QVariantList questions = fixture.form->property("questions").toList();
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions[0].toList(), (QVariantList{"Leave the table?", "Velmora", "Leave", "Stay", true}));
    QVERIFY(fixture.form->property("lastKey").toULongLong() != 0);
    QVERIFY(answers.empty()); // waits for the form

    fixture.answer(1);
    fixture.answer(-1); // a late second answer of the closed question
    QCOMPARE(answers, (std::vector<std::pair<bool, int>>{{true, 1}}));
    QCOMPARE(fixture.manager.waitingAlertCount(), 0u);

    // A No through the core's one-argument form reaches its callback as false, once.
    std::vector<bool> core;
    fixture.manager.showYesNoQuestionDialog("Log out?", "Logout", [&](bool yes) { core.push_back(yes); }, {}, {},
                                            false);
    fixture.answer(-1);
    fixture.answer(1);
    QCOMPARE(core, std::vector<bool>{false});
    QCOMPARE(fixture.form->property("questions").toList().size(), 2);
}

void AlertTest::withoutMainFormCallbackRunsAtOnce()
{
    TestAppManager manager;
    std::vector<std::pair<bool, int>> answers;
    manager.showAlert("text", "caption", [&](bool accepted, int code) { answers.emplace_back(accepted, code); }, true,
                      "showYesNoQuestionDialog");
    // A form without the function answers the same way.
    QQuickItem plainItem;
    manager.setMainForm(&plainItem);
    manager.showAlert("text", "caption", [&](bool accepted, int code) { answers.emplace_back(accepted, code); }, true,
                      "showErrorAlertMessage");
    QCOMPARE(answers, (std::vector<std::pair<bool, int>>{{false, 0}, {false, 0}}));
    QCOMPARE(manager.waitingAlertCount(), 0u);
}

void AlertTest::unknownKeysAreIgnored()
{
    MainFormFixture fixture;
    int calls = 0;
    fixture.manager.showAlert("t", "c", [&](bool, int) { ++calls; }, true, "showYesNoQuestionDialog");
    const qulonglong key = fixture.form->property("lastKey").toULongLong();
    fixture.manager.callAlertResultFunction(key + 1, 1);
    fixture.manager.callAlertResultFunction(0, 1);
    QCOMPARE(calls, 0);
    // A new start forgets the waiting callback without calling it; its key then finds nothing.
    fixture.manager.alertCallbacks().clear();
    fixture.manager.callAlertResultFunction(key, 1);
    QCOMPARE(calls, 0);
}

void AlertTest::oneLocationAlertAtATime()
{
    MainFormFixture fixture;
    fixture.manager.showTableLocationAlert("error.no-position", true, false);
    fixture.manager.showTableLocationAlert("error.no-position", true, false); // while the first is open
    QTRY_COMPARE(fixture.form->property("questions").toList().size(), 1);
    QTest::qWait(20);
    QCOMPARE(fixture.form->property("questions").toList().size(), 1);
    QVERIFY(fixture.manager.isLocationAlertShown());
    // No with no help page opens nothing and lets the next alert show.
    fixture.answer(-1);
    QVERIFY(!fixture.manager.isLocationAlertShown());
    QVERIFY(fixture.manager.opened.empty());
    fixture.manager.showTableLocationAlert("error.no-position", false, false);
    QTRY_COMPARE(fixture.form->property("questions").toList().size(), 2);
}

void AlertTest::locationChecksLogOutAndAlertOnce()
{
    struct Row {
        const char* name;
        bool loginCheck;      // useGeoLocationCheckForLogin
        bool tablesOnly;      // useGeoLocationStartAtTableOpen alone
        bool failed;          // a positioning error, else the server's verdict on the region
        bool verdictOrAccess; // the region is valid / the error is a refused access
        bool loggedIn;
        bool loggedOut;       // expected
        const char* alert;    // expected kind of the one alert shown, "" for none
    };
    const Row rows[] = {
        {"region refused", true, false, false, false, true, true, "warning"},
        {"region valid", true, false, false, true, true, false, ""},
        {"region refused, check off", false, false, false, false, true, false, ""},
        {"region refused, logged out already", true, false, false, false, false, false, ""},
        {"access refused", true, false, true, true, true, true, "question"},
        {"other positioning error", true, false, true, false, true, false, ""},
        {"access refused, logged out already", true, false, true, true, false, false, ""},
        {"access refused, tables only", false, true, true, true, false, false, "question"},
        {"no switch at all", false, false, true, true, true, false, ""},
    };
    for (const Row& row : rows) {
        MainFormFixture fixture;
        TestAppManager& manager = fixture.manager;
        manager.configuration().useGeoLocationCheckForLogin = row.loginCheck;
        manager.configuration().useGeoLocationReporting = true; // so that a processor exists
        manager.flowSettings().useGeoLocationStartAtTableOpen = row.tablesOnly;
        manager.createDataModel();
        Poker::cdm::CSessionStore& session = manager.dataModel()->session();
        if (row.loggedIn) {
            session.markLoggedIn(*Poker::cdm::CLoginAcceptance::fromResult(2, "7"));
            session.setLogin("alice");
        }
        Poker::cc::CGeoLocationProcessor* processor = manager.geoLocationProcessor();
        QVERIFY2(processor, row.name);
        for (int twice = 0; twice < 2; ++twice) { // the second one while the first alert is open
            if (row.failed)
                manager.geoLocationFailed(*processor, "error.no-position", row.verdictOrAccess);
            else
                manager.geoLocationChecked(*processor, 1.0, 2.0, row.verdictOrAccess, "error.region");
        }
        const int expected = *row.alert ? 1 : 0;
        if (row.tablesOnly)
            QTRY_COMPARE_WITH_TIMEOUT(fixture.form->property("questions").toList().size(), expected, 3000);
        QTest::qWait(20);
        const QVariantList shown = fixture.form->property("questions").toList();
        QVERIFY2(shown.size() == expected, row.name);
        if (expected)
            QVERIFY2(shown[0].toList().value(3).toString() == "warning" ? std::string(row.alert) == "warning"
                                                                      : std::string(row.alert) == "question",
                     row.name);
        QVERIFY2(!session.hasCredentials() == (row.loggedOut || !row.loggedIn), row.name);
        QVERIFY2(manager.isLocationAlertShown() == bool(expected), row.name);
        if (expected) {
            fixture.answer(-1);
            QVERIFY2(!manager.isLocationAlertShown(), row.name);
        }
    }
}

void AlertTest::logoutAsksWhileSeated()
{
    MainFormFixture fixture;
    TestAppManager& manager = fixture.manager;
    QVERIFY(!manager.performLogout(false)); // no data model, no session
    manager.createDataModel();
    Poker::cdm::CSessionStore& session = manager.dataModel()->session();
    QVERIFY(!manager.performLogout(false)); // not logged in
    session.markLoggedIn(*Poker::cdm::CLoginAcceptance::fromResult(2, "7"));
    session.setLogin("alice");
    CallLog log;
    RecordingFormsManager forms(log);
    forms.seatedAnywhere = true;
    manager.setFormsManager(&forms);

    QVERIFY(manager.performLogout(true));
    QCOMPARE(fixture.form->property("questions").toList().size(), 1);
    QCOMPARE(log, (CallLog{"form.foreground"}));
    fixture.answer(-1);
    QVERIFY(session.hasCredentials()); // No keeps the session
    QVERIFY(manager.performLogout(true));
    fixture.answer(1);
    QVERIFY(!session.hasCredentials());

    // Without a main form there is nobody to ask: the logout happens at once.
    session.setLogin("alice");
    manager.setMainForm(nullptr);
    QVERIFY(manager.performLogout(true));
    QVERIFY(!session.hasCredentials());
    manager.setFormsManager(nullptr);
}

namespace {

// The answer to one of the manager's own requests, as the data model posts it.
Poker::cdm::CNotification ownAnswer(const TestAppManager& manager, int requestType, int responseType)
{
    Poker::cdm::CNotification n(Poker::cdm::ntResponse);
    n.m_requestMessage = Poker::CMessageFactory::instance().createInstance(requestType);
    n.m_message = Poker::CMessageFactory::instance().createInstance(responseType);
    n.m_requester = manager.requester();
    return n;
}

} // namespace

void AlertTest::flowsGoneBeforeTheirDelayOrAnswer()
{
    MainFormFixture fixture;
    QVERIFY(fixture.form);
    fixture.form->setObjectName(QStringLiteral("main"));
    TestAppManager& manager = fixture.manager;
    manager.createDataModel();
    manager.dataModel()->account().setPermissions({100, 115}, 0, 0);
    CallLog log;
    auto forms = std::make_unique<RecordingFormsManager>(log);
    manager.setFormsManager(forms.get());

    // A two-factor login failure shows its form a second later; a play-now refusal for low cash
    // asks whether to open the cashier.
    Poker::cdm::CNotification login = ownAnswer(manager, 4, 829);
    Poker::cdm::request::setInt(*login.m_message, "resultCode", 10);
    Poker::cdm::CNotification playNow = ownAnswer(manager, 267, 268);
    Poker::cdm::request::setBool(*playNow.m_message, "isLowCash", true);
    Poker::cdm::request::setText(*playNow.m_message, "text", "Not enough money");
    const auto start = [&] {
        manager.handleNotification(login);
        manager.handleNotification(playNow);
        QCOMPARE(fixture.form->property("questions").toList().size(), 1);
        fixture.form->setProperty("questions", QVariantList());
    };

    // With the flows in place both end in their forms.
    start();
    fixture.answer(1);
    QTRY_COMPARE_WITH_TIMEOUT(log.size(), std::size_t(2), 3000);
    COMPARE_LOG(log, (CallLog{"form.cashier deposit", "form.tfa owner main"}));

    // The forms manager (and with it the flows) goes first: the delay and the answer find nothing.
    log.clear();
    start();
    manager.setFormsManager(nullptr);
    forms.reset();
    fixture.answer(1);
    QTest::qWait(1300);
    QVERIFY(log.empty());
}
