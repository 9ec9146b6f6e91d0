// The table-driven evaluator against the evaluator it replaced (kept as evaluateReference()):
// every five-card hand, millions of random seven-card hands, and the selection-limited games.
#include "protocol/tests/evaluator/CardList.h"
#include "protocol/evaluator/CHandEvaluator.h"
#include "protocol/evaluator/RankCountHash.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace Poker {
namespace {

using evaluator_test::cards;

// Deals `count` distinct cards from the top of a shuffled deck (partial Fisher-Yates).
class Dealer {
public:
    explicit Dealer(std::uint64_t seed) : m_random(seed)
    {
        for (int c = 0; c < 52; ++c)
            m_deck[static_cast<std::size_t>(c)] = c;
    }
    std::span<const int> deal(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            std::swap(m_deck[i], m_deck[i + static_cast<std::size_t>(m_random() % (52 - i))]);
        return {m_deck.data(), count};
    }

private:
    std::mt19937_64 m_random;
    std::array<int, 52> m_deck{};
};

CHandValue valueOf(const CCombination& c) { return {c.kind(), c.cards(), c.isLowHandEval()}; }

std::string describe(std::span<const int> cards)
{
    std::string out;
    for (int c : cards)
        out += std::to_string(c) + ' ';
    return out;
}

// Compares `hands` random deals of `handCards` + `tableCards` under `gameType`: the tables
// (through the plain-value path and through CCombination) against the reference.
void compareRandomDeals(std::int32_t gameType, std::size_t handCards, std::size_t tableCards, std::uint64_t hands,
                        bool withLow, std::uint64_t seed)
{
    const auto rules = CCombinationRules::create(CGameParameters(gameType));
    const CGameParameters& p = rules->parameters();
    Dealer dealer(seed);
    std::uint64_t differences = 0;
    for (std::uint64_t n = 0; n < hands; ++n) {
        const auto dealt = dealer.deal(handCards + tableCards);
        const auto hand = dealt.first(handCards);
        const auto table = dealt.subspan(handCards);
        CHandEvaluator evaluator(rules, hand, table, p.cardsFromHandInCombination, p.cardsFromTableInCombination);
        const CHandValue expected = valueOf(evaluator.evaluateReference());
        const CHandValue fast = CHandEvaluator::bestHigh(*rules, hand, table, p.cardsFromHandInCombination,
                                                         p.cardsFromTableInCombination);
        bool same = fast == expected;
        if (n % 64 == 0)
            same = same && valueOf(evaluator.evaluate()) == expected;
        if (withLow) {
            const CHandValue expectedLow = valueOf(evaluator.evaluateLowReference());
            same = same && CHandEvaluator::bestLow(*rules, hand, table, p.cardsFromHandInCombination,
                                                   p.cardsFromTableInCombination) == expectedLow;
            if (n % 64 == 0)
                same = same && valueOf(evaluator.evaluateLow()) == expectedLow;
        }
        if (!same && ++differences <= 5)
            ADD_FAILURE() << "deal " << n << ": " << describe(dealt);
    }
    EXPECT_EQ(differences, 0u);
}

// How many random seven-card hands the default run checks; VEX_EVAL_HANDS overrides it.
std::uint64_t sevenCardHands(std::uint64_t fallback)
{
    const char* text = std::getenv("VEX_EVAL_HANDS");
    return text ? std::strtoull(text, nullptr, 10) : fallback;
}

TEST(TableEvaluator, EveryFiveCardHandMatchesTheReference)
{
    const auto rules = CCombinationRules::create(CGameParameters('H'));
    std::array<int, 5> c{};
    std::uint64_t differences = 0;
    for (c[0] = 0; c[0] < 52; ++c[0])
        for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
            for (c[2] = c[1] + 1; c[2] < 52; ++c[2])
                for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
                    for (c[4] = c[3] + 1; c[4] < 52; ++c[4]) {
                        CHandEvaluator evaluator(rules, std::span(c).first(2), std::span(c).subspan(2), 2, 5);
                        const CHandValue fast =
                            CHandEvaluator::bestHigh(*rules, std::span(c).first(2), std::span(c).subspan(2), 2, 5);
                        if (fast != valueOf(evaluator.evaluateReference()) && ++differences <= 5)
                            ADD_FAILURE() << describe(c);
                    }
    EXPECT_EQ(differences, 0u);
}

TEST(TableEvaluator, RandomSevenCardHoldemHandsMatchTheReference)
{
    compareRandomDeals('H', 2, 5, sevenCardHands(2000000), false, 20261217);
}

// The full twenty million, run on its own: ctest -C Full -L evaluator-full (see tests.cmake).
TEST(TableEvaluatorFull, DISABLED_TwentyMillionSevenCardHoldemHands)
{
    compareRandomDeals('H', 2, 5, sevenCardHands(20000000), false, 20261217);
}

TEST(TableEvaluator, SixCardAndStudHandsMatchTheReference)
{
    compareRandomDeals('H', 2, 4, 300000, false, 6);
    compareRandomDeals('S', 7, 0, 300000, false, 7);
}

TEST(TableEvaluator, SelectionGamesMatchTheSearch)
{
    // Omaha with four, five and six hand cards, high and high-low, boards from the flop on;
    // razz from five cards to seven.
    const struct {
        std::int32_t gameType;
        std::size_t handCards, tableCards;
        bool withLow;
    } cases[] = {
        {'O', 4, 5, false}, {'O', 4, 3, false}, {'O', 5, 5, false}, {'O', 6, 5, false},
        {'P', 4, 5, true},  {'P', 4, 4, true},  {'P', 5, 5, true},  {'P', 6, 5, true},
        {'R', 7, 0, false}, {'R', 6, 0, false}, {'R', 5, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<char>(c.gameType) << ' ' << c.handCards << '+' << c.tableCards);
        compareRandomDeals(c.gameType, c.handCards, c.tableCards, 4000, c.withLow, 100 + c.handCards * 10 + c.tableCards);
    }
}

TEST(TableEvaluator, TiesTakeTheHighestSuitsLikeTheSearch)
{
    // Worked by hand: of equal selections the search keeps the one with the highest card codes
    // (spades over hearts over diamonds over clubs); cards are listed highest code first, and a
    // low lists its aces last.
    const struct {
        std::int32_t gameType;
        const char* hand;
        const char* table;
        int kind;
        const char* best;
        bool low;
    } cases[] = {
        {'H', "Kh Kd", "Qs Qc 9h 9s 2c", 2, "Kh Kd Qs Qc 9s", false}, // third pair gives the kicker
        {'H', "9c 9d", "9h 5s 5d 5c Ac", 6, "9h 9d 9c 5s 5d", false}, // two trips: the lower is the pair
        {'H', "Kh Kd", "Ks Kc 9h 9s 9c", 7, "Ks Kh Kd Kc 9s", false}, // the kicker is one of three
        {'H', "7c 7s", "6d 5h 4c 3s 3d", 4, "7s 6d 5h 4c 3s", false}, // straight over pairs
        {'H', "Ah 2h", "3h 4h 5d 9h 5h", 8, "Ah 5h 4h 3h 2h", false}, // the wheel beats the ace flush
        {'O', "As Ks 2c 2d", "Qs Js 3s 8h 9d", 5, "As Ks Qs Js 3s", false}, // exactly two from the hand
        {'O', "Ac Ad Ah As", "Kc Kd 2h 3h 4h", 2, "As Ah Kd Kc 4h", false}, // four aces, only two count
        {'P', "Ac 2d Kc Kd", "3h 4s 8c 8d Qh", -1, "8d 4s 3h 2d Ac", true}, // eight-four low
        {'P', "Kc Kd Qc Qd", "3h 4s 5c 6d 7h", 0, "Qd Qc 5c 4s 3h", true}, // no low: the lowest cards, card by card
        {'R', "Ah Ad 2c 3d 4s 5h 5c", "", -79, "5h 4s 3d 2c Ah", false}, // the wheel, aces listed last
        {'R', "Kc Kd Ks Kh Qc Qd 2c", "", 2, "Ks Kh Qd Qc 2c", false},  // two pair is the lowest they make
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " / " + c.table);
        const auto rules = CCombinationRules::create(CGameParameters(c.gameType));
        const CGameParameters& p = rules->parameters();
        CHandEvaluator evaluator(rules, cards(c.hand), cards(c.table), p.cardsFromHandInCombination,
                                 p.cardsFromTableInCombination);
        const CCombination best = c.low ? evaluator.evaluateLow() : evaluator.evaluate();
        EXPECT_EQ(best.kind(), c.kind);
        const auto expected = cards(c.best);
        EXPECT_EQ(std::vector<int>(best.cards().begin(), best.cards().end()), expected);
    }
}

TEST(TableEvaluator, PlainValuesAgreeAcrossThreadsOnFirstUse)
{
    // The tables are built once, by whichever thread asks first; every thread sees them whole.
    const auto rules = CCombinationRules::create(CGameParameters('H'));
    std::vector<std::uint64_t> sums(4, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < sums.size(); ++t)
        threads.emplace_back([&rules, &sums, t] {
            Dealer dealer(99);
            for (int n = 0; n < 20000; ++n) {
                const auto dealt = dealer.deal(7);
                const CHandValue v = CHandEvaluator::bestHigh(*rules, dealt.first(2), dealt.subspan(2), 2, 5);
                sums[t] = sums[t] * 31 + static_cast<std::uint64_t>(v.kind * 64 + v.cards[4]);
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(std::set<std::uint64_t>(sums.begin(), sums.end()).size(), 1u);
}

TEST(RankCountHash, GivesEveryKeyASlotOfItsOwn)
{
    // Base-5 rank counts of every seven-card hand, as the tables use them.
    std::vector<std::uint32_t> keys;
    std::array<int, 13> counts{};
    auto visit = [&](auto& self, int rank, int left) -> void {
        if (rank == 13) {
            if (left == 0) {
                std::uint32_t key = 0;
                for (int r = 12; r >= 0; --r)
                    key = key * 5 + static_cast<std::uint32_t>(counts[static_cast<std::size_t>(r)]);
                keys.push_back(key);
            }
            return;
        }
        for (int n = 0; n <= 4 && n <= left; ++n) {
            counts[static_cast<std::size_t>(rank)] = n;
            self(self, rank + 1, left - n);
        }
    };
    visit(visit, 0, 7);
    ASSERT_EQ(keys.size(), 49205u); // multisets of 7 of 13 ranks, at most four alike
    const detail::RankCountHash hash(keys);
    std::set<std::uint32_t> slots;
    for (std::uint32_t key : keys) {
        ASSERT_LT(hash.slot(key), hash.size());
        slots.insert(hash.slot(key));
    }
    EXPECT_EQ(slots.size(), keys.size());
    EXPECT_LE(hash.size(), 65536u);
}

} // namespace
} // namespace Poker
