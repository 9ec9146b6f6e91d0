// The practice table driven hand by hand: scripted decks, a fixed clock, chip counts worked out
// by hand in the comments.
#include "CPracticeBot.h"
#include "CPracticeTable.h"
#include "SidePots.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>
#include <string>
#include <vector>

using namespace velmora::practice;

namespace {

// "Ah Kd 2c" -> card codes (rank * 4 + suit; ranks 2..A, suits c d h s).
std::vector<int> cards(const std::string& text)
{
    static const std::string ranks = "23456789TJQKA";
    static const std::string suits = "cdhs";
    std::vector<int> out;
    std::istringstream in(text);
    for (std::string card; in >> card;)
        out.push_back(static_cast<int>(ranks.find(card[0]) * 4 + suits.find(card[1])));
    return out;
}

TableConfig config(Limit limit = Limit::kNoLimit, int gameType = 'H', int seats = 3)
{
    TableConfig c;
    c.id = 7;
    c.name = "test";
    c.gameType = gameType;
    c.limit = limit;
    c.smallBlind = 1;
    c.bigBlind = 2;
    c.seats = seats;
    c.minBuyIn = 10;
    c.maxBuyIn = 1000;
    c.turnMillis = 1000;
    return c;
}

// Players 1, 2, 3... on seats 0, 1, 2...; the first hand's button is seat 0.
struct Table {
    CPracticeTable table;
    std::int64_t now = 0;

    Table(const TableConfig& c, const std::vector<Chips>& stacks, const std::string& deck = "", std::uint64_t seed = 1)
        : table(c, seed)
    {
        for (std::size_t i = 0; i < stacks.size(); ++i)
            EXPECT_EQ(table.sit(static_cast<int>(i), i + 1, "p" + std::to_string(i + 1), stacks[i], false),
                      TableError::kNone);
        if (!deck.empty())
            table.presetDeck(cards(deck));
        EXPECT_TRUE(table.startHand(now));
    }

    // Plays actions that must be accepted, each by the player whose turn it is.
    void play(const std::vector<PlayerAction>& actions)
    {
        for (const PlayerAction& a : actions) {
            const int seat = table.toAct();
            ASSERT_NE(seat, kNoSeat);
            ASSERT_EQ(table.act(player(seat), a, ++now), TableError::kNone) << "seat " << seat;
        }
    }
    PlayerId player(int seat) const { return table.seats()[static_cast<std::size_t>(seat)].player; }
    Chips stack(int seat) const { return table.seats()[static_cast<std::size_t>(seat)].stack; }
    std::vector<const TableEvent*> eventsOf(EventKind kind) const
    {
        std::vector<const TableEvent*> out;
        for (const TableEvent& e : table.events())
            if (e.kind == kind)
                out.push_back(&e);
        return out;
    }
};

const PlayerAction kFold{ActionKind::kFold, 0};
const PlayerAction kCheck{ActionKind::kCheck, 0};
const PlayerAction kCall{ActionKind::kCall, 0};
PlayerAction raiseTo(Chips amount) { return {ActionKind::kRaise, amount}; }

} // namespace

TEST(SidePots, LayersFollowTheLiveContributions)
{
    // Seat 0 all-in for 50, seat 1 folded after putting in 30, seats 2 and 3 in for 200 each.
    const auto pots = buildPots({50, 30, 200, 200}, {true, false, true, true});
    ASSERT_EQ(pots.size(), 2u);
    EXPECT_EQ(pots[0].amount, 50 + 30 + 50 + 50);
    EXPECT_EQ(pots[0].eligible, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(pots[1].amount, 150 + 150);
    EXPECT_EQ(pots[1].eligible, (std::vector<int>{2, 3}));
}

TEST(PracticeTable, ShowdownWithASidePot)
{
    // Button seat 0 (50 chips) holds aces, seat 1 kings, seat 2 queens; the board pairs nobody.
    // Dealing from the button's left: seat 1, 2, 0, 1, 2, 0; then burn, flop, burn, turn, burn, river.
    Table t(config(), {50, 200, 200}, "Kh Qh Ah Kd Qd Ad 5s 2c 7s 9d 6s 3c 8s 4h");
    t.play({raiseTo(50), raiseTo(150), kCall}); // seat 0 all-in; seat 1 re-raises; seat 2 calls
    t.play({kCheck, kCheck, kCheck, kCheck});  // flop and turn checked by seats 1 and 2
    t.play({raiseTo(50), kCall});              // river: seat 1 all-in, seat 2 calls

    EXPECT_FALSE(t.table.handInProgress());
    EXPECT_EQ(t.table.board(), cards("2c 7s 9d 3c 4h"));
    // Main pot 3 x 50 = 150 to the aces; side pot 2 x 150 = 300 to the kings.
    const auto won = t.eventsOf(EventKind::kPotWon);
    ASSERT_EQ(won.size(), 2u);
    EXPECT_EQ((std::vector<Chips>{won[0]->seat, won[0]->pot, won[0]->amount}), (std::vector<Chips>{0, 0, 150}));
    EXPECT_EQ((std::vector<Chips>{won[1]->seat, won[1]->pot, won[1]->amount}), (std::vector<Chips>{1, 1, 300}));
    EXPECT_EQ(t.stack(0), 150);
    EXPECT_EQ(t.stack(1), 300);
    EXPECT_EQ(t.stack(2), 0);
    EXPECT_EQ(t.table.totalChips(), 450);
    EXPECT_EQ(t.eventsOf(EventKind::kShowdown).size(), 3u);
    EXPECT_TRUE(t.eventsOf(EventKind::kUncalled).empty());

    // The broke player is not dealt in; the button moves on to seat 1, heads-up it posts the small blind.
    ASSERT_TRUE(t.table.startHand(++t.now));
    EXPECT_FALSE(t.table.seats()[2].inHand);
    EXPECT_EQ(t.table.button(), 1);
    EXPECT_EQ(t.table.seats()[1].bet, 1);
    EXPECT_EQ(t.table.toAct(), 1);
}

TEST(PracticeTable, TiedHandsSplitThePotOddChipLeftOfTheButton)
{
    // The board is a straight that both remaining players play; seat 1 folds its small blind.
    Table t(config(), {100, 100, 100}, "4c 2d 2c 5d 3h 3d 4s Tc Jd Qh 5s Kc 6s As");
    t.play({kCall, kFold, kCheck});
    t.play({kCheck, kCheck, kCheck, kCheck, kCheck, kCheck});
    // Pot 2 + 1 + 2 = 5: seat 2 (first left of the button among the winners) gets 3, seat 0 gets 2.
    EXPECT_EQ(t.stack(0), 100);
    EXPECT_EQ(t.stack(1), 99);
    EXPECT_EQ(t.stack(2), 101);
}

TEST(PracticeTable, OmahaPlaysExactlyTwoHoleCards)
{
    // The board shows four hearts. Seat 0 holds a single heart, so under Omaha rules it has no
    // flush (its best is the broadway straight with A K from its hand); seat 1 holds two.
    Table t(config(Limit::kPotLimit, 'O', 2), {100, 100}, "2h Ah 3h Kc 9c 7d 9d 8s 2c 5h 6h Th 2d Jh 2s Qc");
    t.play({kCall, kCheck, kCheck, kCheck, kCheck, kCheck, kCheck, kCheck});
    EXPECT_EQ(t.stack(0), 98);
    EXPECT_EQ(t.stack(1), 102);
    const auto shown = t.eventsOf(EventKind::kShowdown);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->combinationKind, 4); // straight
    EXPECT_EQ(shown[1]->combinationKind, 5); // flush
}

TEST(PracticeTable, FoldsEndTheHandAndTheUncalledBetReturns)
{
    Table t(config(), {100, 100, 100});
    t.play({raiseTo(6), kFold, kFold});
    // Seat 0 put in 6, only 2 were matched: 4 come back, and it wins the 2 + 1 + 2 in the pot.
    EXPECT_FALSE(t.table.handInProgress());
    EXPECT_EQ(t.stack(0), 103);
    EXPECT_EQ(t.stack(1), 99);
    EXPECT_EQ(t.stack(2), 98);
    const auto uncalled = t.eventsOf(EventKind::kUncalled);
    ASSERT_EQ(uncalled.size(), 1u);
    EXPECT_EQ(uncalled[0]->amount, 4);
    EXPECT_TRUE(t.eventsOf(EventKind::kShowdown).empty());
    EXPECT_TRUE(t.table.board().empty());
}

TEST(PracticeTable, TimeOutChecksWhenFreeAndFoldsOtherwise)
{
    Table t(config(), {100, 100});
    // Heads-up the button (seat 0) posts 1 and must act by the deadline.
    EXPECT_EQ(t.table.deadline(), 1000);
    EXPECT_FALSE(t.table.expire(999));
    t.play({kCall}); // at time 1: the big blind's turn now runs to 1001
    EXPECT_FALSE(t.table.expire(1000));
    EXPECT_TRUE(t.table.expire(1001)); // nothing to call: the big blind checks
    EXPECT_EQ(t.table.street(), CPracticeTable::Street::kFlop);

    t.play({raiseTo(2)}); // seat 1 bets on the flop at time 2; seat 0 runs out of time facing it
    EXPECT_TRUE(t.table.expire(1002));
    EXPECT_FALSE(t.table.handInProgress());
    EXPECT_EQ(t.stack(0), 98);
    EXPECT_EQ(t.stack(1), 102);
    const auto timedOut = t.eventsOf(EventKind::kTimedOut);
    ASSERT_EQ(timedOut.size(), 2u);
    EXPECT_EQ(timedOut[1]->seat, 0);
    const TableEvent& after = *(timedOut[1] + 1);
    EXPECT_EQ(after.kind, EventKind::kAction);
    EXPECT_EQ(after.action, ActionKind::kFold);
}

TEST(PracticeTable, WrongActionsAreRefusedAndChangeNothing)
{
    // Three players, blinds 1/2, seat 0 on the button and first to act unless the set-up says more.
    struct Case {
        const char* what;
        Limit limit;
        std::vector<Chips> stacks;
        std::vector<PlayerAction> before;
        PlayerId by; // 0: the player whose turn it is
        PlayerAction action;
        TableError expected;
    };
    const Case cases[] = {
        {"a stranger", Limit::kNoLimit, {100, 100, 100}, {}, 99, kCall, TableError::kUnknownPlayer},
        {"out of turn", Limit::kNoLimit, {100, 100, 100}, {}, 2, kCall, TableError::kNotYourTurn},
        {"folded player", Limit::kNoLimit, {100, 100, 100}, {kFold}, 1, kCall, TableError::kUnknownPlayer},
        {"check facing a bet", Limit::kNoLimit, {100, 100, 100}, {}, 0, kCheck, TableError::kCannotCheck},
        {"call with nothing to call", Limit::kNoLimit, {100, 100, 100}, {kCall, kCall}, 0, kCall,
         TableError::kNothingToCall},
        {"raise below the minimum", Limit::kNoLimit, {100, 100, 100}, {}, 0, raiseTo(3), TableError::kBelowMinimum},
        {"re-raise below the last raise", Limit::kNoLimit, {100, 100, 100}, {raiseTo(10)}, 0, raiseTo(17),
         TableError::kBelowMinimum},
        {"more than the stack", Limit::kNoLimit, {100, 100, 100}, {}, 0, raiseTo(101), TableError::kAboveMaximum},
        // Pot limit at 1/2: call 2 into a pot of 3, then raise by 5 -> at most 7.
        {"over the pot limit", Limit::kPotLimit, {100, 100, 100}, {}, 0, raiseTo(8), TableError::kAboveMaximum},
        // Seat 0 raises to 10 (a raise of 8); the big blind's all-in to 15 raises only 5, so seat 0
        // may call it but not raise again.
        {"raise after a short all-in", Limit::kNoLimit, {100, 100, 15}, {raiseTo(10), kFold, raiseTo(15)}, 0,
         raiseTo(30), TableError::kRaiseNotAllowed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t(config(c.limit), c.stacks);
        t.play(c.before);
        const int toAct = t.table.toAct();
        const Chips pot = t.table.potTotal();
        const PlayerId by = c.by ? c.by : t.player(toAct);
        EXPECT_EQ(t.table.act(by, c.action, ++t.now), c.expected);
        EXPECT_EQ(t.table.toAct(), toAct);
        EXPECT_EQ(t.table.potTotal(), pot);
    }
}

TEST(PracticeTable, LimitsThatAreJustAllowed)
{
    Table pot(config(Limit::kPotLimit), {100, 100, 100});
    pot.play({raiseTo(7)});  // call 2 into a pot of 3 and raise 5: the full pot raise
    pot.play({raiseTo(23)}); // small blind: call 6 into a pot of 10, raise the 16 there is then
    // Big blind: call 21 into a pot of 32, raise the 53 there is then.
    EXPECT_EQ(pot.table.choices().maxRaiseTo, 76);

    // An all-in below the minimum raise is allowed; with one player left who has chips the
    // board is dealt out without further betting.
    Table shortStack(config(), {100, 100, 15});
    shortStack.play({raiseTo(10), kFold, raiseTo(15), kCall});
    EXPECT_FALSE(shortStack.table.handInProgress());
    EXPECT_EQ(shortStack.table.board().size(), 5u);
    EXPECT_EQ(shortStack.table.totalChips(), 215);
}

TEST(PracticeTable, SeatRequestsAreChecked)
{
    CPracticeTable table(config(), 1);
    ASSERT_EQ(table.sit(0, 1, "a", 100, false), TableError::kNone);
    EXPECT_EQ(table.sit(0, 2, "b", 100, false), TableError::kSeatTaken);
    EXPECT_EQ(table.sit(1, 1, "a", 100, false), TableError::kAlreadySeated);
    EXPECT_EQ(table.sit(3, 2, "b", 100, false), TableError::kNoSuchSeat);
    EXPECT_EQ(table.sit(1, 2, "b", 9, false), TableError::kBadBuyIn);
    EXPECT_EQ(table.sit(1, 2, "b", 1001, false), TableError::kBadBuyIn);
    EXPECT_FALSE(table.startHand(0)); // one player
    EXPECT_EQ(table.act(1, kCall, 0), TableError::kNoHandInProgress);
}

TEST(PracticeTable, LeavingDuringAHandFoldsAndFreesTheSeatAfterIt)
{
    Table t(config(), {100, 100, 100});
    Chips cashOut = -1;
    // Seat 1 (small blind) leaves while seat 0 is to act: its blind stays in the pot.
    ASSERT_EQ(t.table.leave(2, t.now, &cashOut), TableError::kNone);
    EXPECT_EQ(cashOut, 99);
    EXPECT_EQ(t.table.seats()[1].player, 2u); // still there until the hand ends
    t.play({kFold});                         // the big blind wins what is left
    EXPECT_FALSE(t.table.handInProgress());
    EXPECT_TRUE(t.table.seats()[1].empty());
    EXPECT_EQ(t.stack(2), 101);
    EXPECT_EQ(t.table.totalChips() + cashOut, 300);
}

TEST(PracticeTable, TheSameSeedDealsTheSameHands)
{
    auto deals = [](std::uint64_t seed) {
        Table t(config(), {100, 100, 100}, "", seed);
        std::vector<std::vector<int>> dealt;
        for (int hand = 0; hand < 3; ++hand) {
            if (hand > 0) {
                EXPECT_TRUE(t.table.startHand(++t.now));
            }
            for (const auto& seat : t.table.seats())
                dealt.push_back(seat.cards);
            t.play({kCall, kCall, kCheck});
            for (int street = 0; street < 3; ++street)
                t.play({kCheck, kCheck, kCheck});
            dealt.push_back(t.table.board());
        }
        return dealt;
    };
    const auto first = deals(42);
    EXPECT_EQ(first, deals(42));
    EXPECT_NE(first, deals(43));
    // Every hand deals 6 hole cards and a board of 5 from one deck: no card twice.
    for (std::size_t hand = 0; hand < 3; ++hand) {
        std::vector<int> all;
        for (std::size_t i = 0; i < 4; ++i)
            all.insert(all.end(), first[hand * 4 + i].begin(), first[hand * 4 + i].end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
        EXPECT_EQ(all.size(), 11u);
    }
}

// Bots against bots for many hands: every bot choice must be accepted and no chip created or lost.
TEST(PracticeTable, BotsPlayLegallyAndChipsAreConserved)
{
    for (const auto& [limit, game] : {std::pair{Limit::kNoLimit, 'H'}, std::pair{Limit::kPotLimit, 'O'}}) {
        CPracticeTable table(config(limit, game, 6), 2026);
        const std::vector<Chips> stacks = {40, 80, 120, 200, 500, 1000};
        for (int i = 0; i < 6; ++i)
            table.sit(i, static_cast<PlayerId>(i + 1), "bot", stacks[static_cast<std::size_t>(i)], true);
        const Chips total = std::accumulate(stacks.begin(), stacks.end(), Chips{0});
        int hands = 0;
        std::int64_t now = 0;
        while (hands < 400 && table.startHand(++now)) {
            for (int steps = 0; table.handInProgress(); ++steps) {
                ASSERT_LT(steps, 200) << "hand " << hands << " does not end";
                const PlayerId player = table.seats()[static_cast<std::size_t>(table.toAct())].player;
                const PlayerAction action = CPracticeBot::decide(table);
                ASSERT_EQ(table.act(player, action, ++now), TableError::kNone) << "hand " << hands;
            }
            ASSERT_EQ(table.totalChips(), total) << "hand " << hands;
            ASSERT_EQ(table.potTotal(), 0);
            ++hands;
        }
        EXPECT_GT(hands, 20);
    }
}
