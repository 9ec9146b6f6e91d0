// The request path against the test server: requests queued while disconnected go out once
// after the connection is back, and the flush asks the hold rule again for each of them.

#include "../engine/EngineFixture.h"
#include "cdm/connection/CDispatcher.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "protocol/messages/CMessage.h"

#include <gtest/gtest.h>

namespace Poker::cdm {
namespace {

using namespace test;
using namespace velmora::testserver;

TEST(RequestPath, QueuedWhileDisconnectedIsSentOnceAfterTheReconnect)
{
    CTestServer server(&CMessageFactory::instance());
    ModelOnLoopback client;
    client.connect(server.start(plainServer(R"({"steps": [{"handshake": true}]})")));
    ASSERT_TRUE(waitUntil([&] { return client.model.lobby().isServerVersionReceived(); }));

    client.model.dropLobbyConnection();
    ASSERT_TRUE(waitUntil([&] { return !client.model.lobby().isConnected(); }));
    client.model.requestUserDetails(nullptr);
    // Registered at once (ntRequestStarted) and held while the connection is down.
    client.notified(ntRequestStarted);
    int started = 0;
    for (const auto& n : client.seen)
        started += n->type() == ntRequestStarted && n->intParam() == 370;
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(client.model.isRequestPending(370));

    ASSERT_TRUE(waitUntil([&] { return clientFrames(server, "GetUserDetails") == 1; }));
    EXPECT_GE(server.connectionCount(), 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(clientFrames(server, "GetUserDetails"), 1);
    EXPECT_EQ(client.model.lobby().heldCount(), 0u);
}

TEST(RequestPath, FlushKeepsSeatActionsWaitingForTheAutomaticLogin)
{
    CTestServer server(&CMessageFactory::instance());
    ModelOnLoopback client;
    // Credentials are known and nobody is logged in yet: an automatic login will follow.
    client.model.setSavedLoginToken("saved-token", true);
    client.model.requestUserDetails(nullptr);
    client.model.registerAndSend(client.model.newRequest(kSitDown), nullptr);
    EXPECT_EQ(client.model.lobby().heldCount(), 2u);

    client.connect(server.start(plainServer(R"({"steps": [{"handshake": true}]})")));
    ASSERT_TRUE(waitUntil([&] { return clientFrames(server, "GetUserDetails") == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(clientFrames(server, "SitDown"), 0);
    EXPECT_EQ(client.model.lobby().heldCount(), 1u);

    // Without credentials there is no login to wait for: the next flush lets it go, once.
    client.model.session().clearCredentials();
    client.model.lobby().flushPending();
    ASSERT_TRUE(waitUntil([&] { return clientFrames(server, "SitDown") == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(clientFrames(server, "SitDown"), 1);
    EXPECT_EQ(clientFrames(server, "GetUserDetails"), 1);
}

} // namespace
} // namespace Poker::cdm
