#pragma once

#include "protocol/evaluator/CCombinationRules.h"

#include <array>
#include <cstddef>
#include <memory>

namespace Poker::detail {

using CardArray = std::array<int, 5>;

// The value part of a combination: what classification and comparison work on. `evaluation`
// is the rules it is classified and compared under, `game` the rules of the game it belongs to.
struct CombinationData {
    const CCombinationRules* evaluation = nullptr;
    const CCombinationRules* game = nullptr;
    int kind = 0;
    CardArray cards = {-1, -1, -1, -1, -1};
    bool isLowHandEval = false;

    bool isEmpty() const noexcept { return kind == 0 && cards[0] == -1; }
};

// Sorts the first `count` entries highest first in card order; equal cards keep a fixed order.
void sortCards(const CCombinationRules& rules, CardArray& cards, bool isLowHandEval, std::size_t count = 5);
// Classifies as a high (or lowball main) combination; `rules` may differ from c.evaluation
// when the low half of a lowball game is classified under another game type's rules.
void classifyHigh(const CCombinationRules& rules, CombinationData& c, bool allowMissing);
// Classifies as the low half; for a lowball game whose low half follows another game type,
// classifies under that game type's default rules.
void classifyLow(CombinationData& c);
// > 0 when a ranks above b, 0 equal, < 0 below.
int compare(const CombinationData& a, const CombinationData& b);

int firstPairIndex(const CardArray& cards) noexcept;
int secondPairIndex(const CardArray& cards) noexcept;

} // namespace Poker::detail
