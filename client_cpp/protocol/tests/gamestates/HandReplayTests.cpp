#include "protocol/tests/gamestates/HoldemHandScript.h"

#include <gtest/gtest.h>

using namespace Poker;

namespace {

// Each message's events, replayed on the state stored before it, reach the money and cards
// of the state the message carries.
TEST(HandReplay, EveryStepReachesTheStateItCarries)
{
    const auto hand = test::holdemHand();
    ASSERT_GE(hand.size(), 38u);
    CClientGameState stored(test::kSeats);
    for (std::size_t m = 0; m < hand.size(); ++m) {
        SCOPED_TRACE(m);
        CClientGameState target;
        test::Events events;
        test::readHandMessage(hand[m], target, events);
        // A seat sent as unchanged is the stored state's seat.
        target.takeUnchangedSeatsFrom(stored);
        if (m == 0) {
            stored = target;
            continue;
        }
        CClientGameState replay = stored;
        for (std::size_t i = 0; i < events.size(); ++i) {
            replay.applyEventBegin(events, i, target, false, false);
            replay.applyEventEnd(events, i, target, false, true);
        }
        for (std::size_t s = 0; s < target.m_seats.size(); ++s) {
            EXPECT_EQ(replay.m_seats[s].m_cashAmount, target.m_seats[s].m_cashAmount) << "seat " << s;
            EXPECT_EQ(replay.m_seats[s].m_betAmount, target.m_seats[s].m_betAmount) << "seat " << s;
            EXPECT_EQ(replay.m_seats[s].m_cards, target.m_seats[s].m_cards) << "seat " << s;
        }
        EXPECT_EQ(replay.m_desk.m_pot, target.m_desk.m_pot);
        EXPECT_EQ(replay.m_desk.m_boardCards, target.m_desk.m_boardCards);
        EXPECT_EQ(replay.m_sidePots, target.m_sidePots);
        EXPECT_EQ(replay.m_maxBet, target.m_maxBet);
        stored = target;
    }
    EXPECT_EQ(stored.m_seats[test::kClient].m_highCombinationName, "a pair of Aces");
}

} // namespace
