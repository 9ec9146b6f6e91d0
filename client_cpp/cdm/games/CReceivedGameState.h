#pragma once

#include "protocol/gamestates/CClientGameStateBase.h"
#include "protocol/records/CAnimationEvent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::cdm {

// One stored step of a game: the state the server sent, the events that lead to it from the
// step before, and, once mucked cards were revealed, the same state with those cards shown.
// The states are never changed after they are stored; a change stores a new copy.
class CReceivedGameState {
public:
    using StatePtr = std::shared_ptr<const CClientGameStateBase>;

    std::int64_t m_tick = 0; // monotonic milliseconds when the entry was made
    std::vector<CAnimationEvent> m_events;
    StatePtr m_state;
    StatePtr m_alternate;

    // The alternate when asked for and present, else the state.
    const StatePtr& pick(bool useAlternate) const { return useAlternate && m_alternate ? m_alternate : m_state; }
};

} // namespace Poker::cdm
