// The tournaments store's records: list merges, full records, state and counters, the rules for
// tournaments that left the lists, and the list queries.

#include "cdm/tournaments/CTournamentsStore.h"

#include "base/CDateTime.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/CNotificationQueue.h"
#include "cdm/notifications/NotificationType.h"
#include "cdm/tournaments/TournamentEntry.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;

namespace {

// The flag bits a list item cannot take away from a tournament known in full (the list's short
// record does not carry them reliably): break, admin pause, late registration, rebuy, double
// rebuy, add-on and the re-entry switch.
constexpr std::uint32_t kStickyFlags = 0x1 | 0x20 | 0x200 | 0x1000 | 0x2000 | 0x4000 | 0x400000;
constexpr std::uint32_t kFlagRegular = 0x4;
constexpr std::uint32_t kFlagMultiphaseFinal = 0x40000000;

int stateRank(std::int32_t state) noexcept
{
    constexpr std::array<std::int32_t, 5> kOrder{'A', 'G', 'S', 'R', 'D'};
    const auto it = std::find(kOrder.begin(), kOrder.end(), state);
    return it == kOrder.end() ? 0 : static_cast<int>(it - kOrder.begin()) + 1;
}

bool keepsStoredWhenUnlisted(std::int32_t state) noexcept
{
    return state == kStateCancelled || state == kStateDone || state == kStateUnknownEnd;
}

// The number before '#': a positive decimal, else none. A malformed number from the server is
// dropped rather than thrown, so a bad mark never leaves a record half stored.
bool positiveNumber(std::string_view text) noexcept
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value != 0;
}

} // namespace

double CPlayersAwaitingRebuyInfo::remainingSeconds(double now) const noexcept
{
    if (receivedAt <= 0)
        return -1.0;
    const double elapsed = std::max(0.0, now - receivedAt);
    const double left = secondsLeft - elapsed;
    return left > 0 ? left : 0.0;
}

CTournamentsStore::CTournamentsStore(const CAccountStore& account, CNotificationQueue& notifications)
    : m_account(account), m_notifications(notifications), m_clock([] { return vex::base::CDateTime::nowSeconds(); })
{
}

CTournamentsStore::~CTournamentsStore()
{
    CCriticalSectionLocker lock(m_lock);
    m_entries.clear();
    m_registrations.clear();
}

double CTournamentsStore::now() const
{
    return m_clock();
}

CTournamentsStore::Entry& CTournamentsStore::entryFor(std::uint64_t tournamentId)
{
    std::unique_ptr<Entry>& slot = m_entries[tournamentId];
    if (!slot) {
        slot = std::make_unique<Entry>();
        slot->info.tournamentId = tournamentId;
    }
    return *slot;
}

const CTournamentsStore::Entry* CTournamentsStore::find(std::uint64_t tournamentId) const
{
    const auto it = m_entries.find(tournamentId);
    return it == m_entries.end() ? nullptr : it->second.get();
}

CTournamentsStore::Entry* CTournamentsStore::find(std::uint64_t tournamentId)
{
    const auto it = m_entries.find(tournamentId);
    return it == m_entries.end() ? nullptr : it->second.get();
}

bool CTournamentsStore::isStateUpdateAllowed(std::int32_t stored, std::int32_t incoming) noexcept
{
    if (stored == kStateCancelled || incoming == kStateCancelled)
        return true;
    const int from = stateRank(stored);
    const int to = stateRank(incoming);
    return from == 0 || to == 0 || from <= to;
}

CStringUtf8 CTournamentsStore::normalizeColorMark(const CStringUtf8& mark)
{
    const std::string_view text = mark.view();
    const std::size_t hash = text.find('#');
    if (hash == std::string_view::npos)
        return mark;
    const std::string_view number = text.substr(0, hash);
    const std::string_view colour = text.substr(hash + 1);
    std::string result;
    if (positiveNumber(number))
        result.append(number).push_back('#');
    if (!colour.empty() && colour != "000000" && colour != "00000000") {
        if (result.empty())
            result.push_back('#');
        result.append(colour);
    }
    return CStringUtf8(result.data(), result.size());
}

// ---- records ------------------------------------------------------------------------------

CTournamentInfoEx CTournamentsStore::getTournamentInfo(std::uint64_t tournamentId) const
{
    CCriticalSectionLocker lock(m_lock);
    const Entry* entry = find(tournamentId);
    return entry ? entry->info : CTournamentInfoEx{};
}

bool CTournamentsStore::isKnown(std::uint64_t tournamentId) const
{
    CCriticalSectionLocker lock(m_lock);
    return find(tournamentId) != nullptr;
}

bool CTournamentsStore::isTournamentUnlisted(std::uint64_t tournamentId) const
{
    CCriticalSectionLocker lock(m_lock);
    const Entry* entry = find(tournamentId);
    return !entry || entry->isUnlisted;
}

// What every stored record goes through: the colour mark in its short form and, for anonymous
// lobbies, no name.
void CTournamentsStore::finishRecord(Entry& entry)
{
    entry.info.colorMark = normalizeColorMark(entry.info.colorMark);
    if (m_anonymizeNames)
        entry.info.name.clear();
}

void CTournamentsStore::mergeListItem(const CTournamentInfo& item)
{
    if (item.isUnchanged())
        return;
    CCriticalSectionLocker lock(m_lock);
    Entry& entry = entryFor(item.tournamentId);
    entry.isUnlisted = false;
    CTournamentInfo& base = entry.info;
    if (entry.hasLobbyInfo && !isStateUpdateAllowed(base.state, item.state))
        return;
    const CStringUtf8 keptTicketName = base.grantTicketTemplateName;
    const std::uint32_t sticky = entry.hasLobbyInfo ? base.flags & kStickyFlags : 0;
    const bool mysteryPhase = entry.hasLobbyInfo && (base.flags2 & kFlags2MysteryPhase) != 0;
    base = item;
    if (base.grantTicketTemplateName.empty() && !keptTicketName.empty())
        base.grantTicketTemplateName = keptTicketName;
    if (base.state != kStateCancelled && base.state != kStateDone)
        base.flags |= sticky;
    finishRecord(entry);
    if (base.state == kStateRunning && mysteryPhase)
        base.flags2 |= kFlags2MysteryPhase;
}

void CTournamentsStore::setTournamentInfo(const CTournamentInfoEx& info)
{
    if (info.isUnchanged())
        return;
    CCriticalSectionLocker lock(m_lock);
    Entry& entry = entryFor(info.tournamentId);
    const CStringUtf8 keptTicketName = entry.info.grantTicketTemplateName;
    entry.info = info;
    entry.hasLobbyInfo = true;
    if (entry.info.grantTicketTemplateName.empty() && !keptTicketName.empty())
        entry.info.grantTicketTemplateName = keptTicketName;
    finishRecord(entry);
    if (entry.info.state == kStateRunning && !entry.mysteryBountyStats.empty())
        entry.info.flags2 |= kFlags2MysteryPhase;
}

void CTournamentsStore::setTournamentState(std::uint64_t tournamentId, std::int32_t state)
{
    CCriticalSectionLocker lock(m_lock);
    entryFor(tournamentId).info.state = state;
}

void CTournamentsStore::setRebuyAddonReentryCounters(std::uint64_t tournamentId, unsigned rebuys, unsigned addons,
                                                     unsigned reentries)
{
    CCriticalSectionLocker lock(m_lock);
    CTournamentInfoEx& info = entryFor(tournamentId).info;
    info.numberOfRebuyMade = rebuys;
    info.numberOfAddonMade = addons;
    info.numPlayersReEntry = reentries;
}

void CTournamentsStore::setSatelliteIds(std::uint64_t tournamentId, const std::vector<std::uint64_t>& ids)
{
    CCriticalSectionLocker lock(m_lock);
    if (Entry* entry = find(tournamentId))
        entry->satelliteIds = ids;
}

bool CTournamentsStore::markTournamentListed(std::uint64_t tournamentId)
{
    CCriticalSectionLocker lock(m_lock);
    Entry* entry = find(tournamentId);
    if (!entry)
        return false;
    entry->isUnlisted = false;
    return true;
}

void CTournamentsStore::markTournamentUnlisted(std::uint64_t tournamentId)
{
    CCriticalSectionLocker lock(m_lock);
    const auto it = m_entries.find(tournamentId);
    if (it == m_entries.end())
        return;
    if (it->second->hasLobbyInfo)
        it->second->isUnlisted = true;
    else
        m_entries.erase(it);
}

void CTournamentsStore::purgeUnlisted()
{
    CCriticalSectionLocker lock(m_lock);
    std::erase_if(m_entries, [](const auto& item) {
        const Entry& entry = *item.second;
        return entry.isUnlisted && entry.info.balanced == 0 && (entry.info.flags & kFlagRegular) == 0 &&
               !keepsStoredWhenUnlisted(entry.info.state);
    });
}

template <class Record, class Pick>
std::vector<Record> CTournamentsStore::collect(Pick pick) const
{
    CCriticalSectionLocker lock(m_lock);
    std::vector<Record> out;
    out.reserve(m_entries.size());
    for (const auto& [id, entry] : m_entries)
        if (!entry->isUnlisted && pick(*entry))
            out.push_back(static_cast<const Record&>(entry->info));
    return out;
}

std::vector<std::uint64_t> CTournamentsStore::getTournamentIds() const
{
    CCriticalSectionLocker lock(m_lock);
    std::vector<std::uint64_t> ids;
    ids.reserve(m_entries.size());
    for (const auto& [id, entry] : m_entries)
        if (!entry->isUnlisted)
            ids.push_back(id);
    return ids;
}

std::vector<CTournamentInfo> CTournamentsStore::getTournamentsList() const
{
    return collect<CTournamentInfo>([](const Entry&) { return true; });
}

std::vector<CTournamentInfoEx> CTournamentsStore::getTournamentsListEx(bool includeWithoutLobbyInfo) const
{
    return collect<CTournamentInfoEx>(
        [includeWithoutLobbyInfo](const Entry& entry) { return includeWithoutLobbyInfo || entry.hasLobbyInfo; });
}

std::vector<CTournamentInfo> CTournamentsStore::getSpinTournaments(std::int32_t moneyType) const
{
    return collect<CTournamentInfo>([moneyType](const Entry& entry) {
        const CTournamentInfo& info = entry.info;
        return info.tournamentType == 'G' && info.prizeDistribution == 'P' && info.balanced == 2 &&
               (moneyType == '_' || info.moneyType == moneyType);
    });
}

template <class Record>
std::vector<Record> CTournamentsStore::satellites(std::uint64_t tournamentId) const
{
    CCriticalSectionLocker lock(m_lock);
    std::vector<Record> out;
    const Entry* entry = find(tournamentId);
    if (!entry)
        return out;
    for (const std::uint64_t id : entry->satelliteIds)
        if (const Entry* satellite = find(id); satellite && !satellite->isUnlisted)
            out.push_back(static_cast<const Record&>(satellite->info));
    return out;
}

std::vector<CTournamentInfo> CTournamentsStore::getSatelliteTournaments(std::uint64_t tournamentId) const
{
    return satellites<CTournamentInfo>(tournamentId);
}

std::vector<CTournamentInfoEx> CTournamentsStore::getSatelliteTournamentsEx(std::uint64_t tournamentId) const
{
    return satellites<CTournamentInfoEx>(tournamentId);
}

std::vector<CTournamentInfoEx> CTournamentsStore::getSubphaseTournaments(std::uint64_t tournamentId) const
{
    {
        CCriticalSectionLocker lock(m_lock);
        const Entry* entry = find(tournamentId);
        if (!entry || (entry->info.flags & kFlagMultiphaseFinal) == 0)
            return {};
    }
    return collect<CTournamentInfoEx>([tournamentId](const Entry& entry) {
        return entry.info.tournamentId != tournamentId && entry.info.mphTemplateTournamentId != 0 &&
               entry.info.mphFinalTournamentId == tournamentId;
    });
}

void CTournamentsStore::clearOnDisconnect()
{
    bool cleared = false;
    {
        CCriticalSectionLocker lock(m_lock);
        for (auto& [id, entry] : m_entries) {
            Entry& e = *entry;
            if (e.levelState.isEmpty() && e.playerStates.empty() && e.players.empty() && e.seatedTableIds.empty() &&
                e.playersAwaitingRebuy.empty())
                continue;
            e.levelState = {};
            e.players.clear();
            e.seatedTableIds.clear();
            e.playersAwaitingRebuy.clear();
            e.playerStates.clear();
            e.entriesByPlayer.clear();
            cleared = true;
        }
    }
    if (cleared)
        m_notifications.push(std::make_unique<CNotification>(ntTournamentsListChanged));
}

} // namespace Poker::cdm
