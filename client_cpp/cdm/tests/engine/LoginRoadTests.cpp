// The session road against the test server's accounts: log in, a wrong password, the
// two-factor prompt and answer, and a server drop after which the model reconnects, logs in
// again by itself and sends what was asked for while it was away exactly once.

#include "EngineFixture.h"
#include "cdm/connection/CDispatcher.h"
#include "protocol/messages/CMessage.h"
#include "protocol/serialization/CVHolder.h"

#include <gtest/gtest.h>

namespace Poker::cdm {
namespace {

using namespace test;
using namespace velmora::testserver;
using vex::base::CStringUtf8;

// The last received message of a type, or none.
std::shared_ptr<CMessage> lastReceived(ModelOnLoopback& client, const char* typeName)
{
    client.notified(ntMessageReceived);
    for (auto it = client.seen.rbegin(); it != client.seen.rend(); ++it)
        if ((*it)->type() == ntMessageReceived && (*it)->m_message && (*it)->m_message->typeName() == typeName)
            return (*it)->m_message;
    return nullptr;
}

bool loggedInAndConfigured(ModelOnLoopback& client)
{
    return client.model.session().isLoggedIn() && client.model.m_clientConfigured;
}

// Connected to the test server's session road and configured, nobody logged in yet.
void connectConfigured(CTestServer& server, ModelOnLoopback& client)
{
    client.connect(server.start(plainServer(R"({"session": {}})")));
    ASSERT_TRUE(waitUntil([&] { return client.model.m_clientConfigured.load(); }));
}

TEST(LoginRoad, LogsInOnceAndGetsConfigurationAndAccount)
{
    CTestServer server(&CMessageFactory::instance());
    ModelOnLoopback client;
    // Asked for before the connection exists: held, then sent after the server's version. The
    // configuration's automatic login finds it pending and sends no second one.
    client.model.login("alice", "alice-pass", "", '_', false, nullptr);
    client.connect(server.start(plainServer(R"({"session": {}})")));
    ASSERT_TRUE(waitUntil([&] { return loggedInAndConfigured(client) && client.notified(ntAccountChanged) >= 1; }));
    EXPECT_EQ(client.model.account().playerId(), 1001u);
    EXPECT_EQ(client.model.account().registerInfo().nickName, "alice");
    EXPECT_EQ(client.notified(ntLoginStateChanged), 1);
    EXPECT_EQ(client.notified(ntClientConfigured), 1);
    EXPECT_EQ(client.notified(ntAuthStateChanged), 1);
    EXPECT_FALSE(client.model.sessionAuth().empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(clientFrames(server, "Login"), 1);
    EXPECT_EQ(clientFrames(server, "SetDeviceLabel"), 1);
    // The server checked the device label's digest of its version message, among others.
    EXPECT_TRUE(server.failures().isEmpty()) << server.failures().join("\n").toStdString();
}

TEST(LoginRoad, WrongPasswordFailsWithTheServersReason)
{
    CTestServer server(&CMessageFactory::instance());
    ModelOnLoopback client;
    connectConfigured(server, client);
    client.model.login("alice", "not-her-pass", "", '_', false, nullptr);
    ASSERT_TRUE(waitUntil([&] { return client.model.session().loginFailed(); }));
    EXPECT_FALSE(client.model.session().isLoggedIn());
    const auto answer = lastReceived(client, "LoginResult");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->fieldHolder<CVHolder<CStringUtf8>>("text")->value(), "wrong login or password");
    EXPECT_EQ(client.model.account().playerId(), 0u);
}

TEST(LoginRoad, TwoFactorPromptThenAnswer)
{
    CTestServer server(&CMessageFactory::instance());
    ModelOnLoopback client;
    connectConfigured(server, client);
    client.model.login("bob", "bob-pass", "", '_', false, nullptr);
    ASSERT_TRUE(waitUntil([&] { return client.model.session().loginFailed(); }));
    // The prompt: where the code went, and the answer that asks for it.
    ASSERT_NE(lastReceived(client, "TFALoginDetailsMD"), nullptr);
    EXPECT_EQ(lastReceived(client, "LoginResult")->fieldHolder<CVHolder<int>>("resultCode")->value(), 10);

    client.model.login("bob", "bob-pass", "246810", 'E', false, nullptr);
    ASSERT_TRUE(waitUntil([&] { return client.model.session().isLoggedIn(); }));
    EXPECT_FALSE(client.model.session().loginFailed());
    EXPECT_EQ(client.model.account().playerId(), 1002u);
}

TEST(LoginRoad, ServerDropThenReconnectRestoresTheSessionAndSendsQueuedRequestsOnce)
{
    CTestServer server(&CMessageFactory::instance());
    ModelOnLoopback client;
    client.model.login("alice", "alice-pass", "", '_', false, nullptr);
    client.connect(server.start(plainServer(R"({"session": {}, "steps": [
        {"await": "loggedIn", "connection": 1}, {"delay": 200, "connection": 1},
        {"disconnect": {}, "connection": 1}]})")));
    ASSERT_TRUE(waitUntil([&] { return loggedInAndConfigured(client); }));
    const CStringUtf8 firstAuth = client.model.sessionAuth();

    ASSERT_TRUE(waitUntil([&] { return !client.model.session().isLoggedIn(); }));
    // Asked for while the session is down: held until the session is back, then sent once.
    client.model.requestUserDetails(nullptr);
    ASSERT_TRUE(waitUntil([&] { return server.connectionCount() >= 2 && client.model.session().isLoggedIn(); }));
    ASSERT_TRUE(waitUntil([&] { return clientFrames(server, "GetUserDetails") == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(clientFrames(server, "GetUserDetails"), 1);
    EXPECT_EQ(clientFrames(server, "Login"), 2);
    for (const auto& frame : server.frames()) {
        if (frame.typeName == "GetUserDetails") {
            EXPECT_EQ(frame.connection, 2);
        }
    }

    // The new session's authentication text replaced the old one, reported as a reconnection;
    // so were the account data of the new connection.
    EXPECT_NE(client.model.sessionAuth(), firstAuth);
    client.notified(ntAuthStateChanged);
    std::vector<int> reconnects;
    for (const auto& n : client.seen)
        if (n->type() == ntAuthStateChanged)
            reconnects.push_back(n->getIntParam("wasReconnect"));
    EXPECT_EQ(reconnects, (std::vector<int>{0, 1}));
    EXPECT_TRUE(server.failures().isEmpty()) << server.failures().join("\n").toStdString();
}

} // namespace
} // namespace Poker::cdm
