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
// then the state itself (marker kEndState), with the same states before and after each step. The
// playback rebuilds every event step from the stored state before it, so a pass over a hand costs
// the square of its events; this pass builds each step from the one before: one copy of the
// state per step. Steps have no "during" state. Posts no notification.
//
// The game's entries are taken once, when the pass is made; stored entries never change, so the
// pass needs no lock after that and sees none of the states stored later. The event of a step is
// the stored one: it lives as long as the pass.
class CGameForwardPlayback {
public:
    using StatePtr = std::shared_ptr<const CClientGameStateBase>;

    CGameForwardPlayback(const CGamesStore& store, std::uint64_t gameId, bool useAlternates = false);

    // Moves to the next step; false once every stored state was presented.
    bool next();
    // The playback's form of the step the pass is at (m_during left empty).
    bool next(CGamePlaybackStep& step);

    const CAnimationEvent& event() const { return *m_event; }
    const StatePtr& before() const { return m_before; }
    const StatePtr& after() const { return m_running; }
    // The stored state that the step's events lead to (for a state's own step, that state).
    const StatePtr& target() const { return m_target; }
    std::int64_t tick() const { return m_tick; }

private:
    std::vector<std::shared_ptr<const CReceivedGameState>> m_entries;
    bool m_alternates;
    bool m_parallel;
    std::size_t m_stateIndex = 0;
    std::size_t m_eventIndex = 0;
    const CAnimationEvent* m_event = nullptr;
    StatePtr m_before;
    StatePtr m_running; // the state after the step
    StatePtr m_target;
    std::int64_t m_tick = 0;
};

} // namespace Poker::cdm
