#include "protocol/evaluator/HandTables.h"

#include "base/Exceptions.h"
#include "protocol/evaluator/HandTableLookUp.h"
#include "protocol/evaluator/StandardHighEvaluator.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <initializer_list>

namespace Poker::detail {

using namespace lookup;

namespace {

using Counts = std::array<int, 13>;

// --- entries --------------------------------------------------------------------------------------
// Two 32-bit words per hand. The strength (see HandTables). The pick, which says which cards of
// the hand make the best five: bits 0-12 the ranks whose cards are all taken, bits 13-25 the
// ranks of which the highest card is taken, both for the ranks of which the two highest are
// taken, and the kind in bits 26-29. Picks of five to seven cards sit in 32-bit words so that
// the seven-card table (the one that random hands hit most) stays inside a core's cache.
struct Entry {
    std::uint32_t strength = 0;
    std::uint32_t pick = 0;
};

struct EntryBuilder {
    int kind = 0;
    std::uint32_t ranks = 0;
    int rankCount = 0;
    std::uint32_t all = 0;
    std::uint32_t one = 0;

    void deciding(int rank) { ranks |= static_cast<std::uint32_t>(rank) << (16 - 4 * rankCount++); }
    void take(const Counts& counts, int rank, int n)
    {
        const int have = counts[static_cast<std::size_t>(rank)];
        // Up to seven cards the best five never take three of four alike.
        if (n != have && n > 2)
            throw vex::base::ELogicError("A pick of more than two cards of a rank is always the whole rank");
        if (n == have || n == 2)
            all |= 1u << rank;
        if (n != have)
            one |= 1u << rank;
    }
    Entry entry() const
    {
        return {(static_cast<std::uint32_t>(kind) << 20) | ranks,
                (static_cast<std::uint32_t>(kind) << kPickKindShift) | (one << kOneShift) | all};
    }
};

int highestRank(const Counts& counts, int minCount, std::uint32_t exclude)
{
    for (int r = 12; r >= 0; --r)
        if (counts[static_cast<std::size_t>(r)] >= minCount && !(exclude & (1u << r)))
            return r;
    return -1;
}

// Takes the `n` highest single cards of ranks not yet used.
void takeKickers(EntryBuilder& e, const Counts& counts, std::uint32_t used, int n)
{
    for (; n > 0; --n) {
        const int r = highestRank(counts, 1, used);
        e.deciding(r);
        e.take(counts, r, 1);
        used |= 1u << r;
    }
}

Entry straightEntry(int kind, int top, const Counts& counts)
{
    EntryBuilder e{kind};
    e.deciding(top);
    for (int k = 0; k < 5; ++k)
        e.take(counts, (top - k + 13) % 13, 1);
    return e.entry();
}

// Best five of a hand without a flush, from its rank counts.
Entry rankCountEntry(const Counts& counts)
{
    std::uint32_t present = 0;
    for (int r = 0; r < 13; ++r)
        if (counts[static_cast<std::size_t>(r)])
            present |= 1u << r;

    const int quads = highestRank(counts, 4, 0);
    if (quads >= 0) {
        EntryBuilder e{7};
        e.deciding(quads);
        e.take(counts, quads, 4);
        takeKickers(e, counts, 1u << quads, 1);
        return e.entry();
    }
    const int trips = highestRank(counts, 3, 0);
    const int pairForTrips = trips >= 0 ? highestRank(counts, 2, 1u << trips) : -1;
    if (pairForTrips >= 0) {
        EntryBuilder e{6};
        e.deciding(trips);
        e.deciding(pairForTrips);
        e.take(counts, trips, 3);
        e.take(counts, pairForTrips, 2);
        return e.entry();
    }
    const int top = straightTopRank(present);
    if (top >= 0)
        return straightEntry(4, top, counts);
    if (trips >= 0) {
        EntryBuilder e{3};
        e.deciding(trips);
        e.take(counts, trips, 3);
        takeKickers(e, counts, 1u << trips, 2);
        return e.entry();
    }
    const int pair = highestRank(counts, 2, 0);
    const int secondPair = pair >= 0 ? highestRank(counts, 2, 1u << pair) : -1;
    EntryBuilder e{secondPair >= 0 ? 2 : pair >= 0 ? 1 : 0};
    std::uint32_t used = 0;
    for (int p : {pair, secondPair})
        if (p >= 0) {
            e.deciding(p);
            e.take(counts, p, 2);
            used |= 1u << p;
        }
    takeKickers(e, counts, used, 5 - 2 * std::popcount(used));
    return e.entry();
}

// Best five of one suit's rank bits (five or more).
Entry flushEntry(std::uint32_t ranks)
{
    Counts counts{};
    for (int r = 0; r < 13; ++r)
        counts[static_cast<std::size_t>(r)] = (ranks >> r) & 1;
    const int top = straightTopRank(ranks);
    if (top >= 0)
        return straightEntry(top == 12 ? 9 : 8, top, counts);
    EntryBuilder e{5};
    takeKickers(e, counts, 0, 5);
    return e.entry();
}

// Eight-or-better low of five cards: no pair and an eight or lower on top to qualify. The key
// compares the kind (-4 for a five-high low up to -1 for an eight-high one, 0 for none) and then
// the card values.
// The ranks of five cards as a low shows them: highest first, aces last.
std::array<int, 5> lowOrder(const Counts& counts)
{
    std::array<int, 5> order{};
    std::size_t n = 0;
    for (int r : {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 12})
        for (int k = 0; k < counts[static_cast<std::size_t>(r)]; ++k)
            order[n++] = r;
    return order;
}

// Adds each card's value as the low cards compare them: only an ace in the last place counts
// as the lowest card.
std::uint32_t withLowValues(std::uint32_t key, const std::array<int, 5>& order)
{
    for (std::size_t i = 0; i < 5; ++i)
        key = key * 16 + static_cast<std::uint32_t>(order[i] == 12 && i == 4 ? 0 : order[i] + 1);
    return key;
}

std::uint32_t lowKey(const Counts& counts)
{
    const std::array<int, 5> order = lowOrder(counts);
    bool paired = false;
    for (std::size_t i = 0; i + 1 < 5; ++i)
        paired = paired || order[i] == order[i + 1];
    const int top = order[0] == 12 ? order[1] : order[0];
    const int kind = !paired && top >= 3 && top <= 6 ? top - 7 : 0;
    return withLowValues(static_cast<std::uint32_t>(kind + 4), order);
}

// Ace-to-five lowball (razz) of five cards, where straights and flushes do not count: the kind
// first (the wheel, no pair, then pair up to four of a kind), then the ranks that decide between
// hands of one kind (aces lowest), then the card values.
constexpr int kRazzKinds[] = {-79, 0, 1, 2, 3, 6, 7};

std::uint32_t razzKey(const Counts& counts)
{
    const std::array<int, 5> order = lowOrder(counts);
    const auto playing = [](int rank) { return rank == 12 ? 0u : static_cast<std::uint32_t>(rank + 1); };
    // Ranks of the groups, larger groups first, then in card order.
    std::array<int, 5> groups{};
    std::size_t groupCount = 0;
    for (int size = 4; size >= 2; --size)
        for (std::size_t i = 0; i < 5; ++i)
            if (counts[static_cast<std::size_t>(order[i])] == size && (i == 0 || order[i - 1] != order[i]))
                groups[groupCount++] = order[i];
    int kind = 0;
    const int largest = groupCount ? counts[static_cast<std::size_t>(groups[0])] : 1;
    if (largest == 4)
        kind = 7;
    else if (largest == 3)
        kind = groupCount == 2 ? 6 : 3;
    else if (largest == 2)
        kind = groupCount == 2 ? 2 : 1;
    else if (order[0] == 3)
        kind = -79;
    std::uint32_t key = 0;
    while (kRazzKinds[key] != kind)
        ++key;
    for (std::size_t g = 0; g < 2; ++g)
        key = key * 16 + (g < groupCount ? playing(groups[g]) : 0u);
    return withLowValues(key, order);
}

// Every rank count vector of `cards` cards (at most four of a rank).
void forEachRankCount(int cards, Counts& counts, int rank, const auto& visit)
{
    if (rank == 13) {
        if (cards == 0)
            visit(counts);
        return;
    }
    for (int n = 0; n <= 4 && n <= cards; ++n) {
        counts[static_cast<std::size_t>(rank)] = n;
        forEachRankCount(cards - n, counts, rank + 1, visit);
    }
    counts[static_cast<std::size_t>(rank)] = 0;
}

std::uint32_t rankKeyOf(const Counts& counts)
{
    std::uint32_t key = 0;
    for (std::size_t r = 0; r < 13; ++r)
        key += static_cast<std::uint32_t>(counts[r]) * kPow5[r];
    return key;
}


} // namespace

// One selection's part from the hand or from the table, summed with the other part.
struct HandTables::Part {
    std::uint64_t cards;
    std::uint64_t suitCounters;
    std::uint32_t rankKey;
    std::uint32_t ranks;
};

namespace {

// Every `k`-card subset of `cards`; false when there are more than `Capacity`.
template <std::size_t Capacity, class Part>
bool subsets(std::span<const int> cards, int k, std::array<Part, Capacity>& out, std::size_t& count)
{
    count = 0;
    const int n = static_cast<int>(cards.size());
    if (k < 0 || k > n)
        return false;
    std::array<int, 5> index{};
    for (int i = 0; i < k; ++i)
        index[static_cast<std::size_t>(i)] = i;
    while (true) {
        if (count == Capacity)
            return false;
        Part p{0, 0, 0, 0};
        for (int i = 0; i < k; ++i) {
            const int code = cards[static_cast<std::size_t>(index[static_cast<std::size_t>(i)])];
            p.cards |= 1ull << code;
            p.suitCounters += 1ull << (4 * (code & 3));
            p.rankKey += kPow5[static_cast<std::size_t>(code >> 2)];
            p.ranks |= 1u << (code >> 2);
        }
        out[count++] = p;
        int i = k - 1;
        while (i >= 0 && index[static_cast<std::size_t>(i)] == n - k + i)
            --i;
        if (i < 0)
            return true;
        ++index[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j)
            index[static_cast<std::size_t>(j)] = index[static_cast<std::size_t>(j - 1)] + 1;
    }
}

// Card mask of distinct standard cards; 0 when a card is not one or appears twice.
std::uint64_t distinctCards(std::span<const int> a, std::span<const int> b) noexcept
{
    std::uint64_t all = 0;
    for (auto part : {a, b})
        for (int code : part) {
            if (code < 0 || code > 51 || (all & (1ull << code)))
                return 0;
            all |= 1ull << code;
        }
    return all;
}

} // namespace

HandTables::HandTables()
{
    for (int cards = 5; cards <= 7; ++cards) {
        std::vector<std::uint32_t> keys;
        std::vector<Entry> entries;
        Counts counts{};
        forEachRankCount(cards, counts, 0, [&](const Counts& c) {
            keys.push_back(rankKeyOf(c));
            entries.push_back(rankCountEntry(c));
        });
        SizeTable table{RankCountHash(keys), {}};
        table.picks.assign(table.hash.size(), 0);
        if (cards == 5)
            m_fiveStrengths.assign(table.hash.size(), 0);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::uint32_t slot = table.hash.slot(keys[i]);
            table.picks[slot] = entries[i].pick;
            if (cards == 5)
                m_fiveStrengths[slot] = entries[i].strength;
        }
        m_sizes.push_back(std::move(table));
    }
    // The low keys of five cards, by the slots of the five-card hash.
    m_lowKeys.assign(m_sizes[0].hash.size(), 0);
    m_razzKeys.assign(m_sizes[0].hash.size(), 0);
    Counts counts{};
    forEachRankCount(5, counts, 0, [this](const Counts& c) {
        const std::uint32_t slot = m_sizes[0].hash.slot(rankKeyOf(c));
        m_lowKeys[slot] = lowKey(c);
        m_razzKeys[slot] = razzKey(c);
    });
    m_flushPicks.assign(1u << 13, 0);
    m_flushStrengths.assign(1u << 13, 0);
    for (std::uint32_t ranks = 0; ranks < m_flushPicks.size(); ++ranks)
        if (std::popcount(ranks) >= 5) {
            const Entry e = flushEntry(ranks);
            m_flushPicks[ranks] = e.pick;
            m_flushStrengths[ranks] = e.strength;
        }
}

bool HandTables::bestHigh(std::span<const int> hand, std::span<const int> table, std::int32_t& kind,
                          CardArray& cards) const noexcept
{
    return lookUpHigh(hand, table, kind, cards);
}

namespace {

constexpr std::size_t kMaxParts = 256;

// Card masks compared in the order the search meets the cards: by code, or with aces lowest.
std::uint64_t codeOrder(std::uint64_t cards) noexcept { return cards; }
std::uint64_t aceLowOrder(std::uint64_t cards) noexcept
{
    constexpr std::uint64_t kAces = 0xFull << 48;
    return ((cards & ~kAces) << 4) | (cards >> 48);
}

template <class Part, class Better>
bool bestSelection(std::span<const int> hand, std::span<const int> table, std::uint64_t maxHand,
                   std::uint64_t maxTable, TableHand& out, std::uint32_t worst, const auto& strengthOf, Better better,
                   std::uint64_t (*order)(std::uint64_t) = codeOrder)
{
    // Every selection of five with at most `maxHand` hand cards and `maxTable` table cards;
    // when fewer than five can be taken the search compares shorter hands, which is not ours.
    const int handCap = static_cast<int>(std::min<std::uint64_t>(maxHand, hand.size()));
    const int tableCap = static_cast<int>(std::min<std::uint64_t>(maxTable, table.size()));
    if (handCap + tableCap < 5 || !distinctCards(hand, table))
        return false;
    std::array<Part, kMaxParts> handParts, tableParts;
    std::uint32_t best = worst;
    std::uint64_t bestCards = 0;
    for (int fromHand = std::max(0, 5 - tableCap); fromHand <= std::min(5, handCap); ++fromHand) {
        std::size_t handCount = 0, tableCount = 0;
        if (!subsets(hand, fromHand, handParts, handCount) || !subsets(table, 5 - fromHand, tableParts, tableCount))
            return false;
        for (std::size_t h = 0; h < handCount; ++h)
            for (std::size_t t = 0; t < tableCount; ++t) {
                const Part& a = handParts[h];
                const Part& b = tableParts[t];
                const std::uint32_t s = strengthOf(a, b);
                const std::uint64_t cards = a.cards | b.cards;
                if (better(s, best) || (s == best && order(cards) > order(bestCards))) {
                    best = s;
                    bestCards = cards;
                }
            }
    }
    out.strength = best;
    out.chosen = bestCards;
    return true;
}

} // namespace

bool HandTables::bestHighOfSelections(std::span<const int> hand, std::span<const int> table, std::uint64_t maxHand,
                                      std::uint64_t maxTable, TableHand& out) const noexcept
{
    const auto strengthOf = [this](const Part& a, const Part& b) {
        // Five cards of one suit are a flush, and their ranks are all different.
        return flushSuits(a.suitCounters + b.suitCounters) ? m_flushStrengths[a.ranks | b.ranks]
                                                            : m_fiveStrengths[m_sizes[0].hash.slot(a.rankKey + b.rankKey)];
    };
    if (!bestSelection<Part>(hand, table, maxHand, maxTable, out, 0, strengthOf, std::greater<>()))
        return false;
    out.kind = static_cast<int>(out.strength >> 20);
    return true;
}

bool HandTables::bestLowOfSelections(std::span<const int> hand, std::span<const int> table, std::uint64_t maxHand,
                                     std::uint64_t maxTable, TableHand& out) const noexcept
{
    const SizeTable& five = m_sizes[0];
    const auto keyOf = [this, &five](const Part& a, const Part& b) {
        return m_lowKeys[five.hash.slot(a.rankKey + b.rankKey)];
    };
    if (!bestSelection<Part>(hand, table, maxHand, maxTable, out, 0xFFFFFFFFu, keyOf, std::less<>()))
        return false;
    out.kind = static_cast<int>(out.strength >> 20) - 4;
    return true;
}

bool HandTables::bestAceToFiveOfSelections(std::span<const int> hand, std::span<const int> table,
                                           std::uint64_t maxHand, std::uint64_t maxTable,
                                           TableHand& out) const noexcept
{
    const SizeTable& five = m_sizes[0];
    const auto keyOf = [this, &five](const Part& a, const Part& b) {
        return m_razzKeys[five.hash.slot(a.rankKey + b.rankKey)];
    };
    if (!bestSelection<Part>(hand, table, maxHand, maxTable, out, 0xFFFFFFFFu, keyOf, std::less<>(), aceLowOrder))
        return false;
    out.kind = kRazzKinds[out.strength >> 28];
    return true;
}

} // namespace Poker::detail
