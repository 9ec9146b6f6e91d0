#pragma once

#include "protocol/gamestates/CClientGameStateBase.h"
#include "protocol/records/CRummyHandResults.h"

#include <map>
#include <vector>

namespace Poker {

// The game state of rummy and okey: the base plus the rummy table phase, the wild joker,
// the finish slot, the open and closed decks, batch counters, hand results, shared prizes
// and the players seated at the start of a batch. It also holds the card rules of these
// games (jokers, the type of a group, penalty points).
class CRummyClientGameState : public CClientGameStateBase {
public:
    struct OpenDeckEntry {
        std::int32_t card = -1;
        std::uint64_t seat = kNoSeat;
        bool operator==(const OpenDeckEntry&) const = default;
    };
    enum GroupType : std::int32_t { gtInvalid = 0, gtPureSequence = 1, gtSequence = 2, gtSet = 3, gtPair = 4 };
    static constexpr std::int32_t kDealCards = 6;

    std::int32_t m_rummyTableState = 0;
    std::int32_t m_wildJoker = -1;
    std::int32_t m_finishSlot = -1;
    std::uint64_t m_finishSeat = kNoSeat;
    std::vector<OpenDeckEntry> m_openDeck;
    std::uint32_t m_closedDeck = 0;
    std::uint64_t m_batchHandsCount = 0;
    std::uint64_t m_batchHandNumber = 0;
    std::vector<CRummyHandResults> m_handResults;
    std::vector<Funds> m_sharedPrizes;
    std::map<std::uint64_t, vex::base::CStringUtf8> m_seatsAtBatchStart;

    CRummyClientGameState() : CRummyClientGameState(0) {}
    explicit CRummyClientGameState(std::uint64_t seatCount) : CClientGameStateBase(seatCount) {}
    CRummyClientGameState(const CRummyClientGameState&) = default;
    // Every field, the action amounts included (the base's own copy assignment leaves those).
    CRummyClientGameState& operator=(const CRummyClientGameState& other) { return *this = CRummyClientGameState(other); }
    CRummyClientGameState& operator=(CRummyClientGameState&&) = default;

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    static std::vector<std::uint32_t> versionEdges();
    std::unique_ptr<CClientGameStateBase> clone() const override;
    void applyEventBegin(const Events& events, std::size_t index, const CClientGameStateBase& target, bool combined,
                         bool immediate) override;
    void applyEventEnd(const Events& events, std::size_t index, const CClientGameStateBase& target, bool combined,
                       bool immediate) override;

    void clearOpenDeck() { m_openDeck.clear(); }
    void clearWildJoker() { m_wildJoker = -1; }
    void setRummyTableState(std::int32_t state) { m_rummyTableState = state; }
    void setWildJoker(std::int32_t card) { m_wildJoker = card; }
    // Completes the own records still waiting for their results (state 2) from `results`.
    void mergeHandResults(const std::vector<CRummyHandResults>& results);

    // --- card rules; `letter` is the game type ('A', 'V', 'W' rummy; '?', '@' okey) ---------
    static bool isCardJoker(std::int32_t letter, int card, int wildJoker);
    static bool isCardWildJoker(std::int32_t letter, int card, int wildJoker);
    static int okeyCardValue(std::int32_t letter, int card, int wildJoker);
    static std::int32_t cardPoints(int card);
    static std::int32_t cardGroupType(std::int32_t letter, const std::vector<int>& cards, int wildJoker,
                                      std::uint64_t cardAmountForSet);
    static std::int32_t pointsForCards(std::int32_t letter, const CCardsSet& cards, int wildJoker,
                                       std::uint64_t cardAmountForSet, std::int32_t fullCountPoints);

private:
    void takeCardsFromTarget(const CAnimationEvent& e, const CRummyClientGameState& target);
    void discardFinishSlot(const CRummyClientGameState& target);

protected:
    const OwnPart* ownPart() const override;
};

} // namespace Poker
