// Evaluations per second of the hand evaluator under the rules of several games.
#include "protocol/evaluator/CHandEvaluator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

namespace {

using namespace Poker;

// `count` deals of `cards` distinct cards from a fixed seed, drawn from `lowestCard` upwards.
std::vector<std::vector<int>> deals(std::size_t count, std::size_t cards, int lowestCard = 0)
{
    std::mt19937 random(677);
    std::vector<int> deck;
    for (int c = lowestCard; c < 52; ++c)
        deck.push_back(c);
    std::vector<std::vector<int>> out(count);
    for (auto& deal : out) {
        for (std::size_t i = 0; i < cards; ++i)
            std::swap(deck[i], deck[i + random() % (deck.size() - i)]);
        deal.assign(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(cards));
    }
    return out;
}

struct Setup {
    std::shared_ptr<const CCombinationRules> rules;
    std::vector<std::vector<int>> hands;
    std::size_t handCards;
};

Setup setup(std::int32_t gameType, std::size_t handCards, std::size_t tableCards, int lowestCard = 0)
{
    return {CCombinationRules::create(CGameParameters(gameType, 'U', 10)), deals(4096, handCards + tableCards, lowestCard),
            handCards};
}

template <class Evaluate>
void run(benchmark::State& state, const Setup& s, Evaluate&& evaluate)
{
    const CGameParameters& p = s.rules->parameters();
    std::size_t i = 0;
    std::int64_t checksum = 0;
    for (auto _ : state) {
        const auto& deal = s.hands[i++ & 4095];
        const std::span<const int> all(deal);
        CHandEvaluator evaluator(s.rules, all.first(s.handCards), all.subspan(s.handCards),
                                 p.cardsFromHandInCombination, p.cardsFromTableInCombination);
        checksum += evaluate(evaluator);
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_HoldemSevenCardsHigh(benchmark::State& state)
{
    const Setup s = setup('H', 2, 5);
    run(state, s, [](CHandEvaluator& e) { return e.evaluate().kind(); });
}
BENCHMARK(BM_HoldemSevenCardsHigh);

void BM_HoldemSevenCardsHighExhaustive(benchmark::State& state)
{
    const Setup s = setup('H', 2, 5);
    const CCombination noCap(s.rules);
    run(state, s, [&noCap](CHandEvaluator& e) { return e.evaluateExhaustive(noCap).kind(); });
}
BENCHMARK(BM_HoldemSevenCardsHighExhaustive);

void BM_OmahaFourHigh(benchmark::State& state)
{
    const Setup s = setup('O', 4, 5);
    run(state, s, [](CHandEvaluator& e) { return e.evaluate().kind(); });
}
BENCHMARK(BM_OmahaFourHigh);

void BM_OmahaHiLoBothHalves(benchmark::State& state)
{
    const Setup s = setup('P', 4, 5);
    run(state, s, [](CHandEvaluator& e) { return e.evaluate().kind() + e.evaluateLow().kind(); });
}
BENCHMARK(BM_OmahaHiLoBothHalves);

void BM_StudSevenCards(benchmark::State& state)
{
    const Setup s = setup('S', 7, 0);
    run(state, s, [](CHandEvaluator& e) { return e.evaluate().kind(); });
}
BENCHMARK(BM_StudSevenCards);

void BM_RazzSevenCards(benchmark::State& state)
{
    const Setup s = setup('R', 7, 0);
    run(state, s, [](CHandEvaluator& e) { return e.evaluate().kind(); });
}
BENCHMARK(BM_RazzSevenCards);

void BM_Big2ThirteenCards(benchmark::State& state)
{
    const Setup s = setup('c', 13, 0);
    run(state, s, [](CHandEvaluator& e) { return e.evaluate().kind(); });
}
BENCHMARK(BM_Big2ThirteenCards);

void BM_JokerRow(benchmark::State& state)
{
    // A five-card open-face row holding one joker (and one with two).
    const auto rules = CCombinationRules::create(CGameParameters('g'));
    const auto hands = deals(4096, 5);
    const int jokers = static_cast<int>(state.range(0));
    const CCombination noCap(rules);
    std::size_t i = 0;
    std::int64_t checksum = 0;
    for (auto _ : state) {
        std::array<int, 5> row{};
        std::copy(hands[i & 4095].begin(), hands[i & 4095].end(), row.begin());
        ++i;
        for (int j = 0; j < jokers; ++j)
            row[static_cast<std::size_t>(j)] = 52 + j;
        checksum += evaluateWithJokers(rules, row, {}, noCap).kind();
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_JokerRow)->Arg(1)->Arg(2);

} // namespace

BENCHMARK_MAIN();
