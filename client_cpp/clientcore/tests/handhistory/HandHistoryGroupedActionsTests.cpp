// The data model plays the actions of one received state grouped by kind, and moves the chips of
// a betting round as one event ahead of every action but the first: each action's line must still
// show the stack and bet as that action found them.
#include "HandFixture.h"

#include "clientcore/handhistory/CHandHistoryTextWriter.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace hhtest;

TEST(HandHistoryGroupedActions, EachActionSeesItsOwnStackAndBet)
{
    // Ann deals; Ben and Cleo post the blinds; then one state carries five actions.
    HandBuilder h(900001, {{"Ann", 11, 100000}, {"Ben", 12, 100000}, {"Cleo", 13, 100000}, {"Dee", 14, 20000}}, 4, 0, 0);
    h.commit();
    h.act(1, kSmallBlind, 50);
    h.act(2, kBigBlind, 100);
    for (std::size_t seat = 0; seat < 4; ++seat)
        h.deal(seat, seat == 0 ? std::vector<int>{48, 49} : std::vector<int>{-1, -1});
    h.commit();
    h.act(3, kCall, 100);
    h.act(0, kRaise, 30000);
    h.act(1, kRaise, 89950); // to 900
    h.act(2, kCall, 89900);
    h.act(3, kCall, 19900); // the rest of Dee's stack
    h.commit();
    h.collect();
    h.setTableState(2);
    h.commit();
    h.setTableState(3);
    h.award(1, h.state().m_desk.m_pot, 0);
    h.state().m_desk.m_pot = 0;
    h.commit();

    TestContext context;
    h.feed(context.games());
    Poker::cc::CHandHistoryTextWriter writer(context, sunsetTable(), {}, 900001);
    Poker::cc::CHandHistoryTextWriter::Lines lines;
    ASSERT_TRUE(writer.formatLines(lines));
    const auto has = [&](const char* line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    // Stacks before the hand (Dee and Ann act first inside the grouped state).
    for (const char* seat : {"Seat 1: Ann (1000 in chips)", "Seat 2: Ben (1000 in chips)",
                             "Seat 3: Cleo (1000 in chips)", "Seat 4: Dee (200 in chips)"})
        EXPECT_TRUE(has(seat)) << seat;
    // Raises go to the bet the seat had plus the raise, once.
    EXPECT_TRUE(has("Ann: raises 300 to 300"));
    EXPECT_TRUE(has("Ben: raises 899.50 to 900"));
    // Dee's first call leaves 199; the second takes the rest.
    EXPECT_TRUE(has("Dee: calls 1"));
    EXPECT_TRUE(has("Dee: calls 199 and is all-in"));
    EXPECT_TRUE(has("Cleo: calls 899"));
}
