#pragma once

#include "protocol/gamestates/CClientGameStateBase.h"
#include "protocol/records/CallBreakGameResults.h"

#include <vector>

namespace Poker {

// The game state of call break: the base plus the call-break table state, the results of
// the rounds played, shared prizes, the cards the client may play, the trick in play, the
// seats' bids and the seat holding the trick so far. The server decides what is playable
// and who leads; the state only carries it.
class CallBreakClientGameState : public CClientGameStateBase {
public:
    struct TrickCard {
        std::uint64_t seat = 0;
        std::int32_t card = 0;
        bool operator==(const TrickCard&) const = default;
    };
    struct SeatBid {
        std::uint32_t seat = 0;
        std::uint32_t bid = 0;
        std::int32_t value = 0;
        bool operator==(const SeatBid&) const = default;
    };

    std::int32_t m_callBreakTableState = 0;
    CallBreakGameResults m_results;
    std::vector<Funds> m_sharedPrizes;
    CCardsSet m_suitableCards;
    std::vector<TrickCard> m_currentTrick;
    std::vector<SeatBid> m_seatsBids;
    std::uint64_t m_bestSeatIdxSoFar = kNoSeat;

    CallBreakClientGameState() : CallBreakClientGameState(0) {}
    explicit CallBreakClientGameState(std::uint64_t seatCount) : CClientGameStateBase(seatCount) {}
    CallBreakClientGameState(const CallBreakClientGameState&) = default;
    // Every field, the action amounts included (the base's own copy assignment leaves those).
    CallBreakClientGameState& operator=(const CallBreakClientGameState& other) { return *this = CallBreakClientGameState(other); }
    CallBreakClientGameState& operator=(CallBreakClientGameState&&) = default;

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    std::unique_ptr<CClientGameStateBase> clone() const override;
    void applyEventBegin(const Events& events, std::size_t index, const CClientGameStateBase& target, bool combined,
                         bool immediate) override;
    void applyEventEnd(const Events& events, std::size_t index, const CClientGameStateBase& target, bool combined,
                       bool immediate) override;

private:
    // The checks that come before the base's event application.
    void checkEvent(const Events& events, std::size_t index, const CClientGameStateBase& target) const;

protected:
    const OwnPart* ownPart() const override;
};

} // namespace Poker
