#pragma once

#include "protocol/evaluator/CCombination.h"
#include "protocol/evaluator/CHandValue.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace Poker {

// Searches every allowed selection of a hand's cards and the board's cards for the best high
// or low combination under a game's rules. At most 18 cards; no allocation per candidate.
// Standard high hands and eight-or-better lows are found through lookup tables (HandTables)
// instead of comparing every selection; the results are the same.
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

    // The same search without any shortcut (for checking them).
    CCombination evaluateExhaustive(const CCombination& cap);
    // The evaluator as it was before the lookup tables: the exhaustive search, with a direct
    // pick of the best five for standard high games. Kept to check and to time the tables against.
    CCombination evaluateReference();
    CCombination evaluateLowReference();

    // evaluate() and evaluateLow() as plain values, for loops over many hands: the rules are
    // only borrowed for the call, so nothing is reference counted or allocated per hand.
    static CHandValue bestHigh(const CCombinationRules& rules, std::span<const int> handCards,
                               std::span<const int> tableCards, std::uint64_t maxHandCards,
                               std::uint64_t maxTableCards);
    static CHandValue bestLow(const CCombinationRules& rules, std::span<const int> handCards,
                              std::span<const int> tableCards, std::uint64_t maxHandCards,
                              std::uint64_t maxTableCards);

private:
    enum Source : std::int32_t { kEmpty = 0, kHand = 1, kTable = 2 };
    enum class Route { kTables, kReference, kSearch };
    struct Slot {
        int card;
        std::int32_t source;
    };

    CHandEvaluator(const CCombinationRules& rules, std::span<const int> handCards, std::span<const int> tableCards,
                   std::uint64_t maxHandCards, std::uint64_t maxTableCards);

    // bestHigh() when the tables alone do not answer (kept out of line: it holds an evaluator).
    [[gnu::noinline]] static CHandValue searchedHigh(const CCombinationRules& rules, std::span<const int> handCards,
                                                     std::span<const int> tableCards, std::uint64_t maxHandCards,
                                                     std::uint64_t maxTableCards);
    void sortSlots();
    template <class OnCandidate>
    void search(OnCandidate& onCandidate, int completeSize);
    detail::CombinationData searchHigh(const CCombination* cap, Route route);
    detail::CombinationData searchLow(Route route);
    // The tables' answer for five to seven cards of a standard high game, any five allowed
    // (the lookup inlined); false when that is not the case or the cards are not valid.
    bool lookUpStandardHigh(std::int32_t& kind, detail::CardArray& cards) const;
    bool tryTablesHigh(std::int32_t& kind, detail::CardArray& cards) const;
    bool tryTablesLow(detail::CombinationData& best) const;
    bool tryStandardHigh(detail::CombinationData& best) const;
    // The limits bind no selection of five: the best of all of them is the answer.
    static bool everySelectionOfFive(std::uint64_t handCards, std::uint64_t tableCards, std::uint64_t maxHandCards,
                                     std::uint64_t maxTableCards) noexcept
    {
        return handCards + tableCards >= 5 && (handCards < 5 ? handCards : 5) <= maxHandCards &&
               (tableCards < 5 ? tableCards : 5) <= maxTableCards;
    }
    std::span<const int> handCards() const noexcept { return {m_cards.data(), m_handCardsCount}; }
    std::span<const int> tableCards() const noexcept { return {m_cards.data() + m_handCardsCount, m_tableCardsCount}; }
    CCombination combination(const detail::CombinationData& data) const;
    static CHandValue value(const detail::CombinationData& data);

    std::shared_ptr<const CCombinationRules> m_owner; // empty while the rules are only borrowed
    const CCombinationRules* m_rules;
    bool m_isThreeCardCombination;
    std::uint64_t m_cardsCount;
    std::uint64_t m_maxHandCards;
    std::uint64_t m_maxTableCards;
    std::uint64_t m_handCardsCount;
    std::uint64_t m_tableCardsCount;
    bool m_isFirstCandidate = true;
    std::array<int, kMaxCards> m_cards;  // the hand's cards, then the table's
    std::array<Slot, kMaxCards> m_slots; // the cards in search order, see sortSlots()
};

// Best high combination when each joker (52..55) among the hand cards stands for any card not in
// the hand; jokers among the table cards stay as they are.
CCombination evaluateWithJokers(const CGameParameters& gameParameters, std::span<const int> handCards,
                                std::span<const int> tableCards, const CCombination& cap);
CCombination evaluateWithJokers(const std::shared_ptr<const CCombinationRules>& rules, std::span<const int> handCards,
                                std::span<const int> tableCards, const CCombination& cap);

} // namespace Poker
