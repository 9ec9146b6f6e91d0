#include "protocol/stores/CClubsStore.h"

#include <algorithm>

namespace Poker {

using Id = CClubsStore::Id;

template <class Request>
using RequestsByPlayer = std::unordered_map<Id, Request>;

struct CClubsStore::CClubEntry {
    explicit CClubEntry(Id clubId) { info.id = clubId; }

    CClubInfo info;
    bool removed = false;
    std::unordered_map<Id, CClubTablePlayerInfoEx> members;
    RequestsByPlayer<CClubMembershipRequestInfo> membershipRequests;
    std::vector<Id> tableIds;
    std::vector<Id> unionTableIds;
    std::vector<Id> tournamentIds;
    std::vector<Id> unionTournamentIds;
    std::unordered_map<Id, RequestsByPlayer<CClubTableParticipationRequestInfo>> tableRequests;
    std::unordered_map<Id, RequestsByPlayer<CClubTournamentRegistrationRequestInfo>> tournamentRequests;

    bool holdsLists() const
    {
        return !tableIds.empty() || !unionTableIds.empty() || !tournamentIds.empty() || !unionTournamentIds.empty() ||
               !members.empty() || !membershipRequests.empty() || !tableRequests.empty() || !tournamentRequests.empty();
    }
    void clearLists()
    {
        tableIds.clear();
        unionTableIds.clear();
        tournamentIds.clear();
        unionTournamentIds.clear();
        members.clear();
        membershipRequests.clear();
        tableRequests.clear();
        tournamentRequests.clear();
    }
};

struct CClubsStore::CClubUnionEntry {
    explicit CClubUnionEntry(Id unionId) { info.id = unionId; }

    CClubUnionInfo info;
    vex::base::CStringUtf8 membersLocalNow{"0000-00-00 00:00:00"};
    std::unordered_map<Id, CClubUnionMembershipRequestInfo> membershipRequests;
    std::unordered_map<Id, CClubInfo> memberClubs;
};

namespace {

// A list message replaces what a key held: empty, then insert in list order (a later record
// with the same key wins).
template <class Map, class Record, class KeyOf>
void replaceAll(Map& map, const std::vector<Record>& records, KeyOf keyOf)
{
    map.clear();
    for (const auto& record : records)
        map.insert_or_assign(keyOf(record), record);
}

template <class Map>
auto valuesOf(const Map& map)
{
    std::vector<typename Map::mapped_type> out;
    out.reserve(map.size());
    for (const auto& [key, value] : map)
        out.push_back(value);
    return out;
}

// The requests of one table or tournament: an empty list removes them, any other replaces them.
template <class Requests, class Request>
void replaceRequests(Requests& byObject, Id objectId, const std::vector<Request>& requests)
{
    if (requests.empty()) {
        byObject.erase(objectId);
        return;
    }
    replaceAll(byObject[objectId], requests, [](const Request& r) { return r.playerId; });
}

// Changes the amount of a money type the map already holds.
void updateExisting(std::unordered_map<std::int32_t, Funds>& balances, std::int32_t moneyType, Funds amount)
{
    if (const auto it = balances.find(moneyType); it != balances.end())
        it->second = amount;
}

// A club's own ids followed by its union's.
std::vector<Id> joined(const std::vector<Id>& own, const std::vector<Id>& ofUnion)
{
    std::vector<Id> out = own;
    out.insert(out.end(), ofUnion.begin(), ofUnion.end());
    return out;
}

template <class Map>
Id lookup(const Map& map, Id key)
{
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

} // namespace

CClubsStore::CClubsStore(Notify notify) : m_notify(std::move(notify))
{
}

CClubsStore::~CClubsStore() = default;

CClubsStore::CClubEntry& CClubsStore::clubEntry(Id clubId)
{
    auto& slot = m_clubs[clubId];
    if (!slot)
        slot = std::make_unique<CClubEntry>(clubId);
    return *slot;
}

CClubsStore::CClubEntry* CClubsStore::findClub(Id clubId) const
{
    const auto it = m_clubs.find(clubId);
    return it == m_clubs.end() ? nullptr : it->second.get();
}

CClubsStore::CClubUnionEntry& CClubsStore::unionEntry(Id unionId)
{
    auto& slot = m_unions[unionId];
    if (!slot)
        slot = std::make_unique<CClubUnionEntry>(unionId);
    return *slot;
}

CClubsStore::CClubUnionEntry* CClubsStore::findUnion(Id unionId) const
{
    const auto it = m_unions.find(unionId);
    return it == m_unions.end() ? nullptr : it->second.get();
}

// --- clubs --------------------------------------------------------------------------------

void CClubsStore::upsertClub(const CClubInfo& club)
{
    Lock guard(m_lock);
    CClubEntry& entry = clubEntry(club.id);
    entry.info = club;
    entry.removed = false;
}

void CClubsStore::markClubRemoved(Id clubId)
{
    Lock guard(m_lock);
    if (CClubEntry* entry = findClub(clubId))
        entry->removed = true;
}

std::vector<CClubInfo> CClubsStore::getClubs() const
{
    Lock guard(m_lock);
    std::vector<CClubInfo> out;
    for (const auto& [id, entry] : m_clubs)
        if (!entry->removed)
            out.push_back(entry->info);
    return out;
}

void CClubsStore::setClubMembers(Id clubId, const std::vector<CClubTablePlayerInfoEx>& members)
{
    Lock guard(m_lock);
    replaceAll(clubEntry(clubId).members, members, [](const CClubTablePlayerInfoEx& m) { return m.playerId; });
}

std::vector<CClubTablePlayerInfoEx> CClubsStore::clubMembers(Id clubId) const
{
    Lock guard(m_lock);
    const CClubEntry* entry = findClub(clubId);
    return entry ? valuesOf(entry->members) : std::vector<CClubTablePlayerInfoEx>{};
}

void CClubsStore::setMembershipRequests(Id clubId, const std::vector<CClubMembershipRequestInfo>& requests)
{
    Lock guard(m_lock);
    replaceAll(clubEntry(clubId).membershipRequests, requests,
               [](const CClubMembershipRequestInfo& r) { return r.playerId; });
}

std::vector<CClubMembershipRequestInfo> CClubsStore::membershipRequests(Id clubId) const
{
    Lock guard(m_lock);
    const CClubEntry* entry = findClub(clubId);
    return entry ? valuesOf(entry->membershipRequests) : std::vector<CClubMembershipRequestInfo>{};
}

// --- tables and tournaments ---------------------------------------------------------------

void CClubsStore::setTableParticipationRequests(Id clubId, Id tableId,
                                                const std::vector<CClubTableParticipationRequestInfo>& requests)
{
    Lock guard(m_lock);
    replaceRequests(clubEntry(clubId).tableRequests, tableId, requests);
}

void CClubsStore::addTableParticipationRequest(const CClubTableParticipationRequestInfo& request)
{
    Lock guard(m_lock);
    if (CClubEntry* entry = findClub(request.clubId))
        entry->tableRequests[request.tableId].insert_or_assign(request.playerId, request);
}

std::vector<CClubTableParticipationRequestInfo> CClubsStore::tableParticipationRequests(Id clubId, Id tableId) const
{
    Lock guard(m_lock);
    if (const CClubEntry* entry = findClub(clubId))
        if (const auto it = entry->tableRequests.find(tableId); it != entry->tableRequests.end())
            return valuesOf(it->second);
    return {};
}

void CClubsStore::setTournamentRegistrationRequests(
    Id clubId, Id tournamentId, const std::vector<CClubTournamentRegistrationRequestInfo>& requests)
{
    Lock guard(m_lock);
    replaceRequests(clubEntry(clubId).tournamentRequests, tournamentId, requests);
}

std::vector<CClubTournamentRegistrationRequestInfo> CClubsStore::pendingTournamentRegistrationRequests(
    Id clubId, Id tournamentId) const
{
    Lock guard(m_lock);
    std::vector<CClubTournamentRegistrationRequestInfo> out;
    if (const CClubEntry* entry = findClub(clubId))
        if (const auto it = entry->tournamentRequests.find(tournamentId); it != entry->tournamentRequests.end())
            for (const auto& [playerId, request] : it->second)
                if (!request.reviewed)
                    out.push_back(request);
    return out;
}

void CClubsStore::setClubTables(Id clubId, const std::vector<Id>& tableIds, const std::vector<Id>& unionTableIds)
{
    Lock guard(m_lock);
    CClubEntry& entry = clubEntry(clubId);
    entry.tableIds = tableIds;
    entry.unionTableIds = unionTableIds;
}

std::vector<Id> CClubsStore::clubTableIds(Id clubId) const
{
    Lock guard(m_lock);
    const CClubEntry* entry = findClub(clubId);
    return entry ? joined(entry->tableIds, entry->unionTableIds) : std::vector<Id>{};
}

Id CClubsStore::removeTable(Id tableId)
{
    Lock guard(m_lock);
    for (const auto& [clubId, entry] : m_clubs) {
        for (std::vector<Id>* ids : {&entry->tableIds, &entry->unionTableIds}) {
            if (const auto it = std::find(ids->begin(), ids->end(), tableId); it != ids->end()) {
                ids->erase(it);
                return clubId;
            }
        }
    }
    return 0;
}

void CClubsStore::setClubTournaments(Id clubId, const std::vector<Id>& tournamentIds,
                                     const std::vector<Id>& unionTournamentIds)
{
    Lock guard(m_lock);
    CClubEntry& entry = clubEntry(clubId);
    entry.tournamentIds = tournamentIds;
    entry.unionTournamentIds = unionTournamentIds;
}

std::vector<Id> CClubsStore::clubTournamentIds(Id clubId) const
{
    Lock guard(m_lock);
    const CClubEntry* entry = findClub(clubId);
    return entry ? joined(entry->tournamentIds, entry->unionTournamentIds) : std::vector<Id>{};
}

// --- balances -----------------------------------------------------------------------------

void CClubsStore::setClubBalance(Id clubId, std::int32_t moneyType, Funds amount)
{
    Lock guard(m_lock);
    if (CClubEntry* entry = findClub(clubId))
        updateExisting(entry->info.balanceList, moneyType, amount);
}

void CClubsStore::setClubUnionBalance(Id clubId, std::int32_t moneyType, Funds amount)
{
    Lock guard(m_lock);
    if (CClubEntry* entry = findClub(clubId))
        updateExisting(entry->info.unionBalanceList, moneyType, amount);
}

void CClubsStore::setPlayerBalance(Id clubId, std::int32_t moneyType, Funds amount)
{
    Lock guard(m_lock);
    if (CClubEntry* entry = findClub(clubId))
        updateExisting(entry->info.playerBalanceList, moneyType, amount);
}

Funds CClubsStore::playerBalance(Id clubId, std::int32_t moneyType) const
{
    Lock guard(m_lock);
    const CClubEntry* entry = findClub(clubId);
    if (entry == nullptr)
        return 0;
    const auto it = entry->info.playerBalanceList.find(moneyType);
    return it == entry->info.playerBalanceList.end() ? 0 : it->second;
}

void CClubsStore::setMemberBalance(Id clubId, Id playerId, std::int32_t moneyType, Funds amount)
{
    Lock guard(m_lock);
    if (CClubEntry* entry = findClub(clubId))
        if (const auto it = entry->members.find(playerId); it != entry->members.end())
            updateExisting(it->second.balances, moneyType, amount);
}

// --- unions -------------------------------------------------------------------------------

void CClubsStore::upsertUnion(const CClubUnionInfo& club)
{
    Lock guard(m_lock);
    unionEntry(club.id).info = club;
}

std::vector<CClubUnionInfo> CClubsStore::getUnions() const
{
    Lock guard(m_lock);
    std::vector<CClubUnionInfo> out;
    for (const auto& [id, entry] : m_unions)
        out.push_back(entry->info);
    return out;
}

void CClubsStore::setUnionMembers(Id unionId, const vex::base::CStringUtf8& localNow, const std::vector<CClubInfo>& clubs)
{
    Lock guard(m_lock);
    CClubUnionEntry& entry = unionEntry(unionId);
    entry.membersLocalNow = localNow;
    replaceAll(entry.memberClubs, clubs, [](const CClubInfo& c) { return c.id; });
}

std::vector<CClubInfo> CClubsStore::unionMembers(Id unionId) const
{
    Lock guard(m_lock);
    const CClubUnionEntry* entry = findUnion(unionId);
    return entry ? valuesOf(entry->memberClubs) : std::vector<CClubInfo>{};
}

void CClubsStore::setUnionMembershipRequests(Id unionId, const std::vector<CClubUnionMembershipRequestInfo>& requests)
{
    Lock guard(m_lock);
    replaceAll(unionEntry(unionId).membershipRequests, requests,
               [](const CClubUnionMembershipRequestInfo& r) { return r.clubId; });
}

void CClubsStore::setUnionBalance(Id unionId, std::int32_t moneyType, Funds amount)
{
    Lock guard(m_lock);
    if (CClubUnionEntry* entry = findUnion(unionId))
        updateExisting(entry->info.balanceList, moneyType, amount);
}

void CClubsStore::setUnionJackpotBalance(Id unionId, Funds amount)
{
    Lock guard(m_lock);
    if (CClubUnionEntry* entry = findUnion(unionId))
        entry->info.badBeatMonteCarloBoardJackpot = amount;
}

// --- referrals ----------------------------------------------------------------------------

void CClubsStore::clearReferrals(Id playerId)
{
    Lock guard(m_lock);
    m_referrals[playerId].clear();
}

void CClubsStore::addReferral(Id playerId, const CReferalInfo& referral)
{
    Lock guard(m_lock);
    m_referrals[playerId].insert_or_assign(referral.rlplr, referral);
}

void CClubsStore::clearReferrers(Id playerId)
{
    Lock guard(m_lock);
    m_referrers[playerId].clear();
}

void CClubsStore::addReferrer(Id playerId, const CReferalInfo& referrer)
{
    Lock guard(m_lock);
    m_referrers[playerId].insert_or_assign(referrer.rrplr, referrer);
}

std::vector<CReferalInfo> CClubsStore::referrals(Id playerId) const
{
    Lock guard(m_lock);
    const auto it = m_referrals.find(playerId);
    return it == m_referrals.end() ? std::vector<CReferalInfo>{} : valuesOf(it->second);
}

std::vector<CReferalInfo> CClubsStore::referrers(Id playerId) const
{
    Lock guard(m_lock);
    const auto it = m_referrers.find(playerId);
    return it == m_referrers.end() ? std::vector<CReferalInfo>{} : valuesOf(it->second);
}

// --- clubs of tables and tournaments (user-interface thread, no lock) ---------------------

void CClubsStore::setClubOfTable(Id tableId, Id clubId)
{
    m_clubOfTable[tableId] = clubId;
}

Id CClubsStore::clubOfTable(Id tableId) const
{
    return lookup(m_clubOfTable, tableId);
}

Id CClubsStore::clubOfTournament(Id tournamentId) const
{
    return lookup(m_clubOfTournament, tournamentId);
}

// --- clear --------------------------------------------------------------------------------

void CClubsStore::clear()
{
    static constexpr Notification kPerClub[] = {
        Notification::ClubTablesChanged,
        Notification::ClubMembersChanged,
        Notification::ClubMembershipRequestsChanged,
        Notification::ClubTablesListChanged,
        Notification::ClubTableParticipationRequestsChanged,
        Notification::ClubTournamentsChanged,
        Notification::ClubTournamentRegistrationRequestsChanged,
    };
    Lock guard(m_lock);
    for (const auto& [clubId, entry] : m_clubs) {
        if (!entry->holdsLists())
            continue;
        entry->clearLists();
        if (m_notify)
            for (Notification n : kPerClub)
                m_notify(n, clubId);
    }
    m_clubs.clear();
    if (m_notify)
        m_notify(Notification::ClubsListChanged, 0);
}

} // namespace Poker
