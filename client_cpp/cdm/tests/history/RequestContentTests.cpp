// The history, option, limit and statistics senders on a model without a worker or a connection:
// their requests stay registered and held, so the pending copies show exactly what would go out.

#include "FieldValues.h"
#include "cdm/connection/CDispatcher.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/records/CPlayerOptionInfo.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CIdListHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>

namespace Poker::cdm {
namespace {

using vex::base::CStringUtf8;

constexpr int kCashHands = 754;
constexpr int kTournaments = 750;
constexpr int kResultsDetails = 748;
constexpr int kMyBets = 938;
constexpr int kOptionsQuery = 385;
constexpr int kPlayerStatistic = 572;

struct Offline {
    Offline()
    {
        model.setServerProtocolVersion(677);
        model.account().setPlayerId(77);
    }
    std::vector<std::shared_ptr<CMessage>> pending(int type) const
    {
        std::vector<std::shared_ptr<CMessage>> list;
        model.getPendingRequests(type, list);
        return list;
    }
    std::shared_ptr<CMessage> only(int type) const
    {
        const auto list = pending(type);
        EXPECT_EQ(list.size(), 1u);
        return list.empty() ? nullptr : list.front();
    }
    int started()
    {
        int count = 0;
        for (const auto& n : model.notifications().takeAll())
            count += n->type() == ntRequestStarted;
        return count;
    }
    void answer(int type, const char* answerType)
    {
        const CMessageFactory& factory = CMessageFactory::instance();
        auto message = factory.createInstance(factory.messageType(CStringUtf8(answerType))->id());
        message->fieldHolder<CIdHolder>("srcMsgId")->set(pending(type).front()->id());
        model.dispatcher().dispatch(&model.lobby(), message);
    }

    CClientDataModel model{CMessageFactory::instance(), CClientDataModel::Options{false}};
};

std::vector<int> ints(const CMessage& message, const char* field)
{
    return message.fieldHolder<CVecHolder<int>>(field)->elements();
}

std::vector<std::string> texts(const CMessage& message, const char* field)
{
    std::vector<std::string> out;
    for (const CStringUtf8& text : message.fieldHolder<CVecHolder<CStringUtf8>>(field)->elements())
        out.emplace_back(text.c_str());
    return out;
}

using Options = std::vector<std::pair<std::string, std::string>>;
Options options(const CMessage& message)
{
    Options out;
    for (const CPlayerOptionInfo& o : message.fieldHolder<CVecHolder<CPlayerOptionInfo>>("optionsList")->elements())
        out.emplace_back(o.key.c_str(), o.value.c_str());
    return out;
}

// ---- history pages ------------------------------------------------------------------------------

TEST(HistoryPages, CashHandsCarryTheirFiltersSortedAndNoGame)
{
    Offline o;
    ASSERT_TRUE(o.model.requestGetMyGamesCashHands("2026-12-01", "2026-12-17", 77, {7, 2, 1}, {}, {'R', 'P'}, {'U'}, 3,
                                                   {2}, 20, 40, nullptr));
    const auto message = o.only(kCashHands);
    ASSERT_TRUE(message);
    EXPECT_EQ(ints(*message, "gameTypes"), (std::vector<int>{1, 2, 7}));
    EXPECT_TRUE(ints(*message, "numSeats").empty());
    EXPECT_EQ(ints(*message, "moneyTypes"), (std::vector<int>{'P', 'R'}));
    EXPECT_EQ(message->fieldHolder<CIdHolder>("gameId")->value(), 0u);
    EXPECT_EQ(message->fieldHolder<CIdHolder>("playerId")->value(), 77u);
    EXPECT_EQ(message->fieldHolder<CVHolder<int>>("resultType")->value(), 3);
    EXPECT_EQ(message->fieldHolder<CVHolder<int>>("recordsLimit")->value(), 20);
    EXPECT_EQ(message->fieldHolder<CVHolder<int>>("recordsOffset")->value(), 40);
    EXPECT_EQ(message->fieldHolder<CVHolder<CStringUtf8>>("dateTo")->value(), "2026-12-17");
}

TEST(HistoryPages, OnePageOfAKindIsOnItsWayExceptTournaments)
{
    Offline o;
    const auto cashPage = [&](std::set<int> gameTypes) {
        return o.model.requestGetMyGamesCashHands("", "", 77, gameTypes, {}, {}, {}, 0, {}, 10, 0, nullptr);
    };
    EXPECT_TRUE(cashPage({1}));
    EXPECT_FALSE(cashPage({2})) << "other filters, same kind of list";
    EXPECT_EQ(o.pending(kCashHands).size(), 1u);
    o.answer(kCashHands, "MyGamesCashHands");
    EXPECT_TRUE(cashPage({2}));

    const auto tournamentsPage = [&] {
        return o.model.requestGetMyGamesTournaments("", "", 77, {}, {}, {}, 0, {}, 10, 0, nullptr);
    };
    EXPECT_TRUE(tournamentsPage());
    EXPECT_TRUE(tournamentsPage());
    EXPECT_EQ(o.pending(kTournaments).size(), 2u);
}

TEST(HistoryPages, BetProvidersKeepTheCallersOrder)
{
    Offline o;
    ASSERT_TRUE(o.model.requestGetMyGamesMyBets({"slots", "dice", "slots"}, {'R'}, "", "", 77, 0, 10, 0, "date", nullptr));
    const auto message = o.only(kMyBets);
    ASSERT_TRUE(message);
    EXPECT_EQ(texts(*message, "providers"), (std::vector<std::string>{"slots", "dice", "slots"}));
    EXPECT_TRUE(ints(*message, "gameTypes").empty());
}

// A list longer than the wire allows is refused while the request is built: nothing is
// registered and the sender says so.
TEST(HistoryPages, AnOverlongIdListIsCaughtAndNothingGoesOut)
{
    Offline o;
    std::set<std::uint64_t> ids;
    for (std::uint64_t id = 1; id <= 50001; ++id)
        ids.insert(id);
    EXPECT_FALSE(o.model.requestGetMyGamesMyResultsDetails(ids, 10, 0, nullptr));
    EXPECT_TRUE(o.pending(kResultsDetails).empty());
    ids.erase(50001);
    EXPECT_TRUE(o.model.requestGetMyGamesMyResultsDetails(ids, 10, 0, nullptr));
    const auto message = o.only(kResultsDetails);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->fieldHolder<CIdListHolder>("playerOnTableIds")->elements().front(), 1u);
}

// ---- options ------------------------------------------------------------------------------------

TEST(PlayerOptions, TypedValuesTravelAsDecimalTexts)
{
    struct Row {
        const char* name;
        std::function<void(CClientDataModel&)> send;
        const char* text;
    };
    const Row rows[] = {
        {"int64 -5", [](CClientDataModel& m) { m.requestSetPlayerOptionInt64("k", -5, nullptr); }, "-5"},
        {"int -2147483648", [](CClientDataModel& m) { m.requestSetPlayerOptionInt("k", INT32_MIN, nullptr); },
         "-2147483648"},
        {"uint 4000000000", [](CClientDataModel& m) { m.requestSetPlayerOptionUInt("k", 4000000000u, nullptr); },
         "4000000000"},
        {"double 0.1", [](CClientDataModel& m) { m.requestSetPlayerOptionDouble("k", 0.1, nullptr); }, "0.1"},
        {"double 1/3", [](CClientDataModel& m) { m.requestSetPlayerOptionDouble("k", 1.0 / 3, nullptr); },
         "0.3333333333333"},
        {"true", [](CClientDataModel& m) { m.requestSetPlayerOptionBool("k", true, nullptr); }, "1"},
        {"false", [](CClientDataModel& m) { m.requestSetPlayerOptionBool("k", false, nullptr); }, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Offline o;
        row.send(o.model);
        const auto message = o.only(kOptionsQuery);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->fieldHolder<CIdHolder>("playerId")->value(), 77u);
        EXPECT_EQ(message->fieldHolder<CVHolder<unsigned>>("operation")->value(), unsigned('I'));
        EXPECT_EQ(options(*message), (Options{{"k", row.text}}));
    }
}

TEST(PlayerOptions, ReadAndRemoveListKeysWithEmptyValues)
{
    Offline o;
    o.model.requestPlayerOptions({}, nullptr);
    o.model.requestDeletePlayerOptions({"b", "a"}, nullptr);
    const auto sent = o.pending(kOptionsQuery);
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& message : sent) {
        const unsigned operation = message->fieldHolder<CVHolder<unsigned>>("operation")->value();
        if (operation == 'G')
            EXPECT_TRUE(options(*message).empty());
        else
            EXPECT_EQ(options(*message), (Options{{"b", ""}, {"a", ""}}));
        EXPECT_TRUE(operation == 'G' || operation == 'R');
    }
}

TEST(PlayerOptions, SavedOptionsAreNamedByTheirRequestsId)
{
    Offline o;
    const std::uint64_t first = o.model.requestSavePlayerOptions({{"a", "1"}, {"b", "2"}}, nullptr);
    const std::uint64_t second = o.model.requestSavePlayerOptions({{"a", "3"}}, nullptr);
    EXPECT_NE(first, second);
    const auto sent = o.pending(kOptionsQuery);
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& message : sent)
        EXPECT_EQ(options(*message), message->id() == first ? (Options{{"a", "1"}, {"b", "2"}}) : (Options{{"a", "3"}}));
}

// ---- statistics ---------------------------------------------------------------------------------

// A table's statistics go out without a pending entry: no ntRequestStarted, nothing to answer.
TEST(PlayerStatistics, OnlyTheLobbysRequestIsRegistered)
{
    Offline o;
    o.started();
    o.model.requestPlayerStatistic(5, 12, 'A', nullptr);
    EXPECT_EQ(o.started(), 0);
    EXPECT_TRUE(o.pending(kPlayerStatistic).empty());
    o.model.requestPlayerStatistic(5, 0, 'A', nullptr);
    EXPECT_EQ(o.started(), 1);
    const auto message = o.only(kPlayerStatistic);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->fieldHolder<CVHolder<int>>("playerStatiticType")->value(), 'A');
}

} // namespace
} // namespace Poker::cdm
