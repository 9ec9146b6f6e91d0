// The tournaments store's player side: player lists with their indexes, registrations with
// their stamps, the tables a tournament seated the player at, and confirmation.

#include "cdm/tournaments/CTournamentsStore.h"

#include "cdm/stores/CAccountStore.h"
#include "cdm/tournaments/TournamentEntry.h"

#include <algorithm>

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;

namespace {

bool sameEntry(const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b) noexcept
{
    return a.playerId == b.playerId && a.playerEntryIdx == b.playerEntryIdx;
}

bool listsPlayer(const std::vector<CPlayerInTournamentInfo>& list, std::uint64_t playerId) noexcept
{
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.playerId == playerId; });
}

// The index of the tournament in the player's registrations; none when absent.
std::ptrdiff_t indexOf(const CPlayerRegistrations& registrations, std::uint64_t tournamentId) noexcept
{
    const auto it = std::find(registrations.tournaments.begin(), registrations.tournaments.end(), tournamentId);
    return it == registrations.tournaments.end() ? -1 : it - registrations.tournaments.begin();
}

constexpr std::int32_t kOutLevelNone = -1;

} // namespace

void CTournamentsStore::registerLocked(std::uint64_t playerId, CPlayerRegistrations& registrations,
                                       std::uint64_t tournamentId, const CStringUtf8& stamp)
{
    // Stamps may lag behind the ids (an older list without them); keep them aligned by index.
    registrations.registeredStamps.resize(registrations.tournaments.size());
    registrations.tournaments.push_back(tournamentId);
    registrations.registeredStamps.push_back(stamp);
    m_registeredPlayers[tournamentId].insert(playerId);
}

void CTournamentsStore::unregisterLocked(std::uint64_t playerId, CPlayerRegistrations& registrations,
                                         std::ptrdiff_t index)
{
    const std::uint64_t tournamentId = registrations.tournaments[static_cast<std::size_t>(index)];
    registrations.tournaments.erase(registrations.tournaments.begin() + index);
    if (index < static_cast<std::ptrdiff_t>(registrations.registeredStamps.size()))
        registrations.registeredStamps.erase(registrations.registeredStamps.begin() + index);
    if (const auto it = m_registeredPlayers.find(tournamentId); it != m_registeredPlayers.end()) {
        it->second.erase(playerId);
        if (it->second.empty())
            m_registeredPlayers.erase(it);
    }
}

std::vector<CPlayerInTournamentInfo> CTournamentsStore::getTournamentPlayers(std::uint64_t tournamentId) const
{
    CCriticalSectionLocker lock(m_lock);
    const Entry* entry = find(tournamentId);
    return entry ? entry->players : std::vector<CPlayerInTournamentInfo>{};
}

CPlayerInTournamentInfo CTournamentsStore::getPlayerInTournament(std::uint64_t tournamentId, std::uint64_t playerId,
                                                                 std::uint64_t entryIdx) const
{
    CCriticalSectionLocker lock(m_lock);
    if (const Entry* entry = find(tournamentId))
        for (const CPlayerInTournamentInfo& p : entry->players)
            if (p.playerId == playerId && p.playerEntryIdx == entryIdx)
                return p;
    return {};
}

void CTournamentsStore::getPlayerEntries(std::uint64_t tournamentId, std::uint64_t playerId,
                                         std::vector<CPlayerInTournamentInfo>& out) const
{
    CCriticalSectionLocker lock(m_lock);
    const Entry* entry = find(tournamentId);
    if (!entry)
        return;
    const auto it = entry->entriesByPlayer.find(playerId);
    if (it != entry->entriesByPlayer.end())
        out = it->second;
}

void CTournamentsStore::setTournamentPlayers(std::uint64_t tournamentId,
                                             const std::vector<CPlayerInTournamentInfo>& players)
{
    CCriticalSectionLocker lock(m_lock);
    setPlayersLocked(tournamentId, entryFor(tournamentId), players);
}

void CTournamentsStore::setPlayersLocked(std::uint64_t tournamentId, Entry& entry,
                                         const std::vector<CPlayerInTournamentInfo>& list)
{
    entry.entriesByPlayer.clear();
    entry.players.clear();
    entry.players.reserve(list.size());
    for (const CPlayerInTournamentInfo& incoming : list) {
        if (incoming.isUnchanged())
            continue;
        std::vector<CPlayerInTournamentInfo>& known = entry.knownPlayers[incoming.playerId];
        const auto it = std::find_if(known.begin(), known.end(), [&](const auto& k) { return sameEntry(k, incoming); });
        if (it != known.end())
            *it = incoming;
        else
            known.push_back(incoming);
    }
    for (const CPlayerInTournamentInfo& incoming : list) {
        if (!incoming.isUnchanged()) {
            entry.players.push_back(incoming);
            continue;
        }
        const auto known = entry.knownPlayers.find(incoming.playerId);
        if (known == entry.knownPlayers.end())
            continue;
        const auto it = std::find_if(known->second.begin(), known->second.end(),
                                     [&](const auto& k) { return sameEntry(k, incoming); });
        if (it != known->second.end())
            entry.players.push_back(*it);
    }
    for (const CPlayerInTournamentInfo& p : entry.players)
        entry.entriesByPlayer[p.playerId].push_back(p);

    // Registrations follow the list: the players registered and not listed lose the tournament,
    // every player listed has it.
    std::set<std::uint64_t> listed;
    for (const CPlayerInTournamentInfo& p : list)
        listed.insert(p.playerId);
    if (const auto it = m_registeredPlayers.find(tournamentId); it != m_registeredPlayers.end())
        for (const std::uint64_t player : std::set<std::uint64_t>(it->second))
            if (!listed.count(player)) {
                CPlayerRegistrations& registrations = m_registrations[player];
                if (const std::ptrdiff_t index = indexOf(registrations, tournamentId); index >= 0)
                    unregisterLocked(player, registrations, index);
            }
    for (const std::uint64_t player : listed) {
        CPlayerRegistrations& registrations = m_registrations[player];
        if (indexOf(registrations, tournamentId) < 0)
            registerLocked(player, registrations, tournamentId, {});
    }
}

void CTournamentsStore::updateTournamentPlayer(std::uint64_t tournamentId, const CPlayerInTournamentInfo& player)
{
    CCriticalSectionLocker lock(m_lock);
    Entry& entry = entryFor(tournamentId);
    for (CPlayerInTournamentInfo& p : entry.players)
        if (sameEntry(p, player)) {
            p = player;
            p.tournamentId = tournamentId;
            return;
        }
    std::vector<CPlayerInTournamentInfo> list = entry.players;
    list.push_back(player);
    list.back().tournamentId = tournamentId;
    setPlayersLocked(tournamentId, entry, list);
}

unsigned CTournamentsStore::countPlayerEntries(std::uint64_t tournamentId, std::uint64_t playerId) const
{
    const std::uint64_t me = m_account.playerId(); // read before the store's lock is taken
    CCriticalSectionLocker lock(m_lock);
    const Entry* entry = find(tournamentId);
    if (!entry)
        return 0;
    if (playerId == me)
        return entry->info.playerEntryCnt;
    const auto count = std::count_if(entry->players.begin(), entry->players.end(),
                                     [&](const auto& p) { return p.playerId == playerId; });
    if (count != 0)
        return static_cast<unsigned>(count);
    const std::vector<CTournamentInfo> tournaments = playerTournamentsLocked(playerId);
    return std::any_of(tournaments.begin(), tournaments.end(),
                       [&](const auto& t) { return t.tournamentId == tournamentId; })
               ? 1u
               : 0u;
}

std::vector<CTournamentInfo> CTournamentsStore::getPlayerTournaments(std::uint64_t playerId) const
{
    CCriticalSectionLocker lock(m_lock);
    return playerTournamentsLocked(playerId);
}

std::vector<CTournamentInfo> CTournamentsStore::playerTournamentsLocked(std::uint64_t playerId) const
{
    std::vector<CTournamentInfo> out;
    const auto registrations = m_registrations.find(playerId);
    for (const auto& [id, entry] : m_entries) {
        const bool registered = registrations != m_registrations.end() && indexOf(registrations->second, id) >= 0;
        if (!registered && !listsPlayer(entry->players, playerId))
            continue;
        if (entry->isUnlisted && entry->info.state != kStateRegistering)
            continue;
        out.push_back(entry->info);
    }
    return out;
}

std::vector<std::uint64_t> CTournamentsStore::getPlayerTournamentIds(std::uint64_t playerId) const
{
    CCriticalSectionLocker lock(m_lock);
    const auto it = m_registrations.find(playerId);
    return it == m_registrations.end() ? std::vector<std::uint64_t>{} : it->second.tournaments;
}

CStringUtf8 CTournamentsStore::getRegisteredStamp(std::uint64_t tournamentId, std::uint64_t playerId) const
{
    CCriticalSectionLocker lock(m_lock);
    const auto it = m_registrations.find(playerId);
    if (it == m_registrations.end())
        return {};
    const std::ptrdiff_t index = indexOf(it->second, tournamentId);
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(it->second.registeredStamps.size()))
        return {};
    return it->second.registeredStamps[static_cast<std::size_t>(index)];
}

void CTournamentsStore::setPlayerRegistrations(std::uint64_t playerId, const std::vector<std::uint64_t>& tournaments,
                                               const std::vector<CStringUtf8>& stamps)
{
    CCriticalSectionLocker lock(m_lock);
    CPlayerRegistrations& registrations = m_registrations[playerId];
    for (const std::uint64_t id : registrations.tournaments)
        if (const auto it = m_registeredPlayers.find(id); it != m_registeredPlayers.end())
            it->second.erase(playerId);
    registrations.tournaments = tournaments;
    registrations.registeredStamps = stamps;
    for (const std::uint64_t id : tournaments)
        m_registeredPlayers[id].insert(playerId);
}

bool CTournamentsStore::addRegistration(std::uint64_t playerId, std::uint64_t tournamentId, const CStringUtf8& stamp)
{
    if (playerId == 0 || tournamentId == 0)
        return true;
    CCriticalSectionLocker lock(m_lock);
    CPlayerRegistrations& registrations = m_registrations[playerId];
    if (indexOf(registrations, tournamentId) < 0)
        registerLocked(playerId, registrations, tournamentId, stamp);
    Entry* entry = find(tournamentId);
    if (!entry)
        return false;
    entry->info.playerRegistered = true;
    return true;
}

void CTournamentsStore::removeRegistration(std::uint64_t playerId, std::uint64_t tournamentId)
{
    if (playerId == 0 || tournamentId == 0)
        return;
    CCriticalSectionLocker lock(m_lock);
    const auto it = m_registrations.find(playerId);
    if (it != m_registrations.end()) {
        if (const std::ptrdiff_t index = indexOf(it->second, tournamentId); index >= 0)
            unregisterLocked(playerId, it->second, index);
        if (it->second.tournaments.empty())
            m_registrations.erase(it);
    }
    if (Entry* entry = find(tournamentId))
        entry->info.playerRegistered = false;
}

bool CTournamentsStore::isPlayerRegistered(std::uint64_t tournamentId, std::uint64_t playerId) const
{
    const std::uint64_t me = m_account.playerId();
    // The facts are copied under the store's lock; the clubs store is asked after it is left.
    bool registered = false, known = false, needsClubConfirm = false, flagged = false;
    std::uint64_t clubId = 0;
    {
        CCriticalSectionLocker lock(m_lock);
        const auto it = m_registrations.find(playerId);
        registered = it != m_registrations.end() && indexOf(it->second, tournamentId) >= 0;
        if (const Entry* entry = find(tournamentId)) {
            known = true;
            clubId = entry->info.clubId;
            needsClubConfirm = clubId != 0 && entry->info.needClubOwnerConfirm && me != entry->info.creatorId;
            flagged = entry->info.playerRegistered || listsPlayer(entry->players, playerId);
        }
    }
    const std::optional<bool> clubAnswer =
        needsClubConfirm && m_clubRequests ? m_clubRequests(clubId, tournamentId) : std::nullopt;
    if (registered)
        return clubAnswer.value_or(true);
    if (!known)
        return false;
    return clubAnswer ? *clubAnswer : flagged;
}

std::vector<std::uint64_t> CTournamentsStore::getPlayerTableIds(std::uint64_t tournamentId) const
{
    CCriticalSectionLocker lock(m_lock);
    const Entry* entry = find(tournamentId);
    return entry ? entry->seatedTableIds : std::vector<std::uint64_t>{};
}

void CTournamentsStore::addPlayerTableId(std::uint64_t tournamentId, std::uint64_t tableId)
{
    CCriticalSectionLocker lock(m_lock);
    Entry* entry = find(tournamentId);
    if (entry && std::find(entry->seatedTableIds.begin(), entry->seatedTableIds.end(), tableId) ==
                     entry->seatedTableIds.end())
        entry->seatedTableIds.push_back(tableId);
}

void CTournamentsStore::setPlayerTableIds(std::uint64_t tournamentId, const std::vector<std::uint64_t>& tableIds)
{
    CCriticalSectionLocker lock(m_lock);
    entryFor(tournamentId).seatedTableIds = tableIds;
}

std::uint64_t CTournamentsStore::releaseSeatedTable(std::uint64_t tableId)
{
    CCriticalSectionLocker lock(m_lock);
    for (auto& [id, entry] : m_entries) {
        auto& tables = entry->seatedTableIds;
        const auto it = std::find(tables.begin(), tables.end(), tableId);
        if (it != tables.end()) {
            tables.erase(it);
            return id;
        }
    }
    return 0;
}

void CTournamentsStore::setPlayerConfirmed(std::uint64_t tournamentId, unsigned entryIdx, bool confirmed)
{
    CCriticalSectionLocker lock(m_lock);
    entryFor(tournamentId).playerStates[entryIdx].confirmed = confirmed;
}

bool CTournamentsStore::isConfirmedInTournament(std::uint64_t tournamentId) const
{
    const std::uint64_t me = m_account.playerId();
    CCriticalSectionLocker lock(m_lock);
    const Entry* entry = find(tournamentId);
    if (!entry)
        return false;
    for (const auto& [index, state] : entry->playerStates)
        if (state.confirmed)
            return true;
    if (entry->info.playerPlace >= 0)
        return true;
    const auto own = entry->entriesByPlayer.find(me);
    return own != entry->entriesByPlayer.end() &&
           std::any_of(own->second.begin(), own->second.end(), [](const auto& p) { return p.outLevel != kOutLevelNone; });
}

} // namespace Poker::cdm
