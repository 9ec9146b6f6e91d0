// Every game state a table sends (poker, rummy and teen patti alike) comes through here: it is
// checked against the tables the player has open, stored with its events in the games store,
// and the tables store follows what it shows (description, seated players, player count and
// stack range). The first state that shows the player seated announces the sit-down. States
// sent between hands carry no game id: the games store keeps none of them, but the seats they
// show count like any other's.

#include "base/logging/CLogger.h"
#include "cdm/connection/CDispatcher.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/engine/Handlers.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/engine/TableRequestTypes.h"
#include "protocol/gamestates/CClientGameState.h"
#include "protocol/gamestates/CRummyClientGameState.h"
#include "protocol/gamestates/CTeenPattiClientGameState.h"
#include "protocol/records/CAnimationEvent.h"

#include <algorithm>

namespace Poker::cdm {

namespace {

VEX_LOG_CATEGORY(s_logger, "CDM.Handlers")

constexpr std::uint32_t kSeatInDeal = 0x2;     // seat flag bit 1 ("D")
constexpr std::uint32_t kSeatReserved = 0x80;  // seat flag bit 7 ("R")
constexpr std::uint32_t kSeatPro = 0x10000000; // seat flag bit 28 ("O")
constexpr std::uint64_t kNoSeat = CClientGameStateBase::kNoSeat;

bool isBetweenHands(std::int32_t tableState)
{
    return tableState == 0 || tableState == 3;
}

// A seated player as the state shows it, and whether the seat is in the deal.
struct SeatedEntry {
    CTablePlayerInfo player;
    bool inDeal = false;
};

bool sameEntry(const CTablePlayerInfo& a, const CTablePlayerInfo& b)
{
    return a.playerId == b.playerId && a.playerEntryIdx == b.playerEntryIdx &&
           a.isPlayerEntryIdxValid() == b.isPlayerEntryIdxValid();
}

std::vector<SeatedEntry> seatedEntries(const CClientGameStateBase& state)
{
    std::vector<SeatedEntry> list;
    for (const CClientSeat& seat : state.m_seats) {
        if (!seat.isPlayerOn())
            continue;
        SeatedEntry entry;
        CTablePlayerInfo& p = entry.player;
        p.playerId = seat.m_playerId;
        p.playerEntryIdx = seat.m_playerEntryIdx;
        p.playerNick = seat.m_playerNick;
        p.cash = seat.m_cashAmount;
        p.playerRate = seat.m_playerRate;
        p.playerAvatar = seat.m_playerAvatar;
        p.playerLevel = seat.m_lvl;
        p.pro = (seat.m_flags & kSeatPro) != 0;
        p.displayName = seat.m_displayName;
        p.entryCnt = seat.m_entryCnt;
        entry.inDeal = (seat.m_flags & kSeatInDeal) != 0;
        list.push_back(std::move(entry));
    }
    return list;
}

// Players already stored keep what only the table state tells (country, stickers ...); the
// state renews their names, rate and level, and their cash unless a hand is running and they
// are in it (their stack then moves with the bets). True when a player came, went or was renamed.
bool mergeWithStored(std::vector<SeatedEntry>& seated, const std::vector<CTablePlayerInfo>& stored,
                     std::int32_t tableState)
{
    bool changed = false;
    for (SeatedEntry& entry : seated) {
        const auto found = std::find_if(stored.begin(), stored.end(),
                                        [&](const CTablePlayerInfo& y) { return sameEntry(y, entry.player); });
        if (found == stored.end()) {
            changed = true;
            continue;
        }
        const CTablePlayerInfo fromState = entry.player;
        entry.player = *found;
        entry.player.playerId = fromState.playerId;
        entry.player.playerNick = fromState.playerNick;
        entry.player.displayName = fromState.displayName;
        entry.player.playerRate = fromState.playerRate;
        entry.player.playerLevel = fromState.playerLevel;
        if (!entry.inDeal || isBetweenHands(tableState))
            entry.player.cash = fromState.cash;
        changed = changed || found->playerNick != fromState.playerNick;
    }
    if (changed)
        return true;
    return std::any_of(stored.begin(), stored.end(), [&](const CTablePlayerInfo& y) {
        return std::none_of(seated.begin(), seated.end(), [&](const SeatedEntry& x) { return sameEntry(y, x.player); });
    });
}

// The average stack of the seats taken for real (reserved seats count in neither sum nor divisor).
std::int64_t averageCash(const CClientGameStateBase& state)
{
    std::int64_t sum = 0;
    std::int64_t count = 0;
    for (const CClientSeat& seat : state.m_seats)
        if (seat.isPlayerOn() && (seat.m_flags & kSeatReserved) == 0) {
            sum += seat.m_cashAmount;
            ++count;
        }
    return count == 0 ? 0
                      : static_cast<std::int64_t>(static_cast<std::uint64_t>(sum) / static_cast<std::uint64_t>(count));
}

bool holdsUnreservedSeat(const CClientGameStateBase& state, std::uint64_t seat)
{
    return seat < state.m_seats.size() && (state.m_seats[seat].m_flags & kSeatReserved) == 0;
}

template <class State> void applyReceived(CClientDataModel& model, const CMessage& message)
{
    std::unique_ptr<CClientGameStateBase> state = field::record<State>(message, "gameState").clone();
    // The message outlives the call: its events are read where they are.
    const std::vector<CAnimationEvent>& events = field::list<CAnimationEvent>(message, "events");
    model.applyGameState(*state, events);
}

} // namespace

namespace handlers {

void onGameState(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    applyReceived<CClientGameState>(model, *message);
}

void onRummyGameState(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    applyReceived<CRummyClientGameState>(model, *message);
}

void onTeenPattiGameState(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    applyReceived<CTeenPattiClientGameState>(model, *message);
}

} // namespace handlers

bool CClientDataModel::isGameStateForOpenTable(const CClientGameStateBase& state) const
{
    const std::uint64_t tableId = state.m_tableId;
    const std::uint64_t entryIdx = state.m_playerEntryIdx;
    if (tableId == 0) {
        VEX_LOG_WARN(s_logger(), "Game state without a table dropped: game " << state.m_gameId);
        return false;
    }
    // Open: selected, on its way to be (the answer may come after the first state), or a
    // fast-fold pool the tables store knows.
    const bool open = m_selectedTables.contains(tableId, entryIdx) || isTableRequestPending(rtSelectTable, tableId) ||
                      isTableRequestPending(rtSubscribeTable, tableId) ||
                      ITableStoreLinks::isFastFold(storeLinks().getTableDescription(tableId));
    if (!open) {
        VEX_LOG_WARN(s_logger(), "Game state for a table that is not open dropped: table "
                                     << tableId << ", entry " << entryIdx << ", game " << state.m_gameId);
        return false;
    }
    // Between hands a table has no game: nothing to keep in order, nothing for the games store.
    if (state.m_gameId == 0)
        return true;
    switch (m_games.checkArrival(tableId, entryIdx, state.m_gameId)) {
    case CGamesStore::Arrival::Fits:
        return true;
    case CGamesStore::Arrival::OtherTable:
        VEX_LOG_WARN(s_logger(),
                     "Game state dropped: game " << state.m_gameId << " belongs to another table than " << tableId);
        return false;
    case CGamesStore::Arrival::Superseded:
        VEX_LOG_WARN(s_logger(), "Game state out of order dropped: game " << state.m_gameId << " of table " << tableId
                                                                          << ", entry " << entryIdx << " after game "
                                                                          << m_games.newestGameId(tableId, entryIdx));
        return false;
    }
    return false;
}

void CClientDataModel::applyGameState(CClientGameStateBase& state, const std::vector<CAnimationEvent>& events)
{
    if (!isGameStateForOpenTable(state))
        return;
    IStoreLinks& tables = storeLinks();
    const std::uint64_t tableId = state.m_tableId;
    const std::uint64_t entryIdx = state.m_playerEntryIdx;
    const std::uint64_t gameId = state.m_gameId;

    CClientGameStateBase previous;
    const bool hadPrevious = takePreviousState(state, previous);
    if (gameId != 0)
        tables.addGameId(tableId, entryIdx, gameId);

    CTableInfoPermanent description = tables.getTableDescription(tableId);
    const bool newTable = description.tableId == 0;
    if (newTable)
        description.tableId = tableId;
    if (state.m_tournId != 0 && description.tournamentId == 0) {
        description.tournamentId = state.m_tournId;
        tables.setTableDescription(tableId, description);
    } else if (newTable) {
        tables.setTableDescription(tableId, description);
    }

    m_games.addReceivedState(events, state);
    m_games.revealMuckedCards(gameId);
    auto received = std::make_unique<CNotification>(ntGameState, tableId);
    received->setUIntParam(entryIdx);
    received->setParamUInt("gameId", gameId);
    pushNotification(std::move(received));

    updateSeatedPlayers(state, ITableStoreLinks::isFastFold(description));
    announceSitDown(state, hadPrevious ? &previous : nullptr);
}

bool CClientDataModel::takePreviousState(const CClientGameStateBase& state, CClientGameStateBase& previous)
{
    const std::pair<std::uint64_t, std::uint64_t> entry{state.m_tableId, state.m_playerEntryIdx};
    // The tables store's newest game of the entry, else the games store's ...
    std::uint64_t lastGame = storeLinks().findLastGameId(entry.first, entry.second, false);
    if (lastGame == 0)
        lastGame = m_games.newestGameId(entry.first, entry.second);
    std::int64_t tick = 0;
    bool found = lastGame != 0 && m_games.getLastGameState(lastGame, previous, tick, false);
    // ... unless a state sent between hands came since: it is newer than that game's last one.
    const auto betweenHands = m_betweenHands.find(entry);
    if (betweenHands != m_betweenHands.end()) {
        previous = *betweenHands->second;
        found = true;
    }
    if (state.m_gameId == 0)
        m_betweenHands[entry] = std::shared_ptr<const CClientGameStateBase>(state.clone());
    else if (betweenHands != m_betweenHands.end())
        m_betweenHands.erase(betweenHands);
    return found;
}

void CClientDataModel::updateSeatedPlayers(const CClientGameStateBase& state, bool fastFold)
{
    IStoreLinks& tables = storeLinks();
    const std::uint64_t tableId = state.m_tableId;
    CTableInfoState stored = tables.getTableState(tableId);
    bool changed = !fastFold && state.occupiedSeatsCount() != stored.numPlayers;

    std::vector<SeatedEntry> seated = seatedEntries(state);
    changed = mergeWithStored(seated, tables.getSeatedPlayers(tableId), state.m_tableState) || changed;
    std::vector<CTablePlayerInfo> players;
    players.reserve(seated.size());
    for (SeatedEntry& entry : seated)
        players.push_back(std::move(entry.player));
    // A fast-fold pool lists everyone ever seen; players there come and go every hand.
    if (fastFold)
        tables.mergeSeatedPlayers(tableId, players);
    else
        tables.setSeatedPlayers(tableId, players);

    const bool betweenHands = isBetweenHands(state.m_tableState);
    const bool stacksMoved =
        !fastFold && betweenHands && (state.minCash() != stored.minCash || state.maxCash() != stored.maxCash);
    if (!changed && !stacksMoved)
        return;
    if (!fastFold) {
        if (betweenHands) {
            stored.minCash = state.minCash();
            stored.maxCash = state.maxCash();
            stored.avgCash = averageCash(state);
            tables.setCashAmounts(tableId, stored.minCash, stored.maxCash, stored.avgCash);
        }
        stored.numPlayers = state.occupiedSeatsCount();
        tables.setTableState(tableId, stored);
    }
    auto note = std::make_unique<CNotification>(ntTableChanged, tableId);
    note->setUIntParam(state.m_playerEntryIdx);
    pushNotification(std::move(note));
    // The full seat and waiting lists come with the table's state.
    if (changed)
        requestTableState(tableId, nullptr);
}

void CClientDataModel::announceSitDown(const CClientGameStateBase& state, const CClientGameStateBase* previous)
{
    const std::uint64_t seat = state.m_clientIdx;
    if (seat == kNoSeat || !holdsUnreservedSeat(state, seat))
        return;
    // Seated now: announced when the player had no seat before, or only a reserved one.
    const bool wasSeated =
        previous && previous->m_clientIdx != kNoSeat && holdsUnreservedSeat(*previous, previous->m_clientIdx);
    if (wasSeated)
        return;
    // A SitDown still on its way announces the sit-down with its own answer.
    if (isTableRequestPendingForEntry(rtSitDown, state.m_tableId, static_cast<unsigned>(state.m_playerEntryIdx)))
        return;
    auto note = std::make_unique<CNotification>(ntSatDown, state.m_tableId, this);
    note->setIntParam(static_cast<std::int64_t>(seat));
    note->setUIntParam(state.m_playerEntryIdx);
    note->setParamInt("isRealSitdown", 0);
    note->setParamInt("numPlayerCommands", 0);
    pushNotification(std::move(note));
}

} // namespace Poker::cdm
