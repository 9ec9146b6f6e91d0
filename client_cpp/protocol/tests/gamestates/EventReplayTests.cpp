#include "protocol/tests/gamestates/GameStateFixtures.h"

#include "protocol/gamestates/CClientGameState.h"
#include "protocol/gamestates/GameStateSettings.h"
#include "protocol/records/CAnimationEvent.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Poker;
using Events = CClientGameStateBase::Events;

namespace {

// Three players on the flop; the rows below change only what their event touches.
CClientGameState table()
{
    CClientGameState g(3);
    g.m_gameType = 'H';
    g.m_seats[0] = test::seatWithPlayer(1, "a", 1000);
    g.m_seats[1] = test::seatWithPlayer(2, "b", 1000);
    g.m_seats[2] = test::seatWithPlayer(3, "c", 1000);
    g.m_desk.m_boardCards = {0, 21, 34};
    g.m_dealerIdx = 0;
    g.m_activeIdx = 1;
    return g;
}

CAnimationEvent event(std::int32_t type, std::uint32_t seat, Funds funds = 0, std::int32_t action = 0)
{
    CAnimationEvent e(type);
    e.m_seatIndex = seat;
    e.m_funds = funds;
    e.m_action = action;
    return e;
}

// The data model's replay of one event: begin phase (not immediate), then end phase (immediate).
void replay(CClientGameState& state, const Events& events, std::size_t index, const CClientGameState& target,
            bool combined = false)
{
    state.applyEventBegin(events, index, target, combined, false);
    state.applyEventEnd(events, index, target, combined, true);
}

struct Row {
    const char* name;
    Events events;
    std::function<void(CClientGameState& before, CClientGameState& target)> setUp;
    std::function<void(const CClientGameState& after)> expect;
};

TEST(EventReplay, OneEventOfEachKind)
{
    const Row rows[] = {
        {"change bet",
         {event(4, 1, 200)},
         [](CClientGameState&, CClientGameState& t) { t.m_maxBet = 150; },
         [](const CClientGameState& s) {
             EXPECT_EQ(s.m_seats[1].m_cashAmount, 800);
             EXPECT_EQ(s.m_seats[1].m_betAmount, 200);
             EXPECT_EQ(s.m_maxBet, 200);
         }},
        {"bets to pot",
         {event(3, 255)},
         [](CClientGameState& b, CClientGameState&) {
             b.m_seats[0].m_betAmount = 100;
             b.m_seats[1].m_betAmount = 200;
             b.m_maxBet = 200;
         },
         [](const CClientGameState& s) {
             EXPECT_EQ(s.m_seats[0].m_betAmount, 0);
             EXPECT_EQ(s.m_seats[1].m_betAmount, 0);
             EXPECT_EQ(s.m_desk.m_pot, 300);
             EXPECT_EQ(s.m_sidePots, (std::vector<Funds>{300}));
             EXPECT_EQ(s.m_maxBet, 0);
             EXPECT_EQ(s.m_collectedBets, 0);
         }},
        {"card to player",
         {event(1, 2)},
         [](CClientGameState&, CClientGameState& t) { t.m_seats[2].m_cards.setCards({51, 47}); },
         [](const CClientGameState& s) { EXPECT_EQ(s.m_seats[2].m_cards.cards(), (std::vector<int>{51})); }},
        {"card to player, turned later",
         {event(1, 2), event(50, 2, 0, 0)},
         [](CClientGameState&, CClientGameState& t) { t.m_seats[2].m_cards.setCards({51, 47}); },
         [](const CClientGameState& s) { EXPECT_EQ(s.m_seats[2].m_cards.cards(), (std::vector<int>{-1})); }},
        {"card to table",
         {event(2, 255, 0, 0)},
         [](CClientGameState&, CClientGameState& t) { t.m_desk.m_boardCards = {0, 21, 34, 40}; },
         [](const CClientGameState& s) { EXPECT_EQ(s.m_desk.m_boardCards, (std::vector<int>{0, 21, 34, 40})); }},
        {"card to a lower row the target does not have",
         {event(2, 255, 0, 2)},
         [](CClientGameState&, CClientGameState&) {},
         [](const CClientGameState& s) { EXPECT_EQ(s.m_desk.rowCards(2), (std::vector<int>{-1})); }},
        {"card to widow",
         {event(16, 0, 0, 1)},
         [](CClientGameState& b, CClientGameState&) { b.m_seats[0].m_cards.setCards({10, 20, 30}); },
         [](const CClientGameState& s) { EXPECT_EQ(s.m_seats[0].m_cards.cards(), (std::vector<int>{10, 30})); }},
        {"dealer moves",
         {event(5, 2)},
         [](CClientGameState&, CClientGameState&) {},
         [](const CClientGameState& s) { EXPECT_EQ(s.m_dealerIdx, 2u); }},
        {"nobody active",
         {event(6, 255)},
         [](CClientGameState&, CClientGameState&) {},
         [](const CClientGameState& s) { EXPECT_EQ(s.m_activeIdx, 255u); }},
        {"pot to player",
         {event(7, 1, 300, 0)},
         [](CClientGameState& b, CClientGameState&) {
             b.m_desk.m_pot = 300;
             b.m_sidePots = {300};
         },
         [](const CClientGameState& s) {
             EXPECT_EQ(s.m_desk.m_pot, 0);
             EXPECT_EQ(s.m_sidePots, (std::vector<Funds>{0}));
             EXPECT_EQ(s.m_seats[1].m_betAmount, 300);
         }},
        {"pot to cash",
         {[] {
             auto e = event(12, 1, 300);
             e.m_extraFunds = 300;
             return e;
         }()},
         [](CClientGameState& b, CClientGameState&) { b.m_seats[1].m_betAmount = 300; },
         [](const CClientGameState& s) {
             EXPECT_EQ(s.m_seats[1].m_betAmount, 0);
             EXPECT_EQ(s.m_seats[1].m_cashAmount, 1300);
         }},
        {"cards shown",
         {event(9, 0, 0, 10)},
         [](CClientGameState&, CClientGameState& t) {
             t.m_seats[0].m_cards.setCards({48, 49});
             t.m_seats[0].setHighCombinationName(0, "a pair of Aces");
         },
         [](const CClientGameState& s) {
             EXPECT_EQ(s.m_seats[0].m_cards.cards(), (std::vector<int>{48, 49}));
             EXPECT_EQ(s.m_seats[0].m_highCombinationName, "a pair of Aces");
             EXPECT_TRUE(s.m_seats[0].m_clientFlags & CClientSeat::cfHighName);
         }},
        {"pot index that no pot list can hold is ignored",
         {event(7, 1, 0, -1)},
         [](CClientGameState& b, CClientGameState&) { b.m_sidePots = {300}; },
         [](const CClientGameState& s) { EXPECT_EQ(s.m_sidePots, (std::vector<Funds>{300})); }},
        {"seat index beyond the table acts on seat 0",
         {event(4, 7, 25)},
         [](CClientGameState&, CClientGameState&) {},
         [](const CClientGameState& s) {
             EXPECT_EQ(s.m_seats[0].m_cashAmount, 975);
             EXPECT_EQ(s.m_seats[0].m_betAmount, 25);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CClientGameState before = table();
        CClientGameState target = table();
        row.setUp(before, target);
        replay(before, row.events, 0, target);
        row.expect(before);
    }
}

TEST(EventReplay, FurtherTargetsFollowTheirOwnRules)
{
    // A change bet moves the amounts of its further targets (amount, seat) with or without
    // the combined flag.
    auto changeBet = event(4, 0, 10);
    changeBet.m_extraData = {30, 2};
    for (bool combined : {false, true}) {
        CClientGameState s = table();
        replay(s, {changeBet}, 0, table(), combined);
        EXPECT_EQ(s.m_seats[2].m_cashAmount, 970) << combined;
        EXPECT_EQ(s.m_seats[2].m_betAmount, 30) << combined;
        EXPECT_EQ(s.m_maxBet, 30) << combined;
    }
    // A bet to rake takes its further targets (seat, amount) only with the flag.
    auto betToRake = event(22, 0, 5);
    betToRake.m_extraData = {1, 7};
    for (bool combined : {false, true}) {
        CClientGameState s = table();
        s.m_seats[0].m_betAmount = 5;
        s.m_seats[1].m_betAmount = 7;
        replay(s, {betToRake}, 0, table(), combined);
        EXPECT_EQ(s.m_seats[1].m_betAmount, combined ? 0 : 7);
        EXPECT_EQ(s.m_desk.m_rake, combined ? 12 : 5);
    }
    // Combined deals: one card to every seat named.
    auto deal = event(1, 0);
    deal.m_extraData = {1, 2};
    CClientGameState target = table();
    for (auto& seat : target.m_seats)
        seat.m_cards.setCards({7, 8});
    CClientGameState s = table();
    replay(s, {deal}, 0, target, true);
    for (const auto& seat : s.m_seats)
        EXPECT_EQ(seat.m_cards.cards(), (std::vector<int>{7}));
}

TEST(EventReplay, PhasesAndTheirFlags)
{
    // An index at the end of the list changes nothing, not even the timers.
    CClientGameState s = table();
    s.m_secPerMove = s.m_secRemains = 5;
    CClientGameState target = table();
    target.m_secRemains = 1;
    const CClientGameState untouched = s;
    const Events one{event(4, 0, 10)};
    replay(s, one, 1, target);
    EXPECT_TRUE(s.equals(untouched));
    // Any event in range refreshes running timers from the target.
    replay(s, {event(0, 255)}, 0, target);
    EXPECT_EQ(s.m_secRemains, 1.0);

    // A card to widow without the immediate flag touches no cards in either phase.
    CClientGameState widow = table();
    widow.m_seats[0].m_cards.setCards({10, 20});
    const Events toWidow{event(16, 0, 0, 0)};
    widow.applyEventBegin(toWidow, 0, table(), false, false);
    widow.applyEventEnd(toWidow, 0, table(), false, false);
    EXPECT_EQ(widow.m_seats[0].m_cards.size(), 2u);

    // Bets to pot without the immediate flag add only what the begin phase collected, and
    // an empty pot list gets its main pot first.
    CClientGameState pots = table();
    pots.m_seats[0].m_betAmount = 40;
    pots.m_sidePots.clear();
    const Events toPot{event(3, 255)};
    pots.applyEventBegin(toPot, 0, table(), false, true);
    pots.applyEventEnd(toPot, 0, table(), false, false);
    EXPECT_EQ(pots.m_sidePots, (std::vector<Funds>{40}));
    EXPECT_EQ(pots.m_desk.m_pot, 40);

    // The target must be a poker state; a state without seats has no seat 0.
    EXPECT_THROW(table().applyEventEnd(one, 0, CClientGameStateBase(3), false, true), std::bad_cast);
    CClientGameState noSeats;
    EXPECT_THROW(noSeats.applyEventEnd(one, 0, CClientGameState(), false, true), std::out_of_range);
}

// The begin phase of every event takes running turn timers from the target, whether the
// base state has a case for the event (dealer, action) or not (bet, card, no type at all).
TEST(EventReplay, RunningTimersFollowTheTargetAtEveryKindOfEvent)
{
    CClientGameState target = table();
    target.m_secPerMove = 20;
    target.m_secRemains = 7;
    target.m_secTimeBank = 3;
    for (std::int32_t type : {0, 1, 4, 5, 9, 3}) {
        SCOPED_TRACE(type);
        CClientGameState s = table();
        s.m_secPerMove = 30;
        s.m_secRemains = 12;
        s.applyEventBegin({event(type, 0)}, 0, target, false, false);
        EXPECT_EQ(s.m_secPerMove, 20.0);
        EXPECT_EQ(s.m_secRemains, 7.0);
        EXPECT_EQ(s.m_secTimeBank, 3.0);
    }
}

TEST(EventReplay, SortedHandsFollowTheSettings)
{
    struct Sorted : IGameStateSettings {
        bool useSortedHandCardsInHoldem() const override { return true; }
    } sorted;
    CClientGameState target = table();
    target.m_seats[0].m_cards.setCards({40, 3});
    const Events deal{event(1, 0)};

    CClientGameState asDealt = table();
    replay(asDealt, deal, 0, target);
    EXPECT_EQ(asDealt.m_seats[0].m_cards.cards(), (std::vector<int>{40}));

    setGameStateSettings(&sorted);
    CClientGameState inOrder = table();
    replay(inOrder, deal, 0, target);
    setGameStateSettings(nullptr);
    EXPECT_EQ(inOrder.m_seats[0].m_cards.cards(), (std::vector<int>{3}));
}

// A replay copies a seat it shares with the stored state only when an event changes it:
// looking at a seat (a deal that regroups nothing, a hidden card beyond the hand) keeps it
// shared; turning a card copies it and leaves the stored seat alone.
TEST(EventReplay, SeatsOnlyLookedAtStayShared)
{
    CClientGameState stored = table();
    stored.m_seats[0].m_cards.setCards({-1, -1});
    CClientGameState target = stored;
    target.m_seats[0].m_cards.setCards({48, 49});
    const auto seatOf = [](const CClientGameState& g) { return &std::as_const(g.m_seats)[0]; };

    CClientGameState replayed = stored;
    const Events deal{event(CAnimationEvent::atCardToPlayer, 0)};
    replayed.applyEventBegin(deal, 0, target, false, false);
    EXPECT_EQ(seatOf(replayed), seatOf(stored));

    const Events beyond{event(CAnimationEvent::atHiddenCardReplaced, 0, 0, 2)};
    replay(replayed, beyond, 0, target);
    EXPECT_EQ(seatOf(replayed), seatOf(stored));

    const Events turn{event(CAnimationEvent::atHiddenCardReplaced, 0, 0, 1)};
    replay(replayed, turn, 0, target);
    EXPECT_NE(seatOf(replayed), seatOf(stored));
    EXPECT_EQ(std::as_const(replayed.m_seats)[0].m_cards.cards(), (std::vector<int>{-1, 49}));
    EXPECT_EQ(std::as_const(stored.m_seats)[0].m_cards.cards(), (std::vector<int>{-1, -1}));
}

} // namespace
