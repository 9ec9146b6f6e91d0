#pragma once

#include "protocol/games/CGameParameters.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Poker {

// An immutable snapshot of game rules with everything the evaluator asks about a card or a
// combination kind worked out once. Combinations and evaluators share one snapshot, so copying
// a combination never copies rules and a search allocates nothing per candidate.
class CCombinationRules {
public:
    explicit CCombinationRules(const CGameParameters& parameters);

    static std::shared_ptr<const CCombinationRules> create(const CGameParameters& parameters);
    // Shared snapshot of CGameParameters(gameType), the default rules of a game type; those of
    // the known game types are never freed, and copies of their pointers count no references.
    static std::shared_ptr<const CCombinationRules> defaults(std::int32_t gameType);

    const CGameParameters& parameters() const noexcept { return m_parameters; }
    std::int32_t gameType() const noexcept { return m_gameType; }
    bool isLowball() const noexcept { return m_lowball; }
    std::int32_t combinationGameType(bool isLowHandEval) const noexcept { return m_combinationGameType[isLowHandEval]; }
    bool isAceAlwaysHigh(bool isLowHandEval) const noexcept { return m_aceAlwaysHigh[isLowHandEval]; }
    bool isAceAlwaysLow(bool isLowHandEval) const noexcept { return m_aceAlwaysLow[isLowHandEval]; }
    int maxCardsInHighCombination() const noexcept { return m_maxHigh; }
    int maxCardsInLowCombination() const noexcept { return m_maxLow; }
    bool isBig2() const noexcept { return m_big2; }
    bool isThreeCardCombination() const noexcept { return m_threeCard; }
    int lowerRank() const noexcept { return m_lowerRank; }
    bool hasSuitOrder() const noexcept { return m_hasSuitOrder; }
    bool hasCombinationOrder() const noexcept { return m_hasCombinationOrder; }
    // Standard high poker: the best five cards can be found without trying every selection.
    bool isStandardHigh() const noexcept { return m_standardHigh; }
    // The high hand (of a high-only or a high-low game) ranks as in standard high poker.
    bool hasStandardHighRanking() const noexcept { return m_standardHighRanking; }
    // The low half is the ace-to-five low of high-low games: five cards, eight or better.
    bool hasEightOrBetterLow() const noexcept { return m_eightOrBetterLow; }
    // Ace-to-five lowball of five cards (razz): straights and flushes do not count.
    bool isAceToFiveLowball() const noexcept { return m_aceToFiveLowball; }

    // The rank a card plays with: an ace played low counts -2, a Big 2 deuce 14, no card -1.
    int playingRank(int code, bool isLowHandEval) const noexcept;
    // Same results as CGameParameters::compareCardsUsingValueAndSuit.
    int compareCards(int a, int b, bool isLowHandEval) const;
    int compareKinds(int a, int b) const;
    // Rank of a suit in the tie-break order; std::out_of_range when the order lacks it.
    int suitRank(int suit) const;
    // The combination kind orders and the suit orders are the same.
    bool sameCombinationOrder(const CCombinationRules& other) const;
    bool sameSuitOrder(const CCombinationRules& other) const;

private:
    CGameParameters m_parameters;
    std::int32_t m_gameType;
    bool m_lowball;
    std::array<std::int32_t, 2> m_combinationGameType;
    std::array<bool, 2> m_aceAlwaysHigh;
    std::array<bool, 2> m_aceAlwaysLow;
    int m_maxHigh;
    int m_maxLow;
    bool m_big2;
    bool m_threeCard;
    int m_lowerRank;
    bool m_hasSuitOrder;
    std::array<int, 4> m_suitRank;
    std::array<bool, 4> m_suitKnown;
    bool m_hasCombinationOrder;
    bool m_standardHigh;
    bool m_standardHighRanking;
    bool m_eightOrBetterLow;
    bool m_aceToFiveLowball;
};

} // namespace Poker
