// The worker loop: start and stop, the pause after every pass (a failing one too), the
// keep-alive ping, the sleep of a quiet connection and what wakes it, and the handshake
// through the handler table against the test server.

#include "EngineFixture.h"
#include "cdm/connection/CDispatcher.h"
#include "cdm/engine/IExternalWorker.h"
#include "protocol/messages/CMessage.h"
#include "protocol/serialization/CVHolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace Poker::cdm {
namespace {

using namespace test;
using namespace velmora::testserver;

class ThrowingWorker : public IExternalWorker {
public:
    void step() override
    {
        ++steps;
        throw std::runtime_error("pump failed");
    }
    std::atomic<int> steps{0};
};

TEST(Engine, StartsPassesAndStopsPromptlyWithoutAServer)
{
    auto model = std::make_unique<CClientDataModel>(CMessageFactory::instance());
    // Without an endpoint the worker makes its first pass and then sleeps until woken.
    ASSERT_TRUE(waitUntil([&] { return model->passCount() >= 1; }, 2000));
    // Pointed at a port nobody listens on: the loop keeps passing and still stops at once.
    model->connectToLobby(CHttpEndpoint("127.0.0.1", 1, "", "", false, false, false));
    const std::uint64_t before = model->passCount();
    ASSERT_TRUE(waitUntil([&] { return model->passCount() >= before + 3; }));
    // Stopping ends the current pass and skips the pause: well under the 15 s connect time-out.
    const auto started = std::chrono::steady_clock::now();
    model.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
}

TEST(Engine, AFailingPassStillSleepsBeforeTheNext)
{
    // Every pass throws from its last step. At 20 ms a pass, 400 ms hold about 20 passes; a
    // loop that skipped the pause after a failure would run thousands.
    CClientDataModel model(CMessageFactory::instance());
    ThrowingWorker worker;
    model.setExternalWorker(&worker);
    ASSERT_TRUE(waitUntil([&] { return worker.steps > 0; }, 2000));
    const int first = worker.steps;
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const int passes = worker.steps - first;
    model.setExternalWorker(nullptr);
    // Bounds far from both faults, so a loaded machine that delays or bunches wake-ups passes.
    EXPECT_GE(passes, 2);
    EXPECT_LE(passes, 100);
    EXPECT_NE(std::string(model.lastPassError().c_str()).find(" caught. Message: pump failed"), std::string::npos);
}

TEST(Engine, HandshakesThroughTheHandlerTableAndAnnouncesEveryMessage)
{
    CTestServer server(&CMessageFactory::instance());
    ModelOnLoopback client;
    client.model.setClientIdentity("1.2.3.4", "de", "skin-a");
    client.connect(server.start(plainServer(R"({"steps": [{"handshake": true},
        {"send": "LoginResult", "fields": {"resultCode": 1, "text": "welcome"}},
        {"send": "LoginResult", "fields": {"resultCode": 5}}]})")));
    ASSERT_TRUE(waitUntil([&] { return client.notified(ntMessageReceived) >= 4; }));
    EXPECT_TRUE(server.failures().isEmpty()) << server.failures().join("\n").toStdString();
    EXPECT_TRUE(client.model.lobby().isServerVersionReceived());
    EXPECT_EQ(client.model.serverProtocolVersion(), 677);
    EXPECT_GE(client.notified(ntConnected), 1);

    // ConnectionOpened, ServerVersion, then both LoginResults; the first one's "more to come"
    // (1) reaches the sinks as an acceptance (3), any other code as it came.
    std::vector<int> types, codes;
    for (const auto& n : client.seen) {
        if (n->type() != ntMessageReceived)
            continue;
        EXPECT_EQ(n->tag(), "lobby");
        types.push_back(n->m_message->typeId());
        if (n->m_message->typeId() == 829)
            codes.push_back(n->m_message->fieldHolder<CVHolder<int>>("resultCode")->value());
    }
    EXPECT_EQ(types, (std::vector<int>{3, 669, 829, 829}));
    EXPECT_EQ(codes, (std::vector<int>{3, 5}));

    // The ClientVersion the ConnectionOpened handler sent: product word, version, locale, skin.
    EXPECT_EQ(clientFrames(server, "ClientVersion"), 1);
    for (const auto& frame : server.frames()) {
        if (frame.typeName != "ClientVersion")
            continue;
        EXPECT_TRUE(frame.bytes.contains("Velmora;1.2.3.4"));
        EXPECT_TRUE(frame.bytes.contains("skin-a"));
    }
}

TEST(Engine, KeepAlivePingsAQuietConnectionOnlyWhenEnabled)
{
    CTestServer server(&CMessageFactory::instance());
    ModelOnLoopback client;
    client.model.setPingInterval(1);
    client.connect(server.start(plainServer(R"({"steps": [{"handshake": true}]})")));
    ASSERT_TRUE(waitUntil([&] { return client.model.lobby().isServerVersionReceived(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(1600));
    EXPECT_EQ(clientFrames(server, "ClientPing"), 0);

    client.model.setKeepAliveEnabled(true);
    EXPECT_TRUE(server.waitFor(
        [](const auto& frames) {
            for (const auto& f : frames)
                if (f.direction == 'C' && f.typeName == "ClientPing")
                    return true;
            return false;
        },
        8000));
}

// A worker that counts its steps (one per pass).
class CountingWorker : public IExternalWorker {
public:
    void step() override { ++steps; }
    std::atomic<int> steps{0};
};

// A quiet open connection with a long idle limit: whatever the worker does next, it does
// because something woke it or fell due, not because a short sleep ran out.
class QuietWorker : public ::testing::Test {
protected:
    void SetUp() override
    {
        client.model.setExternalWorker(&worker);
        client.connect(server.start(plainServer(R"({"steps": [{"handshake": true}]})")));
        ASSERT_TRUE(waitUntil([&] { return client.model.lobby().isServerVersionReceived(); }));
        // Let the passes that follow the handshake's messages run out.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    void TearDown() override { client.model.setExternalWorker(nullptr); }

    CTestServer server{&CMessageFactory::instance()};
    ModelOnLoopback client{CClientDataModel::Options{.maxIdleWait = std::chrono::seconds(30)}};
    CountingWorker worker;
};

TEST_F(QuietWorker, SleepsThroughAQuietConnection)
{
    const std::uint64_t before = client.model.passCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // Polling at the 20 ms pause would be about 30 passes.
    EXPECT_LE(client.model.passCount() - before, 2u);
}

TEST_F(QuietWorker, WakesForAMessageQueuedOnAnotherThread)
{
    client.model.sendPingIfDue(true);
    EXPECT_TRUE(waitUntil([&] { return clientFrames(server, "ClientPing") == 1; }, 5000));
}

TEST_F(QuietWorker, WakesForANotificationQueuedOnAnotherThread)
{
    const int before = worker.steps;
    postNotification(client.model.notifications(), ntMessageReceived);
    EXPECT_TRUE(waitUntil([&] { return worker.steps > before; }, 5000));
}

TEST_F(QuietWorker, WakesWhenThePingFallsDue)
{
    client.model.setPingInterval(1);
    client.model.setKeepAliveEnabled(true);
    EXPECT_TRUE(waitUntil([&] { return clientFrames(server, "ClientPing") >= 1; }, 6000));
}

TEST_F(QuietWorker, WakesWhenARequestTimesOut)
{
    // The server never answers the ping; with a one-second limit the dispatcher's local
    // failure must come from a pass at the due time, not after the 30 s idle limit.
    client.model.dispatcher().setTimeoutSeconds(1);
    client.model.requestClientPing(&client.model.lobby(), client.model.dispatcher(), true);
    EXPECT_TRUE(waitUntil([&] { return !client.model.dispatcher().isPingPending(&client.model.lobby()); }, 6000));
}

// A step that takes a while; `inStep` is true only inside it.
class SlowWorker : public IExternalWorker {
public:
    void step() override
    {
        inStep = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        inStep = false;
        ++steps;
    }
    std::atomic<bool> inStep{false};
    std::atomic<int> steps{0};
};

TEST(Engine, RemovingTheExternalWorkerWaitsForItsStep)
{
    // The pump's owner destroys it right after removing it: removal must not return while
    // the worker thread is still inside the step.
    CClientDataModel model(CMessageFactory::instance());
    auto worker = std::make_unique<SlowWorker>();
    model.setExternalWorker(worker.get());
    ASSERT_TRUE(waitUntil([&] { return worker->inStep.load(); }, 4000));
    model.setExternalWorker(nullptr);
    EXPECT_FALSE(worker->inStep);
    const int steps = worker->steps;
    worker.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_GE(steps, 1);
}

TEST(Engine, ForcedPingCarriesTheModelAsRequester)
{
    CClientDataModel model(CMessageFactory::instance(), CClientDataModel::Options{false});
    // Not connected: nothing to ping.
    model.sendPingIfDue(true);
    EXPECT_FALSE(model.hasPendingRequests());
    model.requestClientPing(&model.lobby(), model.dispatcher(), true);
    const auto started = model.notifications().takeAll();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]->type(), ntRequestStarted);
    EXPECT_EQ(started[0]->m_requester, &model);
    EXPECT_EQ(started[0]->intParam(), 277);
}

} // namespace
} // namespace Poker::cdm
