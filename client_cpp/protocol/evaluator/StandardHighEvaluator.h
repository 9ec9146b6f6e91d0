#pragma once

#include "protocol/evaluator/CombinationCore.h"

#include <cstddef>
#include <cstdint>

namespace Poker::detail {

// Best five of `count` distinct standard cards (0..51, count >= 5) under standard high poker,
// exactly as the exhaustive search over card-ordered selections returns it: the same kind and
// the same cards in the same order (ties resolved towards the higher card codes). Returns false
// when the cards are not distinct standard cards; `out.kind` and `out.cards` are set otherwise.
bool evaluateStandardHigh(const int* cards, std::size_t count, CombinationData& out) noexcept;

// Top rank of the best straight in a 13-bit rank mask; 3 for the wheel; -1 for none.
int straightTopRank(std::uint32_t ranks) noexcept;

} // namespace Poker::detail
