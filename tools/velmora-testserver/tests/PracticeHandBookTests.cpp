// The practice server's book of dealt hands and the hand-list and replay answers made from it:
// what each person may see, paging, refusals and the book's bound.
#include "CPracticeBot.h"
#include "CPracticeHandBook.h"
#include "PracticeHistoryAnswers.h"
#include "PracticeStates.h"

#include "protocol/gamestates/CGameReplayInfo.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/records/CParticipationInfoDataBase.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <gtest/gtest.h>

namespace velmora::testserver {
namespace {

using Poker::CMessage;
using practice::PlayerId;

constexpr PlayerId kAlice = 1001, kBob = 1002, kCarol = 1003;

// Alice and bob (people) and a bot at one table; every seat plays as the bots do.
struct Dealer {
    practice::CPracticeTable table{config(), 7};
    CHandNarrator narrator;
    CPracticeHandBook book;

    explicit Dealer(std::size_t capacity = 300) : book(capacity)
    {
        table.sit(0, kAlice, "alice", 1000, false);
        table.sit(1, kBob, "bob", 1000, false);
        table.sit(2, 9001, "bot", 1000, true);
    }
    static practice::TableConfig config()
    {
        practice::TableConfig c;
        c.id = 12;
        c.name = "Trio";
        c.seats = 3;
        c.maxBuyIn = 1000;
        return c;
    }
    void step()
    {
        const auto events = narrator.narrate(table);
        const std::int32_t state = table.handInProgress() ? kDealing : narrator.handEnded() ? kShowResults : kWaitStart;
        book.record(table, state, events, 0);
    }
    // Plays hands to their end; returns the game id of the last.
    std::uint64_t play(int hands)
    {
        for (int i = 0; i < hands; ++i) {
            table.startHand(0);
            step();
            while (table.handInProgress()) {
                table.act(table.seats()[static_cast<std::size_t>(table.toAct())].player,
                          practice::CPracticeBot::decide(table), 0);
                step();
            }
        }
        return practiceGameId(12, table.handNumber());
    }

    // The one answer to a request of `player`.
    std::shared_ptr<CMessage> ask(PlayerId player, const char* type, const std::function<void(CMessage&)>& fill = {})
    {
        const Poker::CMessageFactory& factory = Poker::CMessageFactory::instance();
        std::shared_ptr<CMessage> request = factory.createInstance(factory.messageType(type)->id());
        if (fill)
            fill(*request);
        std::vector<std::shared_ptr<CMessage>> answers;
        EXPECT_TRUE(answerHandHistoryRequest(book, factory, player, *request,
                                             [&](CMessage& m) { answers.push_back(m.clone()); }));
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? nullptr : answers.front();
    }
};

int resultCode(const CMessage& m)
{
    return m.typeName() == "Result" ? m.fieldHolder<Poker::CVHolder<int>>("resultCode")->value() : 0;
}

std::vector<std::uint64_t> listedGames(const CMessage& list)
{
    std::vector<std::uint64_t> ids;
    for (const auto& p : list.fieldHolder<Poker::CVecHolder<Poker::CParticipationInfoDataBase>>("participations")->elements())
        ids.push_back(p.gameId);
    return ids;
}

TEST(PracticeHandBook, TheHandsListPagesThroughThePlayersOwnHandsNewestFirst)
{
    Dealer d;
    const std::uint64_t last = d.play(3);
    const auto page = [&](int limit, int offset) {
        return listedGames(*d.ask(kAlice, "GetHandsListForReplay", [&](CMessage& m) {
            m.fieldHolder<Poker::CIdHolder>("tableId")->set(12);
            m.fieldHolder<Poker::CVHolder<int>>("recordsLimit")->set(limit);
            m.fieldHolder<Poker::CVHolder<int>>("recordsOffset")->set(offset);
        }));
    };
    EXPECT_EQ(page(2, 0), (std::vector<std::uint64_t>{last, last - 1}));
    EXPECT_EQ(page(2, 2), (std::vector<std::uint64_t>{last - 2}));
    EXPECT_TRUE(page(2, 3).empty());

    // Asking for another player's hands, or asking before a login, is refused.
    EXPECT_EQ(resultCode(*d.ask(kAlice, "GetHandsListForReplay",
                                [](CMessage& m) { m.fieldHolder<Poker::CIdHolder>("playerId")->set(kBob); })),
              1);
    EXPECT_EQ(resultCode(*d.ask(0, "GetGameReplay")), 3);
}

TEST(PracticeHandBook, AReplayShowsTheAskersCardsOnlyAndOnlyToThoseDealtIn)
{
    Dealer d;
    const std::uint64_t game = d.play(1);
    const auto replayFor = [&](PlayerId player) {
        return d.ask(player, "GetGameReplay",
                     [&](CMessage& m) { m.fieldHolder<Poker::CIdHolder>("gameId")->set(game); });
    };
    const auto answer = replayFor(kAlice);
    ASSERT_EQ(answer->typeName(), "GameReplay");
    const auto& replay = answer->fieldHolder<Poker::CSelfHolder<Poker::CGameReplayInfo>>("replay")->value();
    EXPECT_EQ(replay.gameId, game);
    ASSERT_FALSE(replay.snapshots.empty());
    // In the first state alice sees her own two cards and bob's as hidden cards.
    const auto& first = *replay.snapshots.front().gameState;
    EXPECT_EQ(first.m_clientIdx, 0u);
    for (int card : first.m_seats[0].m_cards.cards())
        EXPECT_GE(card, 0);
    for (int card : first.m_seats[1].m_cards.cards())
        EXPECT_EQ(card, -1);
    EXPECT_EQ(replay.snapshots.back().gameState->m_tableState, kShowResults);

    EXPECT_EQ(resultCode(*replayFor(kCarol)), 1); // not dealt in
    EXPECT_EQ(resultCode(*d.ask(kAlice, "GetGameReplay",
                                [&](CMessage& m) { m.fieldHolder<Poker::CIdHolder>("gameId")->set(game + 1); })),
              1);
}

TEST(PracticeHandBook, KeepsOnlyTheNewestHands)
{
    Dealer d(2);
    const std::uint64_t last = d.play(3);
    EXPECT_EQ(d.book.find(last - 2), nullptr);
    ASSERT_NE(d.book.find(last - 1), nullptr);
    EXPECT_EQ(d.book.handsOf(kBob, 0).size(), 2u);
    EXPECT_EQ(d.book.handsOf(kAlice, 99).size(), 0u);
}

} // namespace
} // namespace velmora::testserver
