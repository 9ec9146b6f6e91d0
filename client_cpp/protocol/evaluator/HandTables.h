#pragma once

#include "protocol/evaluator/CombinationCore.h"
#include "protocol/evaluator/RankCountHash.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace Poker {
class CHandEvaluator;
}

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
    static const HandTables& instance()
    {
        static const HandTables tables;
        return tables;
    }

    // Best high five of the 5..7 cards of `hand` and `table` together: its kind, and its cards
    // in the order of a high combination, written straight where the caller keeps its result;
    // false (nothing written) unless the cards are distinct standard cards.
    bool bestHigh(std::span<const int> hand, std::span<const int> table, std::int32_t& kind,
                  CardArray& cards) const noexcept;
    // Best high five among the selections the search tries: five cards with at most `maxHand`
    // hand cards and `maxTable` table cards. False when the cards are not distinct standard
    // cards, fewer than five can be taken, or the selections are too many for the tables.
    bool bestHighOfSelections(std::span<const int> hand, std::span<const int> table, std::uint64_t maxHand,
                              std::uint64_t maxTable, TableHand& out) const noexcept;
    // The same for the low half of a high-low game whose low is ace-to-five, eight or better
    // (and otherwise the lowest cards); `out.strength` is the low key.
    bool bestLowOfSelections(std::span<const int> hand, std::span<const int> table, std::uint64_t maxHand,
                             std::uint64_t maxTable, TableHand& out) const noexcept;

    // Best ace-to-five lowball hand (razz: straights and flushes do not count) among the same
    // selections; `out.strength` is its key, smaller is better.
    bool bestAceToFiveOfSelections(std::span<const int> hand, std::span<const int> table, std::uint64_t maxHand,
                                   std::uint64_t maxTable, TableHand& out) const noexcept;

    // Five chosen cards (as every high lookup gives) in the order of a high combination:
    // the highest code first.
    static void emitFive(std::uint64_t chosen, CardArray& out) noexcept
    {
        // Lowest first into the last place: finding and clearing the lowest bit is cheaper.
        // Exactly five bits are set: the builtin needs no test for an empty mask, which
        // std::countr_zero makes (a branch per card) when the target has no tzcnt.
        for (auto slot = out.rbegin(); slot != out.rend(); ++slot) {
            *slot = __builtin_ctzll(chosen);
            chosen &= chosen - 1;
        }
    }
    // Chosen cards in the order of a low combination or a lowball hand (aces last).
    static void emitLow(std::uint64_t chosen, CardArray& out) noexcept
    {
        constexpr std::uint64_t kAces = 0xFull << 48;
        out.fill(-1);
        emitDescending(chosen & kAces, out, emitDescending(chosen & ~kAces, out, 0));
    }

    HandTables(const HandTables&) = delete;
    HandTables& operator=(const HandTables&) = delete;

private:
    // The body of bestHigh(), inline (HandTableLookUp.h) for the evaluator's per-hand calls.
    friend class Poker::CHandEvaluator;
    [[gnu::always_inline]] inline bool lookUpHigh(std::span<const int> hand, std::span<const int> table,
                                                  std::int32_t& kind, CardArray& cards) const noexcept;

    HandTables();

    struct SizeTable {
        RankCountHash hash;
        std::vector<std::uint32_t> picks;
    };
    struct Part;

    static std::size_t emitDescending(std::uint64_t cards, CardArray& out, std::size_t next) noexcept
    {
        for (; cards && next < out.size(); ++next) {
            const int code = 63 - std::countl_zero(cards);
            out[next] = code;
            cards ^= 1ull << code;
        }
        return next;
    }

    std::uint32_t nonFlushPick(std::size_t cards, std::uint32_t rankKey) const noexcept
    {
        const SizeTable& t = m_sizes[cards - 5];
        return t.picks[t.hash.slot(rankKey)];
    }

    std::vector<SizeTable> m_sizes;              // five, six and seven cards
    std::vector<std::uint32_t> m_flushPicks;     // by the 13 rank bits of the flush suit
    std::vector<std::uint32_t> m_flushStrengths; // the same
    std::vector<std::uint32_t> m_fiveStrengths;  // five cards, by the slot of the five-card hash
    std::vector<std::uint32_t> m_lowKeys;        // the same for the eight-or-better low
    std::vector<std::uint32_t> m_razzKeys;       // the same for ace-to-five lowball
};

} // namespace Poker::detail
