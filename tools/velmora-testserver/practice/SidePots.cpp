#include "SidePots.h"

#include <algorithm>

namespace velmora::practice {

std::vector<Pot> buildPots(const std::vector<Chips>& committed, const std::vector<bool>& live)
{
    std::vector<Chips> levels;
    for (std::size_t i = 0; i < committed.size(); ++i)
        if (live[i] && committed[i] > 0)
            levels.push_back(committed[i]);
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    std::vector<Pot> pots;
    Chips previous = 0;
    for (Chips level : levels) {
        Pot pot;
        for (std::size_t i = 0; i < committed.size(); ++i) {
            pot.amount += std::clamp<Chips>(committed[i] - previous, 0, level - previous);
            if (live[i] && committed[i] >= level)
                pot.eligible.push_back(static_cast<int>(i));
        }
        pots.push_back(std::move(pot));
        previous = level;
    }
    Chips rest = 0;
    for (Chips c : committed)
        rest += std::max<Chips>(c - previous, 0);
    if (rest > 0 && !pots.empty())
        pots.back().amount += rest;
    return pots;
}

} // namespace velmora::practice
