#include "base/EException.h"
#include "cdm/connection/CDataModelStandIn.h"
#include "cdm/connection/CDispatcher.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/connection/CServerCB.h"
#include "cdm/connection/CServerStatusStore.h"
#include "cdm/connection/EndpointProxy.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CIdDescriptor.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CValueFieldDescriptor.h"
#include "protocol/serialization/CVHolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace Poker::cdm {
namespace {

using vex::base::CStringUtf8;

// The connection's types plus a SitDown and an answer type with "srcMsgId" for the tests.
const CMessageFactory& factory()
{
    static CMessageFactory* f = [] {
        auto* made = new CMessageFactory;
        registerConnectionMessageTypes(*made);
        made->registerMessageType(kSitDown, "SitDown",
                                  {new CIdDescriptor("tableId", "", 0, 0),
                                   new CValueFieldDescriptor<unsigned>("playerEntryIdx", "", 0u, 0)});
        made->registerMessageType(1600, "TableAnswer", {new CIdDescriptor("srcMsgId", "", 0, 0)});
        return made;
    }();
    return *f;
}

std::shared_ptr<CMessage> make(int type)
{
    return factory().createInstance(type);
}

std::shared_ptr<CMessage> answer(int type, std::uint64_t srcMsgId, int resultCode = 0)
{
    auto message = make(type);
    message->fieldHolder<CIdHolder>("srcMsgId")->set(srcMsgId);
    if (type == kResult)
        message->fieldHolder<CVHolder<int>>("resultCode")->set(resultCode);
    return message;
}

struct Counts {
    int handled = 0;
    int responses = 0;
};

class Dispatcher : public ::testing::Test {
protected:
    Dispatcher()
    {
        model.dispatcher().registerMessageHandler(kResult, [this](auto&, auto*, auto&) { ++counts.handled; });
        model.dispatcher().registerResponseHandler(kSitDown, [this](auto&, auto*, auto&, auto&, auto*) { ++counts.responses; });
    }
    int notified(int type)
    {
        for (auto& n : model.takeNotifications())
            seen.push_back(n->type());
        return static_cast<int>(std::count(seen.begin(), seen.end(), type));
    }

    CDataModelStandIn model{factory()};
    Counts counts;
    std::vector<int> seen;
};

TEST_F(Dispatcher, SitDownStaysPendingUntilItsResult)
{
    auto request = make(kSitDown);
    model.dispatcher().registerRequest(&model.lobby(), request, nullptr);
    EXPECT_EQ(notified(ntRequestStarted), 1);

    model.dispatcher().dispatch(&model.lobby(), answer(1600, request->id()));
    EXPECT_EQ(counts.responses, 1);
    EXPECT_TRUE(model.dispatcher().findPendingRequest(request->id()));

    model.dispatcher().dispatch(&model.lobby(), answer(kResult, request->id(), 5));
    EXPECT_EQ(counts.handled, 1);
    EXPECT_EQ(counts.responses, 2);
    EXPECT_FALSE(model.dispatcher().hasPendingRequests());
    EXPECT_EQ(notified(ntResponse), 2);
    EXPECT_EQ(notified(ntRequestFinished), 1);
}

TEST_F(Dispatcher, UnknownOrForeignAnswersChangeNothing)
{
    auto request = make(kSitDown);
    model.dispatcher().registerRequest(&model.lobby(), request, nullptr);
    // No request of that id: only the message handler runs.
    model.dispatcher().dispatch(&model.lobby(), answer(kResult, request->id() + 1000));
    EXPECT_EQ(counts.handled, 1);
    EXPECT_EQ(notified(ntResponse), 0);
    // The right id from another server: ignored, the request stays.
    CServerCB other(model, "other");
    model.dispatcher().dispatch(&other, answer(kResult, request->id()));
    EXPECT_EQ(counts.responses, 0);
    EXPECT_TRUE(model.dispatcher().findPendingRequest(request->id()));
}

TEST_F(Dispatcher, RegistrationErrors)
{
    auto request = make(kSitDown);
    model.dispatcher().registerRequest(&model.lobby(), request, nullptr);
    try {
        model.dispatcher().registerRequest(&model.lobby(), request, nullptr);
        FAIL();
    } catch (const vex::base::EException& e) {
        EXPECT_EQ(std::string(e.what()), "Request already registered with id=" + std::to_string(request->id()));
    }
    EXPECT_THROW(model.dispatcher().registerMessageHandler(kResult, [](auto&, auto*, auto&) {}), vex::base::EException);
    EXPECT_THROW(model.dispatcher().registerResponseHandler(kSitDown, [](auto&, auto*, auto&, auto&, auto*) {}),
                 vex::base::EException);
}

TEST_F(Dispatcher, PendingRequestQueries)
{
    double age = -1;
    EXPECT_FALSE(model.dispatcher().getPendingRequestAge(kSitDown, age));
    EXPECT_EQ(age, -1);
    auto request = make(kSitDown);
    request->fieldHolder<CIdHolder>("tableId")->set(77);
    request->fieldHolder<CVHolder<unsigned>>("playerEntryIdx")->set(2);
    model.dispatcher().registerRequest(&model.lobby(), request, nullptr);
    EXPECT_TRUE(model.dispatcher().getPendingRequestAge(kSitDown, "tableId", 77, "playerEntryIdx", 2, age));
    EXPECT_GE(age, 0);
    EXPECT_FALSE(model.dispatcher().getPendingRequestAge(kSitDown, "tableId", 77, "playerEntryIdx", 3, age));
    EXPECT_FALSE(model.dispatcher().getPendingRequestAge(kSitDown, "tableId", std::uint64_t{78}, age));
    // The table keeps a copy: later changes to the caller's message do not reach it.
    request->fieldHolder<CIdHolder>("tableId")->set(1);
    EXPECT_TRUE(model.dispatcher().getPendingRequestAge(kSitDown, "tableId", std::uint64_t{77}, age));
    // Requests of a server are found by its endpoint.
    const CHttpEndpoint endpoint("127.0.0.1", 9, "", "", false, false, false);
    model.lobby().setEndpoint(endpoint);
    EXPECT_EQ(model.dispatcher().getPendingRequestIds(endpoint), std::vector<std::uint64_t>{request->id()});
}

TEST(ServerStatusStore, EntriesByIdAndEndpoint)
{
    CServerStatusStore store;
    const CHttpEndpoint first("a", 1, "", "", false, false, true);
    const CHttpEndpoint second("b", 2, "", "", false, false, true);
    store.update(0, "lobby", first);
    store.update(0, "lobby", second); // same id: one entry, the second endpoint
    EXPECT_EQ(store.size(), 1u);
    EXPECT_EQ(store.findByEndpoint(second).m_name, "lobby");
    EXPECT_EQ(store.findByEndpoint(first).m_serverId, 0u);
    EXPECT_TRUE(store.findByEndpoint(first).m_name.empty());

    store.setState(first, 4); // unknown endpoint: no change
    store.setState(second, 4);
    EXPECT_EQ(store.findByEndpoint(second).m_state, 4);

    store.update(5, "game", first);
    store.update(6, "lobby", CHttpEndpoint("c", 3, "", "", false, false, true));
    store.keepOnlyLobby();
    EXPECT_EQ(store.size(), 1u);
    EXPECT_EQ(store.findByEndpoint(CHttpEndpoint("c", 3, "", "", false, false, true)).m_serverId, 6u);
}

TEST(ServerHandle, TimeZoneText)
{
    const char* saved = std::getenv("TZ");
    const std::string restore = saved ? saved : "";
    const std::pair<const char*, const char*> zones[] = {
        {"UTC0", "+00:00"}, {"XXX3:30", "-03:30"}, {"XXX-5:45", "+05:45"}};
    for (const auto& [zone, text] : zones) {
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(CServerCB::timeZoneText(), text) << zone;
    }
    if (saved)
        setenv("TZ", restore.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(ServerHandle, WithoutConnectionSendOrHoldHoldsAndSendDrops)
{
    CDataModelStandIn model(factory());
    model.lobby().sendOrHold(make(kClientPing));
    model.lobby().sendOrHold(make(kSitDown));
    model.lobby().send(make(kSitDown));
    EXPECT_EQ(model.lobby().heldCount(), 2u);
    const auto ids = model.lobby().takePendingIds();
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_LT(ids[0], ids[1]);
    EXPECT_EQ(model.lobby().heldCount(), 0u);
    // disconnect without a connection keeps the endpoint
    const CHttpEndpoint endpoint("127.0.0.1", 9, "", "", false, false, false);
    model.lobby().setEndpoint(endpoint);
    model.lobby().disconnect();
    EXPECT_EQ(model.lobby().getEndpoint(), endpoint);
}


TEST(ServerHandle, TokenGoesOnlyOverTlsOrLoopback)
{
    struct Row {
        CHttpEndpoint endpoint;
        const char* oldAuth;
    };
    const Row rows[] = {
        {CHttpEndpoint("game.example.com", 1, "", "", false, false, true), "token"},
        {CHttpEndpoint("wss://game.example.com/", ""), "token"},
        {CHttpEndpoint("127.0.0.1", 1, "", "", false, false, false), "token"},
        {CHttpEndpoint("game.example.com", 1, "", "", false, false, false), ""},
        {CHttpEndpoint("ws://game.example.com/", ""), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.endpoint.toString(true).c_str());
        CDataModelStandIn model(factory());
        model.lobby().setEndpoint(row.endpoint);
        model.lobby().sendLogin(model.dispatcher(), "player", "secret", "", 95, "token", nullptr, false, false);
        std::vector<std::shared_ptr<CMessage>> logins;
        model.dispatcher().getPendingRequests(kLogin, logins);
        ASSERT_EQ(logins.size(), 1u);
        EXPECT_EQ(logins[0]->fieldHolder<CVHolder<CStringUtf8>>("oldAuth")->value(), row.oldAuth);
        EXPECT_EQ(model.lobby().heldCount(), 1u); // not connected: held
    }
}


TEST(EndpointProxy, HttpProxyOrPlatformDefault)
{
    const QNetworkProxy proxy = endpointProxy(CHttpEndpoint("http://proxy.example", ""));
    EXPECT_EQ(proxy.type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(proxy.hostName().toStdString(), "proxy.example");
    EXPECT_EQ(proxy.port(), 8080);
    EXPECT_TRUE(proxy.user().isEmpty());
    EXPECT_EQ(endpointProxy(CHttpEndpoint("", "")).type(), QNetworkProxy().type());
}

} // namespace
} // namespace Poker::cdm
