// The three rows of a Chinese hand: evaluation and the check of their order.
// Members of the game rules that need the hand evaluator: compiled with the evaluator, which
// sits above the game rules.
#include "protocol/games/CGameParameters.h"

#include "protocol/cards/CCardsSet.h"
#include "protocol/cards/CardCodes.h"
#include "protocol/evaluator/CHandEvaluator.h"

#include <algorithm>

namespace Poker {

std::array<CCombination, 3> CGameParameters::evaluateChineseHands(const CCardsSet& cards) const
{
    const auto rules = CCombinationRules::create(*this);
    std::array<CCombination, 3> results = {CCombination(rules), CCombination(rules), CCombination(rules)};
    for (std::size_t row = 0; row < 3; ++row)
        if (results[row].isEmpty())
            evaluateChineseHand(row, cards, results);
    return results;
}

void CGameParameters::evaluateChineseHand(std::size_t row, const CCardsSet& cards,
                                          std::array<CCombination, 3>& results) const
{
    const std::vector<int> rowCards = cards.groupCards(row);
    const bool hasJoker = std::any_of(rowCards.begin(), rowCards.end(), isJoker);
    if ((gameType != 'g' && gameType != 'h') || !hasJoker) {
        CHandEvaluator evaluator(*this, rowCards, {}, cardsFromHandInCombination, cardsFromTableInCombination);
        results[row] = evaluator.evaluate(CCombination(*this));
        return;
    }
    if (row == 2) {
        results[2] = evaluateWithJokers(*this, rowCards, {}, CCombination(*this));
        return;
    }
    // A joker row never comes out stronger than the row above it.
    if (results[row + 1].isEmpty())
        evaluateChineseHand(row + 1, cards, results);
    results[row] = evaluateWithJokers(*this, rowCards, {}, results[row + 1]);
}

bool CGameParameters::isChineseHandsOrderValid(const CCardsSet& cards) const
{
    const auto rows = evaluateChineseHands(cards);
    const CCombination& front = rows[0];
    const CCombination& middle = rows[1];
    const CCombination& back = rows[2];
    if (gameType == 'L') {
        const int first = middle.cards()[0];
        const int rankBits = first & ~3;
        return back.compare(front) > 0 && middle.kind() == 0 && (rankBits == 32 || rankBits < 29);
    }
    return back.compare(middle) >= 0 && middle.compare(front) >= 0;
}

} // namespace Poker
