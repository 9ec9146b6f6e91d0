#pragma once

#include "protocol/evaluator/CombinationCore.h"
#include "protocol/evaluator/RankCountHash.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Poker::detail {

// The best five cards as the tables find them: the kind, a strength (see HandTables) and the
// chosen cards as a mask with bit `code` set for each card.
struct TableHand {
    int kind = 0;
    std::uint32_t strength = 0;
    std::uint64_t chosen = 0;
};

// Lookup tables for the high hands of standard poker and the eight-or-better low, built once
// on first use and then shared read-only by every thread.
//
// A hand of five to seven cards is seen as its rank counts (a base-5 number, one digit per rank,
// summed card by card) and its suit counts (one 4-bit counter per suit). A suit with five or more
// cards makes a flush, looked up by the 13 rank bits of that suit; any other hand is looked up by
// a perfect hash of its rank counts. A table entry says which ranks the best five take and how
// many cards of each; the cards themselves are then picked from the hand with bit operations,
// the highest codes first, which is the choice the exhaustive search makes among equal hands.
//
// Strengths order hands as standard high poker does (higher is better): the kind in bits 20-23,
// then the deciding ranks four bits each, most significant first. Low keys order eight-or-better
// lows the other way (smaller is better). Among selections of equal strength the search keeps
// the first it meets, which is the one whose card mask is the largest number.
class HandTables {
public:
    static const HandTables& instance();

    // Best high five of 5..7 cards; false unless the cards are distinct standard cards.
    bool bestHigh(std::span<const int> cards, TableHand& out) const noexcept;
    // Best high five among the selections the search tries: five cards with at most `maxHand`
    // hand cards and `maxTable` table cards. False when the cards are not distinct standard
    // cards, fewer than five can be taken, or the selections are too many for the tables.
    bool bestHighOfSelections(std::span<const int> hand, std::span<const int> table, std::uint64_t maxHand,
                              std::uint64_t maxTable, TableHand& out) const noexcept;
    // The same for the low half of a high-low game whose low is ace-to-five, eight or better
    // (and otherwise the lowest cards); `out.strength` is the low key.
    bool bestLowOfSelections(std::span<const int> hand, std::span<const int> table, std::uint64_t maxHand,
                             std::uint64_t maxTable, TableHand& out) const noexcept;

    // Chosen cards in the order of a high combination (highest code first), -1 filled.
    static void emitHigh(std::uint64_t chosen, CardArray& out) noexcept;
    // Chosen cards in the order of a low combination (aces last).
    static void emitLow(std::uint64_t chosen, CardArray& out) noexcept;

    HandTables(const HandTables&) = delete;
    HandTables& operator=(const HandTables&) = delete;

private:
    HandTables();

    struct SizeTable {
        RankCountHash hash;
        std::vector<std::uint64_t> entries;
    };
    struct Part;

    std::uint64_t nonFlushEntry(std::size_t cards, std::uint32_t rankKey) const noexcept
    {
        const SizeTable& t = m_sizes[cards - 5];
        return t.entries[t.hash.slot(rankKey)];
    }

    std::vector<SizeTable> m_sizes;      // five, six and seven cards
    std::vector<std::uint64_t> m_flush;  // by the 13 rank bits of the flush suit
    std::vector<std::uint32_t> m_lowKeys; // five cards, by the slot of the five-card hash
};

} // namespace Poker::detail
