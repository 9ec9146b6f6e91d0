#include "protocol/cards/CCardsSet.h"

#include "protocol/games/CGameParameters.h"

#include "base/Exceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Poker {
namespace {

using Sizes = std::vector<std::uint64_t>;

CCardsSet grouped(std::vector<int> cards, Sizes sizes)
{
    CCardsSet set(std::move(cards));
    for (auto size : sizes)
        set.appendGroup(size);
    return set;
}

TEST(CardsSet, ChangingCardsEmptiesTheAuxiliaryList)
{
    CCardsSet set({1, 2, 3});
    const auto withAux = [&set] { set.appendAuxiliaryCard(9); };
    withAux();
    set.appendCards({4});
    EXPECT_TRUE(set.auxiliaryCards().empty());
    withAux();
    set.resizeCards(6, -1);
    EXPECT_EQ(set.cards(), (std::vector<int>{1, 2, 3, 4, -1, -1}));
    EXPECT_TRUE(set.auxiliaryCards().empty());
    withAux();
    set.setGroupingMode(CCardsSet::kFreeGroups);
    set.appendGroup(2);
    set.setCards({7, 8});
    EXPECT_TRUE(set.groupSizes().empty());
    EXPECT_EQ(set.groupingMode(), CCardsSet::kFreeGroups);
    EXPECT_TRUE(set.auxiliaryCards().empty());

    // One card appended keeps the groups; one card replaced drops them, as setCards does.
    set.appendGroup(1);
    withAux();
    set.appendCard(5);
    EXPECT_EQ(set.cards(), (std::vector<int>{7, 8, 5}));
    EXPECT_EQ(set.groupSizes(), Sizes{1});
    EXPECT_TRUE(set.auxiliaryCards().empty());
    withAux();
    set.replaceCard(1, -1);
    EXPECT_EQ(set.cards(), (std::vector<int>{7, -1, 5}));
    EXPECT_TRUE(set.groupSizes().empty());
    EXPECT_TRUE(set.auxiliaryCards().empty());
    EXPECT_THROW(set.replaceCard(3, 1), std::out_of_range);
}

// Assignment takes every part of the source, empty parts included, whatever the target held.
TEST(CardsSet, AssignmentCopiesEveryPart)
{
    CCardsSet full({4, -1, 9});
    full.appendGroup(1);
    full.appendGroup(2);
    full.appendAuxiliaryCard(7);
    CCardsSet chinese({1});
    chinese.setGroupingMode(CCardsSet::kChineseHands);
    for (const CCardsSet& source : {CCardsSet(), full, chinese}) {
        for (const CCardsSet& before : {CCardsSet(), full, chinese}) {
            CCardsSet target = before;
            target = source;
            EXPECT_EQ(target.cards(), source.cards());
            EXPECT_EQ(target.groupSizes(), source.groupSizes());
            EXPECT_EQ(target.auxiliaryCards(), source.auxiliaryCards());
            EXPECT_EQ(target.groupingMode(), source.groupingMode());
        }
    }
    CCardsSet self = full;
    const CCardsSet& alias = self;
    self = alias;
    EXPECT_EQ(self.cards(), full.cards());
    EXPECT_EQ(self.auxiliaryCards(), full.auxiliaryCards());
}

TEST(CardsSet, EqualityIgnoresAuxiliaryCardsAndMode)
{
    CCardsSet a = grouped({1, 2}, {1});
    CCardsSet b = grouped({1, 2}, {1});
    b.appendAuxiliaryCard(5);
    b.setGroupingMode(CCardsSet::kFreeGroups);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == grouped({1, 2}, {2}));
}

TEST(CardsSet, GroupQueries)
{
    const CCardsSet set = grouped({10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, {3, 5});
    const struct {
        std::size_t position, group;
    } cases[] = {{0, 0}, {2, 0}, {3, 1}, {7, 1}, {8, 2}, {20, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(set.groupIndexOfCard(c.position), c.group) << c.position;
    EXPECT_EQ(set.groupCards(std::size_t{1}), (std::vector<int>{13, 14, 15, 16, 17}));
    EXPECT_EQ(set.groupCards(-1), std::vector<int>{});
    EXPECT_EQ(set.ungroupedCardCodes(), (std::vector<int>{18, 19}));
    EXPECT_EQ(set.groupCardsWithIndices(std::size_t{0}).back(), (CCardsSet::CardWithIndex{12, 2}));
    EXPECT_EQ(set.cardGroupSize(5), 0u);
    EXPECT_THROW(set.groupSize(5), std::out_of_range);
    EXPECT_EQ(set.cardsInGroupsTotalCount(), 8u);
}

TEST(CardsSet, OversizedGroupsNeverReachPastTheCards)
{
    // Sizes as a peer may send them: far more than the cards.
    const CCardsSet set = grouped({1, 2, 3}, {2, 200, 0xFFFFFFFFFFFFFFFFull, 4});
    EXPECT_EQ(set.groupCards(std::size_t{1}), (std::vector<int>{3}));
    EXPECT_TRUE(set.groupCards(std::size_t{2}).empty());
    EXPECT_TRUE(set.groupCards(std::size_t{3}).empty());
    EXPECT_TRUE(set.ungroupedCards().empty());
    EXPECT_TRUE(set.undistributedCards().empty());
    EXPECT_EQ(set.groupIndexOfCard(2), 1u);
    EXPECT_EQ(set.cardsInGroupsTotalCount(), 0xFFFFFFFFFFFFFFFFull);
}

TEST(CardsSet, GroupingModes)
{
    CCardsSet five = grouped({1, 2, 3, 4, 5}, {1, 1, 1, 1, 1});
    five.setGroupingMode(CCardsSet::kChineseHands);
    EXPECT_EQ(five.groupSizes(), (Sizes{1, 1, 1}));
    CCardsSet one = grouped({1, 2, 3}, {2});
    one.setGroupingMode(CCardsSet::kChineseHands);
    EXPECT_EQ(one.groupSizes(), (Sizes{2, 0, 0}));
    EXPECT_TRUE(one.hasChineseHands());
    one.setChineseHandSize(2, 1);
    EXPECT_EQ(one.undistributedCards(), std::vector<int>{});
    one.setGroupingMode(CCardsSet::kNoGrouping);
    EXPECT_TRUE(one.groupSizes().empty());

    CCardsSet empties = grouped({1, 2}, {0, 2, 0});
    EXPECT_FALSE(CCardsSet(grouped({}, {0, 0, 0})).hasChineseHands());
    empties.removeEmptyGroups();
    EXPECT_EQ(empties.groupSizes(), (Sizes{2}));
}

TEST(CardsSet, InsertAndRemoveKeepGroupsInStep)
{
    CCardsSet set = grouped({1, 2, 3, 4, 5}, {2, 2});
    set.insertCards(3, 2, -1);
    EXPECT_EQ(set.cards(), (std::vector<int>{1, 2, 3, -1, -1, 4, 5}));
    EXPECT_EQ(set.groupSizes(), (Sizes{2, 4}));
    set.insertCards(7, 1, 9); // after all groups
    EXPECT_EQ(set.groupSizes(), (Sizes{2, 4}));
    EXPECT_EQ(set.removeCardAt(7), 2u);
    EXPECT_EQ(set.groupSizes(), (Sizes{2, 4}));
    EXPECT_EQ(set.removeCardAt(0), 0u);
    EXPECT_EQ(set.groupSizes(), (Sizes{1, 4}));
    EXPECT_THROW(set.removeCardAt(99), std::out_of_range);
}

TEST(CardsSet, SplitByIndices)
{
    CCardsSet set({100, 101, 102, 103, 104});
    set.splitByIndices({3, 0, -1, 4});
    EXPECT_EQ(set.cards(), (std::vector<int>{103, 100, 104, 101, 102}));
    EXPECT_EQ(set.groupSizes(), (Sizes{2, 1, 2}));
    EXPECT_EQ(set.groupingMode(), CCardsSet::kFreeGroups);

    CCardsSet four({1, 2, 3, 4});
    four.splitByIndices({});
    EXPECT_EQ(four.groupSizes(), (Sizes{4}));
    EXPECT_EQ(four.cards(), (std::vector<int>{1, 2, 3, 4}));
}

TEST(CardsSet, FailedSplitLeavesTheSetUnchanged)
{
    const CCardsSet original = grouped({1, 2, 3}, {1, 2});
    const struct {
        std::vector<std::int32_t> indices;
        const char* error;
    } cases[] = {
        {{0, 7}, "Card index [1]=7 is out of range 3"},
        {{2, 2, -1, 0}, "Cards sizes after split not equals"},
        {{0, 1, 2, 1}, "Cards sizes after split not equals"},
    };
    for (const auto& c : cases) {
        CCardsSet set = original;
        set.setGroupingMode(CCardsSet::kChineseHands);
        try {
            set.splitByIndices(c.indices);
            ADD_FAILURE() << "no error";
        } catch (const vex::base::ELogicError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_EQ(set.cards(), original.cards());
        EXPECT_EQ(set.groupSizes(), (Sizes{1, 2, 0}));
        EXPECT_EQ(set.groupingMode(), CCardsSet::kChineseHands);
    }
}

TEST(CardsSet, CanAddNewGroup)
{
    const CGameParameters chinese('N'), rummy('A'), holdem('H');
    EXPECT_TRUE(grouped({1, 2, 3}, {1, 2}).canAddNewGroup(chinese));
    EXPECT_FALSE(grouped({1, 2, 3}, {1, 1, 1}).canAddNewGroup(chinese));
    EXPECT_TRUE(grouped({1, 2, 3}, {1, 1, 1, 0, 0}).canAddNewGroup(rummy));
    EXPECT_FALSE(grouped({1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1}).canAddNewGroup(rummy));
    EXPECT_FALSE(grouped({1, 2, 3}, {1}).canAddNewGroup(holdem));
}

} // namespace
} // namespace Poker
