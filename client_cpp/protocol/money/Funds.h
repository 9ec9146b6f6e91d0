#pragma once

#include <cstdint>

namespace Poker {

// An amount of money: a count of minor units (cents, chips) of one money type.
using Funds = std::int64_t;

// Money types are one-letter codes held in 32-bit fields; the low byte is the code.
inline constexpr std::int32_t kMoneyTypeNone = '_';
inline constexpr std::int32_t kMoneyTypeTournament = 'T';

} // namespace Poker
