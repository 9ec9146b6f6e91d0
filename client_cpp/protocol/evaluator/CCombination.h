#pragma once

#include "base/CStringUtf8.h"
#include "protocol/evaluator/CCombinationRules.h"
#include "protocol/evaluator/CombinationCore.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Poker {

// One evaluated combination: the rules it belongs to, its kind and its five cards (in
// combination order, -1 where there is no card), and whether it is the low half of a hand.
// The rules are shared immutable snapshots, so a copy is cheap; the game's rules are kept apart
// only where they differ from the rules of the evaluation (one reference count per copy).
class CCombination {
public:
    CCombination();
    explicit CCombination(const CGameParameters& gameParameters);
    explicit CCombination(std::shared_ptr<const CCombinationRules> rules);
    CCombination(const CCombination& other, bool resortCards);
    CCombination(const CCombination&) = default;
    CCombination& operator=(const CCombination&) = default;
    CCombination(CCombination&&) noexcept = default;
    CCombination& operator=(CCombination&&) noexcept = default;

    const CGameParameters& gameParameters() const noexcept { return gameRules().parameters(); }
    const CGameParameters& evaluationParameters() const noexcept { return m_evaluation->parameters(); }
    const CCombinationRules& rules() const noexcept { return *m_evaluation; }
    std::int32_t kind() const noexcept { return m_kind; }
    const std::array<int, 5>& cards() const noexcept { return m_cards; }
    bool isLowHandEval() const noexcept { return m_isLowHandEval; }
    bool isEmpty() const noexcept { return m_kind == 0 && m_cards[0] == -1; }

    void setKind(std::int32_t kind) noexcept { m_kind = kind; }
    void setCardsArray(const std::array<int, 5>& cards) noexcept { m_cards = cards; }
    void setLowHandEval(bool isLowHandEval) noexcept { m_isLowHandEval = isLowHandEval; }

    void evaluateForHigh(bool allowMissing);
    void evaluateForLow();
    // > 0 when this combination ranks above `other`, 0 equal, < 0 below. For low halves a
    // smaller value is the better low.
    std::int32_t compare(const CCombination& other) const;

    // --- texts and card lists --------------------------------------------------------------
    vex::base::CStringUtf8 toMnemonic() const;
    static CCombination fromMnemonic(const vex::base::CStringUtf8& text);
    vex::base::CStringUtf8 description() const;
    std::vector<int> combinationCards() const;
    std::vector<int> displayCards() const;
    std::vector<int> orderedCards() const;
    bool containsCard(int code) const;
    void setCards(const std::vector<int>& codes, std::int32_t kind);

    // The value view that the search works on, and back.
    detail::CombinationData data() const;
    static CCombination fromData(const detail::CombinationData& data,
                                 const std::shared_ptr<const CCombinationRules>& evaluation,
                                 const std::shared_ptr<const CCombinationRules>& game);

private:
    friend class CHandEvaluator; // writes the tables' result in place

    CCombination(const std::shared_ptr<const CCombinationRules>& evaluation,
                 const std::shared_ptr<const CCombinationRules>& game);

    const CCombinationRules& gameRules() const noexcept { return m_game ? *m_game : *m_evaluation; }

    std::shared_ptr<const CCombinationRules> m_game; // empty: the same as m_evaluation
    std::shared_ptr<const CCombinationRules> m_evaluation;
    std::int32_t m_kind = 0;
    std::array<int, 5> m_cards = {-1, -1, -1, -1, -1};
    bool m_isLowHandEval = false;
};

} // namespace Poker
