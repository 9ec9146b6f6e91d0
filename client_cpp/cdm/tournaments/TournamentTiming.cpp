// The tournaments store's timing and lobby detail: level state, the player's entry states and
// their count-downs, tables waiting for rebuys, prizes, mystery-bounty figures and shoot-out
// rounds.

#include "cdm/tournaments/CTournamentsStore.h"

#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/CNotificationQueue.h"
#include "cdm/notifications/NotificationType.h"
#include "cdm/tournaments/TournamentEntry.h"

#include <algorithm>

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;

namespace {

constexpr std::int32_t kPauseAll = 'A';
// A prize row's range comes from the server: a range wider than any field of players is cut
// here, so a wrong row cannot make the set grow by billions of places.
constexpr std::uint64_t kMaxPrizePlaces = 100000;

bool pays(const CTournamentPrizeDistribution& row) noexcept
{
    return row.mainPrizeAmount > 0 || row.secondPrizeAmount > 0 || row.secondPrizeHasGrantTicket ||
           row.satteliteTicket || row.specialPrize || row.tokenPrize || row.mainPrizePercent > 0 ||
           row.secondPrizePercent > 0;
}

} // namespace

void CTournamentsStore::setLevelState(std::uint64_t tournamentId, const CTournamentLevelState& state)
{
    CCriticalSectionLocker lock(m_lock);
    entryFor(tournamentId).levelState = state;
}

CTournamentLevelState CTournamentsStore::getLevelState(std::uint64_t tournamentId) const
{
    CCriticalSectionLocker lock(m_lock);
    const Entry* entry = find(tournamentId);
    return entry ? entry->levelState : CTournamentLevelState{};
}

void CTournamentsStore::applyPauseType(std::uint64_t tournamentId, std::int32_t pauseType)
{
    CCriticalSectionLocker lock(m_lock);
    const bool running = pauseType != kPauseAll;
    for (auto& [index, state] : entryFor(tournamentId).playerStates) {
        state.playerState.rebuyCountDown = running;
        state.playerState.addonCountDown = running;
        state.playerState.reEntryCountDown = running;
    }
}

void CTournamentsStore::setPlayerTournamentStatus(std::uint64_t tournamentId, unsigned entryIdx,
                                                  const CPlayerInTournamentState& state)
{
    CCriticalSectionLocker lock(m_lock);
    entryFor(tournamentId).playerStates[entryIdx].playerState = state;
}

CPlayerInTournamentState CTournamentsStore::getPlayerTournamentStatus(std::uint64_t tournamentId,
                                                                      unsigned entryIdx) const
{
    CCriticalSectionLocker lock(m_lock);
    if (const Entry* entry = find(tournamentId))
        if (const auto it = entry->playerStates.find(entryIdx); it != entry->playerStates.end())
            return it->second.playerState;
    return {};
}

bool CTournamentsStore::hasPlayerTournamentStatus(std::uint64_t tournamentId, unsigned entryIdx) const
{
    CCriticalSectionLocker lock(m_lock);
    const Entry* entry = find(tournamentId);
    return entry && entry->playerStates.count(entryIdx) != 0;
}

void CTournamentsStore::setPlayersAwaitingRebuy(std::uint64_t tournamentId, CPlayersAwaitingRebuyInfo info)
{
    const double receivedAt = now();
    CCriticalSectionLocker lock(m_lock);
    std::vector<CPlayersAwaitingRebuyInfo>& tables = entryFor(tournamentId).playersAwaitingRebuy;
    const auto it =
        std::find_if(tables.begin(), tables.end(), [&](const auto& t) { return t.tableId == info.tableId; });
    if (it == tables.end()) {
        info.receivedAt = receivedAt;
        tables.push_back(std::move(info));
    } else if (it->playerEntryIdxs.empty()) {
        // Nobody was waiting: a new count-down.
        *it = std::move(info);
        it->receivedAt = receivedAt;
    } else {
        // The count-down keeps running from the first message; only who waits changes.
        it->playerEntryIdxs = std::move(info.playerEntryIdxs);
    }
}

CPlayersAwaitingRebuyInfo CTournamentsStore::getPlayersAwaitingRebuy(std::uint64_t tournamentId,
                                                                     std::uint64_t tableId) const
{
    CCriticalSectionLocker lock(m_lock);
    if (const Entry* entry = find(tournamentId))
        for (const CPlayersAwaitingRebuyInfo& table : entry->playersAwaitingRebuy)
            if (table.tableId == tableId)
                return table;
    return {};
}

void CTournamentsStore::removePlayersAwaitingRebuy(std::uint64_t tournamentId, std::uint64_t tableId)
{
    CCriticalSectionLocker lock(m_lock);
    if (Entry* entry = find(tournamentId))
        std::erase_if(entry->playersAwaitingRebuy, [&](const auto& t) { return t.tableId == tableId; });
}

void CTournamentsStore::setPrizeDistribution(std::uint64_t tournamentId,
                                             const std::vector<CTournamentPrizeDistribution>& prizes,
                                             const std::vector<CTournamentFuturePrizeDistribution>& futurePrizes)
{
    CCriticalSectionLocker lock(m_lock);
    if (Entry* entry = find(tournamentId)) {
        entry->prizes = prizes;
        entry->futurePrizes = futurePrizes;
    }
}

std::vector<CTournamentPrizeDistribution> CTournamentsStore::getPrizeDistribution(std::uint64_t tournamentId) const
{
    CCriticalSectionLocker lock(m_lock);
    const Entry* entry = find(tournamentId);
    return entry ? entry->prizes : std::vector<CTournamentPrizeDistribution>{};
}

std::vector<CTournamentFuturePrizeDistribution>
CTournamentsStore::getFuturePrizeDistribution(std::uint64_t tournamentId) const
{
    CCriticalSectionLocker lock(m_lock);
    const Entry* entry = find(tournamentId);
    return entry ? entry->futurePrizes : std::vector<CTournamentFuturePrizeDistribution>{};
}

std::set<unsigned> CTournamentsStore::collectPrizePlaces(const std::vector<CTournamentPrizeDistribution>& prizes)
{
    std::set<unsigned> places;
    for (const CTournamentPrizeDistribution& row : prizes)
        if (pays(row))
            for (std::uint64_t place = row.placeFrom;
                 place <= row.placeTo && place < std::uint64_t{row.placeFrom} + kMaxPrizePlaces; ++place)
                places.insert(static_cast<unsigned>(place));
    return places;
}

void CTournamentsStore::setMysteryBountyStat(std::uint64_t tournamentId, std::vector<CMisteryBountyStatInfo> stats)
{
    bool phaseStarted = false;
    {
        CCriticalSectionLocker lock(m_lock);
        Entry* entry = find(tournamentId);
        if (!entry)
            return;
        std::sort(stats.begin(), stats.end(), [](const auto& a, const auto& b) { return a.prize > b.prize; });
        entry->mysteryBountyStats = std::move(stats);
        if (entry->hasLobbyInfo && entry->info.state == kStateRunning &&
            (entry->info.flags2 & kFlags2MysteryPhase) == 0) {
            entry->info.flags2 |= kFlags2MysteryPhase;
            phaseStarted = true;
        }
    }
    if (phaseStarted)
        m_notifications.push(std::make_unique<CNotification>(ntTournamentChanged, tournamentId));
}

std::vector<CMisteryBountyStatInfo> CTournamentsStore::getMysteryBountyStat(std::uint64_t tournamentId) const
{
    CCriticalSectionLocker lock(m_lock);
    const Entry* entry = find(tournamentId);
    return entry ? entry->mysteryBountyStats : std::vector<CMisteryBountyStatInfo>{};
}

void CTournamentsStore::mergeShootoutRounds(std::uint64_t tournamentId,
                                            const std::vector<CTournamentShootoutRoundInfo>& rounds)
{
    // The incoming list names every current round; a later duplicate wins.
    std::map<std::uint64_t, const CTournamentShootoutRoundInfo*> incoming;
    std::vector<std::uint64_t> order;
    for (const CTournamentShootoutRoundInfo& round : rounds) {
        if (incoming.find(round.roundId) == incoming.end())
            order.push_back(round.roundId);
        incoming[round.roundId] = &round;
    }
    CCriticalSectionLocker lock(m_lock);
    Entry* entry = find(tournamentId);
    if (!entry)
        return;
    std::vector<CTournamentShootoutRoundInfo> kept;
    for (CTournamentShootoutRoundInfo& stored : entry->shootoutRounds) {
        const auto it = incoming.find(stored.roundId);
        if (it == incoming.end())
            continue;
        if (it->second->changeMode == CTournamentShootoutRoundInfo::kFull)
            stored = *it->second;
        kept.push_back(std::move(stored));
        incoming.erase(it);
    }
    for (const std::uint64_t id : order)
        if (const auto it = incoming.find(id);
            it != incoming.end() && it->second->changeMode == CTournamentShootoutRoundInfo::kFull)
            kept.push_back(*it->second);
    entry->shootoutRounds = std::move(kept);
}

std::vector<CTournamentShootoutRoundInfo> CTournamentsStore::getShootoutRounds(std::uint64_t tournamentId) const
{
    CCriticalSectionLocker lock(m_lock);
    const Entry* entry = find(tournamentId);
    return entry ? entry->shootoutRounds : std::vector<CTournamentShootoutRoundInfo>{};
}

} // namespace Poker::cdm
