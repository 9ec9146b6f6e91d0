#include "protocol/evaluator/CHandEvaluator.h"

#include "base/Exceptions.h"
#include "protocol/cards/CardCodes.h"
#include "protocol/evaluator/HandTableLookUp.h"
#include "protocol/evaluator/StandardHighEvaluator.h"

#include <algorithm>
#include <vector>

namespace Poker {

using detail::CardArray;
using detail::CombinationData;

CHandEvaluator::CHandEvaluator(const CGameParameters& gameParameters, std::span<const int> handCards,
                               std::span<const int> tableCards, std::uint64_t maxHandCards,
                               std::uint64_t maxTableCards)
    : CHandEvaluator(CCombinationRules::create(gameParameters), handCards, tableCards, maxHandCards, maxTableCards)
{
}

CHandEvaluator::CHandEvaluator(std::shared_ptr<const CCombinationRules> rules, std::span<const int> handCards,
                               std::span<const int> tableCards, std::uint64_t maxHandCards,
                               std::uint64_t maxTableCards)
    : CHandEvaluator(*rules, handCards, tableCards, maxHandCards, maxTableCards)
{
    m_owner = std::move(rules);
}

CHandEvaluator::CHandEvaluator(const CCombinationRules& rules, std::span<const int> handCards,
                               std::span<const int> tableCards, std::uint64_t maxHandCards,
                               std::uint64_t maxTableCards)
    : m_rules(&rules),
      m_isThreeCardCombination(rules.isThreeCardCombination()),
      m_cardsCount(handCards.size() + tableCards.size()),
      m_maxHandCards(maxHandCards),
      m_maxTableCards(maxTableCards),
      m_handCardsCount(handCards.size()),
      m_tableCardsCount(tableCards.size())
{
    if (m_cardsCount > kMaxCards)
        throw vex::base::EInvalidArgument("Invalid cards sets for evaluate.");
    // A few cards: a plain loop, where std::copy would call memmove.
    std::size_t n = 0;
    for (int card : handCards)
        m_cards[n++] = card;
    for (int card : tableCards)
        m_cards[n++] = card;
}

void CHandEvaluator::sortSlots()
{
    // Highest first in card order; equal cards by higher code, then hand before table, so that
    // the order (and with it which of equal selections is found first) never depends on input order.
    const CCombinationRules& rules = *m_rules;
    auto before = [&rules](const Slot& a, const Slot& b) {
        const int d = rules.compareCards(a.card, b.card, false);
        if (d)
            return d > 0;
        if (a.card != b.card)
            return a.card > b.card;
        return a.source < b.source;
    };
    const std::size_t n = static_cast<std::size_t>(m_cardsCount);
    for (std::size_t i = 0; i < n; ++i)
        m_slots[i] = {m_cards[i], i < m_handCardsCount ? kHand : kTable};
    for (std::size_t i = 1; i < n; ++i) {
        const Slot x = m_slots[i];
        std::size_t j = i;
        for (; j > 0 && before(x, m_slots[j - 1]); --j)
            m_slots[j] = m_slots[j - 1];
        m_slots[j] = x;
    }
}

// Visits the selections in lexicographic order of slot positions.
template <class OnCandidate>
void CHandEvaluator::search(OnCandidate& onCandidate, int completeSize)
{
    CardArray cards = {-1, -1, -1, -1, -1};
    const std::size_t count = static_cast<std::size_t>(m_cardsCount);
    auto step = [&](auto& self, std::uint64_t handUsed, std::uint64_t tableUsed, std::size_t next, int position) -> void {
        const bool handLeft = handUsed < m_maxHandCards && handUsed < m_handCardsCount;
        const bool tableLeft = tableUsed < m_maxTableCards && tableUsed < m_tableCardsCount;
        if (position == completeSize || position >= 5 || (!handLeft && !tableLeft)) {
            onCandidate(cards);
            return;
        }
        for (std::size_t s = next; s < count; ++s) {
            const Slot& slot = m_slots[s];
            if ((slot.source == kHand && handUsed == m_maxHandCards) ||
                (slot.source == kTable && tableUsed == m_maxTableCards))
                continue;
            cards[static_cast<std::size_t>(position)] = slot.card;
            self(self, handUsed + (slot.source == kHand), tableUsed + (slot.source == kTable), s + 1, position + 1);
            cards[static_cast<std::size_t>(position)] = -1;
        }
    };
    step(step, 0, 0, 0, 0);
}

CCombination CHandEvaluator::evaluate(const CCombination& cap) { return combination(searchHigh(&cap, Route::kTables)); }

CCombination CHandEvaluator::evaluate()
{
    // The tables write into the result itself (see bestHigh()); hold'em's hands inline.
    CCombination c(m_owner);
    if (lookUpStandardHigh(c.m_kind, c.m_cards))
        return c;
    if (!tryTablesHigh(c.m_kind, c.m_cards))
        c = combination(searchHigh(nullptr, Route::kTables));
    return c;
}

CCombination CHandEvaluator::evaluateExhaustive(const CCombination& cap)
{
    return combination(searchHigh(&cap, Route::kSearch));
}

CCombination CHandEvaluator::evaluateReference() { return combination(searchHigh(nullptr, Route::kReference)); }

CCombination CHandEvaluator::evaluateLow() { return combination(searchLow(Route::kTables)); }

CCombination CHandEvaluator::evaluateLowReference() { return combination(searchLow(Route::kSearch)); }

CHandValue CHandEvaluator::bestHigh(const CCombinationRules& rules, std::span<const int> handCards,
                                    std::span<const int> tableCards, std::uint64_t maxHandCards,
                                    std::uint64_t maxTableCards)
{
    // The common case straight to the tables, without an evaluator. One result object, so that
    // the cards are written where the caller reads them: copying five just-written ints as one
    // wide load stalls on store forwarding. The lookup is inlined: one call per hand.
    CHandValue v;
    if (!rules.hasStandardHighRanking() ||
        !everySelectionOfFive(handCards.size(), tableCards.size(), maxHandCards, maxTableCards) ||
        !detail::HandTables::instance().lookUpHigh(handCards, tableCards, v.kind, v.cards))
        v = searchedHigh(rules, handCards, tableCards, maxHandCards, maxTableCards);
    return v;
}

CHandValue CHandEvaluator::searchedHigh(const CCombinationRules& rules, std::span<const int> handCards,
                                        std::span<const int> tableCards, std::uint64_t maxHandCards,
                                        std::uint64_t maxTableCards)
{
    CHandEvaluator evaluator(rules, handCards, tableCards, maxHandCards, maxTableCards);
    return value(evaluator.searchHigh(nullptr, Route::kTables));
}

CHandValue CHandEvaluator::bestLow(const CCombinationRules& rules, std::span<const int> handCards,
                                   std::span<const int> tableCards, std::uint64_t maxHandCards,
                                   std::uint64_t maxTableCards)
{
    CHandEvaluator evaluator(rules, handCards, tableCards, maxHandCards, maxTableCards);
    return value(evaluator.searchLow(Route::kTables));
}

CCombination CHandEvaluator::combination(const CombinationData& data) const
{
    return CCombination::fromData(data, m_owner, m_owner);
}

CHandValue CHandEvaluator::value(const CombinationData& data) { return {data.kind, data.cards, data.isLowHandEval}; }

bool CHandEvaluator::lookUpStandardHigh(std::int32_t& kind, CardArray& cards) const
{
    return !m_rules->isAceToFiveLowball() && m_rules->hasStandardHighRanking() && m_cardsCount <= 7 &&
           everySelectionOfFive(m_handCardsCount, m_tableCardsCount, m_maxHandCards, m_maxTableCards) &&
           detail::HandTables::instance().lookUpHigh(handCards(), tableCards(), kind, cards);
}

bool CHandEvaluator::tryTablesHigh(std::int32_t& kind, CardArray& cards) const
{
    const auto& tables = detail::HandTables::instance();
    detail::TableHand hand;
    if (m_rules->isAceToFiveLowball()) {
        if (!tables.bestAceToFiveOfSelections(handCards(), tableCards(), m_maxHandCards, m_maxTableCards, hand))
            return false;
        kind = hand.kind;
        detail::HandTables::emitLow(hand.chosen, cards);
        return true;
    }
    if (!m_rules->hasStandardHighRanking())
        return false;
    if (everySelectionOfFive(m_handCardsCount, m_tableCardsCount, m_maxHandCards, m_maxTableCards) && m_cardsCount <= 7)
        return tables.bestHigh(handCards(), tableCards(), kind, cards);
    if (!tables.bestHighOfSelections(handCards(), tableCards(), m_maxHandCards, m_maxTableCards, hand))
        return false;
    kind = hand.kind;
    detail::HandTables::emitFive(hand.chosen, cards);
    return true;
}

bool CHandEvaluator::tryTablesLow(CombinationData& best) const
{
    detail::TableHand hand;
    if (!m_rules->hasEightOrBetterLow() ||
        !detail::HandTables::instance().bestLowOfSelections(handCards(), tableCards(), m_maxHandCards, m_maxTableCards,
                                                            hand))
        return false;
    best.kind = hand.kind;
    best.isLowHandEval = true;
    detail::HandTables::emitLow(hand.chosen, best.cards);
    return true;
}

bool CHandEvaluator::tryStandardHigh(CombinationData& best) const
{
    // Standard high poker where every selection of five is allowed: the best five cards follow
    // from the ranks and suits without trying the selections (and without sorting).
    if (!m_rules->isStandardHigh() || m_cardsCount < 5 || m_handCardsCount > m_maxHandCards ||
        m_tableCardsCount > m_maxTableCards)
        return false;
    return detail::evaluateStandardHigh(m_cards.data(), static_cast<std::size_t>(m_cardsCount), best);
}

CombinationData CHandEvaluator::searchHigh(const CCombination* cap, Route route)
{
    const CCombinationRules& rules = *m_rules;
    CombinationData best;
    best.evaluation = best.game = &rules;
    const bool capped = cap && cap->kind() != 0;

    if (!capped && ((route == Route::kTables && tryTablesHigh(best.kind, best.cards)) ||
                    (route != Route::kSearch && tryStandardHigh(best)))) {
        m_isFirstCandidate = false;
        return best;
    }

    sortSlots();
    m_isFirstCandidate = true;
    CombinationData capData;
    if (cap && capped)
        capData = cap->data();
    auto onCandidate = [&](const CardArray& cards) {
        CombinationData copy;
        copy.evaluation = copy.game = &rules;
        copy.cards = cards;
        detail::classifyHigh(rules, copy, m_isThreeCardCombination);
        if ((m_isFirstCandidate || detail::compare(copy, best) > 0) && (!capped || detail::compare(copy, capData) <= 0))
            best = copy;
        m_isFirstCandidate = false;
    };
    search(onCandidate, rules.maxCardsInHighCombination());
    return best;
}

CombinationData CHandEvaluator::searchLow(Route route)
{
    const CCombinationRules& rules = *m_rules;
    CombinationData best;
    best.evaluation = best.game = &rules;
    if (route == Route::kTables && tryTablesLow(best)) {
        m_isFirstCandidate = false;
        return best;
    }

    sortSlots();
    m_isFirstCandidate = true;
    auto onCandidate = [&](const CardArray& cards) {
        CombinationData copy;
        copy.evaluation = copy.game = &rules;
        copy.isLowHandEval = true;
        copy.cards = cards;
        detail::sortCards(rules, copy.cards, true);
        detail::classifyLow(copy);
        if (m_isFirstCandidate || detail::compare(copy, best) < 0)
            best = copy;
        m_isFirstCandidate = false;
    };
    search(onCandidate, rules.maxCardsInLowCombination());
    return best;
}

// --- jokers -------------------------------------------------------------------------------------

namespace {

struct JokerSearch {
    const std::shared_ptr<const CCombinationRules>& rules;
    std::span<const int> table;
    const CCombination& cap;
    std::array<int, 52> substitutes{};
    std::size_t substituteCount = 0;
    CCombination result;

    void evaluateHand(std::span<const int> hand)
    {
        const CGameParameters& p = rules->parameters();
        CHandEvaluator evaluator(rules, hand, table, p.cardsFromHandInCombination, p.cardsFromTableInCombination);
        CCombination c = evaluator.evaluate(cap);
        if (c.compare(result) > 0)
            result = std::move(c);
    }

    void tryJokers(std::span<int> hand, int jokersLeft, std::size_t start)
    {
        if (jokersLeft == 0) {
            evaluateHand(hand);
            return;
        }
        for (std::size_t p = 0; p < hand.size(); ++p) {
            if (!isJoker(hand[p]))
                continue;
            const int joker = hand[p];
            for (std::size_t j = start; j < substituteCount; ++j) {
                hand[p] = substitutes[j];
                tryJokers(hand, jokersLeft - 1, j + 1);
            }
            hand[p] = joker;
        }
    }
};

} // namespace

CCombination evaluateWithJokers(const std::shared_ptr<const CCombinationRules>& rules, std::span<const int> handCards,
                                std::span<const int> tableCards, const CCombination& cap)
{
    JokerSearch joker{rules, tableCards, cap, {}, 0, CCombination(rules)};
    const int lowest = cardRank(rules->parameters().lowerCardInDeck);
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = lowest; rank <= kAceRank; ++rank) {
            const int card = makeCard(rank, suit);
            if (std::find(handCards.begin(), handCards.end(), card) == handCards.end())
                joker.substitutes[joker.substituteCount++] = card;
        }
    if (handCards.size() + tableCards.size() > CHandEvaluator::kMaxCards)
        throw vex::base::EInvalidArgument("Invalid cards sets for evaluate.");
    std::array<int, CHandEvaluator::kMaxCards> hand{};
    std::copy(handCards.begin(), handCards.end(), hand.begin());
    const auto jokers = static_cast<int>(std::count_if(handCards.begin(), handCards.end(), isJoker));
    joker.tryJokers(std::span<int>(hand.data(), handCards.size()), jokers, 0);
    return joker.result;
}

CCombination evaluateWithJokers(const CGameParameters& gameParameters, std::span<const int> handCards,
                                std::span<const int> tableCards, const CCombination& cap)
{
    return evaluateWithJokers(CCombinationRules::create(gameParameters), handCards, tableCards, cap);
}

} // namespace Poker
