// The history, option, limit, statistics and club requests answered by the in-process practice
// server over loopback. The practice history of every player holds 23 cash hands and 7 stays at
// tables, newest first; hand i (from 0) is game 700001 + i.

#include "CTestServer.h"
#include "TestMessageTypes.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CLocalConnectionSettings.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/records/CParticipationInfoDataBase.h"
#include "protocol/records/CPlayerLimitsInfo.h"
#include "protocol/records/CPlayerOnTableInfoDataBase.h"
#include "protocol/records/CPlayerOptionInfo.h"
#include "protocol/records/CPlayerStatisticInfo.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace Poker::cdm {
namespace {

using vex::base::CStringUtf8;
using velmora::testserver::CServerOptions;
using velmora::testserver::CTestServer;

CServerOptions practiceServer()
{
    CServerOptions options;
    options.script = QJsonObject{{"session", QJsonObject{}}};
    velmora::testserver::CPracticeOptions practice;
    practice.varyBots = false;
    options.practice = practice;
    return options;
}

// A data model stepped on the test's thread, logged in at the practice server; every answer to
// one of its requests is kept.
struct Client {
    Client(std::uint16_t port, const char* login)
    {
        CMessageFactory& factory = CMessageFactory::instance();
        registerConnectionMessageTypes(factory);
        velmora::testserver::registerTestMessageTypes(factory);
        CLocalConnectionSettings::instance().enableSimpleSocket = true;
        CClientDataModel::Options options;
        options.startWorker = false;
        model = std::make_unique<CClientDataModel>(factory, options, CStringUtf8(), CStringUtf8());
        model->setClientIdentity("1.0.0.0", "en", "");
        model->login(CStringUtf8(login), CStringUtf8((std::string(login) + "-pass").c_str()), {}, '_', false, nullptr);
        model->connectToLobby(CHttpEndpoint("127.0.0.1", port, "", "", false, false, false));
        EXPECT_TRUE(runUntil([&] { return model->session().isLoggedIn() && model->m_clientConfigured; }));
    }
    ~Client() { CLocalConnectionSettings::instance().enableSimpleSocket = false; }

    bool runUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < deadline) {
            model->runPass();
            for (const auto& n : model->notifications().takeAll())
                if (n->type() == ntResponse)
                    answers.push_back(n->m_message);
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // Sends with `send`, then waits for the answer to a request of that type.
    std::shared_ptr<CMessage> ask(int requestType, const std::function<void()>& send)
    {
        answers.clear();
        send();
        std::vector<std::shared_ptr<CMessage>> pending;
        model->getPendingRequests(requestType, pending);
        if (pending.empty())
            return nullptr;
        const std::uint64_t id = pending.back()->id();
        std::shared_ptr<CMessage> answer;
        runUntil([&] {
            for (const auto& a : answers)
                if (a->fieldHolder<CIdHolder>("srcMsgId")->value() == id)
                    answer = a;
            return answer != nullptr;
        });
        return answer;
    }

    std::unique_ptr<CClientDataModel> model;
    std::vector<std::shared_ptr<CMessage>> answers;
};

template <class T>
const std::vector<T>& listOf(const CMessage& message, const char* field)
{
    return message.fieldHolder<CVecHolder<T>>(field)->elements();
}

int resultCode(const CMessage& message)
{
    return message.fieldHolder<CVHolder<int>>("resultCode")->value();
}

TEST(PracticeDesk, HistoryPagesComeBackPageByPage)
{
    CTestServer server;
    Client alice(server.start(practiceServer()), "alice");
    struct Page {
        const char* name;
        int limit, offset;
        std::size_t count;
        std::uint64_t firstGame;
    };
    const Page pages[] = {
        {"first", 10, 0, 10, 700001}, {"middle", 10, 10, 10, 700011}, {"last", 10, 20, 3, 700021},
        {"past the end", 10, 23, 0, 0}, {"no records asked", 0, 0, 0, 0},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        const auto answer = alice.ask(754, [&] {
            EXPECT_TRUE(alice.model->requestGetMyGamesCashHands("", "", 1001, {}, {}, {}, {}, 0, {}, page.limit,
                                                                page.offset, &alice));
        });
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->typeName(), "MyGamesCashHands");
        const auto& hands = listOf<CParticipationInfoDataBase>(*answer, "participations");
        ASSERT_EQ(hands.size(), page.count);
        if (page.count > 0) {
            EXPECT_EQ(hands.front().gameId, page.firstGame);
            EXPECT_EQ(hands.back().gameId, page.firstGame + page.count - 1);
            EXPECT_EQ(hands.front().playerId, 1001u);
        }
    }
    // Stays at tables, the money taken to and from them: 7 of them, the last page holds 2.
    const auto stays = alice.ask(746, [&] {
        alice.model->requestGetMyGamesMyResults("", "", 0, {}, {}, {}, {}, 0, {}, 5, 5, &alice);
    });
    ASSERT_TRUE(stays);
    const auto& onTables = listOf<CPlayerOnTableInfoDataBase>(*stays, "playersOnTables");
    ASSERT_EQ(onTables.size(), 2u);
    EXPECT_EQ(onTables[0].sumToTable, 200); // 100 + 20 x 5
    EXPECT_EQ(onTables[0].sumFromTable, 160);
    // Another player's history is refused.
    const auto refused = alice.ask(754, [&] {
        alice.model->requestGetMyGamesCashHands("", "", 1002, {}, {}, {}, {}, 0, {}, 10, 0, &alice);
    });
    ASSERT_TRUE(refused);
    ASSERT_EQ(refused->typeName(), "Result");
    EXPECT_NE(resultCode(*refused), 0);
}

TEST(PracticeDesk, OptionsAndLimitsAreKeptPerPlayerAndAnswered)
{
    CTestServer server;
    Client alice(server.start(practiceServer()), "alice");
    using Options = std::vector<std::pair<std::string, std::string>>;
    const auto options = [](const CMessage& m) {
        Options out;
        for (const CPlayerOptionInfo& o : listOf<CPlayerOptionInfo>(m, "optionsList"))
            out.emplace_back(o.key.c_str(), o.value.c_str());
        return out;
    };
    auto answer = alice.ask(385, [&] { alice.model->requestSetPlayerOptionInt64("AutoRebuyAmountInBb", -5, &alice); });
    ASSERT_TRUE(answer);
    EXPECT_EQ(options(*answer), (Options{{"AutoRebuyAmountInBb", "-5"}}));
    answer = alice.ask(385, [&] { alice.model->requestPlayerOptions({"AutoRebuyAmountInBb", "Unknown"}, &alice); });
    ASSERT_TRUE(answer);
    EXPECT_EQ(options(*answer), (Options{{"AutoRebuyAmountInBb", "-5"}}));
    answer = alice.ask(385, [&] { alice.model->requestDeletePlayerOption("AutoRebuyAmountInBb", &alice); });
    answer = alice.ask(385, [&] { alice.model->requestPlayerOptions({"AutoRebuyAmountInBb"}, &alice); });
    ASSERT_TRUE(answer);
    EXPECT_TRUE(options(*answer).empty());

    // A deposit limit (type 1) of 5000 in real money, then read back; a negative one is refused.
    answer = alice.ask(412, [&] {
        alice.model->requestChangePlayerLimits(1, true, 'R', 5000, &alice, "2026-12-17 00:00:00", "");
    });
    ASSERT_TRUE(answer);
    EXPECT_EQ(resultCode(*answer), 0);
    answer = alice.ask(413, [&] { alice.model->requestPlayerLimits('R', &alice); });
    ASSERT_TRUE(answer);
    const CPlayerLimitsInfo& limits = answer->fieldHolder<CSelfHolder<CPlayerLimitsInfo>>("playerLimits")->value();
    EXPECT_EQ(limits.m_playerId, 1001u);
    EXPECT_EQ(limits.getLimit(1).m_amount, 5000);
    EXPECT_EQ(limits.getLimit(1).m_start, "2026-12-17 00:00:00");
    answer = alice.ask(412, [&] { alice.model->requestChangePlayerLimits(1, true, 'R', -1, &alice, "", ""); });
    ASSERT_TRUE(answer);
    EXPECT_NE(resultCode(*answer), 0);

    // The lobby's statistics of a player come back to the requester.
    answer = alice.ask(572, [&] { alice.model->requestPlayerStatistic(1002, 0, 'A', &alice); });
    ASSERT_TRUE(answer);
    ASSERT_EQ(listOf<CPlayerStatisticInfo>(*answer, "playerStatisticsByGameTypes").size(), 1u);
    answer = alice.ask(816, [&] { alice.model->requestPlayersSessionStatistics(12, {1002, 5001}, &alice); });
    ASSERT_TRUE(answer);
    EXPECT_EQ(listOf<CPlayerStatisticInfo>(*answer, "playersStatistics").size(), 2u);
}

// Without the practice tables the session road still answers the option requests.
TEST(PracticeDesk, OptionsAreAnsweredOnTheSessionRoadAlone)
{
    CTestServer server;
    CServerOptions sessionOnly;
    sessionOnly.script = QJsonObject{{"session", QJsonObject{}}};
    Client alice(server.start(sessionOnly), "alice");
    const auto answer =
        alice.ask(385, [&] { alice.model->requestSavePlayerOptions({{"AutoRebuyMinLimitInBb", "40"}}, &alice); });
    ASSERT_TRUE(answer);
    const auto& saved = listOf<CPlayerOptionInfo>(*answer, "optionsList");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].value, "40");
}

TEST(PracticeDesk, ThePracticeClubReachesTheClubsStore)
{
    CTestServer server;
    Client alice(server.start(practiceServer()), "alice");
    // The club list requests have no sender of their own yet.
    auto ask = [&](int typeId, const char* field, std::uint64_t id) {
        return alice.ask(typeId, [&] {
            auto request = alice.model->newRequest(typeId);
            request->fieldHolder<CIdHolder>(field)->set(id);
            alice.model->registerAndSend(request, &alice);
        });
    };
    ASSERT_TRUE(ask(489, "ownerPlayerId", 1001));
    EXPECT_TRUE(alice.model->clubs().getClubs().empty()) << "alice owns no club";
    ASSERT_TRUE(ask(490, "playerId", 1001));
    ASSERT_EQ(alice.model->clubs().getClubs().size(), 1u);
    EXPECT_EQ(alice.model->clubs().getClubs().front().ownerPlayerId, 1002u);

    alice.ask(503, [&] { alice.model->requestClubMembersList(9001, &alice); });
    EXPECT_EQ(alice.model->clubs().clubMembers(9001).size(), 4u);
    ASSERT_TRUE(ask(508, "clubId", 9001));
    EXPECT_EQ(alice.model->clubs().clubTableIds(9001), (std::vector<std::uint64_t>{9101}));
    ASSERT_EQ(alice.model->tables().getClubTables(9001, 0).size(), 1u);
    EXPECT_EQ(alice.model->tables().getClubTables(9001, 0).front().name, "Club Hold'em");
}

} // namespace
} // namespace Poker::cdm
