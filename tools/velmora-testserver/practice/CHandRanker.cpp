#include "CHandRanker.h"

#include "protocol/evaluator/CHandEvaluator.h"

namespace velmora::practice {

CHandRanker::CHandRanker(int gameType) : m_rules(Poker::CCombinationRules::defaults(gameType)) {}

Poker::CCombination CHandRanker::best(const std::vector<int>& hole, const std::vector<int>& board) const
{
    const auto& parameters = m_rules->parameters();
    Poker::CHandEvaluator evaluator(m_rules, hole, board, parameters.cardsFromHandInCombination,
                                    parameters.cardsFromTableInCombination);
    return evaluator.evaluate();
}

} // namespace velmora::practice
