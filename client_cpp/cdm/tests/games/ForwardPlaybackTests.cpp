// The forward pass over a stored game gives the playback's steps and states.
#include "cdm/games/CGameForwardPlayback.h"
#include "cdm/games/CGamesStore.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/CNotificationQueue.h"
#include "protocol/gamestates/CClientGameState.h"

#include <gtest/gtest.h>

using namespace Poker;
using namespace Poker::cdm;

namespace {

struct Links : IGamesStoreLinks {
    bool parallel = false;
    bool useParallelAnimations() const override { return parallel; }
    AnimationOptions animationOptions() const override { return {parallel, parallel, parallel, false, 1}; }
};

// A player's action: what the server sends before the chips move.
CAnimationEvent action(std::uint32_t seat, std::int32_t code, Funds funds)
{
    CAnimationEvent e(CAnimationEvent::atPlayerAction);
    e.m_seatIndex = seat;
    e.m_action = code;
    e.m_funds = funds;
    return e;
}

// A short three-seat hand: blinds and the deal in its first state (so the store adds the opening
// states), a betting round with a raise and calls, the flop, and pots paid to two seats.
void storeHand(CGamesStore& games)
{
    CClientGameState s(3);
    s.m_gameId = 9;
    s.m_tableId = 4;
    s.m_tableState = 1;
    for (std::size_t i = 0; i < 3; ++i) {
        s.m_seats[i].m_playerId = 10 + i;
        s.m_seats[i].m_cashAmount = 1000;
        s.m_seats[i].m_flags = CBaseSeat::fInDeal;
    }
    const auto bet = [&](std::size_t seat, Funds amount) {
        s.m_seats[seat].m_cashAmount -= amount;
        s.m_seats[seat].m_betAmount += amount;
    };
    bet(1, 5);
    bet(2, 10);
    for (std::size_t i = 0; i < 3; ++i)
        s.m_seats[i].m_cards = CCardsSet(std::vector<int>{-1, -1});
    CClientGameState first = s;
    std::vector<CAnimationEvent> deal = {CAnimationEvent::makeChangeDealerEvent(0), action(1, 6, 5),
                                         CAnimationEvent::makeChangeBetEvent(1, 5), action(2, 7, 10),
                                         CAnimationEvent::makeChangeBetEvent(2, 10)};
    for (int round = 0; round < 2; ++round)
        for (std::uint32_t seat = 0; seat < 3; ++seat)
            deal.push_back(CAnimationEvent::makeCardToPlayerEvent(seat));
    games.addReceivedState(deal, first);
    bet(0, 30);
    bet(1, 25);
    bet(2, 20);
    CClientGameState second = s;
    games.addReceivedState({action(0, 9, 30), CAnimationEvent::makeChangeBetEvent(0, 30), action(1, 3, 25),
                            CAnimationEvent::makeChangeBetEvent(1, 25), action(2, 3, 20),
                            CAnimationEvent::makeChangeBetEvent(2, 20)},
                           second);
    for (std::size_t i = 0; i < 3; ++i) {
        s.m_desk.m_pot += s.m_seats[i].m_betAmount;
        s.m_seats[i].m_betAmount = 0;
    }
    s.m_desk.m_boardCards = {0, 5, 10};
    CClientGameState third = s;
    CAnimationEvent collect(CAnimationEvent::atBetsToPot);
    collect.m_seatIndex = 255;
    games.addReceivedState({collect, CAnimationEvent::makeCardToTableEvent(0), CAnimationEvent::makeCardToTableEvent(5),
                            CAnimationEvent::makeCardToTableEvent(10)},
                           third);
    s.m_tableState = 3;
    s.m_seats[0].m_cashAmount += 60;
    s.m_seats[2].m_cashAmount += 60;
    s.m_desk.m_pot = 0;
    CClientGameState fourth = s;
    games.addReceivedState({CAnimationEvent::makePotToPlayerEvent(0, 60, 0, 0, false),
                            CAnimationEvent::makePotToPlayerEvent(2, 60, 1, 0, false)},
                           fourth);
}

} // namespace

TEST(ForwardPlayback, GivesThePlaybacksStepsAndStatesWithAndWithoutParallelGroups)
{
    for (const bool parallel : {false, true}) {
        SCOPED_TRACE(parallel ? "parallel" : "sequential");
        CNotificationQueue queue;
        Links links;
        links.parallel = parallel;
        CGamesStore games(queue, links);
        storeHand(games);

        CGamePlaybackCursor cursor(9, false);
        cursor.m_notify = false;
        CGameForwardPlayback forward(games, 9);
        CGamePlaybackStep expected, step;
        std::size_t steps = 0;
        while (games.nextPlaybackStep(cursor, expected, false) &&
               expected.m_event.m_type != CGamePlaybackStep::kEndData) {
            SCOPED_TRACE("step " + std::to_string(steps));
            ASSERT_TRUE(forward.next(step));
            EXPECT_EQ(step.m_event.m_type, expected.m_event.m_type);
            EXPECT_EQ(step.m_event.m_seatIndex, expected.m_event.m_seatIndex);
            EXPECT_EQ(step.m_event.m_extraData, expected.m_event.m_extraData);
            EXPECT_EQ(step.m_tick, expected.m_tick);
            EXPECT_TRUE(step.m_before->isEqual(*expected.m_before));
            EXPECT_TRUE(step.m_after->isEqual(*expected.m_after));
            ++steps;
        }
        EXPECT_FALSE(forward.next(step));
        // Opening states, four stored states and their events: enough steps to compare.
        EXPECT_GT(steps, 12u);
    }
}

TEST(ForwardPlayback, TargetIsTheStoredStateTheEventsLeadTo)
{
    CNotificationQueue queue;
    Links links;
    CGamesStore games(queue, links);
    storeHand(games);
    const auto stored = games.storedStates(9);
    CGameForwardPlayback forward(games, 9);
    CGamePlaybackStep step;
    std::size_t stateIndex = 0;
    while (forward.next(step)) {
        ASSERT_LT(stateIndex, stored.size());
        EXPECT_EQ(forward.target(), stored[stateIndex]->m_state);
        if (step.m_event.m_type == CGamePlaybackStep::kEndState)
            ++stateIndex;
    }
    EXPECT_EQ(stateIndex, stored.size());
    // An unknown game has no steps.
    CGameForwardPlayback none(games, 77);
    EXPECT_FALSE(none.next(step));
}
