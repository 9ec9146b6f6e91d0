// velmora-cli eval [hands] [seed]: evaluates random seven-card hold'em hands and prints the
// rate and a checksum of the results, for timing against other evaluators.
#include "protocol/evaluator/CHandEvaluator.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

int cmdEval(int argc, char** argv)
{
    const std::uint64_t hands = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 677;
    if (hands == 0) {
        std::fprintf(stderr, "usage: velmora-cli eval [hands] [seed]\n");
        return 2;
    }

    // Deal every hand first so that only the evaluation is timed.
    std::mt19937_64 random(seed);
    std::vector<int> deck(52);
    for (int c = 0; c < 52; ++c)
        deck[static_cast<std::size_t>(c)] = c;
    std::vector<int> cards(hands * 7);
    for (std::uint64_t h = 0; h < hands; ++h) {
        for (std::size_t i = 0; i < 7; ++i) {
            const std::size_t j = i + static_cast<std::size_t>(random() % (52 - i));
            std::swap(deck[i], deck[j]);
            cards[h * 7 + i] = deck[i];
        }
    }

    const auto rules = Poker::CCombinationRules::create(Poker::CGameParameters('H'));
    std::uint64_t checksum = 14695981039346656037ull; // FNV-1a over kind and cards
    auto mix = [&checksum](int value) {
        checksum ^= static_cast<std::uint8_t>(value);
        checksum *= 1099511628211ull;
    };
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t h = 0; h < hands; ++h) {
        const std::span<const int> hand(cards.data() + h * 7, 7);
        Poker::CHandEvaluator evaluator(rules, hand.first(2), hand.subspan(2), 2, 5);
        const Poker::CCombination best = evaluator.evaluate();
        mix(best.kind());
        for (int card : best.cards())
            mix(card);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("hands %" PRIu64 "\nseed %" PRIu64 "\nseconds %.3f\nevaluations/s %.0f\nchecksum %016" PRIx64 "\n", hands,
                seed, seconds, seconds > 0 ? static_cast<double>(hands) / seconds : 0.0, checksum);
    return 0;
}
