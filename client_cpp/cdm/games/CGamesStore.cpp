#include "cdm/games/CGamesStore.h"

#include "base/Clock.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/CNotificationQueue.h"
#include "protocol/gamestates/CClientGameState.h"
#include "protocol/gamestates/CRummyClientGameState.h"

#include <algorithm>

namespace Poker::cdm {

using Lock = vex::base::CCriticalSectionLocker;

namespace {
constexpr std::int32_t kPlayerActionEvent = 9;
constexpr std::int32_t kMuckAction = 11;

// Game type letters of the rummy family, whose states have a class of their own.
bool isRummyGameType(std::int32_t gameType)
{
    constexpr std::int32_t kRummyTypes[] = {'V', 'W', '?', '@', 'A'};
    return std::find(std::begin(kRummyTypes), std::end(kRummyTypes), gameType) != std::end(kRummyTypes);
}

// The totals of a hand that its hand-list row gives.
void takeHandTotals(CGameInfo& record, const CHandHistoryRec& rec)
{
    record.m_played = true;
    record.m_start = vex::base::CDateTime(rec.gameStart);
    record.m_playerPot = rec.playerPot;
    record.m_tablePot = rec.tablePot;
    record.m_tableCards = rec.tableCards;
    record.m_handCards = rec.handCards;
}
} // namespace

CGamesStore::CGamesStore(CNotificationQueue& queue, const IGamesStoreLinks& links, std::size_t capacity)
    : m_queue(queue), m_links(links), m_capacity(capacity)
{
}

std::int64_t CGamesStore::now() const { return vex::base::getTicks(); }

const CGameInfo* CGamesStore::find(std::uint64_t gameId) const
{
    const auto it = m_games.find(gameId);
    return it == m_games.end() ? nullptr : it->second.get();
}

CGameInfo* CGamesStore::find(std::uint64_t gameId)
{
    const auto it = m_games.find(gameId);
    return it == m_games.end() ? nullptr : it->second.get();
}

// --- readers -------------------------------------------------------------------------------------

CGameInfo CGamesStore::getGameInfo(std::uint64_t gameId) const
{
    Lock lock(m_lock);
    const CGameInfo* record = find(gameId);
    return record ? record->summary() : CGameInfo{};
}

bool CGamesStore::getLastGameState(std::uint64_t gameId, CClientGameStateBase& state, std::int64_t& tick,
                                   bool useAlternate) const
{
    Lock lock(m_lock);
    const CGameInfo* record = find(gameId);
    if (!record)
        return false;
    if (record->m_states.empty()) {
        const std::size_t seats = record->m_initialState ? record->m_initialState->m_seats.size() : 0;
        state = CClientGameStateBase(seats);
        tick = now();
        return true;
    }
    state = *record->m_states.back()->pick(useAlternate);
    tick = record->m_states.back()->m_tick;
    return true;
}

bool CGamesStore::isGameMissing(std::uint64_t gameId) const
{
    Lock lock(m_lock);
    const CGameInfo* record = find(gameId);
    return !record || !record->hasStartedState();
}

bool CGamesStore::isReplayReady(std::uint64_t gameId) const
{
    Lock lock(m_lock);
    const CGameInfo* record = find(gameId);
    return record && record->m_replayReady;
}

std::size_t CGamesStore::gameCount() const
{
    Lock lock(m_lock);
    return m_games.size();
}

bool CGamesStore::hasGame(std::uint64_t gameId) const
{
    Lock lock(m_lock);
    return find(gameId) != nullptr;
}

std::size_t CGamesStore::stateCount(std::uint64_t gameId) const
{
    Lock lock(m_lock);
    const CGameInfo* record = find(gameId);
    return record ? record->m_states.size() : 0;
}

std::vector<std::shared_ptr<const CReceivedGameState>> CGamesStore::storedStates(std::uint64_t gameId) const
{
    Lock lock(m_lock);
    const CGameInfo* record = find(gameId);
    if (!record)
        return {};
    return {record->m_states.begin(), record->m_states.end()};
}

std::uint64_t CGamesStore::newestGameId(std::uint64_t tableId, std::uint64_t entryIdx) const
{
    Lock lock(m_lock);
    const auto newest = m_newestGame.find({tableId, entryIdx});
    return newest == m_newestGame.end() ? 0 : newest->second;
}

CGamesStore::Arrival CGamesStore::checkArrival(std::uint64_t tableId, std::uint64_t entryIdx,
                                               std::uint64_t gameId) const
{
    Lock lock(m_lock);
    const CGameInfo* record = find(gameId);
    if (record && record->m_initialState && record->m_initialState->m_tableId != 0 &&
        record->m_initialState->m_tableId != tableId)
        return Arrival::OtherTable;
    const auto newest = m_newestGame.find({tableId, entryIdx});
    if (newest == m_newestGame.end() || newest->second == gameId)
        return Arrival::Fits;
    // Another entry at the same table may have stored this game first: what counts is whether
    // it began before the entry's newest game.
    const CGameInfo* latest = find(newest->second);
    const bool older = record && latest ? record->m_sequence < latest->m_sequence : gameId < newest->second;
    return older ? Arrival::Superseded : Arrival::Fits;
}

// --- records -------------------------------------------------------------------------------------

void CGamesStore::markHandHistoryWritten(std::uint64_t gameId)
{
    Lock lock(m_lock);
    if (CGameInfo* record = find(gameId))
        record->m_handHistoryWritten = true;
}

void CGamesStore::setHandHistoryFile(std::uint64_t gameId, const vex::base::CStringUtf8& path)
{
    Lock lock(m_lock);
    if (CGameInfo* record = find(gameId)) {
        record->m_handHistoryFileKnown = true;
        record->m_handHistoryFile = path;
    }
}

CGameInfo& CGamesStore::findOrCreateGameInfo(std::uint64_t gameId, const CClientGameStateBase* state)
{
    if (CGameInfo* record = find(gameId))
        return *record;
    if (m_games.size() > m_capacity)
        evictFinishedGames();
    auto record = std::make_shared<CGameInfo>();
    record->m_gameId = gameId;
    record->m_sequence = m_nextSequence++;
    record->m_start = vex::base::CDateTime::now();
    if (state) {
        record->m_fastFoldRealTableId = state->m_fastFoldRealTableId;
        record->m_initialState = state->clone();
    } else {
        record->m_initialState = std::make_shared<CClientGameStateBase>();
    }
    CGameInfo& result = *record;
    m_games.emplace(gameId, std::move(record));
    m_insertionOrder.push_back(gameId);
    return result;
}

void CGamesStore::evictFinishedGames()
{
    // Oldest first. A game that never received a state has a null last update and stays; so
    // does the newest game of each table, which may still be dealing.
    std::vector<std::uint64_t> live;
    for (const auto& [key, gameId] : m_newestGame)
        live.push_back(gameId);
    const std::size_t quota = std::max<std::size_t>(m_capacity / 4, 1);
    std::size_t evicted = 0;
    for (auto it = m_insertionOrder.begin(); it != m_insertionOrder.end() && evicted < quota;) {
        const CGameInfo* record = find(*it);
        const bool keep = record && (!record->isFinished() || std::find(live.begin(), live.end(), *it) != live.end());
        if (keep) {
            ++it;
            continue;
        }
        m_games.erase(*it);
        m_replaySeats.erase(*it);
        it = m_insertionOrder.erase(it);
        ++evicted;
    }
}

// --- hand lists ----------------------------------------------------------------------------------

std::unique_ptr<CClientGameStateBase> CGamesStore::emptyStateForTable(const CHandHistoryRec& rec) const
{
    std::uint64_t seats = 0;
    if (!m_links.tableSeatCount(rec.tableId, seats))
        return std::make_unique<CClientGameStateBase>();
    if (isRummyGameType(rec.gameType))
        return std::make_unique<CRummyClientGameState>(seats);
    return std::make_unique<CClientGameState>(seats);
}

void CGamesStore::mergeHandHistory(const CHandHistoryRec& rec)
{
    // Made before the lock is taken, so the tables store is never asked while this store holds it.
    const std::unique_ptr<CClientGameStateBase> empty = emptyStateForTable(rec);
    Lock lock(m_lock);
    if (CGameInfo* record = find(rec.gameId)) {
        if (!rec.replayReady)
            return;
        record->m_replayReady = true;
        // A hand dealt here keeps what its own states said.
        if (record->hasStartedState())
            return;
        if (record->m_states.empty())
            record->m_lastUpdate = vex::base::CDateTime(rec.gameEnd);
        takeHandTotals(*record, rec);
        return;
    }
    CGameInfo& record = findOrCreateGameInfo(rec.gameId, empty.get());
    record.m_replayReady = rec.replayReady;
    record.m_lastUpdate = vex::base::CDateTime(rec.gameEnd);
    takeHandTotals(record, rec);
    record.m_winners.insert(record.m_winners.end(), rec.winners.begin(), rec.winners.end());
}

// --- replays and mucked cards --------------------------------------------------------------------

void CGamesStore::setReplaySeats(std::uint64_t gameId, const std::vector<CClientSeat>& seats)
{
    Lock lock(m_lock);
    const CGameInfo* record = find(gameId);
    if (record && !record->m_states.empty() && !seats.empty())
        m_replaySeats[gameId] = seats;
}

void CGamesStore::revealMuckedCards(std::uint64_t gameId)
{
    Lock lock(m_lock);
    CGameInfo* record = find(gameId);
    const auto kept = m_replaySeats.find(gameId);
    if (!record || record->m_states.empty() || kept == m_replaySeats.end())
        return;
    const std::vector<CClientSeat> seats = std::move(kept->second);
    m_replaySeats.erase(kept);
    auto& states = record->m_states;
    for (std::size_t j = 0; j < states.size(); ++j) {
        // A copy: the loop below replaces entry j itself.
        const Events events = states[j]->m_events;
        for (const CAnimationEvent& e : events) {
            if (e.m_type != kPlayerActionEvent || e.m_action != kMuckAction)
                continue;
            // The mucked cards show from the state of the muck to the newest one.
            for (std::size_t k = j; k < states.size(); ++k) {
                const StatePtr& base = states[k]->m_alternate ? states[k]->m_alternate : states[k]->m_state;
                auto copy = base->clone();
                if (e.m_seatIndex < seats.size() && e.m_seatIndex < copy->m_seats.size())
                    for (int card : seats[e.m_seatIndex].m_cards.cards())
                        copy->m_seats[e.m_seatIndex].addCard(card);
                // Entries are shared with readers: replace the entry rather than change it.
                auto entry = std::make_shared<CReceivedGameState>(*states[k]);
                entry->m_alternate = std::move(copy);
                states[k] = std::move(entry);
            }
        }
    }
}

void CGamesStore::storeReplay(std::uint64_t gameId, const ReplayList& replay)
{
    Lock lock(m_lock);
    CGameInfo& record = findOrCreateGameInfo(gameId, replay.empty() ? nullptr : replay.front().first.get());
    StatePtr saved;
    std::size_t replaced = 0;
    if (!record.hasStartedState() && !record.m_states.empty()) {
        saved = record.m_states.back()->m_state;
        replaced = record.m_states.size();
    }
    record.m_states.clear();
    record.m_playerPot = 0;
    const vex::base::CDateTime start = record.m_start;
    const vex::base::CDateTime lastUpdate = record.m_lastUpdate;
    for (const auto& [state, events] : replay) {
        auto copy = state->clone();
        addReceivedState(events, *copy);
    }
    if (saved && saved->m_gameId == gameId) {
        auto copy = saved->clone();
        addReceivedState({}, *copy);
    }
    CGameInfo* found = find(gameId);
    if (!found)
        return;
    CGameInfo& after = *found;
    after.m_start = start;
    if (lastUpdate.text() != vex::base::CDateTime::nullDateTime())
        after.m_lastUpdate = lastUpdate;
    if (after.m_start.text() != vex::base::CDateTime::nullDateTime() && after.m_start == after.m_lastUpdate)
        after.m_start -= std::chrono::milliseconds(1000);
    if (replaced != 0) {
        auto note = std::make_unique<CNotification>(ntGameReplayStored, saved->m_tableId);
        note->setParamUInt("gameId", gameId);
        note->setIntParam(static_cast<std::int64_t>(after.m_states.size()) - static_cast<std::int64_t>(replaced));
        m_queue.push(std::move(note));
    }
}

} // namespace Poker::cdm
