#include "cdm/games/CGameInfo.h"

#include <algorithm>

namespace Poker::cdm {

CGameInfo CGameInfo::summary() const
{
    CGameInfo copy = *this;
    copy.m_states.clear();
    copy.m_initialState.reset();
    return copy;
}

bool CGameInfo::hasStartedState() const
{
    return std::any_of(m_states.begin(), m_states.end(),
                       [](const auto& entry) { return entry->m_state && entry->m_state->m_tableState != 0; });
}

CReceivedGameState::StatePtr CGameInfo::lastState(bool useAlternate, std::int64_t nowTicks, std::int64_t& tick) const
{
    if (m_states.empty()) {
        tick = nowTicks;
        return m_initialState;
    }
    tick = m_states.back()->m_tick;
    return m_states.back()->pick(useAlternate);
}

} // namespace Poker::cdm
