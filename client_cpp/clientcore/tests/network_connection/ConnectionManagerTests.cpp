#include "ConnectionFixture.h"

#include <QDateTime>

namespace Poker::cc::test {
namespace {

using Manager = CCoreAppConnectionManager;

std::vector<std::string> describe(const std::vector<CHttpEndpoint>& endpoints)
{
    std::vector<std::string> out;
    for (const auto& e : endpoints)
        out.push_back(e.m_host.toStdString() + ":" + std::to_string(e.m_port) + e.m_path.toStdString() + " ping=" +
                      e.m_pingURI.toStdString());
    return out;
}

// ---- "Client.ini" ----

using ClientIniTest = ConnectionFixture;

TEST_F(ClientIniTest, LobbyAddressPlainAndBase64GiveTheSameEndpoints)
{
    // Base64 of "lobby-a.test, lobby-b.test:8443/p", made with Python's base64.b64encode.
    struct Case {
        const char* address;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> pair = {"lobby-a.test:443/bws ping=/ping", "lobby-b.test:8443/p/bws ping=/ping"};
    const Case cases[] = {
        {"lobby-a.test, lobby-b.test:8443/p", pair},
        {"bG9iYnktYS50ZXN0LCBsb2JieS1iLnRlc3Q6ODQ0My9w", pair},
        {"lobby-a.test|lobby-b.test:8443/p", pair},
        {"lobby-a.test,lobby-a.test:9000, ,lobby-b.test:8443/p", pair}, // first of a host wins, blanks skipped
        {"", {}},                                                         // present but empty: no endpoint
        {"//5B", {}},                                                     // Base64 of bytes that are not UTF-8
    };
    for (const Case& c : cases) {
        writeClientIni(std::string("LobbyAddress=\"") + c.address + "\"\nPingURI=/PING\nLobbyWsURI=/bws\n");
        int port = 0;
        EXPECT_EQ(describe(Manager::readLobbyEndpoints({}, nullptr, &port)), c.expected) << c.address;
        EXPECT_EQ(port, 443);
    }
}

TEST_F(ClientIniTest, WithoutTheFileTheDefaultHostIsConnectedWithoutPing)
{
    CConnectionConfig config;
    config.defaultLobbyHost = "default.test";
    config.lobbyWsURI = "/lobby";
    EXPECT_EQ(describe(Manager::readLobbyEndpoints(config)), std::vector<std::string>{"default.test:443/lobby ping="});

    make(config).initializeConnection();
    ASSERT_TRUE(waitForConnects(1));
    EXPECT_EQ(connects()[0].m_host, "default.test");
    EXPECT_EQ(model.lobbyEndpoint().m_host, "default.test") << "the data model connects there";
    EXPECT_TRUE(server.seen().empty());
}

TEST_F(ClientIniTest, AddressSettingDecoding)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"", ""},
        {"lobby.velmora.net", "lobby.velmora.net"}, // a dot is never Base64
        {"aG9zdA==", "host"},
        {"//5B", ""}, // decodes, but not to UTF-8
        {"a,b", "a,b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Manager::decodeAddressSetting(c.in).toStdString(), c.out) << c.in;
}

// ---- pings and fail-over ----

using FailOverTest = ConnectionFixture;

TEST_F(FailOverTest, FirstEndpointDownSecondUp)
{
    writeClientIni("LobbyAddress=lobby-a.test,lobby-b.test\nPingURI=/ping\n");
    rememberCurrent(Manager::readLobbyEndpoints({}), 0);
    server.route("http://lobby-a.test/ping", {503, "down"});
    server.route("http://lobby-b.test/ping", {200, "OK"});
    make().initializeConnection();
    useServerAsProxy();

    ASSERT_TRUE(waitForConnects(1));
    EXPECT_EQ(connects()[0].m_host, "lobby-b.test");
    EXPECT_EQ(server.hits("http://lobby-a.test/ping"), 1);
    EXPECT_EQ(server.hits("http://lobby-b.test/ping"), 1);
    EXPECT_FALSE(manager->endpoints().addresses()[0].m_isAvailable);
    EXPECT_TRUE(reported("Endpoint ping request failed"));
    EXPECT_TRUE(reported("Switch to another endpoint and ping"));
    EXPECT_TRUE(reported("Endpoint ping request succeeded, start connection"));
    EXPECT_FALSE(manager->endpointPingPending());
}

TEST_F(FailOverTest, AllPingsFailedConnectsWithoutPing)
{
    writeClientIni("LobbyAddress=lobby-a.test,lobby-b.test\nPingURI=/ping\n");
    server.route("http://lobby-a.test/ping", {200, "ok\n"}); // a line feed after "ok" is not "ok"
    server.route("http://lobby-b.test/ping", {500, "ok"});   // nor is "ok" from a failed request
    make().initializeConnection();
    useServerAsProxy();

    ASSERT_TRUE(waitForConnects(1));
    EXPECT_EQ(server.seen().size(), 2u);
    EXPECT_TRUE(reported("Cannot request additional frontend servers"));
    EXPECT_TRUE(reported("All ping requests failed, start connection to default server"));
    for (const auto& endpoint : manager->endpoints().addresses())
        EXPECT_TRUE(endpoint.m_isAvailable);
    EXPECT_EQ(posted(), std::vector<std::string>{"3:lobby"});
}

TEST_F(FailOverTest, PingAnswers)
{
    struct Case {
        QByteArray body;
        bool accepted;
    };
    const Case cases[] = {{"OK", true}, {"status\nok", true}, {"ok\n", false}, {"not ok here", false}, {"", false}};
    for (const Case& c : cases) {
        vex::base::system::CCrashReportSink::clear();
        writeClientIni("LobbyAddress=lobby-a.test\nPingURI=/ping\n");
        server.route("http://lobby-a.test/ping", {200, c.body});
        make().initializeConnection();
        useServerAsProxy();
        ASSERT_TRUE(waitForConnects(1)) << c.body.toStdString();
        EXPECT_EQ(reported("Endpoint ping request succeeded, start connection"), c.accepted) << c.body.toStdString();
        EXPECT_EQ(reported("All ping requests failed, start connection to default server"), !c.accepted);
    }
}

// ---- drops ----

class DropsTest : public ConnectionFixture {
protected:
    void start(const char* addresses)
    {
        writeClientIni(std::string("LobbyAddress=") + addresses + "\n");
        const auto endpoints = Manager::readLobbyEndpoints({});
        if (endpoints.size() > 1)
            rememberCurrent(endpoints, 0);
        make().setClock([this] { return now; });
        manager->initializeConnection();
        ASSERT_TRUE(waitForConnects(1));
        ASSERT_EQ(connects()[0].m_host, "lobby-a.test");
    }
    void drop() { notify(cdm::ntDisconnected, "lobby-a.test:443"); }

    QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
};

TEST_F(DropsTest, TenDropsSwitchToTheNextEndpoint)
{
    start("lobby-a.test,lobby-b.test");
    for (int i = 0; i < 9; ++i)
        drop();
    EXPECT_EQ(manager->disconnectCount(), 9);
    EXPECT_EQ(resets(), 0);
    drop();
    EXPECT_EQ(resets(), 1);
    ASSERT_TRUE(waitForConnects(2));
    EXPECT_EQ(connects()[1].m_host, "lobby-b.test");
    EXPECT_EQ(manager->disconnectCount(), 0);
    EXPECT_TRUE(reported("Disconnections limit reached, use next endpoint"));
    // Drops reported for the endpoint that was left no longer count.
    drop();
    EXPECT_EQ(manager->disconnectCount(), 0);
}

TEST_F(DropsTest, DroppingForThirtySecondsSwitches)
{
    start("lobby-a.test,lobby-b.test");
    drop();
    now = now.addSecs(29);
    drop();
    EXPECT_EQ(resets(), 0);
    now = now.addSecs(1);
    drop();
    EXPECT_EQ(resets(), 1);
    ASSERT_TRUE(waitForConnects(2));
    EXPECT_EQ(connects()[1].m_host, "lobby-b.test");
}

TEST_F(DropsTest, ASingleEndpointIsKept)
{
    start("lobby-a.test");
    for (int i = 0; i < 10; ++i)
        drop();
    ASSERT_TRUE(waitForConnects(2));
    EXPECT_EQ(connects()[1].m_host, "lobby-a.test");
    EXPECT_TRUE(reported("Disconnections limit reached, no more endpoints. Continue connection."));
}

TEST_F(DropsTest, StableConnectionClearsTheCount)
{
    start("lobby-a.test,lobby-b.test");
    drop();
    drop();
    model.setPingInterval(15);
    notify(cdm::ntConnected, "lobby-a.test:443");
    ASSERT_NE(manager->stableTimer(), nullptr);
    EXPECT_EQ(manager->stableTimer()->m_timer->interval(), 3 * 1000 * model.pingInterval()) << "three keep-alives";
    notify(cdm::ntConnected, "other.test:443"); // another address starts nothing new
    // The timer fires only once the lobby has been connected.
    manager->onTimer(manager->stableTimer());
    ASSERT_NE(manager->stableTimer(), nullptr);
    model.session().setConnected(true);
    manager->onTimer(manager->stableTimer());
    EXPECT_EQ(manager->stableTimer(), nullptr);
    EXPECT_EQ(manager->disconnectCount(), 0);
    EXPECT_TRUE(reported("Detected stable direct connection"));
    // A drop deletes a running timer.
    notify(cdm::ntConnected, "lobby-a.test:443");
    drop();
    EXPECT_EQ(manager->stableTimer(), nullptr);
}

TEST_F(DropsTest, DropsWhileOfflineAreNotCounted)
{
    start("lobby-a.test,lobby-b.test");
    client.setReachabilitySource([] { return int(CNetworkClient::Disconnected); });
    for (int i = 0; i < 12; ++i)
        drop();
    EXPECT_EQ(manager->disconnectCount(), 0);
    EXPECT_EQ(resets(), 0);
}

// ---- saved endpoints ----

TEST_F(ClientIniTest, ClientConfigurationIsSavedAndTheCurrentEndpointRestoredOnce)
{
    writeClientIni("LobbyAddress=lobby-a.test\n");
    CConnectionConfig config;
    make(config).initializeConnection();
    ASSERT_TRUE(waitForConnects(1));
    model.miniConfig().m_httpEndpoints = {{"update", {{false, false, "https://update.test/", "ping"}}},
                                          {"frontendUrl", {{false, false, "wss://front.test:9443/ws", ""}}}};
    notify(cdm::ntClientConfigured, "");
    EXPECT_EQ(manager->endpoints().addresses().size(), 2u);

    CSettingsStore store;
    EXPECT_EQ(store.getEncryptedString("InfoData").toStdString(),
              "https://update.test/\nhttps://update.test/ping|\twss://front.test:9443/ws\n|");
    EXPECT_TRUE(store.contains("InfoDataStamp"));
    EXPECT_TRUE(store.contains("InfoData2")); // two endpoints: the current one is remembered

    // The next run merges the saved front-end list and restores the current endpoint once.
    make(config).initializeConnection();
    ASSERT_TRUE(waitForConnects(1));
    EXPECT_EQ(connects()[0].m_host, "lobby-a.test");
    EXPECT_EQ(manager->endpoints().addresses().size(), 2u);
    EXPECT_FALSE(CSettingsStore().contains("InfoData2"));
}

} // namespace
} // namespace Poker::cc::test
