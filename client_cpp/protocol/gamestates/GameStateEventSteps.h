#pragma once

// What the base state does with a hand event in each phase, in a form the states derived
// from it can test cheaply: most events of a hand (bets, cards, pots) need nothing of the
// base beyond the steps below, and a derived state then skips the call into the base.
// Only the event application files include this.

#include "protocol/gamestates/CClientGameStateBase.h"
#include "protocol/records/CAnimationEvent.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace Poker::gs {

constexpr std::uint64_t eventTypeBits(std::initializer_list<std::int32_t> types)
{
    std::uint64_t bits = 0;
    for (std::int32_t type : types)
        bits |= std::uint64_t{1} << type;
    return bits;
}

inline constexpr std::int32_t kPlayerShowsCards = 25;

// The events the base state acts on at the begin phase, besides taking the turn timers.
inline constexpr std::uint64_t kBaseBeginEvents =
    eventTypeBits({CAnimationEvent::atChangeDealer, CAnimationEvent::atChangeActive, CAnimationEvent::atPlayerAction,
                   CAnimationEvent::atTableMessage, CAnimationEvent::atCardToWidow});
// The events the base state acts on at the end phase, besides checking the event's seat.
inline constexpr std::uint64_t kBaseEndEvents = eventTypeBits(
    {CAnimationEvent::atCardToPlayer, CAnimationEvent::atCardToTable, CAnimationEvent::atChangeDealer,
     CAnimationEvent::atChangeActive, CAnimationEvent::atPlayerAction, CAnimationEvent::atTableMessage,
     CAnimationEvent::atCardToWidow, CAnimationEvent::atBetToWinner, CAnimationEvent::atBetToRake, kPlayerShowsCards,
     CAnimationEvent::atHiddenCardReplaced});

inline bool isIn(std::uint64_t events, std::int32_t type)
{
    // One unsigned comparison also refuses the negative types.
    return static_cast<std::uint32_t>(type) < 64 && ((events >> type) & 1) != 0;
}

// A running turn clock follows the target's at every event.
inline void takeTurnTimers(CClientGameStateBase& state, const CClientGameStateBase& target)
{
    if (state.m_secPerMove > 0 && state.m_secRemains > 0) {
        state.m_secPerMove = target.m_secPerMove;
        state.m_secRemains = target.m_secRemains;
        state.m_secTimeBank = target.m_secTimeBank;
    }
}

// The server's seat index is kept as it is ruled (seat 0 stands in), but said aloud once,
// at the end phase of the event.
[[gnu::cold]] void warnOfUnknownSeat(const CAnimationEvent& e, std::size_t seatCount);
inline void checkEventSeat(const CAnimationEvent& e, std::size_t seatCount)
{
    if (e.m_seatIndex != CAnimationEvent::kNoSeat && e.m_seatIndex >= seatCount) [[unlikely]]
        warnOfUnknownSeat(e, seatCount);
}

} // namespace Poker::gs
