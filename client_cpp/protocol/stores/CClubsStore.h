#pragma once

#include "base/CCriticalSection.h"
#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/records/CClubInfo.h"
#include "protocol/records/CClubMembershipRequestInfo.h"
#include "protocol/records/CClubTablePlayerInfoEx.h"
#include "protocol/records/CClubTableParticipationRequestInfo.h"
#include "protocol/records/CClubTournamentRegistrationRequestInfo.h"
#include "protocol/records/CClubUnionInfo.h"
#include "protocol/records/CClubUnionMembershipRequestInfo.h"
#include "protocol/records/CReferalInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Poker {

// The data model's memory of the player's clubs and unions: the clubs as listed, per club its
// members, requests, tables and tournaments, the unions with their clubs and requests, and the
// player's referral links. Writers run on the data model's worker thread, readers on the
// user-interface thread; every operation holds the store's lock and hands out copies.
//
// Entries are found by their id on every call and each lives in storage of its own, so
// nothing the store keeps refers into a container that moves when more clubs arrive.
class CClubsStore {
public:
    using Id = std::uint64_t;

    // What `clear` tells the data model (the only operation that notifies by itself).
    enum class Notification {
        ClubTablesChanged,
        ClubMembersChanged,
        ClubMembershipRequestsChanged,
        ClubTablesListChanged,
        ClubTableParticipationRequestsChanged,
        ClubTournamentsChanged,
        ClubTournamentRegistrationRequestsChanged,
        ClubsListChanged,
    };
    // Posts one notification; `objectId` is the club (0 for ClubsListChanged).
    using Notify = std::function<void(Notification, Id objectId)>;

    explicit CClubsStore(Notify notify);
    ~CClubsStore();
    CClubsStore(const CClubsStore&) = delete;
    CClubsStore& operator=(const CClubsStore&) = delete;

    // Clubs.
    void upsertClub(const CClubInfo& club);
    void markClubRemoved(Id clubId);
    std::vector<CClubInfo> getClubs() const;
    void setClubMembers(Id clubId, const std::vector<CClubTablePlayerInfoEx>& members);
    std::vector<CClubTablePlayerInfoEx> clubMembers(Id clubId) const;
    void setMembershipRequests(Id clubId, const std::vector<CClubMembershipRequestInfo>& requests);
    std::vector<CClubMembershipRequestInfo> membershipRequests(Id clubId) const;

    // Club tables and tournaments with the requests to join them.
    void setTableParticipationRequests(Id clubId, Id tableId,
                                       const std::vector<CClubTableParticipationRequestInfo>& requests);
    void addTableParticipationRequest(const CClubTableParticipationRequestInfo& request);
    std::vector<CClubTableParticipationRequestInfo> tableParticipationRequests(Id clubId, Id tableId) const;
    void setTournamentRegistrationRequests(Id clubId, Id tournamentId,
                                           const std::vector<CClubTournamentRegistrationRequestInfo>& requests);
    std::vector<CClubTournamentRegistrationRequestInfo> pendingTournamentRegistrationRequests(Id clubId,
                                                                                              Id tournamentId) const;
    void setClubTables(Id clubId, const std::vector<Id>& tableIds, const std::vector<Id>& unionTableIds);
    // The club's own tables, then its union's, each in the order given.
    std::vector<Id> clubTableIds(Id clubId) const;
    // Takes the table out of the first club (in iteration order) that lists it; that club, or 0.
    Id removeTable(Id tableId);
    void setClubTournaments(Id clubId, const std::vector<Id>& tournamentIds, const std::vector<Id>& unionTournamentIds);
    std::vector<Id> clubTournamentIds(Id clubId) const;

    // Balances: a single entry changes only where club, member and money type are there already.
    void setClubBalance(Id clubId, std::int32_t moneyType, Funds amount);
    void setClubUnionBalance(Id clubId, std::int32_t moneyType, Funds amount);
    void setPlayerBalance(Id clubId, std::int32_t moneyType, Funds amount);
    Funds playerBalance(Id clubId, std::int32_t moneyType) const;
    void setMemberBalance(Id clubId, Id playerId, std::int32_t moneyType, Funds amount);

    // Unions.
    void upsertUnion(const CClubUnionInfo& club);
    std::vector<CClubUnionInfo> getUnions() const;
    void setUnionMembers(Id unionId, const vex::base::CStringUtf8& localNow, const std::vector<CClubInfo>& clubs);
    std::vector<CClubInfo> unionMembers(Id unionId) const;
    void setUnionMembershipRequests(Id unionId, const std::vector<CClubUnionMembershipRequestInfo>& requests);
    void setUnionBalance(Id unionId, std::int32_t moneyType, Funds amount);
    void setUnionJackpotBalance(Id unionId, Funds amount);

    // Referral links of a player, keyed by the other player.
    void clearReferrals(Id playerId);
    void addReferral(Id playerId, const CReferalInfo& referral);
    void clearReferrers(Id playerId);
    void addReferrer(Id playerId, const CReferalInfo& referrer);
    std::vector<CReferalInfo> referrals(Id playerId) const;
    std::vector<CReferalInfo> referrers(Id playerId) const;

    // The club of a club table or tournament: user-interface thread only, no lock.
    void setClubOfTable(Id tableId, Id clubId);
    Id clubOfTable(Id tableId) const;
    Id clubOfTournament(Id tournamentId) const;

    // Forgets every club (the login state is gone) and notifies; unions, referrals and the
    // clubs of tables and tournaments stay.
    void clear();

private:
    struct CClubEntry;
    struct CClubUnionEntry;
    using Lock = vex::base::CCriticalSectionLocker;

    CClubEntry& clubEntry(Id clubId);               // find-or-create
    CClubEntry* findClub(Id clubId) const;
    CClubUnionEntry& unionEntry(Id unionId);        // find-or-create
    CClubUnionEntry* findUnion(Id unionId) const;

    Notify m_notify;
    mutable vex::base::CCriticalSection m_lock;
    std::unordered_map<Id, std::unique_ptr<CClubEntry>> m_clubs;
    std::unordered_map<Id, std::unique_ptr<CClubUnionEntry>> m_unions;
    std::unordered_map<Id, Id> m_clubOfTable;
    std::unordered_map<Id, Id> m_clubOfTournament;
    std::unordered_map<Id, std::unordered_map<Id, CReferalInfo>> m_referrals;
    std::unordered_map<Id, std::unordered_map<Id, CReferalInfo>> m_referrers;
};

} // namespace Poker
