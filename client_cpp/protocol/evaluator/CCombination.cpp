#include "protocol/evaluator/CCombination.h"

namespace Poker {

namespace {

const std::shared_ptr<const CCombinationRules>& holdemRules()
{
    static const auto rules = CCombinationRules::defaults('H');
    return rules;
}

} // namespace

CCombination::CCombination() : m_evaluation(holdemRules()) {}

CCombination::CCombination(const CGameParameters& gameParameters)
    : CCombination(CCombinationRules::create(gameParameters))
{
}

CCombination::CCombination(std::shared_ptr<const CCombinationRules> rules) : m_evaluation(std::move(rules)) {}

CCombination::CCombination(const std::shared_ptr<const CCombinationRules>& evaluation,
                           const std::shared_ptr<const CCombinationRules>& game)
    : m_game(game == evaluation ? nullptr : game), m_evaluation(evaluation)
{
}

CCombination::CCombination(const CCombination& other, bool resortCards) : CCombination(other)
{
    if (resortCards)
        detail::sortCards(*m_evaluation, m_cards, m_isLowHandEval);
}

detail::CombinationData CCombination::data() const
{
    detail::CombinationData d;
    d.evaluation = m_evaluation.get();
    d.game = &gameRules();
    d.kind = m_kind;
    d.cards = m_cards;
    d.isLowHandEval = m_isLowHandEval;
    return d;
}

CCombination CCombination::fromData(const detail::CombinationData& data,
                                    const std::shared_ptr<const CCombinationRules>& evaluation,
                                    const std::shared_ptr<const CCombinationRules>& game)
{
    CCombination c(evaluation, data.game == evaluation.get() ? evaluation : game);
    c.m_kind = data.kind;
    c.m_cards = data.cards;
    c.m_isLowHandEval = data.isLowHandEval;
    return c;
}

void CCombination::evaluateForHigh(bool allowMissing)
{
    auto d = data();
    try {
        detail::classifyHigh(*m_evaluation, d, allowMissing);
    } catch (...) {
        m_kind = d.kind;
        m_isLowHandEval = d.isLowHandEval;
        throw;
    }
    m_kind = d.kind;
    m_cards = d.cards;
    m_isLowHandEval = d.isLowHandEval;
}

void CCombination::evaluateForLow()
{
    auto d = data();
    detail::classifyLow(d);
    if (d.game == m_evaluation.get())
        m_game.reset();
    m_kind = d.kind;
    m_cards = d.cards;
    m_isLowHandEval = d.isLowHandEval;
}

std::int32_t CCombination::compare(const CCombination& other) const { return detail::compare(data(), other.data()); }

bool CCombination::containsCard(int code) const
{
    if (code == -1)
        return false;
    for (int card : m_cards)
        if (card == code)
            return true;
    return false;
}

} // namespace Poker
