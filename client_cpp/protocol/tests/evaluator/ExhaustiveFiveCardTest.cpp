// Whole-deck checks of the evaluator against the textbook poker counts, and of the shortcut for
// standard high games against the exhaustive search.
#include "protocol/evaluator/CHandEvaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <unordered_map>

namespace Poker {
namespace {

template <class Visit>
void forEachFiveCardHand(Visit&& visit)
{
    std::array<int, 5> c{};
    for (c[0] = 0; c[0] < 52; ++c[0])
        for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
            for (c[2] = c[1] + 1; c[2] < 52; ++c[2])
                for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
                    for (c[4] = c[3] + 1; c[4] < 52; ++c[4])
                        visit(c);
}

// A key finer than the rank under compare: kind and the five card ranks in combination order.
std::uint32_t rankKey(const CCombination& c)
{
    std::uint32_t key = static_cast<std::uint32_t>(c.kind());
    for (int card : c.cards())
        key = key * 16 + static_cast<std::uint32_t>(card >> 2);
    return key;
}

TEST(ExhaustiveFiveCards, KindCountsAndDistinctRanksMatchTheTextbook)
{
    const auto rules = CCombinationRules::create(CGameParameters('H'));
    std::map<int, std::size_t> kinds;
    std::unordered_map<std::uint32_t, CCombination> representatives;
    std::size_t mismatches = 0;
    std::size_t shortcutDifferences = 0;

    forEachFiveCardHand([&](const std::array<int, 5>& cards) {
        CHandEvaluator evaluator(rules, std::span(cards).first(2), std::span(cards).subspan(2), 2, 5);
        const CCombination c = evaluator.evaluateExhaustive(CCombination(rules));
        ++kinds[c.kind()];
        auto [it, inserted] = representatives.try_emplace(rankKey(c), c);
        if (!inserted && it->second.compare(c) != 0)
            ++mismatches;
        const CCombination fast = evaluator.evaluate();
        if (fast.kind() != c.kind() || fast.cards() != c.cards())
            ++shortcutDifferences;
    });

    const std::map<int, std::size_t> textbook = {{9, 4},        {8, 36},      {7, 624},       {6, 3744},
                                                 {5, 5108},     {4, 10200},   {3, 54912},     {2, 123552},
                                                 {1, 1098240},  {0, 1302540}};
    EXPECT_EQ(kinds, textbook);
    EXPECT_EQ(mismatches, 0u) << "hands with the same ranks must compare equal";
    EXPECT_EQ(shortcutDifferences, 0u);

    std::vector<CCombination> classes;
    for (auto& entry : representatives)
        classes.push_back(entry.second);
    std::sort(classes.begin(), classes.end(), [](const CCombination& a, const CCombination& b) { return a.compare(b) < 0; });
    std::size_t distinct = classes.empty() ? 0 : 1;
    for (std::size_t i = 1; i < classes.size(); ++i) {
        const int d = classes[i].compare(classes[i - 1]);
        ASSERT_GE(d, 0);
        ASSERT_LE(classes[i - 1].compare(classes[i]), 0);
        distinct += d > 0;
    }
    EXPECT_EQ(distinct, 7462u);
}

std::vector<int> deckOf(std::initializer_list<int> suits)
{
    std::vector<int> deck;
    for (int rank = 0; rank < 13; ++rank)
        for (int suit : suits)
            deck.push_back(rank * 4 + suit);
    return deck;
}

TEST(ExhaustiveFiveCards, ShortcutMatchesTheSearchOnRandomHands)
{
    const std::vector<int> fullDeck = deckOf({0, 1, 2, 3});
    // Ten or more cards of two suits often hold two flushes or two straight flushes.
    const std::vector<int> twoSuits = deckOf({1, 3});
    const struct {
        const char* name;
        std::int32_t gameType;
        const std::vector<int>& deck;
        std::size_t handCards, tableCards;
        std::uint64_t maxHand, maxTable;
        int hands;
    } cases[] = {
        {"hold'em, seven cards", 'H', fullDeck, 2, 5, 2, 5, 200000},
        {"stud, seven cards", 'S', fullDeck, 7, 0, 7, 1, 20000},
        {"ten cards of two suits", 'H', twoSuits, 10, 0, 10, 0, 1500},
        {"fourteen cards of two suits", 'H', twoSuits, 14, 0, 14, 0, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rules = CCombinationRules::create(CGameParameters(c.gameType));
        std::mt19937 random(20261216);
        std::vector<int> deck = c.deck;
        const std::size_t count = c.handCards + c.tableCards;
        for (int n = 0; n < c.hands; ++n) {
            for (std::size_t i = 0; i < count; ++i)
                std::swap(deck[i], deck[i + random() % (deck.size() - i)]);
            const std::span<const int> dealt(deck.data(), count);
            CHandEvaluator evaluator(rules, dealt.first(c.handCards), dealt.subspan(c.handCards), c.maxHand,
                                     c.maxTable);
            const CCombination fast = evaluator.evaluate();
            const CCombination slow = evaluator.evaluateExhaustive(CCombination(rules));
            ASSERT_EQ(fast.kind(), slow.kind()) << n;
            ASSERT_EQ(fast.cards(), slow.cards()) << n;
        }
    }
}

} // namespace
} // namespace Poker
