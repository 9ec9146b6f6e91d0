#pragma once

// The lookup of a hand of five to seven cards in the hand tables, inline for the places that
// make it once per hand (HandTables.cpp and CHandEvaluator.cpp); see HandTables for what the
// tables hold.
#include "protocol/evaluator/HandTables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Poker::detail::lookup {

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

// The pick of an entry (see HandTables.cpp): bits 0-12 the ranks whose cards are all taken,
// bits 13-25 the ranks of which the highest card is taken, the kind from bit 26.
constexpr int kOneShift = 13, kPickKindShift = 26;

// Picks the cards an entry names from the hand's card mask. Most hands take whole ranks; taking
// part of a rank (a straight or a kicker from a pair, two of three for a full house) is rarer.
inline std::uint64_t pickCards(std::uint64_t cards, std::uint32_t pick) noexcept
{
    const std::uint64_t all = spread(pick & 0x1FFF) * 15;
    const std::uint32_t oneRanks = (pick >> kOneShift) & 0x1FFF;
    if (!oneRanks)
        return cards & all;
    const std::uint64_t one = spread(oneRanks) * 15;
    // The highest card of each partly taken rank, then the next one where two are taken.
    const std::uint64_t first = highestOfEachRank(cards & one);
    return (cards & all & ~one) | first | highestOfEachRank(cards & all & one & ~first);
}

// Per card code: its rank's base-5 digit in the low 32 bits and one count for its suit's 4-bit
// counter above, so that one addition per card sums both; codes 52..63 add nothing.
constexpr std::array<std::uint64_t, 64> kCardSums = [] {
    std::array<std::uint64_t, 64> t{};
    for (std::size_t code = 0; code < 52; ++code)
        t[code] = kPow5[code >> 2] | (1ull << (32 + 4 * (code & 3)));
    return t;
}();

// The 13 rank bits of one suit of a card mask.
inline std::uint32_t ranksOfSuit(std::uint64_t cards, int suit) noexcept
{
    // One bit per nibble, folded together in halving steps: pairs, fours, eights, then all 13.
    std::uint64_t x = (cards >> suit) & 0x1111111111111ull;
    x = (x | (x >> 3)) & 0x0303030303030303ull;
    x = (x | (x >> 6)) & 0x000F000F000F000Full;
    x = (x | (x >> 12)) & 0x000000FF000000FFull;
    return static_cast<std::uint32_t>((x | (x >> 24)) & 0x1FFF);
}

// A suit with five or more cards among at most seven: each 4-bit counter plus 3 reaches 8.
inline std::uint64_t flushSuits(std::uint64_t suitCounters) noexcept { return (suitCounters + 0x3333) & 0x8888; }

} // namespace Poker::detail::lookup

namespace Poker::detail {

inline bool HandTables::lookUpHigh(std::span<const int> hand, std::span<const int> table, std::int32_t& kind,
                                   CardArray& cards) const noexcept
{
    using namespace lookup;
    const std::size_t count = hand.size() + table.size();
    if (count < 5 || count > 7)
        return false;
    // Checked once at the end: a code outside 0..63 (bits above the sixth in their union), a
    // code from 52 to 63 (its bit in the mask), or a card twice (then the sum of the card bits
    // differs from their union).
    std::uint64_t all = 0;
    std::uint64_t bitSum = 0;
    std::uint64_t sums = 0;
    unsigned codes = 0;
    const auto add = [&](auto part) __attribute__((always_inline)) {
        for (int code : part) {
            const auto c = static_cast<unsigned>(code);
            codes |= c;
            const std::uint64_t bit = 1ull << (c & 63);
            all |= bit;
            bitSum += bit;
            sums += kCardSums[c & 63];
        }
    };
    // Hold'em's two hand cards with the flop, the turn or the river, the common calls: loops of
    // known length, unrolled.
    const auto addHoldem = [&]<std::size_t TableCards>() __attribute__((always_inline)) {
        add(std::span<const int, 2>(hand.data(), 2));
        add(std::span<const int, TableCards>(table.data(), TableCards));
    };
    const std::size_t holdemTable = hand.size() == 2 ? table.size() : 0;
    if (holdemTable == 5) {
        addHoldem.operator()<5>();
    } else if (holdemTable == 4) {
        addHoldem.operator()<4>();
    } else if (holdemTable == 3) {
        addHoldem.operator()<3>();
    } else {
        add(hand);
        add(table);
    }
    if ((codes >> 6) != 0 || (all >> 52) != 0 || bitSum != all)
        return false;
    const auto rankKey = static_cast<std::uint32_t>(sums);
    const std::uint64_t suitCounters = sums >> 32;
    std::uint32_t pick;
    std::uint64_t chosen;
    if (const std::uint64_t flush = flushSuits(suitCounters)) {
        // At most seven cards: a flush rules out four of a kind and a full house.
        const int suit = __builtin_ctzll(flush) >> 2; // not zero: no test for it
        pick = m_flushPicks[ranksOfSuit(all, suit)];
        chosen = spread(pick & 0x1FFF) << suit;
    } else {
        pick = nonFlushPick(count, rankKey);
        chosen = pickCards(all, pick);
    }
    kind = static_cast<std::int32_t>(pick >> kPickKindShift);
    emitFive(chosen, cards);
    return true;
}

} // namespace Poker::detail
