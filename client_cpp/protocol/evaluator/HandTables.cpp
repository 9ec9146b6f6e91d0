#include "protocol/evaluator/HandTables.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <initializer_list>

namespace Poker::detail {

namespace {

using Counts = std::array<int, 13>;

constexpr std::array<std::uint32_t, 13> kPow5 = [] {
    std::array<std::uint32_t, 13> p{};
    std::uint32_t v = 1;
    for (auto& x : p) {
        x = v;
        v *= 5;
    }
    return p;
}();

// Rank bits spread to the lowest bit of each rank's nibble of a card mask (bit 4 * rank);
// two small tables instead of one of 8192 entries.
template <int Base, int Bits>
constexpr std::array<std::uint64_t, 1u << Bits> spreadTable()
{
    std::array<std::uint64_t, 1u << Bits> t{};
    for (std::uint32_t m = 0; m < t.size(); ++m)
        for (int b = 0; b < Bits; ++b)
            if (m & (1u << b))
                t[m] |= 1ull << (4 * (Base + b));
    return t;
}
constexpr auto kSpreadLow = spreadTable<0, 7>();
constexpr auto kSpreadHigh = spreadTable<7, 6>();

inline std::uint64_t spread(std::uint32_t ranks) noexcept { return kSpreadLow[ranks & 0x7F] | kSpreadHigh[ranks >> 7]; }

// The highest card of each rank present in `cards` (the highest bit of each nibble).
inline std::uint64_t highestOfEachRank(std::uint64_t cards) noexcept
{
    constexpr std::uint64_t k7 = 0x7777777777777ull, k3 = 0x3333333333333ull, k1 = 0x1111111111111ull;
    return cards & ~(((cards >> 1) & k7) | ((cards >> 2) & k3) | ((cards >> 3) & k1));
}

// --- entries --------------------------------------------------------------------------------------
// Bits 0-23 the strength, then three 13-bit rank masks: ranks whose cards are all taken, ranks
// of which the highest card is taken, ranks of which the two highest are taken.
constexpr std::uint64_t kStrengthMask = 0xFFFFFF;
constexpr int kAllShift = 24, kOneShift = 37, kTwoShift = 50;

struct EntryBuilder {
    int kind = 0;
    std::uint32_t ranks = 0;
    int rankCount = 0;
    std::uint64_t masks = 0;

    void deciding(int rank) { ranks |= static_cast<std::uint32_t>(rank) << (16 - 4 * rankCount++); }
    void take(const Counts& counts, int rank, int n)
    {
        const int shift = counts[static_cast<std::size_t>(rank)] == n ? kAllShift : n == 1 ? kOneShift : kTwoShift;
        masks |= 1ull << (shift + rank);
    }
    std::uint64_t entry() const { return (static_cast<std::uint64_t>(kind) << 20) | ranks | masks; }
};

// Top rank of the best straight in a rank mask; 3 for the wheel; -1 for none.
int straightTop(std::uint32_t ranks)
{
    for (int top = 12; top >= 4; --top)
        if (((ranks >> (top - 4)) & 0x1Fu) == 0x1Fu)
            return top;
    constexpr std::uint32_t kWheel = (1u << 12) | 0xFu;
    return (ranks & kWheel) == kWheel ? 3 : -1;
}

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

std::uint64_t straightEntry(int kind, int top, const Counts& counts)
{
    EntryBuilder e{kind};
    e.deciding(top);
    for (int k = 0; k < 5; ++k)
        e.take(counts, (top - k + 13) % 13, 1);
    return e.entry();
}

// Best five of a hand without a flush, from its rank counts.
std::uint64_t rankCountEntry(const Counts& counts)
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
    const int top = straightTop(present);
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
std::uint64_t flushEntry(std::uint32_t ranks)
{
    Counts counts{};
    for (int r = 0; r < 13; ++r)
        counts[static_cast<std::size_t>(r)] = (ranks >> r) & 1;
    const int top = straightTop(ranks);
    if (top >= 0)
        return straightEntry(top == 12 ? 9 : 8, top, counts);
    EntryBuilder e{5};
    takeKickers(e, counts, 0, 5);
    return e.entry();
}

// Eight-or-better low of five cards: the cards ordered as the low half shows them (by rank, aces
// last), no pair and an eight or lower on top to qualify. The key compares the kind (-4 for a
// five-high low up to -1 for an eight-high one, 0 for none) and then each card's value, where
// only an ace in the last place counts as the lowest card.
std::uint32_t lowKey(const Counts& counts)
{
    std::array<int, 5> order{};
    std::size_t n = 0;
    for (int r : {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 12})
        for (int k = 0; k < counts[static_cast<std::size_t>(r)]; ++k)
            order[n++] = r;
    bool paired = false;
    for (std::size_t i = 0; i + 1 < 5; ++i)
        paired = paired || order[i] == order[i + 1];
    const int top = order[0] == 12 ? order[1] : order[0];
    const int kind = !paired && top >= 3 && top <= 6 ? top - 7 : 0;
    std::uint32_t key = static_cast<std::uint32_t>(kind + 4);
    for (std::size_t i = 0; i < 5; ++i)
        key = key * 16 + static_cast<std::uint32_t>(order[i] == 12 && i == 4 ? 0 : order[i] + 1);
    return key;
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

// Picks the cards an entry names from the hand's card mask.
inline std::uint64_t pickCards(std::uint64_t cards, std::uint64_t entry) noexcept
{
    const auto rankMask = [entry](int shift) { return static_cast<std::uint32_t>(entry >> shift) & 0x1FFF; };
    std::uint64_t chosen = cards & (spread(rankMask(kAllShift)) * 15);
    if (const std::uint32_t one = rankMask(kOneShift))
        chosen |= highestOfEachRank(cards & (spread(one) * 15));
    if (const std::uint32_t two = rankMask(kTwoShift)) {
        const std::uint64_t pool = cards & (spread(two) * 15);
        const std::uint64_t first = highestOfEachRank(pool);
        chosen |= first | highestOfEachRank(pool & ~first);
    }
    return chosen;
}

// The 13 rank bits of one suit of a card mask.
inline std::uint32_t ranksOfSuit(std::uint64_t cards, int suit) noexcept
{
    std::uint32_t ranks = 0;
    cards >>= suit;
    for (int r = 0; r < 13; ++r)
        ranks |= static_cast<std::uint32_t>((cards >> (4 * r)) & 1) << r;
    return ranks;
}

// A suit with five or more cards among at most seven: each 4-bit counter plus 3 reaches 8.
inline std::uint64_t flushSuits(std::uint64_t suitCounters) noexcept { return (suitCounters + 0x3333) & 0x8888; }

void emitDescending(std::uint64_t cards, int*& out, int* end) noexcept
{
    while (cards && out != end) {
        const int code = 63 - std::countl_zero(cards);
        *out++ = code;
        cards ^= 1ull << code;
    }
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
    std::vector<std::uint32_t> fiveCardLowKeys;
    for (int cards = 5; cards <= 7; ++cards) {
        std::vector<std::uint32_t> keys;
        std::vector<std::uint64_t> entries;
        std::vector<std::uint32_t> lows;
        Counts counts{};
        forEachRankCount(cards, counts, 0, [&](const Counts& c) {
            keys.push_back(rankKeyOf(c));
            entries.push_back(rankCountEntry(c));
            if (cards == 5)
                lows.push_back(lowKey(c));
        });
        SizeTable table{RankCountHash(keys), {}};
        table.entries.assign(table.hash.size(), 0);
        if (cards == 5)
            m_lowKeys.assign(table.hash.size(), 0);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::uint32_t slot = table.hash.slot(keys[i]);
            table.entries[slot] = entries[i];
            if (cards == 5)
                m_lowKeys[slot] = lows[i];
        }
        m_sizes.push_back(std::move(table));
    }
    m_flush.assign(1u << 13, 0);
    for (std::uint32_t ranks = 0; ranks < m_flush.size(); ++ranks)
        if (std::popcount(ranks) >= 5)
            m_flush[ranks] = flushEntry(ranks);
}

const HandTables& HandTables::instance()
{
    static const HandTables tables;
    return tables;
}

bool HandTables::bestHigh(std::span<const int> cards, TableHand& out) const noexcept
{
    if (cards.size() < 5 || cards.size() > 7)
        return false;
    std::uint64_t all = 0;
    std::uint64_t suitCounters = 0;
    std::uint32_t rankKey = 0;
    for (int code : cards) {
        const std::uint64_t bit = 1ull << (code & 63);
        if (static_cast<unsigned>(code) > 51 || (all & bit))
            return false;
        all |= bit;
        suitCounters += 1ull << (4 * (code & 3));
        rankKey += kPow5[static_cast<std::size_t>(code >> 2)];
    }
    std::uint64_t entry;
    if (const std::uint64_t flush = flushSuits(suitCounters)) {
        // At most seven cards: a flush rules out four of a kind and a full house.
        const int suit = std::countr_zero(flush) >> 2;
        entry = m_flush[ranksOfSuit(all, suit)];
        out.chosen = spread(static_cast<std::uint32_t>(entry >> kAllShift) & 0x1FFF) << suit;
    } else {
        entry = nonFlushEntry(cards.size(), rankKey);
        out.chosen = pickCards(all, entry);
    }
    out.strength = static_cast<std::uint32_t>(entry & kStrengthMask);
    out.kind = static_cast<int>(out.strength >> 20);
    return true;
}

namespace {

constexpr std::size_t kMaxParts = 256;

template <class Part, class Better>
bool bestSelection(std::span<const int> hand, std::span<const int> table, std::uint64_t maxHand,
                   std::uint64_t maxTable, TableHand& out, std::uint32_t worst, const auto& strengthOf, Better better)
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
                if (better(s, best) || (s == best && cards > bestCards)) {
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
        const std::uint64_t entry = flushSuits(a.suitCounters + b.suitCounters) ? m_flush[a.ranks | b.ranks]
                                                                                 : nonFlushEntry(5, a.rankKey + b.rankKey);
        return static_cast<std::uint32_t>(entry & kStrengthMask);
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

void HandTables::emitHigh(std::uint64_t chosen, CardArray& out) noexcept
{
    out.fill(-1);
    int* next = out.data();
    emitDescending(chosen, next, out.data() + out.size());
}

void HandTables::emitLow(std::uint64_t chosen, CardArray& out) noexcept
{
    constexpr std::uint64_t kAces = 0xFull << 48;
    out.fill(-1);
    int* next = out.data();
    emitDescending(chosen & ~kAces, next, out.data() + out.size());
    emitDescending(chosen & kAces, next, out.data() + out.size());
}

} // namespace Poker::detail
