#pragma once

#include "protocol/evaluator/CCombination.h"

#include <memory>
#include <vector>

namespace velmora::practice {

// Best high hand of hole cards and board under one game's rules (hold'em: any five of seven;
// Omaha: exactly two hole cards and three board cards), through the project's evaluator.
class CHandRanker {
public:
    explicit CHandRanker(int gameType);

    // Needs at least three board cards.
    Poker::CCombination best(const std::vector<int>& hole, const std::vector<int>& board) const;
    int holeCardCount() const { return static_cast<int>(m_rules->parameters().cardsOnHand); }

private:
    std::shared_ptr<const Poker::CCombinationRules> m_rules;
};

} // namespace velmora::practice
