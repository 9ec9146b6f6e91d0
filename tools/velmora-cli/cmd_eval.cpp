// velmora-cli eval [hands] [seed] [--check]: evaluates random seven-card hold'em hands and prints
// the rate and a checksum of the results, for timing against other evaluators. The checksum
// covers kind and cards of every hand, so it stays the same for the same seed whatever the
// evaluator's inside. --check also runs the evaluator's reference (the exhaustive-search era
// code) on every hand and counts the hands where the two differ.
#include "protocol/evaluator/CHandEvaluator.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

// FNV-1a over kind and cards.
struct Checksum {
    std::uint64_t value = 14695981039346656037ull;
    void mix(int v)
    {
        value ^= static_cast<std::uint8_t>(v);
        value *= 1099511628211ull;
    }
    void mix(std::int32_t kind, const std::array<int, 5>& cards)
    {
        mix(kind);
        for (int card : cards)
            mix(card);
    }
};

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int cmdEval(int argc, char** argv)
{
    bool check = false;
    std::vector<const char*> numbers;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0)
            check = true;
        else
            numbers.push_back(argv[i]);
    }
    const std::uint64_t hands = numbers.size() > 0 ? std::strtoull(numbers[0], nullptr, 10) : 1000000;
    const std::uint64_t seed = numbers.size() > 1 ? std::strtoull(numbers[1], nullptr, 10) : 677;
    if (hands == 0 || numbers.size() > 2) {
        std::fprintf(stderr, "usage: velmora-cli eval [hands] [seed] [--check]\n");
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
    const auto hand = [&cards](std::uint64_t h) { return std::span<const int>(cards.data() + h * 7, 7); };

    const auto rules = Poker::CCombinationRules::defaults('H');
    Checksum checksum;
    auto start = std::chrono::steady_clock::now();
    for (std::uint64_t h = 0; h < hands; ++h) {
        Poker::CHandEvaluator evaluator(rules, hand(h).first(2), hand(h).subspan(2), 2, 5);
        const Poker::CCombination best = evaluator.evaluate();
        checksum.mix(best.kind(), best.cards());
    }
    const double seconds = secondsSince(start);

    // The same hands as plain values (no CCombination per hand).
    Checksum valueChecksum;
    start = std::chrono::steady_clock::now();
    for (std::uint64_t h = 0; h < hands; ++h) {
        const Poker::CHandValue best = Poker::CHandEvaluator::bestHigh(*rules, hand(h).first(2), hand(h).subspan(2), 2, 5);
        valueChecksum.mix(best.kind, best.cards);
    }
    const double valueSeconds = secondsSince(start);

    std::printf("hands %" PRIu64 "\nseed %" PRIu64 "\nseconds %.3f\nevaluations/s %.0f\nchecksum %016" PRIx64
                "\nvalue evaluations/s %.0f\nvalue checksum %016" PRIx64 "\n",
                hands, seed, seconds, seconds > 0 ? static_cast<double>(hands) / seconds : 0.0, checksum.value,
                valueSeconds > 0 ? static_cast<double>(hands) / valueSeconds : 0.0, valueChecksum.value);
    int status = valueChecksum.value == checksum.value ? 0 : 1;

    if (check) {
        std::uint64_t differences = 0;
        for (std::uint64_t h = 0; h < hands; ++h) {
            Poker::CHandEvaluator evaluator(rules, hand(h).first(2), hand(h).subspan(2), 2, 5);
            const Poker::CCombination expected = evaluator.evaluateReference();
            const Poker::CHandValue fast = Poker::CHandEvaluator::bestHigh(*rules, hand(h).first(2), hand(h).subspan(2), 2, 5);
            if (fast.kind != expected.kind() || fast.cards != expected.cards()) {
                if (++differences <= 5)
                    std::fprintf(stderr, "hand %" PRIu64 " differs from the reference\n", h);
            }
        }
        std::printf("reference differences %" PRIu64 "\n", differences);
        status = differences ? 1 : status;
    }
    return status;
}
