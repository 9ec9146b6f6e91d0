#include "EventLoop.h"

#include "clientcore/services/notifications/CNotificationPumpBase.h"
#include "clientcore/services/notifications/CNotificationSinkBase.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Poker::cc::test {
namespace {

using namespace standin;
using Log = std::vector<std::string>;

class FakeAppManager : public IAppManagerLink {
public:
    Log calls;
    void setBusyCursor(const void*, bool busy) override { calls.push_back(busy ? "busy on" : "busy off"); }
    void showErrorAlertMessage(const std::string& text, const std::string& caption) override
    {
        calls.push_back("error dialog: " + caption + ": " + text);
    }
    void showInfoAlert(const std::string& text, const std::string&) override { calls.push_back("info: " + text); }
    void trackException(const std::string& text, bool) override { calls.push_back("track: " + text); }
    void trackApplicationFailure(const std::string& text) override { calls.push_back("failure: " + text); }
    std::string translate(const std::string& key) override
    {
        if (key == "error-message.request-timeout-expired")
            return "Request timed out";
        return key == "common-string.server" ? "Server" : key;
    }
};

// A receiver that logs what the sink calls and answers true for the predicates it is told to.
class Receiver : public IQueuedNotificationSink {
public:
    std::uint32_t mask = 0;
    std::set<std::string> answers;
    bool hooks = false;
    Log log;

    void handleNotification(Ntf) override { log.push_back("handle"); }
    std::uint32_t handledCategories() override { return mask; }
    bool isRequestFailed(Ntf) override { return ask("RequestFailed"); }
    bool isLoginFailed(Ntf) override { return ask("LoginFailed"); }
    bool isAuthorizationRequired(Ntf) override { return ask("AuthorizationRequired"); }
    void onRequestFailed(Ntf) override { log.push_back("on:RequestFailed"); }
    void onLoginFailed(Ntf) override { log.push_back("on:LoginFailed"); }
    void onLoginFailedLoginNotFound(Ntf) override { log.push_back("on:LoginNotFound"); }
    void onLoginFailedTfaRequired(Ntf) override { log.push_back("on:TfaRequired"); }
    void onAuthorizationRequired(Ntf) override { log.push_back("on:AuthorizationRequired"); }
    void onRequestsInProgressChanged(bool any) override { log.push_back(any ? "in progress" : "idle"); }
    void showNotificationText(Ntf) override { log.push_back("text"); }
    void onSessionClosed() override { log.push_back("session closed"); }
    bool isSessionHookEnabled() override { return hooks; }
    void onSessionDataReady() override { log.push_back("session ready"); }
    void onBeforeLoginFailure() override { log.push_back("before login failure"); }

private:
    bool ask(const std::string& name)
    {
        log.push_back("is:" + name);
        return answers.count(name) != 0;
    }
};

class NotificationSinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        IAppManagerLink::setInstance(&m_app);
        m_pump.releasePause();
        m_sink.subscribe(&m_receiver);
    }
    void TearDown() override { IAppManagerLink::setInstance(nullptr); }

    // A response to the receiver's request.
    void respond(int responseType, std::int64_t resultCode, int requestType = 999, const std::string& tag = "lobby",
                 const std::string& text = "Not allowed")
    {
        auto n = std::make_unique<CNotification>(ntResponse);
        n->setTag(tag);
        auto response = std::make_shared<CMessageView>();
        response->typeId = responseType;
        response->intFields["resultCode"] = resultCode;
        response->textFields["text"] = text;
        n->m_response = response;
        auto request = std::make_shared<CMessageView>();
        request->typeId = requestType;
        if (requestType == 777)
            request->intFields["tableId"] = 42;
        n->m_request = request;
        n->m_requester = &m_receiver;
        deliver(std::move(n));
    }
    void deliver(std::unique_ptr<CNotification> n)
    {
        m_model.notificationQueue().push(std::move(n));
        m_model.runExternalWorker();
        runEventsFor(0);
        QCoreApplication::processEvents(); // the zero-delay dialog timer
        QCoreApplication::processEvents();
    }
    void notify(int type, const void* requester = nullptr)
    {
        auto n = std::make_unique<CNotification>(type);
        n->m_requester = requester;
        deliver(std::move(n));
    }

    FakeAppManager m_app;
    CClientDataModel m_model;
    CNotificationPumpBase m_pump{&m_model, false};
    Receiver m_receiver;
    CNotificationSinkBase m_sink{&m_model, &m_pump, true};
};

// Which handler a response reaches, by receiver mask; every notification ends at "handle".
TEST_F(NotificationSinkTest, ResponsesReachTheHandlerTheMaskSelects)
{
    struct Case {
        const char* name;
        int responseType;
        std::int64_t resultCode;
        int requestType;
        std::uint32_t mask;
        Log expectedReceiver;
        Log expectedApp;
    };
    const Case cases[] = {
        {"failed request, sink's own handler shows a dialog", mtResult, 1, 999, 0, {"handle"},
         {"error dialog: Server: Not allowed"}},
        {"failed request, text routed to the receiver", mtResult, 6, 999, 0x800, {"text", "handle"}, {}},
        {"failed request, receiver's handler", mtResult, 1, 999, 0x20, {"on:RequestFailed", "handle"}, {}},
        {"failed SitDown is logged, no dialog", mtResult, 1, mtSitDown, 0, {"handle"}, {}},
        {"failed SubscribeTable is not reported", mtResult, 1, mtSubscribeTable, 0, {"handle"}, {}},
        {"permission denied uses the request-failed handler", mtResult, 34, 999, 0, {"handle"},
         {"error dialog: Server: Not allowed"}},
        {"login not found before the general failure", mtLoginResult, 24, mtLogin, 0x400000 | 0x40,
         {"on:LoginNotFound", "handle"}, {}},
        {"general login failure", mtLoginResult, 3, mtLogin, 0x400000 | 0x40, {"on:LoginFailed", "handle"}, {}},
        {"Result 1 to Login meets the request-failed step first", mtResult, 1, mtLogin, 0x40 | 0x20,
         {"on:RequestFailed", "handle"}, {}},
        {"two-factor required", mtLoginResult, 10, mtLogin, 0x4000, {"on:TfaRequired", "handle"}, {}},
        {"request pending shows an information alert", mtResult, 8, 999, 0, {"handle"}, {"info: Not allowed"}},
        {"unrelated result code", mtResult, 0, 999, 0, {"handle"}, {}},
    };
    for (const Case& c : cases) {
        m_receiver.log.clear();
        m_receiver.mask = c.mask;
        m_app.calls.clear();
        respond(c.responseType, c.resultCode, c.requestType);
        EXPECT_EQ(m_receiver.log, c.expectedReceiver) << c.name;
        EXPECT_EQ(m_app.calls, c.expectedApp) << c.name;
    }
}

TEST_F(NotificationSinkTest, ReceiverPredicatesReplaceTheSinksOwn)
{
    m_receiver.mask = 0x1 | 0x2;
    m_receiver.answers = {"RequestFailed"};
    auto n = std::make_unique<CNotification>(ntAccountChanged); // the sink's own predicate would say no
    deliver(std::move(n));
    EXPECT_EQ(m_receiver.log, (Log{"is:RequestFailed", "handle"}));
    EXPECT_EQ(m_app.calls, Log{}) << "sink's own handler: no response text, nothing shown";
}

TEST_F(NotificationSinkTest, AuthorizationRequiredIsHandledOncePerLogin)
{
    m_receiver.mask = 0x100;
    respond(mtResult, 4);
    respond(mtResult, 4);
    EXPECT_EQ(m_receiver.log, (Log{"on:AuthorizationRequired", "handle", "handle"}));
    m_model.m_authorizationRequiredReported = false; // a new login
    m_receiver.log.clear();
    respond(mtResult, 4);
    EXPECT_EQ(m_receiver.log, (Log{"on:AuthorizationRequired", "handle"}));
}

TEST_F(NotificationSinkTest, ConfigurationAndClosedTablesSilenceFailures)
{
    m_model.m_closedTables.insert(42);
    respond(mtResult, 1, 777); // a request with tableId 42
    EXPECT_EQ(m_app.calls, Log{});

    m_model.m_phoneNumberLogonPrefix = "+";
    m_receiver.mask = 0x40;
    m_receiver.log.clear();
    respond(mtLoginResult, 3, mtLogin);
    EXPECT_EQ(m_receiver.log, Log{"handle"});

    respond(mtResult, 1, 999, "lobby", "Request timed out");
    EXPECT_EQ(m_sink.pendingError(), "Request timed out");
    EXPECT_EQ(m_app.calls, Log{}) << "time-outs are logged, never shown";

    m_model.m_useGoogleAnalytics = m_model.m_useWebengage = true;
    respond(mtResult, 1, mtSitDown, "lobby", "Seat taken");
    EXPECT_EQ(m_app.calls, (Log{"track: Seat taken", "failure: Seat taken"}));
}

TEST_F(NotificationSinkTest, ACatalogueMismatchIsLoggedAndTheReceiverStillHearsIt)
{
    auto n = std::make_unique<CNotification>(ntResponse);
    auto response = std::make_shared<CMessageView>();
    response->typeId = mtResult;
    response->textFields["resultCode"] = "not an int";
    n->m_response = response;
    n->m_requester = &m_receiver;
    deliver(std::move(n));
    EXPECT_EQ(m_receiver.log, Log{"handle"});
}

TEST_F(NotificationSinkTest, OverlappingRequestsTurnTheBusyCursorOnAndOffOnce)
{
    m_receiver.mask = CNotificationSinkBase::kRequestsInProgressBit;
    m_model.m_hasPendingRequests = true;
    notify(ntRequestStarted, &m_receiver);
    notify(ntRequestStarted, &m_receiver);
    notify(ntRequestStarted, &m_app); // someone else's request: not counted
    EXPECT_EQ(m_sink.busyCount(), 2);
    m_model.m_hasPendingRequests = false;
    notify(ntRequestFinished, &m_receiver);
    notify(ntRequestFinished, &m_receiver);
    notify(ntRequestFinished, &m_receiver);
    EXPECT_EQ(m_sink.busyCount(), 0);
    EXPECT_EQ(m_app.calls, (Log{"busy on", "busy off", "busy off"}));
    EXPECT_EQ(m_receiver.log.front(), "in progress");
    EXPECT_EQ(m_receiver.log.back(), "handle");
    EXPECT_EQ(std::count(m_receiver.log.begin(), m_receiver.log.end(), "idle"), 3);
}

TEST_F(NotificationSinkTest, SessionHooks)
{
    m_receiver.hooks = true;
    m_sink.m_closeOnLoginLoss = m_sink.m_closeOnLobbyLoss = true;
    m_model.m_authorized = true;
    m_model.m_registrationNick = "alice";
    notify(ntLoginStateChanged);
    auto account = std::make_unique<CNotification>(ntAccountChanged);
    account->setParamInt("intParam", 1);
    deliver(std::move(account));
    m_model.m_authorized = false;
    notify(ntLoginStateChanged);
    auto lost = std::make_unique<CNotification>(ntDisconnected);
    lost->setTag("lobby");
    deliver(std::move(lost));
    EXPECT_EQ(m_receiver.log, (Log{"session ready", "handle", "session ready", "handle", "session closed", "handle",
                                   "session closed", "handle"}));

    m_receiver.log.clear();
    m_receiver.mask = 0x40;
    respond(mtLoginResult, 3, mtLogin);
    EXPECT_EQ(m_receiver.log, (Log{"before login failure", "on:LoginFailed", "handle"}));
}

TEST_F(NotificationSinkTest, LongQueuesAreHandledInOrderInBoundedBatches)
{
    for (int i = 0; i < 200; ++i)
        m_model.notificationQueue().postNotification(ntAccountChanged);
    m_model.runExternalWorker();
    std::size_t handledWhenOtherEventRan = 0;
    QMetaObject::invokeMethod(
        &m_sink, [&] { handledWhenOtherEventRan = m_receiver.log.size(); }, Qt::QueuedConnection);
    EXPECT_TRUE(runEventsUntil([&] { return m_receiver.log.size() == 200; }));
    EXPECT_EQ(handledWhenOtherEventRan, static_cast<std::size_t>(CNotificationSinkBase::kMaxPerWakeUp))
        << "other events run between batches";
}

TEST_F(NotificationSinkTest, DetachedSinkIgnoresWakeUpsAndUnsubscribeDropsItsQueue)
{
    m_pump.releasePause();
    m_model.notificationQueue().postNotification(ntAccountChanged);
    m_model.runExternalWorker();
    m_sink.unsubscribe();
    EXPECT_FALSE(m_pump.hasPendingFor(&m_sink, ntAccountChanged));
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_receiver.log.empty());
    EXPECT_FALSE(CNotificationSinkBase::isLiveSink(&m_receiver));
}

} // namespace
} // namespace Poker::cc::test
