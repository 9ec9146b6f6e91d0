// The services the core manager owns beside the data model: the connection manager with the
// lobby endpoints of "Client.ini", the application state watcher, the country-by-IP detector, the
// session-duration limits and the geo-location reports.
#include "CoreTestManager.h"
#include "FakeStateSource.h"

#include "../services_options/QuietSessionHost.h"

#include "CTestServer.h"

#include "cdm/engine/CClientDataModel.h"
#include "clientcore/app/QtAppStateWatcher.h"
#include "clientcore/network/CCoreAppConnectionManager.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "clientcore/webapi/CSessionDurationManagerImpl.h"
#include "protocol/config/CHttpEndpoint.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Poker::cc::test {
namespace {

using vex::base::CStringUtf8;

class CoreServicesTest : public ::testing::Test {
protected:
    CoreServicesTest() { prepareManagerFolders(manager, m_folder.path()); }
    ~CoreServicesTest() override
    {
        CLocalConnectionSettings::instance().enableSimpleSocket = false;
        CSettingsStore().remove("InfoData2");
        CSettingsStore().remove("InfoData2Stamp");
    }

    void writeClientIni(const std::string& connection)
    {
        std::ofstream(m_folder.path().toStdString() + "/data/content/Client.ini") << "[Connection]\n" << connection;
    }
    // A server that answers the handshake and configures the client.
    std::uint16_t startServer()
    {
        velmora::testserver::CServerOptions options;
        options.script = QJsonDocument::fromJson(R"({"steps": [{"handshake": true}, {"send": "ConfigureClient"}]})").object();
        return server.start(options);
    }
    bool waitConfigured() { return runEventsUntil([&] { return manager.dataModel()->m_clientConfigured.load(); }, 10000); }

    QTemporaryDir m_folder;
    velmora::testserver::CTestServer server;
    CoreTestManager manager;
};

TEST_F(CoreServicesTest, WithEveryServiceOnStartAndStopKeepTheirOrder)
{
    manager.configuration().useGeoLocationReporting = true;
    manager.configuration().geoLocationReportingIntervalSeconds = 300;
    manager.configuration().connection.useWebViewProxyForCountries = {{"DE", "Germany"}};
    ASSERT_TRUE(manager.startApp(false, true, {}));
    EXPECT_NE(manager.connectionManager(), nullptr);
    EXPECT_NE(manager.appStateWatcher(), nullptr);
    EXPECT_NE(manager.ipLocationDetector(), nullptr);
    QuietSessionHost host;
    manager.setSessionDurationManager(std::make_unique<CSessionDurationManagerImpl>(host, false));
    manager.stopApp();
    EXPECT_EQ(manager.connectionManager(), nullptr);
    EXPECT_EQ(manager.sessionDurationManager(), nullptr);
    const std::vector<std::string> expected{
        "libraries initialised", "simple manager started", "data model created",
        "state watcher and connection manager created", "display options read", "image folders ready",
        "hands history options read", "geo-location processor started", "location detector created",
        "stopping", "location detector deleted", "connection manager deleted", "state watcher deleted",
        "session-duration manager deleted", "geo-location processor deleted", "store services deleted",
        "downloaders deleted", "web requestors deleted", "timers stopped", "notification sink deleted",
        "simple manager stopped", "notification pump deleted", "data model deleted", "libraries shut down"};
    EXPECT_EQ(texts(manager.lifecycleSteps()), expected);
}

// Without a named server the connection manager picks the endpoint of "Client.ini" and the data
// model connects there.
TEST_F(CoreServicesTest, ConnectsToTheEndpointOfClientIni)
{
    const std::uint16_t port = startServer();
    writeClientIni("LobbyAddress=127.0.0.1\nLobbyClientPort=" + std::to_string(port) + "\nEnableWebSockets=false\n");
    EXPECT_EQ(manager.currentEndpoint().toString(false), CStringUtf8("127.0.0.1:") + CStringUtf8::fromUInt64(port))
        << "read from the file before the connection manager exists";
    ASSERT_TRUE(manager.startApp(false, false, {}));
    manager.startConnecting();
    ASSERT_TRUE(waitConfigured());
    EXPECT_EQ(manager.currentEndpoint().toString(false), CStringUtf8("127.0.0.1:") + CStringUtf8::fromUInt64(port));
    manager.stopApp();
}

// A named server is connected directly; the endpoint the connection manager remembers for the
// next run stays as it was (a configured run with several endpoints would write it).
TEST_F(CoreServicesTest, ANamedServerLeavesTheRememberedEndpointAlone)
{
    writeClientIni("LobbyAddress=lobby-a.velmora.example,lobby-b.velmora.example\nEnableWebSockets=false\n");
    const std::uint16_t port = startServer();
    ASSERT_TRUE(manager.startApp(false, false, {}));
    manager.startConnecting(CHttpEndpoint("127.0.0.1", port, "", "", false, false, false));
    ASSERT_TRUE(waitConfigured());
    runEventsFor(100);
    EXPECT_FALSE(CSettingsStore().contains("InfoData2"));
    manager.stopApp();
}

// Positions are stored and reported when reporting is on: with an interval, the first one after
// the start and then one per interval; without an interval, every one.
TEST_F(CoreServicesTest, PositionReportsFollowTheInterval)
{
    struct Case {
        bool reporting;
        std::int32_t interval;
        std::vector<std::int64_t> positionsAtSeconds;
        int reports;
    };
    const Case cases[] = {
        {true, 300, {0, 100}, 1},
        {true, 300, {0, 100, 300, 450, 600}, 3},
        {true, 0, {0, 1, 2}, 3},
        {false, 0, {0, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.reporting << " " << c.interval << " " << c.positionsAtSeconds.size());
        CoreTestManager local;
        local.setInstanceGuard(std::make_unique<NoOtherInstance>());
        local.configuration().useGeoLocationReporting = c.reporting;
        local.configuration().useGeoLocationCheckForLogin = true; // the processor exists either way
        local.configuration().geoLocationReportingIntervalSeconds = c.interval;
        std::int64_t nowMs = 5000000;
        local.setMonotonicClock([&nowMs] { return nowMs; });
        ASSERT_TRUE(local.startApp(false, false, {}));
        CGeoLocationProcessor* processor = local.geoLocationProcessor();
        ASSERT_NE(processor, nullptr);
        for (const std::int64_t seconds : c.positionsAtSeconds) {
            nowMs = 5000000 + seconds * 1000;
            local.geoLocationPositionUpdated(*processor, 50.1, 8.6);
        }
        EXPECT_EQ(local.gpsReports, c.reports);
        local.stopApp();
    }
}

QStringList& capturedMessages()
{
    static QStringList messages;
    return messages;
}

// The watcher's lines, and any complaint about a connection (a missing signal would give one).
void capture(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    if (category == QLatin1String("CC.AppStateWatcher") || text.contains(QLatin1String("connect")))
        capturedMessages().append(category + ": " + text);
}

TEST(AppStateWatcher, LogsEachStateOfItsSourceAndLetsGoWhenDeleted)
{
    ASSERT_GE(QGuiApplication::staticMetaObject.indexOfSignal("applicationStateChanged(Qt::ApplicationState)"), 0)
        << "the watcher joins the GUI application's signal by this name";
    capturedMessages().clear();
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    FakeStateSource source;
    {
        QtAppStateWatcher watcher(&source);
        EXPECT_TRUE(watcher.isWatching());
        for (const Qt::ApplicationState state :
             {Qt::ApplicationInactive, Qt::ApplicationSuspended, Qt::ApplicationHidden, Qt::ApplicationActive}) {
            emit source.applicationStateChanged(state);
            EXPECT_EQ(watcher.state(), state);
        }
    }
    emit source.applicationStateChanged(Qt::ApplicationInactive); // nobody listens any more
    QtAppStateWatcher coreOnly;                                    // a core application has no such signal
    EXPECT_FALSE(coreOnly.isWatching());
    qInstallMessageHandler(previous);
    EXPECT_EQ(capturedMessages(), (QStringList{"CC.AppStateWatcher: Application state changed: 2",
                                               "CC.AppStateWatcher: Application state changed: 0",
                                               "CC.AppStateWatcher: Application state changed: 1",
                                               "CC.AppStateWatcher: Application state changed: 4"}));
}

} // namespace
} // namespace Poker::cc::test

#include "moc_FakeStateSource.cpp"
