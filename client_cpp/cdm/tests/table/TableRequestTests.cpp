// Opening tables, taking seats and acting in games, on a model without a connection: what goes
// out is read from the pending copies of the requests.

#include "../engine/EngineFixture.h"
#include "TableFixture.h"
#include "protocol/records/CCurrencyAcceptedExchangeRateInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Poker::cdm {
namespace {

using namespace test;

constexpr int kSelectTable = 9, kLeaveTable = 10, kSitDown = 11, kGetTableState = 14, kPlayerCommand = 161,
              kPlayEx = 307, kSubscribeTable = 668;
const int kRequester1 = 1, kRequester2 = 2;

TEST(TableRequests, SelectingTwiceSendsOnceAndKeepsBothRequesters)
{
    OfflineTables t;
    t.model.requestSelectTable(5, 0, "secret", &kRequester1);
    t.model.requestSelectTable(5, 0, "secret", &kRequester2);
    ASSERT_EQ(t.pending(kSelectTable).size(), 1u);
    const std::shared_ptr<CMessage> selectKept = t.pending(kSelectTable).front();
    const CMessage& select = *selectKept;
    EXPECT_EQ(idOf(select, "tableId"), 5u);
    EXPECT_EQ(value<unsigned>(select, "playerEntryIdx"), 0u);
    EXPECT_EQ(value<vex::base::CStringUtf8>(select, "password"), "secret");
    ASSERT_EQ(t.pending(kGetTableState).size(), 1u);
    EXPECT_TRUE(value<bool>(*t.pending(kGetTableState).front(), "isRealTable"));

    // Leaving while disconnected sends nothing, but the selection goes with its last requester.
    t.model.requestUnsubscribeTable(5, 0, 'U', &kRequester1);
    EXPECT_TRUE(t.model.selectedTables().contains(5, 0));
    t.model.requestUnsubscribeTable(5, 0, 'U', &kRequester2);
    EXPECT_FALSE(t.model.selectedTables().contains(5, 0));
    EXPECT_TRUE(t.pending(kLeaveTable).empty());
}

TEST(TableRequests, AFastFoldPoolIsSubscribedEveryTimeButNeverSelected)
{
    OfflineTables t;
    t.tables.describe(8, 0x100);
    t.model.requestSubscribeTable(8, 0, "", &kRequester1);
    t.model.requestSubscribeTable(8, 0, "", &kRequester1);
    EXPECT_EQ(t.pending(kSubscribeTable).size(), 2u);
    EXPECT_FALSE(t.model.selectedTables().contains(8, 0));
    // The state is asked for once while the first question is open, and not as a real table.
    ASSERT_EQ(t.pending(kGetTableState).size(), 1u);
    EXPECT_FALSE(value<bool>(*t.pending(kGetTableState).front(), "isRealTable"));
}

TEST(TableRequests, AClosedTableIsNeitherOpenedNorCommanded)
{
    OfflineTables t;
    t.model.requestSelectTable(5, 0, "", &kRequester1);
    t.tables.closed.insert(5);
    t.model.requestSelectTable(5, 1, "", &kRequester1);
    t.model.requestPlayerGameCommand(5, 0, 7, &kRequester1);
    EXPECT_EQ(t.pending(kSelectTable).size(), 1u);
    EXPECT_TRUE(t.pending(kPlayerCommand).empty());
}

TEST(TableRequests, MultiEntrySitDownSelectsTheExtraEntriesAndRemembersTheRates)
{
    OfflineTables t;
    const CClientDataModel::ExchangeRates rates{{3, 12345, 4, 0}};
    t.model.requestSitDown(5, 3, 2, 1500, "pw", rates, true, 9, {5, 6}, &kRequester1);
    ASSERT_EQ(t.pending(kSitDown).size(), 1u);
    const std::shared_ptr<CMessage> sitKept = t.pending(kSitDown).front();
    const CMessage& sit = *sitKept;
    EXPECT_EQ(idOf(sit, "tableId"), 5u);
    EXPECT_EQ(value<int>(sit, "seatIdx"), 2);
    EXPECT_EQ(value<std::int64_t>(sit, "cash"), 1500);
    EXPECT_EQ(value<unsigned>(sit, "entryCnt"), 3u);
    EXPECT_EQ(value<unsigned>(sit, "playerEntryIdx"), 0u);
    ASSERT_EQ(listOf<CCurrencyAcceptedExchangeRateInfo>(sit, "acceptedExchangeRates").size(), 1u);
    EXPECT_EQ(listOf<CCurrencyAcceptedExchangeRateInfo>(sit, "acceptedExchangeRates")[0].acceptedExchangeRate, 12345);
    EXPECT_EQ(idOf(sit, "paymentClubId"), 9u);
    EXPECT_TRUE(value<bool>(sit, "returnAfterLeaveWithoutCalculation"));
    EXPECT_EQ(listOf<unsigned>(sit, "playerCommands"), (std::vector<unsigned>{5, 6}));
    EXPECT_FALSE(t.model.selectedTables().contains(5, 0));
    EXPECT_TRUE(t.model.selectedTables().contains(5, 1));
    EXPECT_TRUE(t.model.selectedTables().contains(5, 2));
    ASSERT_TRUE(t.tables.rates.count(5));
    EXPECT_TRUE(t.tables.rates[5].present);
    EXPECT_EQ(t.tables.rates[5].srcCurrencyId, 3u);
    EXPECT_EQ(t.tables.rates[5].precision, 4u);

    // The server refuses: the extra entries are given back, the rate stays remembered.
    t.answer(kSitDown, "Result", R"({"resultCode": 5})");
    EXPECT_FALSE(t.model.selectedTables().contains(5, 1));
    EXPECT_FALSE(t.model.selectedTables().contains(5, 2));
    EXPECT_TRUE(t.tables.rates.count(5));

    // One entry: neither selections nor rates.
    t.model.requestSitDown(6, 1, 0, 100, "", rates, false, 0, {}, &kRequester1);
    EXPECT_FALSE(t.model.selectedTables().contains(6, 1));
    EXPECT_FALSE(t.tables.rates.count(6));
}

TEST(TableRequests, ReturningToASeatSendsTheRememberedRateOnlyWhenPresent)
{
    for (const bool present : {true, false}) {
        OfflineTables t;
        t.tables.rates[5] = {present, 3, 777, 2};
        t.model.requestSeatReconnect(5, 1, 4, "pw", &kRequester1);
        ASSERT_EQ(t.pending(kSitDown).size(), 1u);
        const std::shared_ptr<CMessage> sitKept = t.pending(kSitDown).front();
        const CMessage& sit = *sitKept;
        EXPECT_EQ(value<std::int64_t>(sit, "cash"), 0);
        EXPECT_EQ(value<unsigned>(sit, "playerEntryIdx"), 1u);
        const auto& rates = listOf<CCurrencyAcceptedExchangeRateInfo>(sit, "acceptedExchangeRates");
        ASSERT_EQ(rates.size(), present ? 1u : 0u) << present;
        if (present) {
            EXPECT_EQ(rates[0].acceptedExchangeRate, 777);
        }
    }
}

TEST(TableRequests, CommandsGoOnlyForASelectedEntryWithTheirAmounts)
{
    OfflineTables t;
    t.model.requestTableAutoTopUpDisable(5, 0, &kRequester1);
    EXPECT_TRUE(t.pending(kPlayerCommand).empty());

    t.model.requestSelectTable(5, 0, "", &kRequester1);
    struct Case {
        const char* what;
        std::function<void()> send;
        int command;
        std::int64_t amount1, amount2;
    };
    const Case cases[] = {
        {"widest amount", [&] { t.model.requestPlayerGameCommand(5, 0, 12, 4294967295u, &kRequester1); }, 12,
         4294967295LL, 0},
        {"auto top-up on", [&] { t.model.requestTableAutoTopUpEnable(5, 0, 300, 900, &kRequester1); }, 39, 300, 900},
        {"auto top-up off", [&] { t.model.requestTableAutoTopUpDisable(5, 0, &kRequester1); }, 40, 0, 0},
    };
    for (const Case& c : cases) {
        c.send();
        const auto sent = t.pending(kPlayerCommand);
        ASSERT_FALSE(sent.empty()) << c.what;
        // The newest: the one with the highest message id.
        const CMessage& command = **std::max_element(sent.begin(), sent.end(),
                                                     [](const auto& a, const auto& b) { return a->id() < b->id(); });
        EXPECT_EQ(idOf(command, "tableId"), 5u) << c.what;
        EXPECT_EQ(value<int>(command, "command"), c.command) << c.what;
        EXPECT_EQ(value<std::int64_t>(command, "amount1"), c.amount1) << c.what;
        EXPECT_EQ(value<std::int64_t>(command, "amount2"), c.amount2) << c.what;
    }
}

TEST(TableRequests, APlayActionCarriesItsAmountAndCards)
{
    OfflineTables t;
    t.model.requestPlayAction(5, 1, 4, 250, {0, 2}, &kRequester1);
    ASSERT_EQ(t.pending(kPlayEx).size(), 1u);
    const std::shared_ptr<CMessage> playKept = t.pending(kPlayEx).front();
    const CMessage& play = *playKept;
    EXPECT_EQ(idOf(play, "tableId"), 5u);
    EXPECT_EQ(value<unsigned>(play, "playerEntryIdx"), 1u);
    EXPECT_EQ(value<int>(play, "action"), 4);
    EXPECT_EQ(value<std::int64_t>(play, "funds"), 250);
    EXPECT_EQ(listOf<int>(play, "cardIndexes"), (std::vector<int>{0, 2}));
    EXPECT_EQ(value<unsigned>(play, "subAction"), 0u);
}

TEST(TableRequests, TablesListsAskForTheirGameTypesOnceWhileYoung)
{
    constexpr int kGetTablesList = 15;
    struct Case {
        std::vector<int> types;
        std::vector<int> gameTypes;
    };
    // A 0 anywhere asks for all types, and so does an empty list. (Older servers read one
    // "gameType"; pending copies keep only the fields of the newest protocol, so that form is not
    // seen here.)
    const Case cases[] = {{{0}, {}}, {{5, 0, 7}, {}}, {{5, 7}, {5, 7}}, {{}, {}}};
    // The list is asked for only on a connection whose server version is known.
    for (const Case& c : cases) {
        velmora::testserver::CTestServer server(&CMessageFactory::instance());
        ModelOnLoopback client;
        EXPECT_FALSE(client.model.requestTablesList({0}, true, &kRequester1));
        velmora::testserver::CServerOptions options = plainServer(R"({"steps": [{"handshake": true}]})");
        client.connect(server.start(options));
        ASSERT_TRUE(waitUntil([&] { return client.model.lobby().isServerVersionReceived(); }));
        const auto newest = [&] {
            std::vector<std::shared_ptr<CMessage>> sent;
            client.model.getPendingRequests(kGetTablesList, sent);
            return std::make_pair(
                sent.size(), sent.empty() ? nullptr : *std::max_element(sent.begin(), sent.end(), [](auto& a, auto& b) {
                    return a->id() < b->id();
                }));
        };
        ASSERT_TRUE(client.model.requestTablesList(c.types, true, &kRequester1));
        const auto [count, sent] = newest();
        EXPECT_EQ(listOf<int>(*sent, "gameTypes"), c.gameTypes);
        EXPECT_FALSE(value<bool>(*sent, "showPlayNowChildTables"));

        // The same list again, still young: nothing more goes out unless forced.
        EXPECT_TRUE(client.model.requestTablesList(c.types, false, &kRequester1));
        EXPECT_EQ(newest().first, count);
        EXPECT_TRUE(client.model.requestTablesList(c.types, true, &kRequester1));
        EXPECT_EQ(newest().first, count + 1);
    }
}

TEST(TableRequests, TheLastRequesterLeavingAConnectedTableSendsLeaveTable)
{
    velmora::testserver::CTestServer server(&CMessageFactory::instance());
    ModelOnLoopback client;
    client.connect(server.start(plainServer(R"({"steps": [{"handshake": true}]})")));
    ASSERT_TRUE(waitUntil([&] { return client.model.lobby().isServerVersionReceived(); }));
    client.model.requestSelectTable(5, 1, "", &kRequester1);
    client.model.requestSelectTable(5, 1, "", &kRequester2);
    client.model.requestUnsubscribeTable(5, 1, 'U', &kRequester1);
    client.model.requestUnsubscribeTable(5, 0, 'U', &kRequester2); // an entry never selected
    std::vector<std::shared_ptr<CMessage>> leaving;
    client.model.getPendingRequests(kLeaveTable, leaving);
    EXPECT_TRUE(leaving.empty());

    client.model.requestUnsubscribeTable(5, 1, 'U', &kRequester2);
    client.model.getPendingRequests(kLeaveTable, leaving);
    ASSERT_EQ(leaving.size(), 1u);
    EXPECT_EQ(idOf(*leaving[0], "tableId"), 5u);
    EXPECT_EQ(value<unsigned>(*leaving[0], "playerEntryIdx"), 1u);
    EXPECT_EQ(value<int>(*leaving[0], "tbtLeaveMethod"), 'U');
    EXPECT_TRUE(waitUntil([&] { return clientFrames(server, "LeaveTable") == 1; }));
}

} // namespace
} // namespace Poker::cdm
