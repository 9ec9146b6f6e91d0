// The lobby data, table list and pushed-text handlers, driven message by message on a model
// without a worker or a connection.

#include "OfflineModel.h"
#include "cdm/engine/Handlers.h"
#include "cdm/games/CGamesStore.h"
#include "protocol/gamestates/CClientGameState.h"
#include "protocol/gamestates/CGameReplayInfo.h"
#include "protocol/money/MoneyTables.h"
#include "protocol/records/CCashInfo.h"
#include "protocol/records/CChatMessageInfo.h"
#include "protocol/records/CCountryInfo.h"
#include "protocol/records/CFastMessageInfo.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Poker::cdm {
namespace {

using test::Offline;
using vex::base::CStringUtf8;

constexpr int kGetTableState = 14;
constexpr int kGetTablesList = 15;
constexpr int kJoinWaitList = 12;

template <class T>
std::shared_ptr<CMessage> withList(std::shared_ptr<CMessage> message, const char* field, const std::vector<T>& items)
{
    for (const T& item : items)
        message->fieldHolder<CVecHolder<T>>(field)->add(item);
    return message;
}

CCurrencyInfo currency(std::uint64_t id, char moneyType, const char* alias, bool isDefault)
{
    CCurrencyInfo c;
    c.id = id;
    c.moneyType = moneyType;
    c.alias = alias;
    c.name = CStringUtf8(alias).append(" name");
    c.format = "%1 X";
    c.setFlag(CCurrencyInfo::fIsActive, true);
    c.setFlag(CCurrencyInfo::fUseAsDefault, isDefault);
    return c;
}

CChatMessageInfo chatLine(const char* time, const char* text)
{
    CChatMessageInfo line;
    line.creationTime = time;
    line.message = text;
    line.authorId = 5;
    return line;
}

CTableInfo table(std::uint64_t id, std::int32_t gameType)
{
    CTableInfo t;
    t.tableId = id;
    t.gameType = gameType;
    t.name = "Table";
    return t;
}

TEST(LobbyDataHandlers, CurrencyListAppliesByVersionAndPicksTheDisplayMoneyTypeOnce)
{
    Offline offline;
    CClientDataModel::LobbySettings settings;
    settings.useDefaultMoneyTypeAsDisplay = true;
    offline.model.setLobbySettings(settings);
    const auto list = [&](std::int64_t version, std::vector<CCurrencyInfo> currencies) {
        auto message = withList(Offline::make("CurrencyList"), "currencies", currencies);
        message->fieldHolder<CVHolder<::Poker::int64>>("version")->set(version);
        offline.receive(message);
    };

    list(5, {currency(1, 'P', "mt.play", false), currency(2, 'E', "mt.eur", true)});
    EXPECT_EQ(offline.posted(ntCurrencyListChanged).size(), 1u);
    EXPECT_EQ(offline.model.currencies().currencyIdByMoneyType('E'), 2u);
    EXPECT_EQ(offline.model.displayMoneyType(), 'E');
    EXPECT_EQ(moneyTypeConverter().findByValue('E').key, "mt.eur");
    const CValueTextConverter::Item chips = moneyTypeConverter().findByValue('T');
    EXPECT_EQ(chips.key, "mt.tour");
    EXPECT_EQ(chips.text, "enum.mt.tour"); // no string bundle: a text is its key
    EXPECT_EQ(chips.format, "%1");

    // The same version again: nothing applied, still announced.
    list(5, {currency(3, 'D', "mt.usd", true)});
    EXPECT_EQ(offline.posted(ntCurrencyListChanged).size(), 1u);
    EXPECT_EQ(offline.model.currencies().currencyIdByMoneyType('D'), 0u);

    // A newer one replaces the list; the display money type chosen before stays.
    list(6, {currency(3, 'D', "mt.usd", true)});
    EXPECT_EQ(offline.model.currencies().currencyIdByMoneyType('D'), 3u);
    EXPECT_EQ(offline.model.currencies().currencyIdByMoneyType('E'), 0u);
    EXPECT_EQ(offline.model.displayMoneyType(), 'E');
}

TEST(LobbyDataHandlers, CountriesOnlyWhenNewer)
{
    Offline offline;
    const auto countries = [&](std::int64_t version, const char* name) {
        CCountryInfo country;
        country.id = 1;
        country.name = name;
        auto message = withList(Offline::make("Countries"), "countries", std::vector<CCountryInfo>{country});
        message->fieldHolder<CVHolder<::Poker::int64>>("version")->set(version);
        offline.receive(message);
        return offline.posted(ntCountriesChanged).size();
    };
    EXPECT_EQ(countries(3, "First"), 1u);
    EXPECT_EQ(countries(3, "Equal"), 0u);
    EXPECT_EQ(countries(2, "Older"), 0u);
    EXPECT_EQ(offline.model.countries().version(), 3u);
    EXPECT_EQ(countries(4, "Newer"), 1u);
}

TEST(LobbyDataHandlers, LobbyChatIsStoredOnceAndTableChatNotAtAll)
{
    Offline offline;
    const std::vector<CChatMessageInfo> history{chatLine("2026-01-01 10:00:00", "a"),
                                                chatLine("2026-01-01 10:00:05", "b")};
    offline.receive(withList(Offline::make("LobbyChatHistory"), "chatMessages", history));
    offline.receive(withList(Offline::make("LobbyChatHistory"), "chatMessages", history));
    EXPECT_EQ(offline.model.chat().getMessages(0).size(), 2u);

    auto tableChat = withList(Offline::make("Chat", R"({"tableId": "12"})"), "chatMessage",
                              std::vector<CChatMessageInfo>{chatLine("2026-01-01 10:01:00", "table")});
    offline.receive(tableChat);
    EXPECT_EQ(offline.model.chat().getMessages(0).size(), 2u);
    offline.receive(withList(Offline::make("Chat"), "chatMessage",
                             std::vector<CChatMessageInfo>{chatLine("2026-01-01 10:01:00", "lobby")}));
    ASSERT_EQ(offline.model.chat().getMessages(0).size(), 3u);
    EXPECT_EQ(offline.model.chat().getMessages(2).front().message, "lobby");
}

TEST(LobbyDataHandlers, BalancesFastMessagesAndJackpots)
{
    Offline offline;
    CCashInfo euro;
    euro.mt = 'E';
    euro.ma = 1500;
    euro.bma = 200;
    offline.receive(withList(Offline::make("BalancesUpdate"), "cashInfoList", std::vector<CCashInfo>{euro}));
    EXPECT_EQ(offline.model.account().getBalance('E'), 1500);
    EXPECT_EQ(offline.posted(ntBalancesChanged).size(), 1u);

    CFastMessageInfo hello, again;
    hello.id = 7;
    hello.message_name = "hello";
    again.id = 7;
    again.message_name = "hello again";
    offline.receive(withList(Offline::make("FastMessages"), "messages", std::vector<CFastMessageInfo>{hello, again}));
    const auto fast = offline.model.fastMessages();
    ASSERT_EQ(fast.size(), 1u);
    EXPECT_EQ(fast.at(7).message_name, "hello again");

    struct Case {
        int protocol;
        bool hasAmount;
    };
    for (const Case c : {Case{428, false}, Case{429, true}}) {
        offline.model.setServerProtocolVersion(c.protocol);
        offline.receive("JackpotAwarded", R"({"tableId": "33", "message": "big win", "jackpotAmount": 900})");
        const auto posted = offline.posted(ntJackpotAwarded);
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0]->objectId(), 33u);
        EXPECT_EQ(posted[0]->tag(), "big win");
        EXPECT_EQ(posted[0]->hasParam("fundsParam"), c.hasAmount) << c.protocol;
        ASSERT_NE(posted[0]->m_message, nullptr);
    }
}

TEST(TableListHandlers, TablesListAnswerFillsTheStoreForTheAskedGameType)
{
    Offline offline;
    offline.model.tables().applyTableInfo(table(1, 'H'));
    auto request = offline.model.newRequest(kGetTablesList);
    request->fieldHolder<CVecHolder<int>>("gameTypes")->add('H');
    offline.model.registerAndSend(request, nullptr);
    offline.receive(withList(Offline::make("TablesList", (R"({"srcMsgId": ")" + std::to_string(request->id()) + "\"}").c_str()),
                             "tables", std::vector<CTableInfo>{table(2, 'H'), table(3, 'H')}));
    std::vector<std::uint64_t> ids;
    for (const CTableInfo& t : offline.model.tables().getCashTables('H'))
        ids.push_back(t.tableId);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{2, 3}));
    const auto changed = offline.posted(ntTablesListChanged);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0]->intParam(), 'H');
}

TEST(TableListHandlers, TableStateRefusalMarksAKnownTableStale)
{
    struct Case {
        const char* name;
        std::uint64_t tableId;
        const char* answerType;
        const char* fields;
        bool stale;
        std::size_t notified;
    };
    const Case cases[] = {
        {"answered with the state", 5, "TableState", "{}", false, 0},
        {"the dispatcher's time-out", 5, "Result", R"({"text": "error-message.request-timeout-expired"})", false, 0},
        {"refused", 5, "Result", R"({"text": "no such table"})", true, 1},
        {"refused, unknown table", 6, "Result", R"({"text": "no such table"})", false, 0},
    };
    for (const Case& c : cases) {
        Offline offline;
        offline.model.tables().applyTableInfo(table(5, 'O'));
        auto request = offline.model.newRequest(kGetTableState);
        request->fieldHolder<CIdHolder>("tableId")->set(c.tableId);
        offline.model.registerAndSend(request, nullptr);
        offline.answer(kGetTableState, c.answerType, c.fields);
        EXPECT_EQ(offline.model.tables().isTableStale(5), c.stale) << c.name;
        const auto changed = offline.posted(ntTablesListChanged);
        ASSERT_EQ(changed.size(), c.notified) << c.name;
        if (c.notified) {
            EXPECT_EQ(changed[0]->intParam(), 'O');
        }
    }
}

TEST(TableListHandlers, WaitingListFollowsAcceptedAnswersAndKeepsThePassword)
{
    Offline offline;
    offline.model.account().setPlayerId(77);
    const int requester = 0;
    const auto joinWaitList = [&](bool join, const char* password, int resultCode) {
        auto request = offline.model.newRequest(kJoinWaitList);
        request->fieldHolder<CIdHolder>("tableId")->set(8);
        request->fieldHolder<CVHolder<bool>>("join")->set(join);
        request->fieldHolder<CVHolder<CStringUtf8>>("password")->set(password);
        offline.model.registerAndSend(request, &requester);
        offline.answer(kJoinWaitList, "Result", (R"({"resultCode": )" + std::to_string(resultCode) + "}").c_str());
    };
    joinWaitList(true, "", 3); // refused: nothing
    EXPECT_TRUE(offline.model.tables().getWaitingPlayers(8).empty());
    EXPECT_TRUE(offline.posted(ntTableChanged).empty());

    joinWaitList(true, "", 0);
    ASSERT_EQ(offline.model.tables().getWaitingPlayers(8).size(), 1u);
    EXPECT_EQ(offline.model.tables().getWaitingPlayers(8)[0].playerId, 77u);
    joinWaitList(false, "door", 0);
    EXPECT_TRUE(offline.model.tables().getWaitingPlayers(8).empty());
    EXPECT_EQ(offline.model.tables().getTablePassword(8), "door");
    const auto changed = offline.posted(ntTableChanged);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[1]->objectId(), 8u);
    EXPECT_EQ(changed[1]->m_requester, &requester);
}

TEST(TableListHandlers, GoToTableStoresTheTableBeforeAnnouncingIt)
{
    Offline offline;
    auto message = Offline::make("GoToTable", R"({"seatIdx": 4, "playerEntryIdx": 1})");
    CTableInfo info = table(9, 'H');
    info.name = "High Roller";
    message->fieldHolder<CSelfHolder<CTableInfo>>("info")->set(info);
    offline.receive(message);
    EXPECT_EQ(offline.model.tables().getTableDescription(9).name, "High Roller");
    offline.posted(-1);
    std::vector<int> order;
    for (const auto& n : offline.seen)
        if (n && (n->type() == ntTableChanged || n->type() == ntGoToTable))
            order.push_back(n->type());
    EXPECT_EQ(order, (std::vector<int>{ntTableChanged, ntGoToTable}));
    const auto go = offline.posted(ntGoToTable);
    EXPECT_EQ(go[0]->objectId(), 9u);
    EXPECT_EQ(go[0]->uintParam(), 1u);
    EXPECT_EQ(go[0]->intParam(), 4);
}

TEST(TableListHandlers, GameReplayMakesTheTableKnownAndFillsTheGamesStore)
{
    Offline offline;
    IGamesStoreLinks links;
    CGamesStore games(offline.model.notifications(), links);
    offline.model.setGamesStore(&games);
    const auto replay = [&](std::size_t states) {
        CGameReplayInfo info;
        info.gameId = 500;
        info.tableInfo = table(41, 'H');
        for (std::size_t i = 0; i < states; ++i) {
            auto state = std::make_unique<CClientGameState>(2);
            state->m_gameId = 500;
            state->m_tableId = 41;
            state->m_tableState = static_cast<std::int32_t>(i == 0 ? 1 : 3);
            info.snapshots.emplace_back(std::move(state), std::vector<CAnimationEvent>{});
        }
        auto message = Offline::make("GameReplay");
        message->fieldHolder<CSelfHolder<CGameReplayInfo>>("replay")->set(info);
        offline.receive(message);
        return offline.posted(ntGameReplayReceived);
    };
    EXPECT_TRUE(replay(0).empty());
    EXPECT_FALSE(offline.model.tables().isKnown(41));

    const auto received = replay(2);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]->objectId(), 500u);
    EXPECT_EQ(received[0]->tag(), "41");
    EXPECT_TRUE(offline.model.tables().isTableStale(41)); // known from history only
    EXPECT_EQ(offline.model.tables().findLastGameId(41, 0, false), 500u);
    EXPECT_TRUE(games.hasGame(500));
    offline.model.setGamesStore(nullptr);
}

} // namespace
} // namespace Poker::cdm
