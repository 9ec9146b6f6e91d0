#pragma once

#include <array>
#include <cstdint>

namespace Poker {

// A best combination as a plain value: its kind and its five cards in combination order (-1
// where there is no card), and whether it is the low half of a hand. Loops over many hands use
// it instead of CCombination, which also carries the rules (and with them reference counts).
struct CHandValue {
    std::int32_t kind = 0;
    std::array<int, 5> cards = {-1, -1, -1, -1, -1};
    bool isLowHandEval = false;

    friend bool operator==(const CHandValue&, const CHandValue&) = default;
};

} // namespace Poker
