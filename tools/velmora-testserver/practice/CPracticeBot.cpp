#include "CPracticeBot.h"

#include "CPracticeTable.h"
#include "protocol/cards/CardCodes.h"

#include <algorithm>

namespace velmora::practice {

int CPracticeBot::preflopStrength(const std::vector<int>& hole)
{
    using Poker::cardRank;
    using Poker::cardSuit;
    // The best pair of hole cards decides (every two of an Omaha hand's four).
    int best = 0;
    for (std::size_t i = 0; i < hole.size(); ++i)
        for (std::size_t j = i + 1; j < hole.size(); ++j) {
            const int high = std::max(cardRank(hole[i]), cardRank(hole[j]));
            const int low = std::min(cardRank(hole[i]), cardRank(hole[j]));
            const bool suited = cardSuit(hole[i]) == cardSuit(hole[j]);
            int score = 0;
            if ((high == low && high >= 8) || (high == Poker::kAceRank && low >= 11))
                score = 3; // tens or better, ace-king
            else if (high == low || low >= 9 || (suited && high == Poker::kAceRank))
                score = 2;
            else if (high >= 8 || (suited && high - low == 1))
                score = 1;
            best = std::max(best, score);
        }
    return best;
}

int CPracticeBot::strength(const CPracticeTable& table, int seat)
{
    const auto& hole = table.seats()[static_cast<std::size_t>(seat)].cards;
    if (table.board().size() < 3)
        return preflopStrength(hole);
    const int kind = table.ranker().best(hole, table.board()).kind();
    return kind >= 3 ? 3 : kind; // trips or better, two pair, a pair, nothing
}

PlayerAction CPracticeBot::decide(const CPracticeTable& table)
{
    const int seat = table.toAct();
    const CPracticeTable::Choices c = table.choices();
    const int s = strength(table, seat);
    const Chips pot = table.potTotal();
    const Chips bigBlind = table.config().bigBlind;

    if (s == 3 && c.canRaise)
        return {ActionKind::kRaise, std::clamp(c.minRaiseTo + pot / 2, c.minRaiseTo, c.maxRaiseTo)};
    if (c.canCheck)
        return {ActionKind::kCheck, 0};
    // What a hand of this strength will pay to go on.
    const Chips willing = s == 3 ? c.toCall : s == 2 ? std::max(pot / 2, 4 * bigBlind) : s == 1 ? 2 * bigBlind : 0;
    if (c.toCall <= willing)
        return {ActionKind::kCall, 0};
    return {ActionKind::kFold, 0};
}

} // namespace velmora::practice
