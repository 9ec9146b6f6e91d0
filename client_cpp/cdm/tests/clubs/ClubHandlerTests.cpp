// The club, union and referral handlers on a model without a worker or a connection: server
// messages are handed to the dispatcher one by one and the notifications are read back in order.

#include "FieldValues.h"
#include "cdm/connection/CDispatcher.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/records/CClubOwnerHistoryInfoForTournament.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/records/CTournamentInfoEx.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace Poker::cdm {
namespace {

using vex::base::CStringUtf8;
using Ids = std::vector<std::uint64_t>;

constexpr std::uint64_t kSelf = 77;

struct Clubs {
    Clubs()
    {
        model.setServerProtocolVersion(677);
        model.account().setPlayerId(kSelf);
    }

    static std::shared_ptr<CMessage> make(const char* typeName, const char* fields = "{}")
    {
        const CMessageFactory& factory = CMessageFactory::instance();
        auto message = factory.createInstance(factory.messageType(CStringUtf8(typeName))->id());
        velmora::testserver::setFields(*message, QJsonDocument::fromJson(fields).object());
        return message;
    }
    template <class T>
    static std::shared_ptr<CMessage> make(const char* typeName, const char* fields, const char* listField,
                                          const std::vector<T>& records)
    {
        auto message = make(typeName, fields);
        for (const T& record : records)
            message->fieldHolder<CVecHolder<T>>(listField)->add(record);
        return message;
    }
    void receive(const std::shared_ptr<CMessage>& message) { model.dispatcher().dispatch(&model.lobby(), message); }
    // Registers a request of the type and hands the dispatcher `answer` as its answer.
    void ask(const std::shared_ptr<CMessage>& request, const std::shared_ptr<CMessage>& answer)
    {
        model.registerAndSend(request, nullptr);
        answer->fieldHolder<CIdHolder>("srcMsgId")->set(request->id());
        receive(answer);
    }
    // Every notification posted since the last call, in order.
    std::vector<std::unique_ptr<CNotification>> taken()
    {
        std::vector<std::unique_ptr<CNotification>> out;
        for (auto& n : model.notifications().takeAll())
            if (n->type() != ntMessageReceived && n->type() != ntResponse && n->type() != ntRequestStarted &&
                n->type() != ntRequestFinished)
                out.push_back(std::move(n));
        return out;
    }
    std::vector<int> types()
    {
        std::vector<int> out;
        for (const auto& n : taken())
            out.push_back(n->type());
        return out;
    }
    Ids clubIds() const
    {
        Ids ids;
        for (const CClubInfo& club : model.clubs().getClubs())
            ids.push_back(club.id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    void setSwitches(bool partitioning, bool tournamentsEx)
    {
        vex::base::CCriticalSectionLocker lock(model.miniConfig().m_lock);
        model.miniConfig().m_useBalancePartitioningBetweenClubs = partitioning;
        model.miniConfig().m_useTournamentsInfoExForClubTournamentsList = tournamentsEx;
    }

    CClientDataModel model{CMessageFactory::instance(), CClientDataModel::Options{false}};
};

CClubInfo club(std::uint64_t id, std::uint64_t owner)
{
    CClubInfo c;
    c.id = id;
    c.ownerPlayerId = owner;
    return c;
}

CTableInfo table(std::uint64_t id, std::uint32_t flags)
{
    CTableInfo t;
    t.tableId = id;
    t.flags = flags;
    t.name = "Club table";
    t.isClubTable = true;
    t.club = 8;
    return t;
}

template <class Tournament>
Tournament tournament(std::uint64_t id, std::uint32_t flags)
{
    Tournament t;
    t.tournamentId = id;
    t.flags = flags;
    return t;
}

CReferalInfo referral(std::uint64_t referrer, std::uint64_t referred)
{
    CReferalInfo r;
    r.rrplr = referrer;
    r.rlplr = referred;
    return r;
}

// ---- the player's clubs -------------------------------------------------------------------------

TEST(ClubLists, EachAnswerMarksRemovedOnlyTheClubsOfItsOwnKind)
{
    Clubs c;
    const auto owned = [&](std::vector<CClubInfo> clubs) {
        c.ask(Clubs::make("getOwerClubsList"), Clubs::make("clubsList", "{}", "clubs", clubs));
    };
    const auto joined = [&](std::vector<CClubInfo> clubs) {
        c.ask(Clubs::make("getPlayerClubsList"), Clubs::make("clubsList", "{}", "clubs", clubs));
    };
    owned({club(1, kSelf), club(2, kSelf)});
    joined({club(3, 5), club(4, 6)});
    EXPECT_EQ(c.clubIds(), (Ids{1, 2, 3, 4}));

    owned({club(1, kSelf)});
    EXPECT_EQ(c.clubIds(), (Ids{1, 3, 4})) << "an owned club left out goes; joined clubs stay";
    joined({club(4, 6)});
    EXPECT_EQ(c.clubIds(), (Ids{1, 4})) << "a joined club left out goes; owned clubs stay";
    c.taken();

    owned({});
    EXPECT_EQ(c.clubIds(), (Ids{4}));
    EXPECT_EQ(c.types(), (std::vector<int>{ntClubsListChanged})) << "an empty list is still announced";

    // Any other answer changes nothing.
    c.ask(Clubs::make("getOwerClubsList"), Clubs::make("Result", R"({"resultCode": 1})"));
    EXPECT_EQ(c.clubIds(), (Ids{4}));
    EXPECT_TRUE(c.types().empty());

    // The information of one club lists a removed club again and removes none.
    c.ask(Clubs::make("getPlayerClubInfo"), Clubs::make("clubsList", "{}", "clubs", std::vector{club(2, kSelf)}));
    EXPECT_EQ(c.clubIds(), (Ids{2, 4}));
    EXPECT_EQ(c.types(), (std::vector<int>{ntClubsListChanged}));
}

TEST(ClubLists, ReferralsReplaceAPlayersLinks)
{
    Clubs c;
    const auto links = [&](const char* fields, std::vector<CReferalInfo> referrals, std::vector<CReferalInfo> referrers) {
        auto message = Clubs::make("referalsList", fields, "referals", referrals);
        for (const auto& r : referrers)
            message->fieldHolder<CVecHolder<CReferalInfo>>("referrers")->add(r);
        c.receive(message);
    };
    links(R"({"playerId": 0})", {referral(0, 9)}, {});
    EXPECT_TRUE(c.types().empty());
    EXPECT_TRUE(c.model.clubs().referrals(0).empty());

    links(R"({"playerId": 5})", {referral(5, 8), referral(5, 9)}, {referral(3, 5)});
    EXPECT_EQ(c.model.clubs().referrals(5).size(), 2u);
    ASSERT_EQ(c.model.clubs().referrers(5).size(), 1u);
    EXPECT_EQ(c.model.clubs().referrers(5).front().rrplr, 3u);
    const auto posted = c.taken();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->type(), ntReferralsChanged);
    EXPECT_EQ(posted[0]->param("objectId"), "5");

    links(R"({"playerId": 5})", {}, {referral(4, 5)});
    EXPECT_TRUE(c.model.clubs().referrals(5).empty());
    ASSERT_EQ(c.model.clubs().referrers(5).size(), 1u);
    EXPECT_EQ(c.model.clubs().referrers(5).front().rrplr, 4u);
}

// A session's end forgets the clubs: each club that held lists announces them emptied, then the
// list of clubs is announced.
TEST(ClubLists, TheSessionsEndForgetsTheClubs)
{
    Clubs c;
    c.model.clubs().upsertClub(club(8, kSelf));
    c.model.clubs().upsertClub(club(9, 5));
    c.model.clubs().setClubMembers(8, std::vector<CClubTablePlayerInfoEx>(1));
    c.model.resetSession(false);
    EXPECT_TRUE(c.model.clubs().getClubs().empty());
    std::multiset<std::pair<int, std::string>> clubNotices;
    for (const auto& n : c.taken())
        if (n->type() >= ntClubTablesChanged && n->type() <= ntClubTournamentRegistrationRequestsChanged)
            clubNotices.emplace(n->type(), n->param("objectId").c_str());
    EXPECT_EQ(clubNotices.count({ntClubsListChanged, "0"}), 1u);
    EXPECT_EQ(clubNotices.count({ntClubMembersChanged, "8"}), 1u);
    EXPECT_EQ(clubNotices.count({ntClubTablesChanged, "9"}), 0u) << "a club without lists has nothing to announce";
}

// ---- lists of a club or union -------------------------------------------------------------------

// Each list handler: without its id (or ids) nothing is stored or posted; with them, its
// notification names the club (or union).
TEST(ClubHandlers, ListsNeedTheirIdsAndAnnounceTheirKey)
{
    struct Row {
        const char* type;
        const char* withoutId;
        const char* withId;
        int notification;
        const char* objectId;
    };
    const Row rows[] = {
        {"clubMembersList", R"({"clubId": 0})", R"({"clubId": 8})", ntClubMembersChanged, "8"},
        {"clubMembershipRequestList", R"({"clubId": 0})", R"({"clubId": 8})", ntClubMembershipRequestsChanged, "8"},
        {"clubUnionMembershipRequestList", R"({"unionId": 0})", R"({"unionId": 3})",
         ntClubUnionMembershipRequestsChanged, "3"},
        {"clubUnionMembersList", R"({"unionId": 0})", R"({"unionId": 3})", ntClubUnionMembersChanged, "3"},
        {"clubTableParticipationRequestList", R"({"clubId": 8, "tableId": 0})", R"({"clubId": 8, "tableId": 12})",
         ntClubTableParticipationRequestsChanged, "8"},
        {"clubTableParticipationRequestNotify", R"({"clubId": 0, "tableId": 12})", R"({"clubId": 8, "tableId": 12})",
         ntClubTableParticipationRequestsChanged, "8"},
        {"ClubTournamentRegistrationRequestList", R"({"clubId": 8, "tournamentId": 0})",
         R"({"clubId": 8, "tournamentId": 40})", ntClubTournamentRegistrationRequestsChanged, "8"},
        {"clubUnionMembershipRequestDecisionNotify", R"({"unionId": 0, "clubId": 8})", R"({"unionId": 3, "clubId": 8})",
         ntClubUnionMembershipDecision, "8"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        Clubs c;
        c.receive(Clubs::make(row.type, row.withoutId));
        EXPECT_TRUE(c.types().empty());
        c.receive(Clubs::make(row.type, row.withId));
        const auto posted = c.taken();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0]->type(), row.notification);
        EXPECT_EQ(posted[0]->param("objectId"), row.objectId);
    }
}

TEST(ClubHandlers, PushedParticipationRequestsTakeTheMessagesTable)
{
    Clubs c;
    c.model.clubs().upsertClub(club(8, kSelf));
    CClubTableParticipationRequestInfo request;
    request.clubId = 8;
    request.tableId = 99; // not the table the message names
    request.playerId = 5;
    c.receive(Clubs::make("clubTableParticipationRequestNotify", R"({"clubId": 8, "tableId": 12})",
                          "participationRequests", std::vector{request}));
    ASSERT_EQ(c.model.clubs().tableParticipationRequests(8, 12).size(), 1u);
    EXPECT_EQ(c.model.clubs().tableParticipationRequests(8, 12).front().playerId, 5u);
    EXPECT_TRUE(c.model.clubs().tableParticipationRequests(8, 99).empty());
}

TEST(ClubHandlers, ClubTablesAreSplitByTheUnionFlagInListOrder)
{
    Clubs c;
    c.receive(Clubs::make("clubTablesList", R"({"clubId": 8})", "tables",
                          std::vector{table(10, 0x10000), table(11, 0), table(12, 0x10100), table(13, 0x100)}));
    EXPECT_EQ(c.model.clubs().clubTableIds(8), (Ids{11, 13, 10, 12}));
    EXPECT_EQ(c.model.tables().getClubTables(8, 0).size(), 4u);
    EXPECT_EQ(c.types(), (std::vector<int>{ntTablesListChanged, ntClubTablesListChanged, ntClubTablesChanged}));
}

TEST(ClubHandlers, AClubTableChangeAppliesOnlyWhenAccepted)
{
    for (const int code : {0, 5}) {
        SCOPED_TRACE(code);
        Clubs c;
        auto update = Clubs::make("updateTableForClub", R"({"clubId": 8, "tableId": 12})");
        update->fieldHolder<CSelfHolder<CTableInfo>>("info")->set(table(12, 0));
        c.ask(update, Clubs::make("Result", code == 0 ? R"({"resultCode": 0})" : R"({"resultCode": 5})"));
        EXPECT_EQ(c.model.tables().getTableDescription(12).tableId, code == 0 ? 12u : 0u);
        EXPECT_EQ(c.types(), code == 0 ? std::vector<int>{ntTableChanged} : std::vector<int>{});
    }
}

TEST(ClubHandlers, ClubTournamentsFollowTheConfigurationSwitch)
{
    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended);
        Clubs c;
        c.setSwitches(false, extended);
        auto message = Clubs::make("ClubTournamentsList", R"({"clubId": 8})", "tournaments",
                                   std::vector{tournament<CTournamentInfo>(1, 0x4000000),
                                               tournament<CTournamentInfo>(2, 0)});
        for (const auto& t : {tournament<CTournamentInfoEx>(5, 0), tournament<CTournamentInfoEx>(6, 0x4000000),
                              tournament<CTournamentInfoEx>(7, 0)})
            message->fieldHolder<CVecHolder<CTournamentInfoEx>>("tournamentsEx")->add(t);
        c.receive(message);
        // The tournaments store takes the list the switch names, and only that one.
        for (const std::uint64_t id : {1, 2})
            EXPECT_EQ(c.model.tournaments().isKnown(id), !extended) << id;
        for (const std::uint64_t id : {5, 6, 7})
            EXPECT_EQ(c.model.tournaments().isKnown(id), extended) << id;
        EXPECT_EQ(c.model.clubs().clubTournamentIds(8), extended ? (Ids{5, 7, 6}) : (Ids{2, 1}));
        EXPECT_EQ(c.types(), (std::vector<int>{ntTournamentsListChanged, ntClubTournamentsChanged, ntClubTablesChanged}));
    }
}

TEST(ClubHandlers, OwnerHistoryNamesItsTournamentsToTheTournamentsStore)
{
    Clubs c;
    CTournamentInfo known;
    known.tournamentId = 42;
    known.name = "Known Cup";
    c.model.tournaments().mergeListItem(known);
    CClubOwnerHistoryInfoForTournament history;
    history.tournamentId = 41;
    history.tournamentName = "Sunday Club Cup";
    history.clubId = 8;
    history.gameType = 'O';
    history.potType = 'P';
    history.moneyType = 'R';
    history.tourType = 'S';
    CClubOwnerHistoryInfoForTournament second = history;
    second.tournamentId = 42;
    c.receive(Clubs::make("ClubOwnerHistory", "{}", "tournaments", std::vector{history, second}));
    // A tournament the store knows already keeps what it knows.
    EXPECT_EQ(c.model.tournaments().getTournamentInfo(42).name, "Known Cup");
    const CTournamentInfoEx t = c.model.tournaments().getTournamentInfo(41);
    EXPECT_EQ(t.tournamentId, 41u);
    EXPECT_EQ(t.name, "Sunday Club Cup");
    EXPECT_EQ(t.clubId, 8u);
    EXPECT_EQ(t.gameType, 'O');
    EXPECT_EQ(t.potType, 'P');
    EXPECT_EQ(t.moneyType, 'R');
    EXPECT_EQ(t.tournamentType, 'S');
    EXPECT_TRUE(c.types().empty());
    c.model.setStoreLinks(nullptr);
}

// ---- balances, unions and table notices ---------------------------------------------------------

TEST(ClubBalances, OnlyAmountsAlreadyHeldChangeButTheChangeIsAlwaysAnnounced)
{
    Clubs c;
    CClubInfo held = club(8, kSelf);
    held.balanceList['R'] = 5;
    c.model.clubs().upsertClub(held);
    c.receive(Clubs::make("ClubBalance", R"({"clubId": 8, "mt": 80, "mtAmount": 9, "mtUnionAmount": 4})"));
    c.receive(Clubs::make("ClubBalance", R"({"clubId": 8, "mt": 82, "mtAmount": 9, "mtUnionAmount": 4})"));
    const CClubInfo stored = c.model.clubs().getClubs().front();
    EXPECT_EQ(stored.balanceList, (CClubInfo::BalanceMap{{'R', 9}}));
    EXPECT_TRUE(stored.unionBalanceList.empty()) << "no union amount was held for R";
    c.receive(Clubs::make("ClubUnionJackpotBalance", R"({"unionId": 3, "mt": 82, "mtAmount": 9})"));
    EXPECT_TRUE(c.model.clubs().getUnions().empty()) << "an unknown union is not created";
    EXPECT_EQ(c.types(), (std::vector<int>{ntClubBalanceChanged, ntClubBalanceChanged, ntClubUnionJackpotBalanceChanged}));
}

// A player's balance in a club: the account follows for the player only; the club's shares
// follow only with balances partitioned between clubs and a club money type.
TEST(ClubBalances, PlayerBalanceFollowsTheSwitchAndTheClubMoneyType)
{
    struct Row {
        const char* name;
        std::uint64_t player;
        bool partitioning;
        const char* cmt;
        std::int64_t account, myClubShare, memberShare;
    };
    const Row rows[] = {
        {"self, switch off", kSelf, false, "67", 500, 1, 1},
        {"self, switch on", kSelf, true, "67", 500, 60, 60},
        {"self, no club money type", kSelf, true, "95", 500, 1, 1},
        {"another member", 5, true, "67", 100, 1, 60},
        {"another member, no club money type", 5, true, "95", 100, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Clubs c;
        c.setSwitches(row.partitioning, false);
        c.model.account().setBalance('R', 100, 7);
        CClubInfo mine = club(8, 3);
        mine.playerBalanceList['R'] = 1;
        c.model.clubs().upsertClub(mine);
        std::vector<CClubTablePlayerInfoEx> members(1);
        members[0].playerId = row.player;
        members[0].balances['R'] = 1;
        c.model.clubs().setClubMembers(8, members);
        const std::string fields = R"({"clubId": 8, "mt": 82, "mtAmount": 500, "cmtAmount": 60, "playerId": )" +
                                   std::to_string(row.player) + R"(, "cmt": )" + row.cmt + "}";
        c.receive(Clubs::make("ClubPlayerBalance", fields.c_str()));
        const auto balances = c.model.account().balances();
        ASSERT_EQ(balances.size(), 1u);
        EXPECT_EQ(balances[0].amount, row.account);
        EXPECT_EQ(balances[0].bonus, 7) << "the bonus part stays";
        EXPECT_EQ(c.model.clubs().playerBalance(8, 'R'), row.myClubShare);
        EXPECT_EQ(c.model.clubs().clubMembers(8).front().balances.at('R'), row.memberShare);
        EXPECT_EQ(c.types(), (std::vector<int>{ntClubPlayerBalanceChanged}));
    }
}

TEST(ClubUnions, AUnionWithoutIdEndsTheListWithoutAnnouncement)
{
    Clubs c;
    std::vector<CClubUnionInfo> unions(3);
    unions[0].id = 3;
    unions[2].id = 4;
    c.receive(Clubs::make("clubUnionList", "{}", "unions", unions));
    ASSERT_EQ(c.model.clubs().getUnions().size(), 1u);
    EXPECT_EQ(c.model.clubs().getUnions().front().id, 3u);
    EXPECT_TRUE(c.types().empty());
    c.receive(Clubs::make("clubUnionList"));
    EXPECT_EQ(c.types(), (std::vector<int>{ntClubUnionsChanged}));
}

TEST(ClubTableNotices, PassTheirIdsOnWhenClubAndTableAreNamed)
{
    const std::pair<const char*, int> notices[] = {{"ClubGameDoneNotification", ntClubGameDone},
                                                   {"ClubCashToTableNotification", ntClubCashToTable},
                                                   {"ClubCashFromTableNotification", ntClubCashFromTable}};
    for (const auto& [type, notification] : notices) {
        SCOPED_TRACE(type);
        Clubs c;
        c.receive(Clubs::make(type, R"({"clubId": 8, "unionId": 3, "tableId": 0})"));
        c.receive(Clubs::make(type, R"({"clubId": 0, "unionId": 3, "tableId": 12})"));
        EXPECT_TRUE(c.types().empty());
        c.receive(Clubs::make(type, R"({"clubId": 8, "unionId": 0, "tableId": 12})"));
        const auto posted = c.taken();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0]->type(), notification);
        EXPECT_EQ(posted[0]->param("clubId"), "8");
        EXPECT_EQ(posted[0]->param("unionId"), "0");
        EXPECT_EQ(posted[0]->param("tableId"), "12");
    }
}

// ---- locks --------------------------------------------------------------------------------------

// The worker's handlers run inside the dispatcher's lock and take the account store's; the
// senders on another thread copy from the account store and then register with the dispatcher.
// Holding the account store's lock while registering would deadlock these two threads.
TEST(ClubConcurrency, BalanceHandlersAndOptionSendersNeverWaitForEachOther)
{
    Clubs c;
    c.setSwitches(true, false);
    c.model.clubs().upsertClub(club(8, kSelf));
    const auto balance = Clubs::make("ClubPlayerBalance",
                                     R"({"clubId": 8, "playerId": 77, "mt": 82, "mtAmount": 5, "cmt": 67, "cmtAmount": 1})");
    std::atomic<bool> go{false};
    std::thread worker([&] {
        while (!go) {
        }
        for (int i = 0; i < 400; ++i)
            c.receive(balance);
    });
    go = true;
    for (int i = 0; i < 400; ++i) {
        c.model.requestSetPlayerOptionInt("AutoRebuyMinLimitInBb", i, nullptr);
        c.model.requestPlayerLimits('R', nullptr);
    }
    worker.join();
    std::vector<std::shared_ptr<CMessage>> pending;
    c.model.getPendingRequests(385, pending);
    EXPECT_EQ(pending.size(), 400u);
}

} // namespace
} // namespace Poker::cdm
