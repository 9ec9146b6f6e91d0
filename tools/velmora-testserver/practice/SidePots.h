#pragma once

#include "PracticeTypes.h"

#include <vector>

namespace velmora::practice {

struct Pot {
    Chips amount = 0;
    std::vector<int> eligible; // seat indexes that can win it, in seat order
};

// Splits what each seat put into a hand into the main pot and the side pots. `committed[i]` is
// seat i's total for the hand, `live[i]` whether it still contends (not folded). Each distinct
// amount that a live seat put in closes one pot; chips of folded seats count towards every pot
// they reach. Chips above the highest live amount (a folded seat's, which only happens when an
// uncalled bet was not returned) go to the last pot, so no chip is ever lost.
std::vector<Pot> buildPots(const std::vector<Chips>& committed, const std::vector<bool>& live);

} // namespace velmora::practice
