#pragma once

#include "PracticeTypes.h"

namespace velmora::practice {

class CPracticeTable;

// A simple opponent: judges its hand (before the flop by its best two hole cards, afterwards by
// the evaluator's best combination) and checks, calls or raises by that strength. Its choices
// always lie within what the table allows, so the table never refuses them.
class CPracticeBot {
public:
    // 0 weak .. 3 strong, for the seat's cards and the table's board.
    static int strength(const CPracticeTable& table, int seat);
    // The action for the player whose turn it is.
    static PlayerAction decide(const CPracticeTable& table);

private:
    static int preflopStrength(const std::vector<int>& hole);
};

} // namespace velmora::practice
