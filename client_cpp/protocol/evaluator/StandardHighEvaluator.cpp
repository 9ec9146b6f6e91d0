#include "protocol/evaluator/StandardHighEvaluator.h"

#include <bit>
#include <cstdint>

namespace Poker::detail {

namespace {

// The five highest ranks of a rank mask.
std::uint32_t topFive(std::uint32_t ranks) noexcept
{
    std::uint32_t top = 0;
    for (int k = 0; k < 5 && ranks; ++k) {
        const std::uint32_t bit = 1u << (31 - std::countl_zero(ranks));
        top |= bit;
        ranks &= ~bit;
    }
    return top;
}

class Picker {
public:
    explicit Picker(std::uint64_t cards) : m_cards(cards) {}

    // Takes the `count` highest codes of a rank (the earliest positions in card order).
    void takeRank(int rank, int count) noexcept
    {
        for (int suit = 3; suit >= 0 && count > 0; --suit) {
            const std::uint64_t bit = 1ull << (rank * 4 + suit);
            if ((m_cards & bit) && !(m_chosen & bit)) {
                m_chosen |= bit;
                --count;
            }
        }
    }
    void takeCard(int code) noexcept { m_chosen |= 1ull << code; }

    // Highest codes first, which is the order of the exhaustive search's result.
    void emit(CardArray& out) const noexcept
    {
        std::uint64_t rest = m_chosen;
        for (auto& slot : out) {
            if (!rest) {
                slot = -1;
                continue;
            }
            const int code = 63 - std::countl_zero(rest);
            slot = code;
            rest &= ~(1ull << code);
        }
    }

private:
    std::uint64_t m_cards;
    std::uint64_t m_chosen = 0;
};

// The highest ranks with at least `minCount` cards, skipping `exclude`, highest first.
int nextRank(const int* counts, int minCount, int from, std::uint32_t exclude) noexcept
{
    for (int r = from; r >= 0; --r)
        if (counts[r] >= minCount && !(exclude & (1u << r)))
            return r;
    return -1;
}

void takeKickers(Picker& pick, const int* counts, std::uint32_t exclude, int count) noexcept
{
    int from = 12;
    while (count > 0) {
        const int r = nextRank(counts, 1, from, exclude);
        if (r < 0)
            return;
        const int take = counts[r] < count ? counts[r] : count;
        pick.takeRank(r, take);
        count -= take;
        from = r - 1;
    }
}

// Picks the best five cards into `pick` and returns their kind.
int pickBestFive(Picker& pick, const std::uint32_t* suitRanks, const int* counts) noexcept
{
    // With ten or more cards two suits can hold a flush: take the best one, and of equal ones
    // the higher suit, as the search does (its cards come first in card order).
    int flushSuit = -1;
    int straightFlushSuit = -1;
    int straightFlushTop = -1;
    for (int s = 3; s >= 0; --s) {
        if (std::popcount(suitRanks[s]) < 5)
            continue;
        if (flushSuit < 0 || topFive(suitRanks[s]) > topFive(suitRanks[flushSuit]))
            flushSuit = s;
        const int top = straightTopRank(suitRanks[s]);
        if (top > straightFlushTop) {
            straightFlushTop = top;
            straightFlushSuit = s;
        }
    }

    if (straightFlushSuit >= 0) {
        for (int k = 0; k < 5; ++k)
            pick.takeCard(((straightFlushTop - k + 13) % 13) * 4 + straightFlushSuit);
        return straightFlushTop == 12 ? 9 : 8;
    }

    const int quads = nextRank(counts, 4, 12, 0);
    if (quads >= 0) {
        pick.takeRank(quads, 4);
        takeKickers(pick, counts, 1u << quads, 1);
        return 7;
    }

    const int trips = nextRank(counts, 3, 12, 0);
    const int pairForTrips = trips >= 0 ? nextRank(counts, 2, 12, 1u << trips) : -1;
    if (pairForTrips >= 0) {
        pick.takeRank(trips, 3);
        pick.takeRank(pairForTrips, 2);
        return 6;
    }

    if (flushSuit >= 0) {
        std::uint32_t ranks = topFive(suitRanks[flushSuit]);
        while (ranks) {
            const int r = 31 - std::countl_zero(ranks);
            pick.takeCard(r * 4 + flushSuit);
            ranks &= ~(1u << r);
        }
        return 5;
    }

    const std::uint32_t ranks = suitRanks[0] | suitRanks[1] | suitRanks[2] | suitRanks[3];
    const int top = straightTopRank(ranks);
    if (top >= 0) {
        for (int k = 0; k < 5; ++k)
            pick.takeRank((top - k + 13) % 13, 1);
        return 4;
    }

    if (trips >= 0) {
        pick.takeRank(trips, 3);
        takeKickers(pick, counts, 1u << trips, 2);
        return 3;
    }

    const int pair = nextRank(counts, 2, 12, 0);
    const int secondPair = pair >= 0 ? nextRank(counts, 2, pair - 1, 0) : -1;
    if (secondPair >= 0) {
        pick.takeRank(pair, 2);
        pick.takeRank(secondPair, 2);
        takeKickers(pick, counts, (1u << pair) | (1u << secondPair), 1);
        return 2;
    }
    if (pair >= 0) {
        pick.takeRank(pair, 2);
        takeKickers(pick, counts, 1u << pair, 3);
        return 1;
    }
    takeKickers(pick, counts, 0, 5);
    return 0;
}

} // namespace

int straightTopRank(std::uint32_t ranks) noexcept
{
    for (int top = 12; top >= 4; --top)
        if (((ranks >> (top - 4)) & 0x1Fu) == 0x1Fu)
            return top;
    constexpr std::uint32_t kWheel = (1u << 12) | 0xFu;
    return (ranks & kWheel) == kWheel ? 3 : -1;
}

bool evaluateStandardHigh(const int* cards, std::size_t count, CombinationData& out) noexcept
{
    std::uint64_t all = 0;
    std::uint32_t suitRanks[4] = {0, 0, 0, 0};
    int counts[13] = {};
    for (std::size_t i = 0; i < count; ++i) {
        const int code = cards[i];
        if (code < 0 || code > 51 || (all & (1ull << code)))
            return false;
        all |= 1ull << code;
        suitRanks[code & 3] |= 1u << (code >> 2);
        ++counts[code >> 2];
    }
    if (count < 5)
        return false;

    Picker pick(all);
    out.kind = pickBestFive(pick, suitRanks, counts);
    pick.emit(out.cards);
    return true;
}

} // namespace Poker::detail
