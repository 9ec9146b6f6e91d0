#include "CTestServer.h"
#include "TestCertificates.h"
#include "TestMessageTypes.h"
#include "cdm/connection/CConnectionBase.h"
#include "cdm/connection/CDataModelStandIn.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/connection/CServerCB.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "protocol/config/CLocalConnectionSettings.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/tests/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace Poker::cdm {
namespace {

using namespace velmora::testserver;
using vex::base::CStringUtf8;

enum class Transport { Tcp, Tls, Ws, Wss };

const char* nameOf(Transport t)
{
    switch (t) {
    case Transport::Tcp: return "tcp";
    case Transport::Tls: return "tls";
    case Transport::Ws: return "ws";
    case Transport::Wss: return "wss";
    }
    return "";
}

bool isSecure(Transport t)
{
    return t == Transport::Tls || t == Transport::Wss;
}

bool isWeb(Transport t)
{
    return t == Transport::Ws || t == Transport::Wss;
}

QJsonObject script(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// One test CA for the whole program, and a server certificate for 127.0.0.1 and localhost.
const CTestAuthority& authority()
{
    static CTestAuthority ca;
    return ca;
}

const CPemPair& serverCertificate()
{
    static CPemPair pair = authority().issueServerCertificate({"localhost"}, {"127.0.0.1"});
    return pair;
}

// The client side: the data model stand-in, stepped on this thread as its worker would.
class Client {
public:
    explicit Client(Transport transport, std::string caPem = authority().certificatePem()) : m_transport(transport)
    {
        CLocalConnectionSettings::instance().enableSimpleSocket = !isSecure(transport);
        model.m_caCertificatePem = CStringUtf8(caPem.c_str());
        model.m_onReceived = [this](const std::shared_ptr<CMessage>& m) { received.push_back(m); };
        model.lobby().m_onConnectionCreated = [](CConnectionBase& c) { c.setTimings(1500, 100, 1); };
        model.dispatcher().registerResponseHandler(
            kTestRequest, [this](IConnectionOwner&, CServerCB*, const std::shared_ptr<CMessage>&,
                                 const std::shared_ptr<CMessage>& response, const void*) { responses.push_back(response); });
    }
    ~Client() { CLocalConnectionSettings::instance().enableSimpleSocket = false; }

    void connect(std::uint16_t port, const char* host = "127.0.0.1")
    {
        if (isWeb(m_transport)) {
            const std::string url = std::string(isSecure(m_transport) ? "wss://" : "ws://") + host + ":" +
                                    std::to_string(port) + "/";
            model.connectTo(CHttpEndpoint(url.c_str(), ""));
        } else {
            model.connectTo(CHttpEndpoint(host, port, "", "", false, false, isSecure(m_transport)));
        }
    }

    bool runUntil(const std::function<bool()>& done, int timeoutMs = 8000)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            model.runPass();
            for (auto& n : model.takeNotifications())
                notifications.push_back(n->type());
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    void runFor(int ms)
    {
        runUntil([] { return false; }, ms);
    }

    int count(int type) const
    {
        int n = 0;
        for (const auto& m : received)
            n += m->typeId() == type;
        return n;
    }
    int notified(int type) const
    {
        return static_cast<int>(std::count(notifications.begin(), notifications.end(), type));
    }

    std::shared_ptr<CMessage> request(const char* text, int number, std::int64_t id = 0)
    {
        auto message = testFactory().createInstance(kTestRequest, {}, id);
        message->fieldHolder<CVHolder<CStringUtf8>>("text")->set(text);
        message->fieldHolder<CVHolder<int>>("number")->set(number);
        model.dispatcher().registerRequest(&model.lobby(), message, nullptr);
        model.lobby().sendOrHold(message);
        return message;
    }

    CDataModelStandIn model{testFactory()};
    std::vector<std::shared_ptr<CMessage>> received;
    std::vector<std::shared_ptr<CMessage>> responses;
    std::vector<int> notifications;

private:
    Transport m_transport;
};

CServerOptions serverOptions(Transport transport, const char* json)
{
    CServerOptions options;
    options.tls = isSecure(transport);
    options.ws = isWeb(transport);
    options.certificatePem = serverCertificate().certificate;
    options.privateKeyPem = serverCertificate().privateKey;
    options.script = script(json);
    return options;
}

std::vector<std::pair<char, QString>> conversation(const std::vector<CRecordedFrame>& frames)
{
    std::vector<std::pair<char, QString>> out;
    for (const auto& f : frames)
        out.emplace_back(f.direction, f.typeName);
    return out;
}

class EndToEnd : public ::testing::TestWithParam<Transport> {};

TEST_P(EndToEnd, HandshakeRequestReplyAndServerMessage)
{
    CTestServer server;
    CServerOptions options = serverOptions(GetParam(), R"({"steps": [
        {"handshake": true},
        {"expect": "TestRequest", "fields": {"text": "hello", "number": 7}},
        {"reply": "TestReply", "fields": {"text": "world", "number": 8}},
        {"send": "TestPush", "fields": {"text": "news", "counter": 3}}]})");
    options.maxProtocolVersion = 600;
    Client client(GetParam());
    client.connect(server.start(options));
    // Sent before the connection exists: held, then flushed once the server's version is in.
    const auto sent = client.request("hello", 7, 4242);
    ASSERT_TRUE(client.runUntil([&] { return client.count(kTestPush) == 1; })) << nameOf(GetParam());

    EXPECT_TRUE(server.failures().isEmpty()) << server.failures().join("\n").toStdString();
    ASSERT_EQ(client.responses.size(), 1u);
    EXPECT_EQ(client.responses[0]->fieldHolder<CVHolder<CStringUtf8>>("text")->value(), "world");
    EXPECT_FALSE(client.model.dispatcher().hasPendingRequests());
    EXPECT_EQ(client.model.lobby().connection()->protocolVersion(), 600);
    const std::vector<std::pair<char, QString>> expected = {
        {'C', "ClientVersion"}, {'S', "ServerVersion"}, {'C', "TestRequest"}, {'S', "TestReply"}, {'S', "TestPush"}};
    EXPECT_EQ(conversation(server.frames()), expected);
    // The request at the agreed version 600: deadline but no metadata. Type 1510 = E6 05,
    // id 4242 = 92 21, empty deadline, "hello", 7.
    EXPECT_EQ(server.frames()[2].bytes.toStdString(),
              Poker::test::bytes("11 00 00 00 E6 05 92 21 00 00 05 00 68 65 6C 6C 6F 07 00 00 00"));
    EXPECT_EQ(client.count(kConnectionOpened), 1);
    EXPECT_EQ(client.count(kConnectionClosed), 0);
    EXPECT_EQ(client.notified(ntConnected), 1);
}

TEST_P(EndToEnd, ReconnectsAfterTheServerCloses)
{
    CTestServer server;
    Client client(GetParam());
    client.connect(server.start(serverOptions(GetParam(), R"({"steps": [{"handshake": true}, {"close": true}]})")));
    ASSERT_TRUE(client.runUntil([&] { return client.count(kServerVersion) >= 2; })) << nameOf(GetParam());
    EXPECT_GE(server.connectionCount(), 2);
    EXPECT_GE(client.count(kConnectionClosed), 1);
    EXPECT_GE(client.count(kConnectionOpened), 2);
    EXPECT_GE(client.notified(ntDisconnected), 1);
}

INSTANTIATE_TEST_SUITE_P(Transports, EndToEnd,
                         ::testing::Values(Transport::Tcp, Transport::Tls, Transport::Ws, Transport::Wss),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

struct FaultCase {
    const char* name;
    const char* script;
    int pushes;          // TestPush messages the client must get
    bool connectionLost; // the client sees the connection drop
};

class Faults : public ::testing::TestWithParam<Transport> {};

TEST_P(Faults, ScriptedServerFaults)
{
    const FaultCase cases[] = {
        {"garbage frame between two messages",
         R"({"steps": [{"handshake": true}, {"send": "TestPush", "fields": {"counter": 1}}, {"fault": "garbageFrame"},
             {"send": "TestPush", "fields": {"counter": 2}}]})",
         2, false},
        {"byte by byte",
         R"({"steps": [{"handshake": true}, {"fault": "byteByByte"}, {"send": "TestPush", "fields": {"text": "slow"}},
             {"send": "TestPush", "fields": {"text": "slower"}}]})",
         2, false},
        // Two TestPush frames (type E8 05, ids 1 and 2, counter 5) in one write / one WebSocket message.
        {"two frames in one send",
         R"({"steps": [{"handshake": true},
             {"raw": "0C000000E805010000000000050000000C000000E80502000000000005000000"}]})",
         2, false},
        {"over-long length",
         R"({"steps": [{"handshake": true}, {"send": "TestPush", "fields": {"counter": 1}}, {"fault": "overlongLength"},
             {"send": "TestPush", "fields": {"counter": 2}}]})",
         1, true},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTestServer server;
        Client client(GetParam());
        client.connect(server.start(serverOptions(GetParam(), c.script)));
        if (c.connectionLost)
            client.runUntil([&] { return client.count(kConnectionClosed) > 0; });
        else
            client.runUntil([&] { return client.count(kTestPush) >= c.pushes; });
        client.runFor(300); // nothing more arrives
        // What came on the first connection (a lost one is reconnected and the script starts over).
        int pushes = 0;
        for (const auto& m : client.received) {
            if (m->typeId() == kConnectionClosed)
                break;
            pushes += m->typeId() == kTestPush;
        }
        EXPECT_EQ(pushes, c.pushes);
        EXPECT_EQ(client.count(kConnectionClosed) > 0, c.connectionLost);
    }
}

TEST_P(Faults, CloseAfterFramesDropsThePendingRequest)
{
    CTestServer server;
    CServerOptions options = serverOptions(GetParam(), R"({"steps": [{"handshake": true}]})");
    options.closeAfterFrames = 2; // ClientVersion and the request
    Client client(GetParam());
    client.connect(server.start(options));
    client.request("lost", 1);
    ASSERT_TRUE(client.runUntil([&] { return client.count(kConnectionClosed) >= 1; }));
    EXPECT_FALSE(client.model.dispatcher().hasPendingRequests());
    EXPECT_TRUE(client.responses.empty());
    EXPECT_EQ(client.notified(ntRequestFinished), 1);
}

TEST_P(Faults, SilentServerTimesOutOnceAndIsReconnected)
{
    CTestServer server;
    Client client(GetParam());
    client.model.dispatcher().setTimeoutSeconds(1);
    client.connect(server.start(serverOptions(GetParam(), R"({"steps": [{"handshake": true}, {"fault": "silence"}]})")));
    // The request goes out once the server has been quiet a while, so its time-out finds the
    // server silent for longer than the time-out too.
    ASSERT_TRUE(client.runUntil([&] { return client.count(kServerVersion) == 1; }));
    client.runFor(1200);
    client.request("anyone?", 1);
    ASSERT_TRUE(client.runUntil([&] { return server.connectionCount() >= 2; }));
    client.runFor(300);
    ASSERT_EQ(client.responses.size(), 1u); // the local failure answer, once
    EXPECT_EQ(client.responses[0]->typeId(), kResult);
    EXPECT_EQ(client.responses[0]->fieldHolder<CVHolder<int>>("resultCode")->value(), 1);
    EXPECT_EQ(client.responses[0]->fieldHolder<CVHolder<int>>("resultCodeExt")->value(), -666);
    EXPECT_FALSE(client.model.dispatcher().hasPendingRequests());
}

INSTANTIATE_TEST_SUITE_P(Transports, Faults, ::testing::Values(Transport::Tcp, Transport::Ws),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

struct RefusalCase {
    const char* name;
    Transport transport;
    bool otherAuthority; // the client trusts another CA
    const char* certificateHost;
    bool systemStore;    // no CA given: the system's store decides
};

TEST(Tls, RefusedServersGetNothing)
{
    static CTestAuthority other("Other CA");
    const RefusalCase cases[] = {
        {"unknown CA", Transport::Tls, true, "127.0.0.1", false},
        {"wrong host", Transport::Tls, false, "192.0.2.1", false},
        {"test CA not in the system store", Transport::Tls, false, "127.0.0.1", true},
        {"unknown CA over wss", Transport::Wss, true, "127.0.0.1", false},
        {"wrong host over wss", Transport::Wss, false, "192.0.2.1", false},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CPemPair pair = authority().issueServerCertificate({}, {c.certificateHost});
        CServerOptions options = serverOptions(c.transport, R"({"steps": [{"handshake": true}]})");
        options.certificatePem = pair.certificate;
        options.privateKeyPem = pair.privateKey;
        CTestServer server;
        Client client(c.transport, c.systemStore ? "" : (c.otherAuthority ? other.certificatePem() : authority().certificatePem()));
        client.connect(server.start(options));
        client.request("secret", 1);
        client.runUntil([&] { return client.count(kConnectionClosed) >= 1; }, 5000);
        client.runFor(200);
        EXPECT_EQ(client.count(kConnectionOpened), 0);
        EXPECT_GE(client.count(kConnectionClosed), 1);
        EXPECT_TRUE(server.frames().empty()); // not even the version handshake went out
        if (c.transport == Transport::Tls) {
            EXPECT_GE(client.notified(ntDisconnectedOnBadCertificate), 1);
        }
    }
}

TEST(Tls, ServerThatNeverFinishesTheHandshakeTimesOut)
{
    CTestServer server;
    CServerOptions options = serverOptions(Transport::Tls, R"({"steps": [{"handshake": true}]})");
    options.neverFinishTlsHandshake = true;
    Client client(Transport::Tls);
    client.connect(server.start(options));
    ASSERT_TRUE(client.runUntil([&] { return client.count(kConnectionClosed) >= 1; }, 6000));
    EXPECT_EQ(client.count(kConnectionOpened), 0);
    EXPECT_TRUE(server.frames().empty());
    EXPECT_GE(client.notified(ntDisconnected), 1);
}


std::uint64_t varUIntAt(const QByteArray& bytes, int at)
{
    std::uint64_t value = 0;
    for (int shift = 0; at < bytes.size(); shift += 7) {
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        value |= std::uint64_t{byte & 0x7Fu} << shift;
        if (!(byte & 0x80))
            break;
    }
    return value;
}

// A factory that also knows SitDown, for the hold rules (the server only records it).
std::shared_ptr<CMessage> sitDown()
{
    static CMessageFactory* f = [] {
        auto* made = new CMessageFactory;
        made->registerMessageType(kSitDown, "SitDown", {});
        return made;
    }();
    return f->createInstance(kSitDown);
}

TEST(ServerHandle, HoldsMessagesUntilTheLoginSessionIsReady)
{
    CTestServer server;
    Client client(Transport::Tcp);
    client.connect(server.start(serverOptions(Transport::Tcp, R"({"steps": []})"))); // no version answer
    ASSERT_TRUE(client.runUntil([&] { return client.model.lobby().isConnected(); }));
    CServerCB& lobby = client.model.lobby();
    struct Row {
        bool versionReceived;
        bool loginInProgress;
        bool credentials;
        int type;
        bool held;
    };
    const Row rows[] = {
        {false, false, false, kClientPing, false}, {false, false, false, kTestRequest, true},
        {true, false, true, kSitDown, true},       {true, false, true, kTestRequest, false},
        {true, false, false, kSitDown, false},     {true, true, false, kClientPing, false},
        {true, true, false, kTestRequest, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.versionReceived << row.loginInProgress << row.credentials << " "
                                          << row.type);
        lobby.setServerVersionReceived(row.versionReceived);
        lobby.setLoginInProgress(row.loginInProgress);
        client.model.m_hasCredentials = row.credentials;
        const std::size_t before = lobby.heldCount();
        lobby.sendOrHold(row.type == kSitDown ? sitDown() : testFactory().createInstance(row.type));
        EXPECT_EQ(lobby.heldCount() - before, row.held ? 1u : 0u);
    }
    lobby.takePendingIds();
    client.runFor(300); // what was let through reaches the server

    // Held in order, flushed in order.
    lobby.setLoginInProgress(false);
    lobby.setServerVersionReceived(false);
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < 3; ++i) {
        auto message = testFactory().createInstance(kTestRequest);
        ids.push_back(message->id());
        lobby.sendOrHold(message);
    }
    const auto requests = [&](const std::vector<CRecordedFrame>& frames) {
        return std::count_if(frames.begin(), frames.end(), [](const auto& f) { return f.type == kTestRequest; });
    };
    const auto before = requests(server.frames());
    lobby.setServerVersionReceived(true);
    lobby.flushPending();
    EXPECT_EQ(lobby.heldCount(), 0u);
    ASSERT_TRUE(client.runUntil([&] { return requests(server.frames()) == before + 3; }));
    std::vector<std::uint64_t> sentIds;
    for (const auto& f : server.frames())
        if (f.type == kTestRequest)
            sentIds.push_back(varUIntAt(f.bytes, 6)); // after the length and the type
    sentIds.erase(sentIds.begin(), sentIds.end() - 3);
    EXPECT_EQ(sentIds, ids);
}

} // namespace
} // namespace Poker::cdm
