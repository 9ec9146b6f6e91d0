#include "CoreTestManager.h"

#include "CTestServer.h"

#include "base/CDateTime.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/CNotificationQueue.h"
#include "cdm/notifications/NotificationType.h"
#include "clientcore/services/notifications/CNotificationPumpBase.h"
#include "clientcore/services/notifications/CNotificationSinkBase.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "clientcore/store/CInAppPurchasingService.h"
#include "clientcore/webapi/CWebServicesDataItem.h"
#include "clientcore/webapi/CWebServicesRequestor.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CLocalConnectionSettings.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/records/CPlayerLimitsInfo.h"
#include "protocol/serialization/CVHolder.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Poker::cc::test {
namespace {

using vex::base::CStringUtf8;
using namespace Poker::cdm;

class CoreManagerTest : public ::testing::Test {
protected:
    CoreManagerTest()
    {
        prepareManagerFolders(manager, m_folder.path());
    }
    ~CoreManagerTest() override { CLocalConnectionSettings::instance().enableSimpleSocket = false; }

    // The data model connected to a test server running the script.
    void connectTo(const char* scriptJson)
    {
        velmora::testserver::CServerOptions options;
        options.script = QJsonDocument::fromJson(scriptJson).object();
        const std::uint16_t port = server.start(options);
        manager.createDataModel();
        manager.startConnecting(CHttpEndpoint("127.0.0.1", port, "", "", false, false, false));
    }

    QTemporaryDir m_folder;
    velmora::testserver::CTestServer server;
    CoreTestManager manager;
};

TEST_F(CoreManagerTest, StartAndStopRunTheirStepsInOrder)
{
    ASSERT_TRUE(manager.startApp(false, false, {}));
    ASSERT_NE(manager.dataModel(), nullptr);
    EXPECT_NE(manager.notificationPump(), nullptr);
    manager.stopApp();
    EXPECT_EQ(manager.dataModel(), nullptr);
    const std::vector<std::string> expected{
        "libraries initialised", "simple manager started", "data model created",
        "state watcher and connection manager created", "display options read", "image folders ready",
        "hands history options read",
        // Stop: what holds the model's pump goes first, notifications off before the closing; the
        // pump leaves the model's worker before the model goes.
        "stopping", "location detector deleted", "connection manager deleted", "state watcher deleted",
        "geo-location processor deleted", "store services deleted", "downloaders deleted",
        "web requestors deleted", "timers stopped", "notification sink deleted", "simple manager stopped",
        "notification pump deleted", "data model deleted", "libraries shut down"};
    EXPECT_EQ(texts(manager.lifecycleSteps()), expected);
}

TEST_F(CoreManagerTest, IsTheServicesApplicationManagerFromStartToStopOrDestruction)
{
    EXPECT_EQ(IAppManagerLink::instance(), nullptr);
    ASSERT_TRUE(manager.startApp(false, false, {}));
    IAppManagerLink* link = IAppManagerLink::instance();
    ASSERT_EQ(link, static_cast<IAppManagerLink*>(&manager));
    // A service's alerts reach the manager's alert operations: errors from the main form.
    link->showErrorAlertMessage("Seat taken", "Server");
    link->showInfoAlert("Request queued", "Server");
    ASSERT_EQ(manager.alerts.size(), 2u);
    EXPECT_EQ(manager.alerts[0].kind + "/" + manager.alerts[0].text + "/" + manager.alerts[0].caption, "error/Seat taken/Server");
    EXPECT_TRUE(manager.alerts[0].fromMainForm);
    EXPECT_EQ(manager.alerts[1].kind + "/" + manager.alerts[1].text, "info/Request queued");
    manager.stopApp();
    EXPECT_EQ(IAppManagerLink::instance(), nullptr);

    {
        CoreTestManager unstopped;
        unstopped.setInstanceGuard(std::make_unique<NoOtherInstance>());
        ASSERT_TRUE(unstopped.startApp(false, false, {}));
        EXPECT_EQ(IAppManagerLink::instance(), static_cast<IAppManagerLink*>(&unstopped));
    }
    EXPECT_EQ(IAppManagerLink::instance(), nullptr) << "a destroyed manager is never left installed";
}

// The manager's own requests, as its notification sink sees them through the pump.
TEST_F(CoreManagerTest, OwnRequestsDriveTheBusyCursorAndTheirFailuresAreShown)
{
    ASSERT_TRUE(manager.startApp(false, false, {}));
    cdm::CClientDataModel& model = *manager.dataModel();
    const auto post = [&](int type) {
        auto n = std::make_unique<CNotification>(type);
        n->m_requester = manager.requester();
        model.notifications().push(std::move(n));
    };
    const auto busyAfter = [&](int type, int depth) {
        post(type);
        return runEventsUntil([&] { return manager.busyCursorDepth() == depth; }, 5000);
    };
    EXPECT_TRUE(busyAfter(ntRequestStarted, 1));
    post(ntRequestStarted); // overlapping: the cursor is set once
    EXPECT_TRUE(busyAfter(ntRequestFinished, 1));
    EXPECT_TRUE(busyAfter(ntRequestFinished, 0));
    post(ntRequestFinished); // one too many: nothing to restore
    runEventsFor(50);
    EXPECT_EQ(manager.busyCursorDepth(), 0);

    auto failed = std::make_unique<CNotification>(ntResponse, CStringUtf8("lobby"));
    failed->m_message = model.makeLocalResult(1, 1, 0, "Not allowed");
    failed->m_requestMessage = CMessageFactory::instance().createInstance(369);
    failed->m_requester = manager.requester();
    model.notifications().push(std::move(failed));
    ASSERT_TRUE(runEventsUntil([&] { return !manager.alerts.empty(); }, 5000));
    EXPECT_EQ(manager.alerts[0].kind + "/" + manager.alerts[0].text, "error/Not allowed");
    manager.stopApp();
}

// The manager answers the login-failure questions itself: the failures it claims show nothing
// from its sink; a login that names nobody is still shown by the sink's own handler.
TEST_F(CoreManagerTest, TheManagerClaimsLoginFailuresFromItsSink)
{
    struct Case {
        int resultCode;
        bool shown;
    };
    const Case cases[] = {{7, false}, {16, false}, {3, false}, {24, true}};
    ASSERT_TRUE(manager.startApp(false, false, {}));
    cdm::CClientDataModel& model = *manager.dataModel();
    for (const Case& c : cases) {
        manager.alerts.clear();
        auto answer = std::make_unique<CNotification>(ntResponse, CStringUtf8("lobby"));
        answer->m_message = CMessageFactory::instance().createInstance(829);
        answer->m_message->fieldHolder<CVHolder<int>>("resultCode")->set(c.resultCode);
        answer->m_message->fieldHolder<CVHolder<CStringUtf8>>("text")->set("Refused");
        answer->m_requestMessage = CMessageFactory::instance().createInstance(4);
        answer->m_requester = manager.requester();
        model.notifications().push(std::move(answer));
        runEventsFor(200);
        EXPECT_EQ(manager.alerts.size(), c.shown ? 1u : 0u) << c.resultCode;
    }
    manager.stopApp();
}

TEST_F(CoreManagerTest, FailuresAreTrackedOnlyAsTheConfigurationAllows)
{
    manager.createDataModel();
    manager.trackException("Seat taken", false);
    manager.trackApplicationFailure("Seat taken");
    manager.configuration().useGoogleAnalytics = manager.configuration().useWebengage = true;
    manager.trackException("Lobby server disconnected", true);
    manager.trackApplicationFailure("Lobby server disconnected"); // nobody logged in
    manager.dataModel()->session().markLoggedIn(*cdm::CLoginAcceptance::fromResult(2, "7"));
    manager.trackApplicationFailure("Game server disconnected");
    EXPECT_EQ(manager.tracked,
              (std::vector<std::string>{"exception fatal: Lobby server disconnected", "failure: Game server disconnected"}));
}

// The services made on first use hold the data model, its pump, the web requestors and the image
// downloader; the stop deletes each before what it holds (AddressSanitizer reports it otherwise).
TEST_F(CoreManagerTest, ServicesAreMadeOnFirstUseAndGoBeforeWhatTheyHold)
{
    EXPECT_EQ(manager.internalInAppStoreService(), nullptr) << "nothing before the data model";
    EXPECT_EQ(manager.avatarDownloader(), nullptr);
    ASSERT_TRUE(manager.startApp(false, false, {}));
    CInAppPurchasingService* purchasing = manager.inAppPurchasingService(false);
    ASSERT_NE(purchasing, nullptr);
    EXPECT_EQ(manager.inAppPurchasingService(false), purchasing);
    EXPECT_NE(manager.inAppPurchasingService(true), purchasing);
    EXPECT_NE(manager.internalInAppStoreService(), nullptr);
    EXPECT_EQ(manager.geoLocationProcessor(), nullptr) << "neither the login check nor the reports are on";
    manager.configuration().useGeoLocationCheckForLogin = true;
    EXPECT_NE(manager.geoLocationProcessor(), nullptr);
    EXPECT_NE(manager.avatarDownloader(), nullptr);
    EXPECT_NE(manager.remoteImageDownloader(), nullptr);
    // A new data model takes the services that hold the old one with it.
    manager.createDataModel();
    EXPECT_NE(manager.remoteImageDownloader(), nullptr);
    // A notification on its way to the services' sinks when the stop comes.
    cdm::postNotification(manager.dataModel()->notifications(), ntRemoteImageDownloaded);
    manager.stopApp();
    runEventsFor(50);
    EXPECT_EQ(manager.inAppPurchasingService(false), nullptr) << "not made again without a data model";
    EXPECT_EQ(manager.remoteImageDownloader(), nullptr);
}

TEST_F(CoreManagerTest, AnotherInstanceStopsTheStartBeforeTheDataModel)
{
    class Busy : public NoOtherInstance {
    public:
        bool isAnotherInstanceRunning() const override { return true; }
    };
    manager.setInstanceGuard(std::make_unique<Busy>());
    EXPECT_FALSE(manager.startApp(false, false, {}));
    EXPECT_EQ(manager.dataModel(), nullptr);
}

TEST_F(CoreManagerTest, ClockSkewFromTheServersConfiguration)
{
    // The server's stamp lies this many seconds behind the local clock; 900 s are tolerated.
    for (const double behind : {1000.0, 800.0}) {
        SCOPED_TRACE(behind);
        CoreTestManager local;
        local.setInstanceGuard(std::make_unique<NoOtherInstance>());
        velmora::testserver::CTestServer scripted;
        velmora::testserver::CServerOptions options;
        const double stamp = vex::base::CDateTime::nowSeconds() - behind;
        options.script = QJsonDocument::fromJson(
                             QStringLiteral(R"({"steps": [{"handshake": true},
                                {"send": "ConfigureClient", "fields": {"serverUTCStamp": %1}}]})")
                                 .arg(stamp, 0, 'f', 3)
                                 .toUtf8())
                             .object();
        const std::uint16_t port = scripted.start(options);
        local.createDataModel();
        local.startConnecting(CHttpEndpoint("127.0.0.1", port, "", "", false, false, false));
        ASSERT_TRUE(runEventsUntil([&] { return local.dataModel()->m_clientConfigured.load(); }, 10000));
        runEventsFor(300); // the notification and the deferred alert
        if (behind > 900) {
            ASSERT_EQ(local.alerts.size(), 1u);
            EXPECT_EQ(local.alerts[0].kind, "warning");
            EXPECT_EQ(local.alerts[0].text, "error-message.wrong-system-time");
            EXPECT_EQ(local.alerts[0].caption, "common-string.server");
            EXPECT_TRUE(local.alerts[0].fromMainForm);
        } else {
            EXPECT_TRUE(local.alerts.empty());
        }
    }
}

TEST_F(CoreManagerTest, UpdateRequiredFromTheServer)
{
    struct Case {
        const char* script;
        unsigned serverProtocol;
        bool answer;
        int quits;
        bool opensInstaller;
    };
    // A protocol inconsistency (LoginResult 9) is critical; a server protocol below 185 is not.
    const char* inconsistent = R"({"steps": [{"handshake": true}, {"send": "LoginResult", "fields": {"resultCode": 9, "text": "old"}}]})";
    const char* oldServer = R"({"steps": [{"handshake": true}]})";
    const Case cases[] = {
        {inconsistent, 677, false, 1, false},
        {oldServer, 180, false, 0, false},
        {oldServer, 180, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " answer " + (c.answer ? "yes" : "no"));
        CoreTestManager local;
        local.answer = c.answer;
        velmora::testserver::CTestServer scripted;
        velmora::testserver::CServerOptions options;
        options.script = QJsonDocument::fromJson(c.script).object();
        options.maxProtocolVersion = c.serverProtocol;
        const std::uint16_t port = scripted.start(options);
        local.createDataModel();
        local.startConnecting(CHttpEndpoint("127.0.0.1", port, "", "", false, false, false));
        ASSERT_TRUE(runEventsUntil([&] { return !local.alerts.empty(); }, 10000));
        EXPECT_EQ(local.alerts[0].kind, "question");
        EXPECT_EQ(local.alerts[0].text, "common-string.ask-install-new-version");
        EXPECT_EQ(local.alerts[0].caption, "Velmora");
        EXPECT_EQ(local.quits, c.quits);
        if (c.opensInstaller)
            EXPECT_EQ(local.opened, std::vector<std::string>{"https://download.velmora.example/downloads/win/VelmoraSetup.exe"});
        else
            EXPECT_TRUE(local.opened.empty());
    }
}

std::unique_ptr<cdm::CNotification> serverNotice(int code, const char* text)
{
    auto n = std::make_unique<cdm::CNotification>(ntMessageReceived);
    n->setTag("lobby");
    n->m_message = CMessageFactory::instance().createInstance(32);
    n->m_message->fieldHolder<CVHolder<CStringUtf8>>("message")->set(text);
    n->m_message->fieldHolder<CVHolder<int>>("resultCode")->set(code);
    return n;
}

TEST_F(CoreManagerTest, ServerNoticesByResultCode)
{
    struct Case {
        int code;
        const char* text;
        bool shownAtOnce;
        bool shownLater;
        bool tokenRemoved;
    };
    const Case cases[] = {
        {5, "maintenance", true, false, false},
        {32, "quiet", false, false, false},
        {35, "quiet", false, false, false},
        {4, "session ended", false, true, false},
        {27, "logged in elsewhere", false, true, true},
        {7, "", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CSettingsStore().setString("UserLoginToken", "saved");
        manager.alerts.clear();
        manager.handleNotification(*serverNotice(c.code, c.text));
        EXPECT_EQ(manager.alerts.size(), c.shownAtOnce ? 1u : 0u);
        runEventsFor(c.shownLater ? 1300 : 50);
        EXPECT_EQ(manager.alerts.size(), c.shownAtOnce || c.shownLater ? 1u : 0u);
        if (!manager.alerts.empty()) {
            EXPECT_EQ(manager.alerts[0].text, c.text);
            EXPECT_EQ(manager.alerts[0].caption, "common-string.server");
            EXPECT_FALSE(manager.alerts[0].fromMainForm);
        }
        EXPECT_EQ(!CSettingsStore().contains("UserLoginToken"), c.tokenRemoved);
    }
}

TEST_F(CoreManagerTest, DeferredNoticeNeedsTheLiveManager)
{
    manager.handleNotification(*serverNotice(4, "late"));
    {
        CoreTestManager doomed; // the live manager from here on
        doomed.handleNotification(*serverNotice(4, "late too"));
    } // gone before its alert is due: the queued alert must go with it (the sanitizer sees a use)
    CoreTestManager successor;
    runEventsFor(1300);
    EXPECT_TRUE(manager.alerts.empty()); // no longer the application's manager when the alert was due
    EXPECT_TRUE(successor.alerts.empty());
}

TEST_F(CoreManagerTest, CertificateViolationAlertsOncePerProcess)
{
    manager.handleNotification(cdm::CNotification(ntDisconnectedOnBadCertificate));
    CoreTestManager second;
    second.handleNotification(cdm::CNotification(ntDisconnectedOnBadCertificate));
    manager.handleNotification(cdm::CNotification(ntDisconnectedOnBadCertificate));
    ASSERT_EQ(manager.alerts.size(), 1u);
    EXPECT_EQ(manager.alerts[0].kind, "error");
    EXPECT_EQ(manager.alerts[0].text, "common-string.connection-state.disconnected-on-bad-sert");
    EXPECT_EQ(manager.quits, 1); // every answer ends the application
    EXPECT_TRUE(second.alerts.empty());
}

TEST_F(CoreManagerTest, AddressResolverReportGoesOverTlsOnly)
{
    QTcpServer resolver;
    ASSERT_TRUE(resolver.listen(QHostAddress::LocalHost));
    for (const char* scheme : {"http", "https"}) {
        SCOPED_TRACE(scheme);
        CoreTestManager local;
        const std::string url = std::string(scheme) + "://127.0.0.1:" + std::to_string(resolver.serverPort()) + "/resolve";
        const std::string configuration =
            R"(<mini-config><property-bool name=\"EnableGuests\" value=\"false\"/><custom-options>)"
            R"(<option name=\"AddressResolverURL\" value=\")" + url + R"(\"/></custom-options><rate-table>)"
            R"(<rate-item level=\"1\" amount-from=\"0\" name=\"B\"/></rate-table><spin-prize-tables/><vpip-limits/>)"
            R"(</mini-config>)";
        const std::string script = R"({"steps": [{"handshake": true}, {"send": "ConfigureClient", "fields": {"miniConfigXML": ")"
                                   + configuration + R"(", "miniConfigVersion": 1}}]})";
        velmora::testserver::CTestServer scripted;
        velmora::testserver::CServerOptions options;
        options.script = QJsonDocument::fromJson(QByteArray::fromStdString(script)).object();
        ASSERT_FALSE(options.script.isEmpty());
        const std::uint16_t port = scripted.start(options);
        local.createDataModel();
        local.startConnecting(CHttpEndpoint("127.0.0.1", port, "", "", false, false, false));
        ASSERT_TRUE(runEventsUntil([&] { return local.dataModel()->m_clientConfigured.load(); }, 10000));

        cdm::CNotification report(ntSessionAuthAvailable, CStringUtf8("session-token"));
        report.setIntParam(1);
        local.handleNotification(report);
        // The report runs on this thread's event loop: keep it turning while waiting.
        const bool connected = runEventsUntil([&] { return resolver.hasPendingConnections(); }, 2000);
        EXPECT_EQ(connected, std::string(scheme) == "https");
        while (QTcpSocket* socket = resolver.nextPendingConnection())
            delete socket;
    }
}

TEST_F(CoreManagerTest, OwnAnswersCountForTheManagerAndItsReceiver)
{
    manager.createDataModel();
    EXPECT_TRUE(manager.isOwnRequester(manager.requester()));
    EXPECT_TRUE(manager.isOwnRequester(static_cast<const IQueuedNotificationSink*>(manager.notificationSink())));
    EXPECT_FALSE(manager.isOwnRequester(nullptr));
    int other = 0;
    EXPECT_FALSE(manager.isOwnRequester(&other));
}

std::shared_ptr<CMessage> limitChange(int limitType, bool active, std::int64_t value, int moneyType)
{
    auto request = CMessageFactory::instance().createInstance(412);
    request->fieldHolder<CVHolder<int>>("operation")->set(limitType);
    request->fieldHolder<CVHolder<bool>>("active")->set(active);
    request->fieldHolder<CVHolder<Poker::int64>>("value")->set(value);
    request->fieldHolder<CVHolder<int>>("moneyType")->set(moneyType);
    return request;
}

TEST_F(CoreManagerTest, ConfirmedLimitChangesUpdateTheCache)
{
    manager.configuration().useResponsibleGaming = true;
    manager.createDataModel();
    manager.dataModel()->miniConfig().m_enablePlayerResponsibleGaming = true;

    // A 60-minute cooling-off starts now and ends an hour later.
    manager.updatePlayerLimitsCache(*limitChange(1, true, 60, 'R'));
    const CPlayerLimitsInfo::CLimit coolingOff = manager.getPlayerLimit('R').getLimit(1);
    const std::int64_t start = vex::base::CDateTime::toTime(coolingOff.m_start);
    EXPECT_NEAR(static_cast<double>(start), vex::base::CDateTime::nowSeconds(), 5.0);
    EXPECT_EQ(vex::base::CDateTime::toTime(coolingOff.m_end) - start, 3600);

    manager.updatePlayerLimitsCache(*limitChange(3, true, 500, 'R'));
    EXPECT_EQ(manager.getPlayerLimit('R').getLimit(3).m_amount, 500);
    manager.updatePlayerLimitsCache(*limitChange(1, false, 0, 'R'));
    EXPECT_FALSE(manager.getPlayerLimit('R').hasLimit(1));
    EXPECT_TRUE(manager.getPlayerLimit('R').hasLimit(3));

    // An unknown limit type changes nothing; a money type without limits reads as an empty record of it.
    manager.updatePlayerLimitsCache(*limitChange(9, true, 1, 'P'));
    EXPECT_TRUE(manager.getPlayerLimit('P').m_limits.empty());
    EXPECT_EQ(manager.getPlayerLimit('T').m_moneyType, 'T');
}

TEST_F(CoreManagerTest, BannerPlacesFromTheWebApiAnswer)
{
    manager.createDataModel();
    CWebServicesRequestor* requestor = manager.webServicesRequestor();
    ASSERT_NE(requestor, nullptr);
    CWebServicesDataItem answer;
    CWebServicesDataItem& items = answer["data"]["items"];
    items["0"]["attributes"]["id"] = CWebServicesDataItem("7");
    items["0"]["attributes"]["code"] = CWebServicesDataItem("Lobby-Top");
    items["0"]["attributes"]["has-active-banners"] = CWebServicesDataItem("true");
    items["1"]["id"] = CWebServicesDataItem("8"); // without attributes: skipped
    items["2"]["attributes"]["id"] = CWebServicesDataItem("9");
    items["2"]["attributes"]["code"] = CWebServicesDataItem("table");
    manager.webServiceRequestDidFinish(*requestor, wrBannerPlaces, 1, true, answer);
    EXPECT_EQ(manager.bannerPlaces().size(), 2u);
    EXPECT_EQ(manager.bannerPlaceIdByCode("lobby-top"), 7);
    EXPECT_TRUE(manager.bannerPlaceHasActiveBanners("LOBBY-TOP"));
    EXPECT_EQ(manager.bannerPlaceIdByCode("TABLE"), 9);
    EXPECT_FALSE(manager.bannerPlaceHasActiveBanners("table"));
    EXPECT_EQ(manager.bannerPlaceIdByCode("absent"), 0);
}

TEST(CoreAlertCallbacks, KeysNameOneCallbackOnce)
{
    CAlertCallbacks callbacks;
    std::vector<std::string> answers;
    const std::uint64_t first = callbacks.add([&](bool yes) { answers.push_back(yes ? "first yes" : "first no"); });
    const std::uint64_t second = callbacks.add([&](bool yes) { answers.push_back(yes ? "second yes" : "second no"); });
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    EXPECT_TRUE(callbacks.answer(second, -1));
    EXPECT_FALSE(callbacks.answer(second, 1)); // answered already
    // A new callback never takes a key that was given out before.
    const std::uint64_t third = callbacks.add([&](bool yes) { answers.push_back(yes ? "third yes" : "third no"); });
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_TRUE(callbacks.answer(first, 1));
    EXPECT_TRUE(callbacks.answer(third, 0));
    EXPECT_FALSE(callbacks.answer(0, 1));
    EXPECT_EQ(answers, (std::vector<std::string>{"second no", "first yes", "third no"}));
    EXPECT_EQ(callbacks.size(), 0u);
}

} // namespace
} // namespace Poker::cc::test
