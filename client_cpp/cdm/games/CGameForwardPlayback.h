#pragma once

#include "cdm/games/CGamePlaybackStep.h"
#include "cdm/games/CReceivedGameState.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::cdm {

class CGamesStore;

// One forward pass over a stored game for readers that go through a whole hand (the hand-history
// writer). Its steps are those of CGamesStore::nextPlaybackStep: every event of a stored state,
// then the state itself (marker kEndState); each step's m_before and m_after are the states the
// playback gives. The playback rebuilds every event step from the stored state before it, so a
// pass over a hand costs the square of its events; this pass builds each step from the one
// before: one copy of the state per step. Steps carry no m_during. Posts no notification.
//
// The game's entries are taken once, when the pass is made; stored entries never change, so the
// pass needs no lock after that and sees none of the states stored later.
class CGameForwardPlayback {
public:
    using StatePtr = std::shared_ptr<const CClientGameStateBase>;

    CGameForwardPlayback(const CGamesStore& store, std::uint64_t gameId, bool useAlternates = false);

    // The next step; false once every stored state was presented.
    bool next(CGamePlaybackStep& step);
    // The stored state that the last step's events lead to (for a state's own step, that state).
    const StatePtr& target() const { return m_target; }

private:
    std::vector<std::shared_ptr<const CReceivedGameState>> m_entries;
    bool m_alternates;
    bool m_parallel;
    std::size_t m_stateIndex = 0;
    std::size_t m_eventIndex = 0;
    StatePtr m_running; // the state after the last event step of the current entry
    StatePtr m_target;
};

} // namespace Poker::cdm
