#include "cdm/games/CGameForwardPlayback.h"

#include "cdm/games/CGamesStore.h"

namespace Poker::cdm {

CGameForwardPlayback::CGameForwardPlayback(const CGamesStore& store, std::uint64_t gameId, bool useAlternates)
    : m_entries(store.storedStates(gameId)), m_alternates(useAlternates),
      m_parallel(store.useParallelAnimations())
{
}

bool CGameForwardPlayback::next()
{
    static const CAnimationEvent kStateMarker(CGamePlaybackStep::kEndState);
    if (m_stateIndex >= m_entries.size())
        return false;
    const CReceivedGameState& entry = *m_entries[m_stateIndex];
    m_target = entry.pick(m_alternates);
    if (m_stateIndex != 0 && m_eventIndex < entry.m_events.size()) {
        const CReceivedGameState& before = *m_entries[m_stateIndex - 1];
        if (m_eventIndex == 0)
            m_running = before.pick(m_alternates);
        const std::size_t e = m_eventIndex++;
        m_event = &entry.m_events[e];
        m_before = m_running;
        if (m_eventIndex == entry.m_events.size()) {
            // As in the playback, the last event leads to the stored state itself.
            m_running = m_target;
        } else {
            auto after = m_running->clone();
            after->applyEventBegin(entry.m_events, e, *m_target, m_parallel, false);
            after->applyEventEnd(entry.m_events, e, *m_target, m_parallel, true);
            m_running = std::move(after);
        }
        m_tick = before.m_tick;
        return true;
    }
    m_event = &kStateMarker;
    m_before = m_running = m_target;
    m_tick = entry.m_tick;
    ++m_stateIndex;
    m_eventIndex = 0;
    return true;
}

bool CGameForwardPlayback::next(CGamePlaybackStep& step)
{
    if (!next())
        return false;
    step.m_event = event();
    step.m_before = m_before;
    step.m_during.reset();
    step.m_after = m_running;
    step.m_tick = m_tick;
    return true;
}

} // namespace Poker::cdm
