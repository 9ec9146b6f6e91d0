// The handler table and the notification record.

#include "cdm/connection/CDispatcher.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/engine/HandlerTable.h"
#include "base/Exceptions.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CVHolder.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace Poker::cdm {
namespace {

using vex::base::CStringUtf8;

CClientDataModel::Options manual()
{
    CClientDataModel::Options options;
    options.startWorker = false;
    return options;
}

TEST(HandlerTable, OneRowPerRegistrationWithCatalogueNames)
{
    const auto table = handlerTable();
    ASSERT_EQ(table.size(), 102u);
    std::set<std::pair<int, HandlerKind>> seen;
    for (const HandlerRow& row : table) {
        EXPECT_TRUE(seen.emplace(row.type, row.kind).second) << "twice: " << row.name;
        const CMessageTypeInfo* type = CMessageFactory::instance().messageType(row.type);
        ASSERT_NE(type, nullptr) << row.type;
        EXPECT_EQ(type->name(), row.name);
    }
    // The rows that share a message type between a message and a response handler.
    EXPECT_TRUE(seen.count({1, HandlerKind::Message}));
    EXPECT_EQ(table[0].type, 3);   // ConnectionOpened first
    EXPECT_EQ(table[101].type, 858); // BalancesUpdate last
}

TEST(HandlerTable, RegisteredHandlersRunOnDispatchAndSecondRegistrationIsRefused)
{
    CClientDataModel model(CMessageFactory::instance(), manual());
    // The table's ConnectionClosed handler resets the lobby state of the session.
    model.session().setConnected(true);
    model.dispatcher().dispatch(&model.lobby(), CMessageFactory::instance().createInstance(kConnectionClosed));
    EXPECT_FALSE(model.session().isConnected());
    // The ServerVersion handler keeps the server's protocol version.
    auto version = CMessageFactory::instance().createInstance(kServerVersion);
    version->fieldHolder<CVHolder<unsigned>>("protocolVersion")->set(612);
    model.dispatcher().dispatch(&model.lobby(), version);
    EXPECT_EQ(model.serverProtocolVersion(), 612);
    EXPECT_THROW(model.dispatcher().registerMessageHandler(kServerVersion, [](auto&, auto*, auto&) {}),
                 vex::base::ELogicError);
}

TEST(HandlerTable, AResultForNoPendingRequestLeavesThePendingOnesAlone)
{
    CClientDataModel model(CMessageFactory::instance(), manual());
    model.requestBalance(nullptr);
    ASSERT_TRUE(model.hasPendingRequests());
    model.notifications().takeAll();
    auto stray = model.makeLocalResult(999999, 0, -1, "");
    model.dispatcher().dispatch(&model.lobby(), stray);
    EXPECT_TRUE(model.hasPendingRequests());
    EXPECT_EQ(model.notifications().size(), 0u);
    // The answer to the pending one is routed to it and ends it.
    std::vector<std::shared_ptr<CMessage>> pending;
    model.getPendingRequests(37, pending);
    ASSERT_EQ(pending.size(), 1u);
    model.dispatcher().dispatch(&model.lobby(), model.makeLocalResult(pending[0]->id(), 0, -1, ""));
    EXPECT_FALSE(model.hasPendingRequests());
    std::vector<int> types;
    for (const auto& n : model.notifications().takeAll())
        types.push_back(n->type());
    EXPECT_EQ(types, (std::vector<int>{ntResponse, ntRequestFinished}));
}

TEST(PendingQuestions, MatchByTypeIdAndEntry)
{
    CClientDataModel model(CMessageFactory::instance(), manual());
    auto sitDown = model.newRequest(kSitDown);
    sitDown->fieldHolder<CIdHolder>("tableId")->set(77);
    sitDown->fieldHolder<CVHolder<unsigned>>("playerEntryIdx")->set(2);
    model.registerAndSend(sitDown, nullptr);
    EXPECT_TRUE(model.isRequestPending(kSitDown));
    EXPECT_FALSE(model.isRequestPending(kLogin));
    EXPECT_TRUE(model.isTableRequestPending(kSitDown, 77));
    EXPECT_FALSE(model.isTableRequestPending(kSitDown, 78));
    EXPECT_TRUE(model.isTableRequestPendingForEntry(kSitDown, 77, 2));
    EXPECT_FALSE(model.isTableRequestPendingForEntry(kSitDown, 77, 3));
    EXPECT_TRUE(model.isTableRequestPendingForEntryAndField(kSitDown, 77, 2, 2, "playerEntryIdx"));
    EXPECT_FALSE(model.isTableRequestPendingForEntryAndField(kSitDown, 77, 2, 5, "playerEntryIdx"));
}

TEST(Notification, ReadersNeverFail)
{
    CNotification bare(ntTableChanged);
    EXPECT_EQ(bare.objectId(), 0u);
    EXPECT_EQ(bare.tag(), "");
    struct Case {
        const char* text;
        std::int32_t asInt;
        std::uint32_t asUInt;
        std::int64_t asInt64;
    };
    const Case cases[] = {
        {"-5", -5, 0, -5},
        {"", 0, 0, 0},
        {"12x", 0, 0, 0},
        {"4294967295", 0, 4294967295u, 4294967295},
        {"99999999999999999999", 0, 0, 0},
    };
    for (const Case& c : cases) {
        CNotification n(ntTableChanged, std::uint64_t{5});
        n.setParam("intParam", "1");
        n.setParam("intParam", c.text); // the last set wins
        EXPECT_EQ(n.intParam(), c.asInt) << c.text;
        EXPECT_EQ(n.getUIntParam("intParam"), c.asUInt) << c.text;
        EXPECT_EQ(n.getInt64Param("intParam"), c.asInt64) << c.text;
        EXPECT_EQ(n.objectId(), 5u);
    }
}

TEST(Notification, QueueKeepsPushOrder)
{
    CNotificationQueue queue;
    for (int type : {ntConnecting, ntConnected, ntLoginStateChanged})
        postNotification(queue, type);
    queue.push(nullptr);
    std::vector<int> types;
    while (auto n = queue.takeFront())
        types.push_back(n->type());
    EXPECT_EQ(types, (std::vector<int>{1, 2, 15}));
}

} // namespace
} // namespace Poker::cdm
