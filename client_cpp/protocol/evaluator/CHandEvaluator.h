#pragma once

#include "protocol/evaluator/CCombination.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace Poker {

// Searches every allowed selection of a hand's cards and the board's cards for the best high
// or low combination under a game's rules. At most 18 cards; no allocation per candidate.
class CHandEvaluator {
public:
    static constexpr std::size_t kMaxCards = 18;

    CHandEvaluator(const CGameParameters& gameParameters, std::span<const int> handCards,
                   std::span<const int> tableCards, std::uint64_t maxHandCards, std::uint64_t maxTableCards);
    // Shares rules prepared once (for callers that evaluate many hands under one game).
    CHandEvaluator(std::shared_ptr<const CCombinationRules> rules, std::span<const int> handCards,
                   std::span<const int> tableCards, std::uint64_t maxHandCards, std::uint64_t maxTableCards);

    // Best high combination that does not beat `cap` (an empty cap, or any cap of kind 0,
    // imposes nothing).
    CCombination evaluate(const CCombination& cap);
    CCombination evaluate();
    // Best low-half combination; an empty low combination when the game has no low half.
    CCombination evaluateLow();

    // The same search without the shortcut for standard high games (for checking it).
    CCombination evaluateExhaustive(const CCombination& cap);

private:
    enum Source : std::int32_t { kEmpty = 0, kHand = 1, kTable = 2 };
    struct Slot {
        int card;
        std::int32_t source;
    };

    void sortSlots();
    template <class OnCandidate>
    void search(OnCandidate& onCandidate, int completeSize);
    CCombination searchHigh(const CCombination* cap, bool allowShortcut);
    bool tryStandardHigh(detail::CombinationData& best) const;

    std::shared_ptr<const CCombinationRules> m_rules;
    bool m_isThreeCardCombination;
    std::uint64_t m_cardsCount;
    std::uint64_t m_maxHandCards;
    std::uint64_t m_maxTableCards;
    std::uint64_t m_handCardsCount;
    std::uint64_t m_tableCardsCount;
    bool m_isFirstCandidate = true;
    std::array<Slot, kMaxCards> m_slots;
};

// Best high combination when each joker (52..55) among the hand cards stands for any card not in
// the hand; jokers among the table cards stay as they are.
CCombination evaluateWithJokers(const CGameParameters& gameParameters, std::span<const int> handCards,
                                std::span<const int> tableCards, const CCombination& cap);
CCombination evaluateWithJokers(const std::shared_ptr<const CCombinationRules>& rules, std::span<const int> handCards,
                                std::span<const int> tableCards, const CCombination& cap);

} // namespace Poker
