#include "protocol/stores/CClubsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Poker {
namespace {

using Id = CClubsStore::Id;
using N = CClubsStore::Notification;

struct Posted {
    std::vector<std::pair<N, Id>> list;
    CClubsStore::Notify sink()
    {
        return [this](N n, Id id) { list.emplace_back(n, id); };
    }
};

CClubInfo club(Id id, CClubInfo::BalanceMap playerBalances = {})
{
    CClubInfo c;
    c.id = id;
    c.name = "club";
    c.playerBalanceList = std::move(playerBalances);
    return c;
}

CClubTablePlayerInfoEx member(Id playerId, CClubTablePlayerInfoEx::BalanceMap balances = {})
{
    CClubTablePlayerInfoEx m;
    m.playerId = playerId;
    m.balances = std::move(balances);
    return m;
}

template <class Request>
Request request(Id playerId, bool reviewed = false)
{
    Request r;
    r.playerId = playerId;
    r.reviewed = reviewed;
    return r;
}

std::vector<Id> idsOf(const std::vector<CClubInfo>& clubs)
{
    std::vector<Id> ids;
    for (const auto& c : clubs)
        ids.push_back(c.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The entries are found by key on every call: what was stored before thousands of other
// clubs, members, tables and unions arrived (and the maps rehashed many times) is still
// found, changed and answered correctly.
TEST(ClubsStore, LookupsStayRightAfterTheStoreGrows)
{
    Posted posted;
    CClubsStore store(posted.sink());
    store.upsertClub(club(1, {{'T', 100}}));
    store.setClubMembers(1, {member(10, {{'T', 5}})});
    store.setClubTables(1, {501}, {502});
    store.setClubTournaments(1, {601}, {602});
    store.setTournamentRegistrationRequests(1, 601, {request<CClubTournamentRegistrationRequestInfo>(10)});
    store.setClubOfTable(501, 1);
    CClubUnionInfo firstUnion;
    firstUnion.id = 1;
    firstUnion.balanceList = {{'T', 1}};
    store.upsertUnion(firstUnion);

    for (Id id = 2; id < 5000; ++id) {
        store.upsertClub(club(id, {{'T', static_cast<Funds>(id)}}));
        store.setClubMembers(id, {member(id * 10), member(id * 10 + 1)});
        store.setClubTables(id, {id * 1000}, {});
        store.setClubOfTable(id * 1000, id);
        CClubUnionInfo u;
        u.id = id;
        store.upsertUnion(u);
    }

    EXPECT_EQ(store.playerBalance(1, 'T'), 100);
    EXPECT_EQ(store.playerBalance(4999, 'T'), 4999);
    store.setPlayerBalance(1, 'T', 150);
    EXPECT_EQ(store.playerBalance(1, 'T'), 150);
    store.setMemberBalance(1, 10, 'T', 7);
    const auto members = store.clubMembers(1);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].balances.at('T'), 7);
    EXPECT_EQ(store.clubTournamentIds(1), (std::vector<Id>{601, 602}));
    EXPECT_EQ(store.pendingTournamentRegistrationRequests(1, 601).size(), 1u);
    EXPECT_EQ(store.clubOfTable(501), 1u);
    EXPECT_EQ(store.removeTable(502), 1u);
    EXPECT_EQ(store.removeTable(3000000), 3000u);
    store.setUnionBalance(1, 'T', 9);
    store.setUnionJackpotBalance(1, 11);
    const auto unions = store.getUnions();
    const auto first = std::find_if(unions.begin(), unions.end(), [](const CClubUnionInfo& u) { return u.id == 1; });
    ASSERT_NE(first, unions.end());
    EXPECT_EQ(first->balanceList.at('T'), 9);
    EXPECT_EQ(first->badBeatMonteCarloBoardJackpot, 11);
    EXPECT_EQ(store.getClubs().size(), 4999u);
}

TEST(ClubsStore, SingleBalanceUpdatesChangeOnlyWhatIsThere)
{
    CClubsStore store(nullptr);
    store.upsertClub(club(1, {{'T', 5}}));
    store.setPlayerBalance(1, 'R', 9);  // no such money type
    store.setPlayerBalance(2, 'T', 9);  // no such club
    store.setMemberBalance(1, 77, 'T', 9); // no such member
    EXPECT_EQ(store.playerBalance(1, 'T'), 5);
    EXPECT_EQ(store.playerBalance(1, 'R'), 0);
    EXPECT_EQ(store.playerBalance(2, 'T'), 0);
    store.setClubBalance(1, 'T', 3);
    EXPECT_TRUE(store.getClubs().at(0).balanceList.empty());
    store.setUnionJackpotBalance(8, 1);
    EXPECT_TRUE(store.getUnions().empty());
}

TEST(ClubsStore, RemovedClubsStayUntilListedAgain)
{
    CClubsStore store(nullptr);
    store.upsertClub(club(1, {{'T', 5}}));
    store.upsertClub(club(2));
    store.markClubRemoved(1);
    store.markClubRemoved(99);
    EXPECT_EQ(idsOf(store.getClubs()), (std::vector<Id>{2}));
    EXPECT_EQ(store.playerBalance(1, 'T'), 5);
    store.upsertClub(club(1, {{'T', 6}}));
    EXPECT_EQ(idsOf(store.getClubs()), (std::vector<Id>{1, 2}));
}

TEST(ClubsStore, TableRequestListsReplaceAndEmptyListsRemove)
{
    using Request = CClubTableParticipationRequestInfo;
    CClubsStore store(nullptr);
    store.setTableParticipationRequests(1, 7, {request<Request>(10), request<Request>(11)});
    EXPECT_EQ(store.tableParticipationRequests(1, 7).size(), 2u);
    store.setTableParticipationRequests(1, 7, {request<Request>(12)});
    ASSERT_EQ(store.tableParticipationRequests(1, 7).size(), 1u);
    EXPECT_EQ(store.tableParticipationRequests(1, 7)[0].playerId, 12u);

    // A single request adds or replaces one player's request of a club the store knows.
    Request notify = request<Request>(13);
    notify.clubId = 1;
    notify.tableId = 7;
    store.addTableParticipationRequest(notify);
    notify.buyIn = 50;
    store.addTableParticipationRequest(notify);
    EXPECT_EQ(store.tableParticipationRequests(1, 7).size(), 2u);
    notify.clubId = 99;
    store.addTableParticipationRequest(notify);
    EXPECT_TRUE(store.tableParticipationRequests(99, 7).empty());

    store.setTableParticipationRequests(1, 7, {});
    EXPECT_TRUE(store.tableParticipationRequests(1, 7).empty());
    store.setTableParticipationRequests(1, 8, {});
    EXPECT_TRUE(store.tableParticipationRequests(1, 8).empty());
}

TEST(ClubsStore, PendingRegistrationsSkipReviewedRequests)
{
    using Request = CClubTournamentRegistrationRequestInfo;
    CClubsStore store(nullptr);
    auto accepted = request<Request>(2, true);
    accepted.accepted = true;
    store.setTournamentRegistrationRequests(1, 5, {request<Request>(1), accepted, request<Request>(3, true)});
    const auto pending = store.pendingTournamentRegistrationRequests(1, 5);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].playerId, 1u);
    EXPECT_TRUE(store.pendingTournamentRegistrationRequests(1, 6).empty());
    EXPECT_TRUE(store.pendingTournamentRegistrationRequests(2, 5).empty());
}

TEST(ClubsStore, RemoveTableTakesItFromTheFirstClubOnly)
{
    CClubsStore store(nullptr);
    store.setClubTables(1, {7, 8}, {});
    store.setClubTables(2, {}, {9, 7});
    const Id from = store.removeTable(7);
    ASSERT_TRUE(from == 1 || from == 2);
    const Id other = from == 1 ? 2 : 1;
    // The other club still lists it, so a second removal finds it there.
    EXPECT_EQ(store.removeTable(7), other);
    EXPECT_EQ(store.removeTable(7), 0u);
    EXPECT_EQ(store.removeTable(8), 1u);
    EXPECT_EQ(store.removeTable(9), 2u);
}

TEST(ClubsStore, ClearForgetsClubsAndNotifiesPerClubThatHeldLists)
{
    Posted posted;
    CClubsStore store(posted.sink());
    store.clear();
    EXPECT_EQ(posted.list, (std::vector<std::pair<N, Id>>{{N::ClubsListChanged, 0}}));

    posted.list.clear();
    store.upsertClub(club(1));
    store.upsertClub(club(2));
    store.setClubMembers(2, {member(5)});
    CClubUnionInfo u;
    u.id = 3;
    store.upsertUnion(u);
    CReferalInfo referral;
    referral.rlplr = 8;
    store.addReferral(4, referral);
    store.setClubOfTable(70, 2);
    store.clear();

    EXPECT_EQ(posted.list, (std::vector<std::pair<N, Id>>{{N::ClubTablesChanged, 2},
                                                          {N::ClubMembersChanged, 2},
                                                          {N::ClubMembershipRequestsChanged, 2},
                                                          {N::ClubTablesListChanged, 2},
                                                          {N::ClubTableParticipationRequestsChanged, 2},
                                                          {N::ClubTournamentsChanged, 2},
                                                          {N::ClubTournamentRegistrationRequestsChanged, 2},
                                                          {N::ClubsListChanged, 0}}));
    EXPECT_TRUE(store.getClubs().empty());
    EXPECT_TRUE(store.clubMembers(2).empty());
    EXPECT_EQ(store.getUnions().size(), 1u);
    EXPECT_EQ(store.referrals(4).size(), 1u);
    EXPECT_EQ(store.clubOfTable(70), 2u);
}

TEST(ClubsStore, ListsReplaceWhatAKeyHeld)
{
    CClubsStore store(nullptr);
    store.setClubMembers(1, {member(5, {{'T', 1}}), member(6), member(5, {{'T', 2}})});
    const auto members = store.clubMembers(1);
    ASSERT_EQ(members.size(), 2u);
    for (const auto& m : members) {
        if (m.playerId == 5) {
            EXPECT_EQ(m.balances.at('T'), 2);
        }
    }
    store.setClubMembers(1, {});
    EXPECT_TRUE(store.clubMembers(1).empty());
    // A list creates the club's entry with only its id until a clubs list names it.
    EXPECT_EQ(store.getClubs().at(0).id, 1u);
    EXPECT_TRUE(store.getClubs().at(0).name.empty());

    CReferalInfo a;
    a.rrplr = 1;
    a.rlplr = 2;
    store.addReferral(1, a);
    store.addReferrer(2, a);
    store.clearReferrals(1);
    EXPECT_TRUE(store.referrals(1).empty());
    EXPECT_EQ(store.referrers(2).size(), 1u);

    CClubInfo memberClub = club(30);
    store.setUnionMembers(3, "2024-01-01 00:00:00", {memberClub, club(31)});
    store.setUnionMembers(3, "2024-01-02 00:00:00", {club(31)});
    EXPECT_EQ(idsOf(store.unionMembers(3)), (std::vector<Id>{31}));
}

} // namespace
} // namespace Poker
