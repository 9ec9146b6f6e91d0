#include "EventLoop.h"
#include "TestDataModel.h"

#include "cdm/notifications/NotificationType.h"
#include "clientcore/services/notifications/CNotificationPumpBase.h"
#include "cdm/connection/CDispatcher.h"
#include "clientcore/services/notifications/CNotificationSinkBase.h"
#include "clientcore/services/notifications/IAppManagerLink.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Poker::cc::test {
namespace {

using namespace cdm; // notification types
using Log = std::vector<std::string>;

// Message types of the cases (the catalogue's numbers).
enum : int {
    mtResult = 1,
    mtLogin = 4,
    mtSitDown = 11,
    mtAppWillBeClosed = 369, // a request without a table
    mtSubscribeTable = 668,
    mtLoginResult = 829,
};

class FakeAppManager : public IAppManagerLink {
public:
    Log calls;
    void setBusyCursor(const void*, bool busy) override { calls.push_back(busy ? "busy on" : "busy off"); }
    void showErrorAlertMessage(const std::string& text, const std::string& caption) override
    {
        calls.push_back("error dialog: " + caption + ": " + text);
    }
    void showInfoAlert(const std::string& text, const std::string&) override { calls.push_back("info: " + text); }
    // Tracking is the manager's decision (its analytics switches): `tracking` stands for them.
    void trackException(const std::string& text, bool) override
    {
        if (tracking)
            calls.push_back("track: " + text);
    }
    void trackApplicationFailure(const std::string& text) override
    {
        if (tracking)
            calls.push_back("failure: " + text);
    }
    std::string localizedText(const std::string& key) override
    {
        if (key == "error-message.request-timeout-expired")
            return "Request timed out";
        return key == "common-string.server" ? "Server" : key;
    }
    std::string phoneNumberLogonPrefix() override { return prefix; }
    std::string prefix;
    bool tracking = false;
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
        if (answers.count("throw"))
            throw std::logic_error("Wrong holder type for field 'resultCode'");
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

    // A response to the receiver's request; a SitDown request carries table 42.
    void respond(int responseType, int resultCode, int requestType = mtAppWillBeClosed, const char* tag = "lobby",
                 const char* text = "Not allowed")
    {
        auto n = std::make_unique<CNotification>(ntResponse, vex::base::CStringUtf8(tag));
        n->m_message = makeMessage(responseType);
        setInt(*n->m_message, "resultCode", resultCode);
        setText(*n->m_message, "text", text);
        n->m_requestMessage = makeMessage(requestType);
        if (requestType == mtSitDown)
            setId(*n->m_requestMessage, "tableId", 42);
        n->m_requester = &m_receiver;
        deliver(std::move(n));
    }
    void deliver(std::unique_ptr<CNotification> n)
    {
        m_model.notifications().push(std::move(n));
        m_model.runPass();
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
    void logIn()
    {
        m_model.session().markLoggedIn(*cdm::CLoginAcceptance::fromResult(2, "7"));
    }

    FakeAppManager m_app;
    cdm::CClientDataModel m_model{CMessageFactory::instance(), manualPasses()};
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
        int resultCode;
        int requestType;
        std::uint32_t mask;
        Log expectedReceiver;
        Log expectedApp;
    };
    const Case cases[] = {
        {"failed request, sink's own handler shows a dialog", mtResult, 1, mtAppWillBeClosed, 0, {"handle"},
         {"error dialog: Server: Not allowed"}},
        {"failed request, text routed to the receiver", mtResult, 6, mtAppWillBeClosed, 0x800, {"text", "handle"}, {}},
        {"failed request, receiver's handler", mtResult, 1, mtAppWillBeClosed, 0x20, {"on:RequestFailed", "handle"}, {}},
        {"failed SitDown is logged, no dialog", mtResult, 1, mtSitDown, 0, {"handle"}, {}},
        {"failed SubscribeTable is not reported", mtResult, 1, mtSubscribeTable, 0, {"handle"}, {}},
        {"permission denied uses the request-failed handler", mtResult, 34, mtAppWillBeClosed, 0, {"handle"},
         {"error dialog: Server: Not allowed"}},
        {"login not found before the general failure", mtLoginResult, 24, mtLogin, 0x400000 | 0x40,
         {"on:LoginNotFound", "handle"}, {}},
        {"general login failure", mtLoginResult, 3, mtLogin, 0x400000 | 0x40, {"on:LoginFailed", "handle"}, {}},
        {"Result 1 to Login meets the request-failed step first", mtResult, 1, mtLogin, 0x40 | 0x20,
         {"on:RequestFailed", "handle"}, {}},
        {"two-factor required", mtLoginResult, 10, mtLogin, 0x4000, {"on:TfaRequired", "handle"}, {}},
        {"request pending shows an information alert", mtResult, 8, mtAppWillBeClosed, 0, {"handle"}, {"info: Not allowed"}},
        {"unrelated result code", mtResult, 0, mtAppWillBeClosed, 0, {"handle"}, {}},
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
    logIn(); // a new login clears the mark
    m_receiver.log.clear();
    respond(mtResult, 4);
    EXPECT_EQ(m_receiver.log, (Log{"on:AuthorizationRequired", "handle"}));
}

TEST_F(NotificationSinkTest, ConfigurationAndClosedTablesSilenceFailures)
{
    m_model.tables().setTablePassword(42, {}); // the table is known
    m_model.tables().markClosed(42);
    respond(mtResult, 1, mtSitDown); // at table 42
    EXPECT_EQ(m_app.calls, Log{});

    m_app.prefix = "+";
    m_receiver.mask = 0x40;
    m_receiver.log.clear();
    respond(mtLoginResult, 3, mtLogin);
    EXPECT_EQ(m_receiver.log, Log{"handle"});

    respond(mtResult, 1, mtAppWillBeClosed, "lobby", "Request timed out");
    EXPECT_EQ(m_sink.pendingError(), "Request timed out");
    EXPECT_EQ(m_app.calls, Log{}) << "time-outs are logged, never shown";

    m_model.tables().eraseTable(42);
    m_app.tracking = true;
    respond(mtResult, 1, mtSitDown, "lobby", "Seat taken");
    EXPECT_EQ(m_app.calls, (Log{"track: Seat taken", "failure: Seat taken"}));
}

TEST_F(NotificationSinkTest, ACatalogueMismatchIsLoggedAndTheReceiverStillHearsIt)
{
    // A predicate meeting a field of another holder kind throws; the slot goes on.
    m_receiver.mask = 0x1;
    m_receiver.answers = {"throw"};
    respond(mtResult, 1);
    EXPECT_EQ(m_receiver.log, (Log{"is:RequestFailed", "handle"}));
}

TEST_F(NotificationSinkTest, OverlappingRequestsTurnTheBusyCursorOnAndOffOnce)
{
    m_receiver.mask = CNotificationSinkBase::kRequestsInProgressBit;
    // Someone else's request keeps the model busy; its own start notification is drained first.
    m_model.dispatcher().registerRequest(&m_model.lobby(), makeMessage(mtAppWillBeClosed), nullptr);
    ASSERT_TRUE(m_model.hasPendingRequests());
    m_model.runPass();
    runEventsFor(0);
    m_receiver.log.clear();
    notify(ntRequestStarted, &m_receiver);
    notify(ntRequestStarted, &m_receiver);
    notify(ntRequestStarted, &m_app); // someone else's request: not counted
    EXPECT_EQ(m_sink.busyCount(), 2);
    m_model.dispatcher().clearPendingRequests();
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
    logIn();
    cdm::RegisterInfo alice;
    alice.nickName = "alice";
    m_model.account().setRegisterInfo(alice);
    notify(ntLoginStateChanged);
    auto account = std::make_unique<CNotification>(ntAccountChanged);
    account->setParamInt("intParam", 1);
    deliver(std::move(account));
    m_model.session().clearLoggedIn();
    notify(ntLoginStateChanged);
    auto lost = std::make_unique<CNotification>(ntDisconnected, vex::base::CStringUtf8("lobby"));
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
        push(m_model, ntAccountChanged);
    m_model.runPass();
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
    push(m_model, ntAccountChanged);
    m_model.runPass();
    m_sink.unsubscribe();
    EXPECT_FALSE(m_pump.hasPendingFor(&m_sink, ntAccountChanged));
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_receiver.log.empty());
    EXPECT_FALSE(CNotificationSinkBase::isLiveSink(&m_receiver));
}

} // namespace
} // namespace Poker::cc::test
