// CGamesStore: playing stored games back, one event or one state at a time.
#include "cdm/games/CGamesStore.h"

#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/CNotificationQueue.h"

#include <utility>

namespace Poker::cdm {

using Lock = vex::base::CCriticalSectionLocker;

namespace {

constexpr std::uint32_t kRefreshSeatFlag = 0x400;
// Seat flags that belong to the client's action context: away, in deal, chinese frozen.
constexpr std::uint32_t kActionContextSeatFlags = 0x1 | 0x2 | 0x8;

bool sameActionContext(const CClientGameStateBase& a, const CClientGameStateBase& b)
{
    if (a.m_clientIdx != b.m_clientIdx || a.m_gameId != b.m_gameId || a.m_roundN != b.m_roundN ||
        a.m_availableActions != b.m_availableActions)
        return false;
    if (a.m_clientIdx < a.m_seats.size() && a.m_clientIdx < b.m_seats.size())
        return (a.m_seats[a.m_clientIdx].m_flags & kActionContextSeatFlags) ==
               (b.m_seats[b.m_clientIdx].m_flags & kActionContextSeatFlags);
    return true;
}

bool seatChanged(const CClientGameStateBase& newer, const CClientGameStateBase& older, std::size_t i)
{
    const CClientSeat& n = newer.m_seats[i];
    const CClientSeat& o = older.m_seats[i];
    const auto flag = [](const CClientSeat& s, std::uint32_t bit) { return (s.m_flags & bit) != 0; };
    return flag(n, kRefreshSeatFlag) || n.m_playerId != o.m_playerId || n.m_playerAvatar != o.m_playerAvatar ||
           flag(n, CBaseSeat::fFemale) != flag(o, CBaseSeat::fFemale) || n.m_playerRate != o.m_playerRate ||
           flag(n, CBaseSeat::fTmpDisconnected) != flag(o, CBaseSeat::fTmpDisconnected) ||
           ((newer.m_clientIdx == i) != (older.m_clientIdx == i));
}

} // namespace

const CGameInfo* CGamesStore::playable(std::uint64_t gameId) const
{
    const CGameInfo* record = find(gameId);
    return record && !record->m_states.empty() ? record : nullptr;
}

CGamePlaybackCursor CGamesStore::makeEndCursor(std::uint64_t gameId, bool liveGame) const
{
    Lock lock(m_lock);
    const CGameInfo* record = playable(gameId);
    if (!record)
        return CGamePlaybackCursor(0, liveGame);
    CGamePlaybackCursor cursor(gameId, liveGame);
    cursor.m_stateIndex = record->m_states.size() - 1;
    const std::size_t events = record->m_states.back()->m_events.size();
    cursor.m_eventIndex = events ? events - 1 : 0;
    return cursor;
}

bool CGamesStore::isShowResultsAtCursor(const CGamePlaybackCursor& cursor) const
{
    Lock lock(m_lock);
    const CGameInfo* record = find(cursor.m_gameId);
    return record && cursor.m_stateIndex < record->m_states.size() &&
           record->m_states[cursor.m_stateIndex]->m_state->m_tableState == 3;
}

void CGamesStore::applyEvents(CClientGameStateBase& state, const Events& events, std::size_t from, std::size_t to,
                              const CClientGameStateBase& target) const
{
    const bool parallel = m_links.useParallelAnimations();
    for (std::size_t i = from; i < to && i < events.size(); ++i) {
        state.applyEventBegin(events, i, target, parallel, false);
        state.applyEventEnd(events, i, target, parallel, true);
    }
}

void CGamesStore::presentEvent(const CGameInfo& record, std::uint64_t n, std::uint64_t e, bool shareLast,
                               CGamePlaybackStep& step, bool useAlternates) const
{
    // Event e of state n, rebuilt from state n - 1 by replaying the events before it.
    const CReceivedGameState& entry = *record.m_states[n];
    const CReceivedGameState& before = *record.m_states[n - 1];
    const CClientGameStateBase& target = *entry.pick(useAlternates);
    const StatePtr& origin = before.pick(useAlternates);
    step.m_event = entry.m_events[e];
    auto first = origin->clone();
    applyEvents(*first, entry.m_events, 0, e, target);
    auto during = first->clone();
    during->applyEventBegin(entry.m_events, e, target, m_links.useParallelAnimations(), false);
    if (shareLast && e + 1 >= entry.m_events.size()) {
        step.m_after = entry.pick(useAlternates);
    } else {
        auto after = first->clone();
        applyEvents(*after, entry.m_events, e, e + 1, target);
        step.m_after = std::move(after);
    }
    step.m_before = std::move(first);
    step.m_during = std::move(during);
    step.m_tick = before.m_tick;
}

void CGamesStore::presentState(const CReceivedGameState& entry, std::int32_t marker, CGamePlaybackStep& step,
                               bool useAlternates)
{
    step.m_event = CAnimationEvent(marker);
    step.m_before = step.m_during = step.m_after = entry.pick(useAlternates);
    step.m_tick = entry.m_tick;
}

bool CGamesStore::nextPlaybackStep(CGamePlaybackCursor& cursor, CGamePlaybackStep& step, bool useAlternates)
{
    Lock lock(m_lock);
    const CGameInfo* record = playable(cursor.m_gameId);
    if (!record)
        return false;
    const auto [n, e] = std::pair{cursor.m_stateIndex, cursor.m_eventIndex};
    if (n >= record->m_states.size()) {
        presentState(*record->m_states.back(), CGamePlaybackStep::kEndData, step, useAlternates);
        return true;
    }
    const CReceivedGameState& entry = *record->m_states[n];
    if (cursor.m_fullRefreshPending && cursor.m_notify)
        postFullRefresh(cursor, *entry.m_state);
    if (n != 0 && e < entry.m_events.size()) {
        presentEvent(*record, n, e, true, step, useAlternates);
        cursor.m_eventIndex = e + 1;
        return true;
    }
    if (n != 0 && cursor.m_notify)
        postStateDifferences(cursor, *entry.m_state, *record->m_states[n - 1]->m_state);
    presentState(entry, CGamePlaybackStep::kEndState, step, useAlternates);
    cursor.m_stateIndex = n + 1;
    cursor.m_eventIndex = 0;
    return true;
}

bool CGamesStore::previousPlaybackStep(CGamePlaybackCursor& cursor, CGamePlaybackStep& step,
                                       bool useAlternates) const
{
    Lock lock(m_lock);
    const CGameInfo* record = playable(cursor.m_gameId);
    if (!record)
        return false;
    const auto [n, e] = std::pair{cursor.m_stateIndex, cursor.m_eventIndex};
    if (n != 0 && e != 0 && n < record->m_states.size() && e <= record->m_states[n]->m_events.size()) {
        cursor.m_eventIndex = e - 1;
        presentEvent(*record, n, e - 1, false, step, useAlternates);
        return true;
    }
    cursor.m_eventIndex = 0;
    if (n == 0) {
        presentState(*record->m_states.front(), CGamePlaybackStep::kEndData, step, useAlternates);
        return true;
    }
    cursor.m_stateIndex = n - 1;
    const std::size_t shown = std::min<std::size_t>(n - 1 != 0 ? n - 2 : 0, record->m_states.size() - 1);
    presentState(*record->m_states[shown], CGamePlaybackStep::kEndState, step, useAlternates);
    return true;
}

// --- notifications -------------------------------------------------------------------------------

void CGamesStore::post(int type, const CGamePlaybackCursor& cursor, const CClientGameStateBase& state,
                       bool withGameId)
{
    auto note = std::make_unique<CNotification>(type, state.m_tableId, &cursor);
    if (withGameId)
        note->setParamUInt("gameId", state.m_gameId);
    m_queue.push(std::move(note));
}

void CGamesStore::postActionsChanged(const CGamePlaybackCursor& cursor, const CClientGameStateBase& state)
{
    auto note = std::make_unique<CNotification>(ntGameActionsChanged, state.m_tableId, &cursor);
    note->setUIntParam(state.m_playerEntryIdx);
    note->setParamUInt("gameId", state.m_gameId);
    note->setParamUInt("isLiveGame", cursor.m_liveGame ? 1 : 0);
    note->setParamUInt("numActions", state.m_availableActions.size());
    m_queue.push(std::move(note));
}

void CGamesStore::postNewRound(const CGamePlaybackCursor& cursor, const CClientGameStateBase& state)
{
    auto note = std::make_unique<CNotification>(ntNewRound, state.m_tableId, &cursor);
    note->setParamUInt("gameId", state.m_gameId);
    note->setIntParam(state.m_roundN);
    m_queue.push(std::move(note));
}

void CGamesStore::postSeatChanged(const CGamePlaybackCursor& cursor, const CClientGameStateBase& state,
                                  std::size_t seat)
{
    auto note = std::make_unique<CNotification>(ntSeatChanged, state.m_tableId, &cursor);
    note->setIntParam(static_cast<std::int64_t>(seat));
    note->setTag((state.m_seats[seat].m_flags & kRefreshSeatFlag) ? "!" : "");
    m_queue.push(std::move(note));
}

void CGamesStore::postFullRefresh(CGamePlaybackCursor& cursor, const CClientGameStateBase& state)
{
    cursor.m_fullRefreshPending = false;
    post(ntGameFullRefresh, cursor, state, true);
    postNewRound(cursor, state);
    postActionsChanged(cursor, state);
    for (std::size_t i = 0; i < state.m_seats.size(); ++i)
        postSeatChanged(cursor, state, i);
    postTableStateNotification(cursor, state);
}

void CGamesStore::postStateDifferences(const CGamePlaybackCursor& cursor, const CClientGameStateBase& newer,
                                       const CClientGameStateBase& older)
{
    if (newer.m_tableId != older.m_tableId || newer.m_seats.size() != older.m_seats.size())
        return;
    if (newer.m_roundN != older.m_roundN)
        postNewRound(cursor, newer);
    if (!newer.m_availableActions.empty() || !sameActionContext(newer, older))
        postActionsChanged(cursor, newer);
    for (std::size_t i = 0; i < newer.m_seats.size(); ++i)
        if (seatChanged(newer, older, i))
            postSeatChanged(cursor, newer, i);
    if (newer.m_tableState != older.m_tableState)
        postTableStateNotification(cursor, newer);
}

void CGamesStore::postTableStateNotification(const CGamePlaybackCursor& cursor, const CClientGameStateBase& state)
{
    static constexpr int kByTableState[] = {ntTableStateWaitStart, ntTableStateDeal, ntTableStateShowdown,
                                            ntTableStateShowResults};
    if (state.m_tableState >= 0 && state.m_tableState < 4)
        post(kByTableState[state.m_tableState], cursor, state, true);
}

} // namespace Poker::cdm
