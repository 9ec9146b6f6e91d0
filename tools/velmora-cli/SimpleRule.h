#pragma once

#include <cstdint>
#include <utility>

namespace Poker {
class CClientGameState;
}

namespace velmora::cli {

// The simple rule the command-line player follows: raise a strong start, check when free, call
// what is cheap, fold the rest. The action value and the amount (the bet to raise to).
std::pair<int, std::int64_t> simpleRule(const Poker::CClientGameState& state);

} // namespace velmora::cli
