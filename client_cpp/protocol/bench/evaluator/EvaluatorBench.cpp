// Evaluations per second of the hand evaluator under the rules of several games. Each game is
// timed three ways in the same run, so that the figures compare on one machine state:
//   <game>/reference  the evaluator before the lookup tables (CHandEvaluator::evaluateReference)
//   <game>/evaluate   CHandEvaluator::evaluate(), a CCombination per hand
//   <game>/value      CHandEvaluator::bestHigh(), a plain value per hand (no reference counting)
//   <game>/evaluateDefaults  evaluate() under the game type's default rules, whose pointers count
//                     no references
// Games with a low half time both halves in each way.
#include "protocol/evaluator/CHandEvaluator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>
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

struct Game {
    const char* name;
    std::int32_t gameType;
    std::size_t handCards;
    std::size_t tableCards;
    bool withLow;
};

constexpr Game kGames[] = {
    {"HoldemFiveCards", 'H', 2, 3, false},  {"HoldemSixCards", 'H', 2, 4, false},
    {"HoldemSevenCards", 'H', 2, 5, false}, {"OmahaFourHigh", 'O', 4, 5, false},
    {"OmahaFiveHigh", 'O', 5, 5, false},    {"OmahaSixHigh", 'O', 6, 5, false},
    {"OmahaFourHiLo", 'P', 4, 5, true},     {"StudSevenCards", 'S', 7, 0, false},
    {"RazzSevenCards", 'R', 7, 0, false},   {"Big2ThirteenCards", 'c', 13, 0, false},
};

enum class Way { kReference, kEvaluate, kValue, kEvaluateDefaults };

void runGame(benchmark::State& state, const Game& game, Way way)
{
    const auto rules = way == Way::kEvaluateDefaults ? CCombinationRules::defaults(game.gameType)
                                                     : CCombinationRules::create(CGameParameters(game.gameType, 'U', 10));
    const auto hands = deals(4096, game.handCards + game.tableCards);
    const CGameParameters& p = rules->parameters();
    const auto maxHand = p.cardsFromHandInCombination;
    const auto maxTable = p.cardsFromTableInCombination;
    std::size_t i = 0;
    std::int64_t checksum = 0;
    for (auto _ : state) {
        const std::span<const int> all(hands[i++ & 4095]);
        const auto hand = all.first(game.handCards);
        const auto table = all.subspan(game.handCards);
        if (way == Way::kValue) {
            checksum += CHandEvaluator::bestHigh(*rules, hand, table, maxHand, maxTable).cards[4];
            if (game.withLow)
                checksum += CHandEvaluator::bestLow(*rules, hand, table, maxHand, maxTable).cards[4];
            continue;
        }
        CHandEvaluator evaluator(rules, hand, table, maxHand, maxTable);
        if (way == Way::kReference) {
            checksum += evaluator.evaluateReference().cards()[4];
            if (game.withLow)
                checksum += evaluator.evaluateLowReference().cards()[4];
        } else {
            checksum += evaluator.evaluate().cards()[4];
            if (game.withLow)
                checksum += evaluator.evaluateLow().cards()[4];
        }
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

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

void BM_HoldemSevenCardsExhaustive(benchmark::State& state)
{
    const auto rules = CCombinationRules::create(CGameParameters('H', 'U', 10));
    const auto hands = deals(4096, 7);
    const CCombination noCap(rules);
    std::size_t i = 0;
    std::int64_t checksum = 0;
    for (auto _ : state) {
        const std::span<const int> all(hands[i++ & 4095]);
        CHandEvaluator evaluator(rules, all.first(2), all.subspan(2), 2, 5);
        checksum += evaluator.evaluateExhaustive(noCap).kind();
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_HoldemSevenCardsExhaustive);

} // namespace

int main(int argc, char** argv)
{
    const std::pair<const char*, Way> ways[] = {
        {"reference", Way::kReference},
        {"evaluate", Way::kEvaluate},
        {"value", Way::kValue},
        {"evaluateDefaults", Way::kEvaluateDefaults}};
    for (const Game& game : kGames)
        for (const auto& [wayName, way] : ways)
            benchmark::RegisterBenchmark((std::string("BM_") + game.name + "/" + wayName).c_str(),
                                         [&game, way = way](benchmark::State& state) { runGame(state, game, way); });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
