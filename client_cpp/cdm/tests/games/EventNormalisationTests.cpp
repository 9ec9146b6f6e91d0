// The event lists the table animates: groups of follow-up events, dropped turn changes, the
// previous dealer and active seat; and the two opening states in front of a hand's first state.
#include "cdm/games/CGamesStore.h"
#include "cdm/games/EventNormalisation.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/CNotificationQueue.h"
#include "protocol/gamestates/CClientGameState.h"
#include "protocol/gamestates/CRummyClientGameState.h"
#include "protocol/gamestates/CTeenPattiClientGameState.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Poker;
using namespace Poker::cdm;

namespace {

CAnimationEvent ev(std::int32_t type, std::uint32_t seat, Funds funds = 0, std::int32_t action = 0)
{
    CAnimationEvent e(type);
    e.m_seatIndex = seat;
    e.m_funds = funds;
    e.m_action = action;
    return e;
}

// An event as the test expects it after normalisation: its type, seat and merge parameters.
struct Expected {
    std::int32_t type;
    std::uint32_t seat;
    std::vector<std::uint64_t> params;
    bool operator==(const Expected&) const = default;
};

std::vector<Expected> shape(const std::vector<CAnimationEvent>& events)
{
    std::vector<Expected> out;
    for (const CAnimationEvent& e : events)
        out.push_back({e.m_type, e.m_seatIndex, e.m_extraData});
    return out;
}

void PrintTo(const Expected& e, std::ostream* os)
{
    *os << "{type " << e.type << ", seat " << e.seat << ", params [";
    for (const std::uint64_t p : e.params)
        *os << p << ' ';
    *os << "]}";
}

} // namespace

namespace {

TEST(EventNormalisation, GroupsAndDropsAsTheTableAnimates)
{
    constexpr std::int32_t bet = 4, dealer = 5, active = 6, single = 11, card = 1, pause = 18, action = 9;
    AnimationOptions off;
    AnimationOptions cards{true, true, false, false, 2};
    AnimationOptions cardsMax1{true, true, false, false, 1};
    AnimationOptions pausesOnly{true, false, false, false, 0};
    struct Case {
        const char* what;
        std::vector<CAnimationEvent> events;
        AnimationOptions options;
        std::vector<Expected> expected;
    };
    const Case cases[] = {
        {"three bets become one group",
         {ev(bet, 0, 10), ev(bet, 1, 20), ev(bet, 2, 30)},
         off,
         {{bet, 0, {20, 1, 30, 2}}}},
        {"a single bet to pot of the group's seat ends it",
         {ev(bet, 0, 10), ev(single, 0), ev(bet, 1, 20)},
         off,
         {{bet, 0, {}}, {single, 0, {}}, {bet, 1, {}}}},
        {"another seat's single bet to pot does not",
         {ev(bet, 0, 10), ev(single, 1), ev(bet, 1, 20)},
         off,
         {{bet, 0, {20, 1}}, {single, 1, {}}}},
        {"a turn change to another seat than the active one goes",
         {ev(active, 1), ev(active, 2)},
         off,
         {{active, 2, {7}}}},
        {"without parallel animations cards stay single, dealer and turn carry the previous seats",
         {ev(card, 0), ev(card, 1), ev(dealer, 2)},
         off,
         {{card, 0, {}}, {card, 1, {}}, {dealer, 2, {4}}}},
        {"two cards each to three seats deal in two rounds",
         {ev(card, 0), ev(card, 1), ev(card, 2), ev(card, 0), ev(card, 1), ev(card, 2)},
         cards,
         {{card, 0, {1, 2}}, {card, 0, {1, 2}}}},
        {"past the single deals every card joins the first round",
         {ev(card, 0), ev(card, 1), ev(card, 2), ev(card, 0), ev(card, 1), ev(card, 2)},
         cardsMax1,
         {{card, 0, {1, 2, 0, 1, 2}}}},
        {"pauses after the same kind of event collapse",
         {ev(card, 0), ev(pause, 255, 500), ev(card, 1), ev(pause, 255, 500)},
         pausesOnly,
         {{card, 0, {}}, {pause, 255, {}}, {card, 1, {}}}},
        {"a pause after another kind stays",
         {ev(card, 0), ev(pause, 255, 500), ev(action, 1), ev(pause, 255, 500)},
         pausesOnly,
         {{card, 0, {}}, {pause, 255, {}}, {action, 1, {}}, {pause, 255, {}}}},
    };
    CClientGameState now(3);
    now.m_activeIdx = 2;
    now.m_secPerMove = 15;
    CClientGameState before(3);
    before.m_dealerIdx = 4;
    before.m_activeIdx = 7;
    for (const Case& c : cases) {
        std::vector<CAnimationEvent> events = c.events;
        normaliseEvents(events, now, before, c.options);
        EXPECT_EQ(shape(events), c.expected) << c.what;
    }

    // Without a move clock no turn change is animated.
    std::vector<CAnimationEvent> turns{ev(active, 2), ev(active, 2)};
    now.m_secPerMove = 0;
    normaliseEvents(turns, now, before, off);
    EXPECT_TRUE(turns.empty());
}

struct Store {
    CNotificationQueue queue;
    IGamesStoreLinks links;
    CGamesStore games{queue, links};
};

// Game 7 at table 3 after the blinds: seat 1 posted 5 of its 100, seat 2 posted 10 of its 100,
// seat 0 holds the button and two cards.
CClientGameState afterTheBlinds(std::uint32_t round)
{
    CClientGameState s(3);
    s.m_gameId = 7;
    s.m_tableId = 3;
    s.m_tableState = 1;
    s.m_roundN = round;
    s.m_dealerIdx = 0;
    s.m_activeIdx = 0;
    for (std::size_t i = 0; i < 3; ++i)
        s.m_seats[i].m_playerId = 10 + i;
    s.m_seats[0].m_cashAmount = 100;
    s.m_seats[1].m_cashAmount = 95;
    s.m_seats[1].m_betAmount = 5;
    s.m_seats[2].m_cashAmount = 90;
    s.m_seats[2].m_betAmount = 10;
    s.m_seats[0].addCard(12);
    s.m_seats[0].addCard(25);
    s.addBoardCard(3);
    return s;
}

TEST(OpeningStates, AHandsFirstStateShowsTheTableBeforeItsEvents)
{
    Store s;
    const std::vector<CAnimationEvent> events{ev(4, 1, 5), ev(4, 2, 10), ev(5, 0), ev(1, 0)};
    CClientGameState first = afterTheBlinds(0);
    s.games.addReceivedState(events, first);
    const auto states = s.games.storedStates(7);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]->m_tick, states[2]->m_tick - 2000);
    EXPECT_EQ(states[1]->m_tick, states[2]->m_tick - 1000);
    for (std::size_t i = 0; i < 2; ++i) {
        const CClientGameStateBase& opening = *states[i]->m_state;
        EXPECT_EQ(opening.m_tableState, i == 0 ? 0 : 1) << i;
        EXPECT_EQ(opening.m_seats[1].m_cashAmount, 100) << i;
        EXPECT_EQ(opening.m_seats[2].m_cashAmount, 100) << i;
        EXPECT_EQ(opening.m_seats[2].m_betAmount, 0) << i;
        EXPECT_TRUE(opening.m_seats[0].m_cards.cards().empty()) << i;
        EXPECT_TRUE(opening.m_desk.m_boardCards.empty()) << i;
        // No game before this one: the button is nowhere yet.
        EXPECT_EQ(opening.m_dealerIdx, CClientGameStateBase::kNoSeat) << i;
        EXPECT_TRUE(states[i]->m_events.empty()) << i;
    }
    // The received state keeps its events, the blinds as one group, the button move from nowhere.
    EXPECT_EQ(shape(states[2]->m_events),
              (std::vector<Expected>{{4, 1, {10, 2}}, {5, 0, {CClientGameStateBase::kNoSeat}}, {1, 0, {}}}));
    EXPECT_EQ(states[2]->m_state->m_seats[1].m_cashAmount, 95);

    // The first state of a hand already under way has nothing to animate from.
    Store later;
    CClientGameState midHand = afterTheBlinds(2);
    later.games.addReceivedState(events, midHand);
    const auto stored = later.games.storedStates(7);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(stored[0]->m_events.empty());
}

} // namespace

namespace {

TEST(OpeningStates, RummyAndTeenPattiHandsOpenTheirOwnWay)
{
    const std::vector<CAnimationEvent> events{ev(4, 1, 5), ev(5, 0)};
    // Rummy: the waiting table has no wild joker, no open deck and waits for the start.
    {
        Store s;
        CRummyClientGameState first(2);
        first.m_gameId = 7;
        first.m_tableId = 3;
        first.m_tableState = 1;
        first.m_wildJoker = 40;
        first.m_rummyTableState = 2;
        first.m_seats[1].m_cashAmount = 95;
        s.games.addReceivedState(events, first);
        const auto states = s.games.storedStates(7);
        ASSERT_EQ(states.size(), 3u);
        const auto& waiting = dynamic_cast<const CRummyClientGameState&>(*states[0]->m_state);
        EXPECT_EQ(waiting.m_tableState, 0);
        EXPECT_EQ(waiting.m_rummyTableState, 5);
        EXPECT_EQ(waiting.m_wildJoker, -1);
        // Rummy has no blinds: the stacks stay as sent.
        EXPECT_EQ(waiting.m_seats[1].m_cashAmount, 95);
        const auto& dealing = dynamic_cast<const CRummyClientGameState&>(*states[1]->m_state);
        EXPECT_EQ(dealing.m_rummyTableState, 2);
    }
    // Teen Patti opens on round 1 and only clears the board.
    for (const std::uint32_t round : {1u, 0u}) {
        Store s;
        CTeenPattiClientGameState first(2);
        first.m_gameId = 7;
        first.m_tableId = 3;
        first.m_tableState = 1;
        first.m_roundN = round;
        first.m_seats[1].m_cashAmount = 95;
        first.addBoardCard(9);
        s.games.addReceivedState(events, first);
        const auto states = s.games.storedStates(7);
        ASSERT_EQ(states.size(), round == 1 ? 3u : 1u) << round;
        if (round == 1) {
            EXPECT_TRUE(states[0]->m_state->m_desk.m_boardCards.empty());
            EXPECT_EQ(states[0]->m_state->m_seats[1].m_cashAmount, 100);
            EXPECT_EQ(states[1]->m_state->m_roundN, 1u);
        }
    }
}

} // namespace
