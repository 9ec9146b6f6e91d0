#include "protocol/gamestates/CRummyClientGameState.h"

#include <gtest/gtest.h>

using namespace Poker;
using R = CRummyClientGameState;

namespace {

// Card codes: rank * 4 + suit (clubs, diamonds, hearts, spades); 52 a printed joker.
constexpr int c(int rank, char suit)
{
    return (rank - 2) * 4 + (suit == 'c' ? 0 : suit == 'd' ? 1 : suit == 'h' ? 2 : 3);
}
constexpr int J = 11, Q = 12, K = 13, A = 14;
constexpr int kJoker = 52;

TEST(RummyRules, Jokers)
{
    const int sevenOfSpades = c(7, 's');
    EXPECT_TRUE(R::isCardJoker('A', c(7, 'h'), sevenOfSpades));
    EXPECT_TRUE(R::isCardWildJoker('A', c(7, 'h'), sevenOfSpades));
    EXPECT_TRUE(R::isCardJoker('A', kJoker, sevenOfSpades));
    EXPECT_FALSE(R::isCardWildJoker('A', kJoker, sevenOfSpades));
    EXPECT_FALSE(R::isCardJoker('A', c(8, 'h'), sevenOfSpades));
    EXPECT_TRUE(R::isCardJoker('V', kJoker, -1));
    EXPECT_FALSE(R::isCardJoker('W', c(7, 'h'), -1));
    // A printed joker as wild joker makes every ace a joker.
    EXPECT_TRUE(R::isCardJoker('A', c(A, 'd'), kJoker));
    EXPECT_TRUE(R::isCardWildJoker('A', kJoker, kJoker));
    // Okey: the tile above the indicator in its suit; the deuce follows the ace.
    const int aceOfClubs = c(A, 'c');
    EXPECT_TRUE(R::isCardJoker('?', c(2, 'c'), aceOfClubs));
    EXPECT_FALSE(R::isCardJoker('?', c(2, 'd'), aceOfClubs));
    EXPECT_EQ(R::okeyCardValue('?', kJoker, aceOfClubs), c(2, 'c'));
    EXPECT_EQ(R::okeyCardValue('@', 53, c(9, 'h')), c(10, 'h'));
    EXPECT_EQ(R::okeyCardValue('A', kJoker, aceOfClubs), kJoker);
    // Other games know no jokers.
    EXPECT_FALSE(R::isCardJoker('H', kJoker, sevenOfSpades));
}

TEST(RummyRules, CardPoints)
{
    EXPECT_EQ(R::cardPoints(c(2, 'c')), 2);
    EXPECT_EQ(R::cardPoints(c(10, 's')), 10);
    EXPECT_EQ(R::cardPoints(c(Q, 'h')), 10);
    EXPECT_EQ(R::cardPoints(c(A, 'd')), 10);
    EXPECT_EQ(R::cardPoints(kJoker), 0);
    EXPECT_EQ(R::cardPoints(-1), 0);
}

TEST(RummyRules, GroupTypes)
{
    struct Case {
        std::int32_t letter;
        std::vector<int> cards;
        std::uint64_t amountForSet;
        std::int32_t expected;
    };
    const Case cases[] = {
        {'A', {c(5, 'h'), c(6, 'h'), c(7, 'h')}, 5, R::gtPureSequence},
        {'A', {c(7, 'h'), c(5, 'h'), c(6, 'h')}, 5, R::gtPureSequence},
        {'A', {c(5, 'h'), kJoker, c(7, 'h')}, 5, R::gtSequence},
        {'A', {c(5, 'h'), c(5, 'd'), c(5, 's')}, 5, R::gtSet},
        {'A', {c(5, 'h'), c(5, 'h'), c(5, 's')}, 5, R::gtInvalid},
        {'A', {c(5, 'h'), c(5, 'd'), c(5, 's'), c(5, 'c'), kJoker}, 4, R::gtInvalid},
        {'A', {c(5, 'h'), c(5, 'd'), c(5, 's'), c(5, 'c'), kJoker}, 5, R::gtSet},
        {'A', {c(Q, 'h'), c(K, 'h'), c(A, 'h')}, 5, R::gtPureSequence},
        {'A', {c(A, 'h'), c(2, 'h'), c(3, 'h')}, 5, R::gtPureSequence},
        {'A', {kJoker, kJoker, kJoker}, 5, R::gtSequence},
        {'A', {c(5, 'h'), c(9, 'h'), c(7, 'h')}, 5, R::gtInvalid},
        {'A', {c(5, 'h'), c(6, 'h')}, 5, R::gtInvalid},
        {'?', {c(5, 'h'), c(5, 'h')}, 5, R::gtPair},
        {'?', {c(5, 'h'), c(6, 'd')}, 5, R::gtInvalid},
    };
    for (const Case& k : cases)
        EXPECT_EQ(R::cardGroupType(k.letter, k.cards, -1, k.amountForSet), k.expected)
            << static_cast<char>(k.letter) << " group of " << k.cards.size();
    // The okey tile pairs with anything; a false okey stands for the okey tile.
    const int indicator = c(9, 'h');
    EXPECT_EQ(R::cardGroupType('?', {c(10, 'h'), c(3, 'd')}, indicator, 5), R::gtPair);
    EXPECT_EQ(R::cardGroupType('?', {c(4, 's'), c(5, 's'), kJoker}, c(5, 's'), 5), R::gtSequence);
}

CCardsSet grouped(const std::vector<std::vector<int>>& groups)
{
    CCardsSet set;
    for (const auto& g : groups)
        set.appendCards(g);
    set.setGroupingMode(CCardsSet::kFreeGroups);
    for (const auto& g : groups)
        set.appendGroup(g.size());
    return set;
}

TEST(RummyRules, PointsForCards)
{
    const std::vector<int> pure = {c(5, 'h'), c(6, 'h'), c(7, 'h')};
    const std::vector<int> kings = {c(K, 'c'), c(K, 'd'), c(K, 's')};
    const std::vector<int> secondPure = {c(2, 'd'), c(3, 'd'), c(4, 'd')};
    const std::vector<int> loose = {c(9, 'c'), c(J, 'd')};
    // One pure sequence and no second one: everything but the pure sequence counts.
    EXPECT_EQ(R::pointsForCards('A', grouped({pure, kings}), -1, 5, 80), 30);
    // With a second sequence only the invalid groups count.
    EXPECT_EQ(R::pointsForCards('A', grouped({pure, kings, secondPure, loose}), -1, 5, 80), 19);
    // Without a pure sequence every group counts, up to the full count.
    EXPECT_EQ(R::pointsForCards('A', grouped({kings, loose}), -1, 5, 80), 49);
    EXPECT_EQ(R::pointsForCards('A', grouped({kings, loose}), -1, 5, 25), 25);
    // Okey: seven pairs finish, six pairs and an invalid group do not.
    std::vector<std::vector<int>> pairs;
    for (int r = 2; r < 9; ++r)
        pairs.push_back({c(r, 'h'), c(r, 'h')});
    EXPECT_EQ(R::pointsForCards('?', grouped(pairs), -1, 5, 80), 0);
    pairs.back() = {c(9, 'h'), c(J, 'c'), c(K, 'd')};
    EXPECT_EQ(R::pointsForCards('?', grouped(pairs), -1, 5, 80), 1);
}

} // namespace
