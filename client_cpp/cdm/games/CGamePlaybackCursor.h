#pragma once

#include <cstdint>

namespace Poker::cdm {

// Where a caller stands in a stored game. With state index n and event index e, the next
// forward step presents event e of stored state n (the events of state n lead from state n - 1
// to state n), and once state n has no further event, state n itself. Owned by its caller.
class CGamePlaybackCursor {
public:
    CGamePlaybackCursor() = default;
    CGamePlaybackCursor(std::uint64_t gameId, bool liveGame) : m_liveGame(liveGame), m_gameId(gameId) {}

    bool m_fullRefreshPending = true;
    bool m_notify = true; // cleared by callers that step without notifications
    bool m_liveGame = false;
    std::uint64_t m_gameId = 0;
    std::uint64_t m_stateIndex = 0;
    std::uint64_t m_eventIndex = 0;
};

} // namespace Poker::cdm
