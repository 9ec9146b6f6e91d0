// The tournament senders and handlers of the data model, driven message by message on a model
// without a worker or a connection: requests stay pending, so their copies show what would go out.

#include "../engine/OfflineModel.h"
#include "base/Exceptions.h"
#include "cdm/stores/CSelectedTables.h"
#include "cdm/tournaments/CTournamentStatistic.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace Poker::cdm {
namespace {

using test::Offline;
using vex::base::CStringUtf8;

constexpr int kGetTournamentPlayers = 20;
constexpr int kGetTournamentsList = 44;
constexpr int kRegisterInTournament = 45;
constexpr int kUnregisterInTournament = 46;
constexpr int kRebuyRequest = 176;
constexpr int kStatusRequest = 181;
constexpr int kSubscribeTournament = 184;
constexpr int kUnsubscribeTournament = 185;
constexpr int kPrizeDistribution = 195;
constexpr int kGrantTicketTournaments = 338;

CTournamentInfoEx tournament(std::uint64_t id, char state, std::uint32_t flags = 0)
{
    CTournamentInfoEx t;
    t.tournamentId = id;
    t.state = state;
    t.flags = flags;
    t.numPlayers = 4;
    t.numPlayersActive = 4;
    return t;
}

CPlayerInTournamentInfo player(std::uint64_t id, std::uint64_t entryIdx = 0)
{
    CPlayerInTournamentInfo p;
    p.playerId = id;
    p.playerEntryIdx = entryIdx;
    p.playerNick = CStringUtf8("p").append(id);
    return p;
}

template <class T>
std::shared_ptr<CMessage> withRecord(std::shared_ptr<CMessage> message, const char* field, const T& value)
{
    message->fieldHolder<CSelfHolder<T>>(field)->set(value);
    return message;
}

template <class T>
std::shared_ptr<CMessage> withList(std::shared_ptr<CMessage> message, const char* field, const std::vector<T>& items)
{
    for (const T& item : items)
        message->fieldHolder<CVecHolder<T>>(field)->add(item);
    return message;
}

// Notification types posted since the last call, without the request bookkeeping.
std::vector<int> postedTypes(Offline& offline)
{
    std::vector<int> types;
    for (const auto& n : offline.model.notifications().takeAll())
        if (n->type() != ntRequestStarted && n->type() != ntRequestFinished && n->type() != ntMessageReceived &&
            n->type() != ntResponse)
            types.push_back(n->type());
    return types;
}

template <class T>
const T& value(const CMessage& message, const char* field)
{
    return message.fieldHolder<CVHolder<T>>(field)->value();
}

std::uint64_t idOf(const CMessage& message, const char* field)
{
    return message.fieldHolder<CIdHolder>(field)->value();
}

struct TournamentModel : Offline {
    TournamentModel() { model.account().setPlayerId(77); }
    // Pending requests of a type, oldest first.
    std::vector<std::shared_ptr<CMessage>> sent(int type) const
    {
        auto list = pending(type);
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->id() < b->id(); });
        return list;
    }
};

// ---- senders ---------------------------------------------------------------------------------

TEST(TournamentRequests, SubscriptionsAreCountedPerRequester)
{
    TournamentModel t;
    int first = 0, second = 0;
    t.model.requestSubscribeTournament(5, &first);
    t.model.requestSubscribeTournament(5, &second);
    EXPECT_EQ(t.pending(kSubscribeTournament).size(), 1u);

    t.model.requestUnsubscribeTournament(9, &first); // never subscribed: nothing
    t.model.requestUnsubscribeTournament(5, &first);
    EXPECT_TRUE(t.model.tournamentSubscriptions().contains(5, 0));
    // The offline model is not connected: the last unsubscribe leaves the registry but sends
    // nothing (the server forgot the subscription with the connection).
    t.model.requestUnsubscribeTournament(5, &second);
    EXPECT_FALSE(t.model.tournamentSubscriptions().contains(5, 0));
    EXPECT_TRUE(t.pending(kUnsubscribeTournament).empty());
}

TEST(TournamentRequests, ASubscriptionRefusedByTheServerIsDropped)
{
    TournamentModel t;
    int requester = 0;
    t.model.requestSubscribeTournament(5, &requester);
    t.answer(kSubscribeTournament, "Result", R"({"resultCode": 5})");
    EXPECT_FALSE(t.model.tournamentSubscriptions().contains(5, 0));
}

TEST(TournamentRequests, ListsAreNotAskedForWhileDisconnected)
{
    TournamentModel t;
    t.model.requestTournamentsList('S', nullptr);
    EXPECT_TRUE(t.pending(kGetTournamentsList).empty());
    EXPECT_TRUE(postedTypes(t).empty());
}

TEST(TournamentRequests, PrizeDistributionAsksForEveryPlayerCountOnce)
{
    TournamentModel t;
    t.model.requestTournamentPrizeDistribution(5, nullptr);
    t.model.requestTournamentPrizeDistribution(5, nullptr);
    t.model.requestTournamentPrizeDistribution(6, nullptr);
    const auto pending = t.pending(kPrizeDistribution);
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(value<int>(*pending[0], "numPlayers"), -1);
}

TEST(TournamentRequests, RegistrationCarriesItsFieldsAndRefusesTooManyTickets)
{
    TournamentModel t;
    t.model.requestRegisterInTournament(5, "pw", 2, {11, 12}, nullptr, {}, 40);
    const auto pending = t.pending(kRegisterInTournament);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(idOf(*pending[0], "tournamentId"), 5u);
    EXPECT_EQ(value<unsigned>(*pending[0], "numEntries"), 2u);
    EXPECT_EQ(idOf(*pending[0], "paymentClubId"), 40u);
    EXPECT_EQ((pending[0]->fieldHolder<CVecHolder<std::uint64_t>>("grantTicketIds")->elements()),
              (std::vector<std::uint64_t>{11, 12}));

    const std::vector<std::uint64_t> tooMany(50001, 3);
    EXPECT_THROW(t.model.requestRegisterInTournament(6, "", 1, tooMany, nullptr, {}, 0), vex::base::ELogicError);
    EXPECT_EQ(t.pending(kRegisterInTournament).size(), 1u);
}

// ---- player lists --------------------------------------------------------------------------

TEST(TournamentPlayersPages, ACollectionAsksPageByPageUntilComplete)
{
    TournamentModel t;
    int requester = 0;
    t.model.requestTournamentPlayers(5, 0, 50, "cash", &requester, true, true);
    t.model.requestTournamentPlayers(5, 0, 10, "name", nullptr, true, true); // keeps the first collection
    const auto page = [&](int offset, std::uint64_t first, int count) {
        std::vector<CPlayerInTournamentInfo> players;
        for (int i = 0; i < count; ++i)
            players.push_back(player(first + static_cast<std::uint64_t>(i)));
        auto message = withList(Offline::make("TournamentPlayers"), "players", players);
        velmora::testserver::setFields(*message, QJsonObject{{"tournamentId", 5}, {"offset", offset},
                                                             {"totalAmount", 120}});
        t.receive(message);
    };
    page(0, 1000, 50);
    auto asked = t.sent(kGetTournamentPlayers);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(value<int>(*asked[2], "offset"), 50);
    EXPECT_EQ(value<int>(*asked[2], "amount"), 50);
    EXPECT_EQ(value<CStringUtf8>(*asked[2], "sortBy"), "cash");
    page(50, 2000, 50);
    asked = t.sent(kGetTournamentPlayers);
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(value<int>(*asked[3], "offset"), 100);
    EXPECT_EQ(value<int>(*asked[3], "amount"), 20);
    EXPECT_TRUE(t.model.tournaments().getTournamentPlayers(5).empty());
    page(100, 3000, 20);
    EXPECT_EQ(t.model.tournaments().getTournamentPlayers(5).size(), 120u);
    EXPECT_FALSE(t.model.hasTournamentPlayersCollection(5));
    EXPECT_EQ(t.pending(kGetTournamentPlayers).size(), 4u);
}

TEST(TournamentPlayersPages, OwnEntriesAreAddedOnce)
{
    TournamentModel t;
    auto message = withList(Offline::make("TournamentPlayers"), "players", std::vector{player(8), player(77, 1)});
    withList(message, "ownPlayers", std::vector{player(77, 1), player(77, 2)});
    velmora::testserver::setFields(*message, QJsonObject{{"tournamentId", 5}, {"totalAmount", 2}});
    t.receive(message);
    const auto players = t.model.tournaments().getTournamentPlayers(5);
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[2].playerEntryIdx, 2u);
    const std::vector<int> expected{ntTournamentPlayersChanged, ntTournamentChanged};
    EXPECT_EQ(postedTypes(t), expected);
}

// ---- registrations --------------------------------------------------------------------------

TEST(TournamentRegistrations, PlayerTournamentsKeepsTheFirstStampOfARepeatedId)
{
    TournamentModel t;
    auto message = Offline::make("PlayerTournaments", R"({"playerId": 77})");
    withList(message, "tournaments", std::vector<std::uint64_t>{5, 7, 5});
    withList(message, "registeredStamps", std::vector<CStringUtf8>{"a", "b", "c"});
    t.receive(message);
    EXPECT_EQ(t.model.tournaments().getPlayerTournamentIds(77), (std::vector<std::uint64_t>{5, 7}));
    EXPECT_EQ(t.model.tournaments().getRegisteredStamp(5, 77), "a");
    EXPECT_EQ(t.model.tournaments().getRegisteredStamp(7, 77), "b");

    auto uneven = Offline::make("PlayerTournaments", R"({"playerId": 77})");
    withList(uneven, "tournaments", std::vector<std::uint64_t>{9});
    t.receive(uneven);
    EXPECT_EQ(t.model.tournaments().getPlayerTournamentIds(77).size(), 2u) << "lists of unequal length drop it";
}

TEST(TournamentRegistrations, AnswersToRegisteringAndUnregistering)
{
    struct Case {
        const char* name;
        bool known;
        const char* answerType;
        const char* answer;
        bool registered;
        std::vector<int> posted;
    };
    const std::vector<Case> cases = {
        {"accepted, known", true, "Result", R"({"resultCode": 0})", true, {ntTournamentRegistrationChanged}},
        {"accepted, unknown", false, "Result", R"({"resultCode": 0})", true,
         {ntTournamentsListChanged, ntTournamentRegistrationChanged}},
        {"refused", true, "Result", R"({"resultCode": 12, "text": "full"})", false, {}},
        {"several refused", true, "RegisterInTournamentsResponse", R"({"success": false})", false, {}},
    };
    for (const Case& c : cases) {
        TournamentModel t;
        if (c.known)
            t.model.tournaments().setTournamentInfo(tournament(5, 'G'));
        t.model.requestRegisterInTournament(5, "", 1, {}, nullptr, {}, 0);
        postedTypes(t);
        t.answer(kRegisterInTournament, c.answerType, c.answer);
        EXPECT_EQ(t.model.tournaments().getPlayerTournamentIds(77).size(), c.registered ? 1u : 0u) << c.name;
        EXPECT_EQ(postedTypes(t), c.posted) << c.name;
        if (c.known) {
            EXPECT_EQ(t.model.isRegisteredInTournament(5), c.registered) << c.name;
        }
    }

    TournamentModel t;
    t.model.tournaments().setTournamentInfo(tournament(5, 'G'));
    t.model.tournaments().addRegistration(77, 5, "s");
    t.model.requestUnregisterInTournament(5, 0, nullptr);
    t.answer(kUnregisterInTournament, "Result", R"({"resultCode": 3})");
    EXPECT_TRUE(t.model.isRegisteredInTournament(5)) << "a refused unregistration changes nothing";
    t.model.requestUnregisterInTournament(5, 0, nullptr);
    t.answer(kUnregisterInTournament, "Result", R"({"resultCode": 0})");
    EXPECT_FALSE(t.model.isRegisteredInTournament(5));
}

TEST(TournamentRegistrations, ARegistrationIntoAnotherInstanceStoresACopyUnderItsId)
{
    TournamentModel t;
    t.model.tournaments().setTournamentInfo(tournament(5, 'A'));
    t.model.requestRegisterInTournament(5, "", 1, {}, nullptr, {}, 0);
    auto answer = Offline::make("RegisterInTournamentsResponse", R"({"success": true, "registeredStamp": "s"})");
    withList(answer, "tournamentIdxs", std::vector<std::uint64_t>{5, 6});
    answer->fieldHolder<CIdHolder>("srcMsgId")->set(t.pending(kRegisterInTournament).front()->id());
    t.receive(answer);
    const CTournamentInfoEx copy = t.model.tournaments().getTournamentInfo(6);
    EXPECT_EQ(copy.tournamentId, 6u);
    EXPECT_EQ(copy.state, 'G');
    EXPECT_EQ(copy.templateTournamentId, 5u);
    EXPECT_EQ(copy.numPlayers, 5u);
    EXPECT_TRUE(copy.playerRegistered);
    EXPECT_EQ(t.model.tournaments().getRegisteredStamp(6, 77), "s");
}

// ---- the entry's periods ---------------------------------------------------------------------

TEST(TournamentStatus, AnAnsweredStatusIsAppliedTwiceAndEndsTheLateRegistrationWait)
{
    TournamentModel t;
    t.model.tournaments().setTournamentInfo(tournament(5, 'R', 0x200));
    int requester = 0;
    t.model.requestPlayerInTournamentStatus(5, 1, &requester);
    postedTypes(t);
    t.answer(kStatusRequest, "PlayerInTournamentStatusNotification",
             R"({"tournamentId": 5, "playerEntryIdx": 1, "secondsToRebuyPeriodEnd": 60})");
    const std::vector<int> expected{ntTournamentChanged, ntPlayerInTournamentStatus, ntPlayerInTournamentStatus};
    EXPECT_EQ(postedTypes(t), expected);
    EXPECT_EQ(t.model.tournaments().getTournamentInfo(5).flags & 0x200u, 0u);
    const CPlayerInTournamentState state = t.model.tournaments().getPlayerTournamentStatus(5, 1);
    EXPECT_EQ(state.secondsToRebuyPeriodEnd, 60);
    EXPECT_GT(state.responseStamp, 1'700'000'000);
}

TEST(TournamentStatus, RebuyOutcomes)
{
    struct Case {
        const char* fields;
        int posted;
    };
    const Case cases[] = {
        {R"({"tournamentId": 5, "success": true, "type": 1})", ntRebuySucceeded},
        {R"({"tournamentId": 5, "cause": 78})", ntRebuyNotAvailable},
        {R"({"tournamentId": 5, "cause": 77})", ntRebuyFailed},
    };
    for (const Case& c : cases) {
        TournamentModel t;
        t.receive("RebuyNotification", c.fields);
        const std::vector<int> expected{c.posted};
        EXPECT_EQ(postedTypes(t), expected) << c.fields;
        EXPECT_EQ(t.pending(kStatusRequest).size(), 1u) << "the status is asked for again";
    }

    // An answer to a request goes to the response handler only.
    TournamentModel t;
    int requester = 0;
    t.model.requestRebuy(5, 0, 1, &requester);
    postedTypes(t);
    t.answer(kRebuyRequest, "RebuyNotification", R"({"tournamentId": 5, "success": true})");
    const std::vector<int> once{ntRebuySucceeded};
    EXPECT_EQ(postedTypes(t), once);
}

TEST(TournamentStatus, TheEndOfTheTournamentClosesTheEntrysPeriods)
{
    const auto end = [](TournamentModel& t, char state, bool reEntryPossible) {
        CTournamentInfoEx info = tournament(5, state);
        info.playerReEntryPossible = reEntryPossible;
        CPlayerInTournamentInfo own = player(77);
        own.outLevel = 3;
        auto message = withRecord(Offline::make("PlayerEndTournamentNotification", R"({"tableId": 31})"),
                                  "tournament", info);
        t.receive(withRecord(message, "playerInTournament", own));
    };
    CPlayerInTournamentState open;
    open.isRebuyPeriodActive = open.isReEntryPeriodActive = true;
    open.secondsToRebuyPeriodEnd = open.secondsToReEntryPeriodEnd = 100;

    TournamentModel running;
    running.model.tournaments().setPlayerTournamentStatus(5, 0, open);
    end(running, 'R', true);
    EXPECT_EQ(running.model.tournaments().getPlayerTournamentStatus(5, 0), open);
    EXPECT_EQ(postedTypes(running).back(), ntPlayerEndTournament);

    TournamentModel stillRunning;
    stillRunning.model.tournaments().setPlayerTournamentStatus(5, 0, open);
    end(stillRunning, 'R', false);
    const CPlayerInTournamentState reEntryClosed = stillRunning.model.tournaments().getPlayerTournamentStatus(5, 0);
    EXPECT_FALSE(reEntryClosed.isReEntryPeriodActive);
    EXPECT_TRUE(reEntryClosed.isRebuyPeriodActive);

    TournamentModel over;
    over.model.tournaments().setPlayerTournamentStatus(5, 0, open);
    end(over, 'D', false);
    const CPlayerInTournamentState closed = over.model.tournaments().getPlayerTournamentStatus(5, 0);
    EXPECT_FALSE(closed.isRebuyPeriodActive);
    EXPECT_EQ(closed.secondsToRebuyPeriodEnd, 0);
    const std::vector<int> expected{ntTournamentChanged, ntTournamentPlayersChanged, ntPlayerInTournamentStatus,
                                    ntPlayerEndTournament};
    EXPECT_EQ(postedTypes(over), expected);
}

// ---- the lobby's tournament messages ---------------------------------------------------------

TEST(TournamentLobby, AnUnchangedLobbyInfoStoresNothingButStillMergesRounds)
{
    TournamentModel t;
    CTournamentInfoEx unchanged = tournament(5, 'G');
    unchanged.changeMode = CTournamentInfo::kUnchanged;
    t.receive(withRecord(Offline::make("LobbyTournamentInfo"), "info", unchanged));
    EXPECT_FALSE(t.model.tournaments().isKnown(5));
    const std::vector<int> expected{ntTournamentShootoutRoundsChanged, ntTournamentChanged};
    EXPECT_EQ(postedTypes(t), expected);
}

TEST(TournamentLobby, LateRegistrationWaitEndsWhenTheEntryShowsItOver)
{
    TournamentModel t;
    CPlayerInTournamentState over;
    over.tournamentId = 5;
    over.secondsToLateRegistrationPeriodEnd = 0;
    t.model.tournaments().setPlayerTournamentStatus(5, 0, over);
    t.receive(withRecord(Offline::make("LobbyTournamentInfo"), "info", tournament(5, 'R', 0x200 | 0x1000)));
    EXPECT_EQ(t.model.tournaments().getTournamentInfo(5).flags, 0x1000u);
}

TEST(TournamentLobby, MysteryBountyFiguresAndTheirPhase)
{
    TournamentModel t;
    t.model.tournaments().setTournamentInfo(tournament(5, 'R'));
    CMisteryBountyStatInfo small, big;
    small.prize = 10;
    big.prize = 500;
    auto push = withList(Offline::make("MisteryBountyStat", R"({"tournamentId": 5})"), "stat",
                         std::vector{small, big});
    t.receive(push);
    auto posted = t.model.notifications().takeAll();
    std::vector<int> types;
    for (const auto& n : posted)
        if (n->type() == ntTournamentChanged || n->type() == ntMysteryBountyStat)
            types.push_back(n->type());
    EXPECT_EQ(types, (std::vector<int>{ntTournamentChanged, ntMysteryBountyStat}));
    EXPECT_EQ(posted.back()->getIntParam("isMysteryPhaseActivated"), 1);
    EXPECT_EQ(t.model.tournaments().getMysteryBountyStat(5).front().prize, 500);
    t.receive(push);
    EXPECT_EQ(postedTypes(t), std::vector<int>{ntMysteryBountyStat}) << "the phase begins once";
}

TEST(TournamentLobby, GrantTicketTournamentsAndListsOfThem)
{
    TournamentModel t;
    t.model.requestTournamentsListForGrantTicket(3, nullptr);
    t.model.requestTournamentsListForGrantTicket(3, nullptr);
    ASSERT_EQ(t.pending(kGrantTicketTournaments).size(), 1u);
    t.answer(kGrantTicketTournaments, "TournamentsListForGrantTicket");
    auto posted = t.model.notifications().takeAll();
    bool seen = false;
    for (const auto& n : posted)
        if (n->type() == ntGrantTicketTournaments) {
            seen = true;
            EXPECT_EQ(n->objectId(), 3u);
            EXPECT_TRUE(n->hasParam("ids"));
            EXPECT_EQ(n->getParam("ids"), "");
        }
    EXPECT_TRUE(seen);

    // The general list: a tournament missing from it leaves the store.
    CTournamentInfo a = tournament(5, 'G'), b = tournament(6, 'G');
    t.receive(withList(Offline::make("TournamentsList"), "tournaments", std::vector{a, b}));
    t.receive(withList(Offline::make("TournamentsList"), "tournaments", std::vector{a}));
    EXPECT_TRUE(t.model.tournaments().isKnown(5));
    EXPECT_FALSE(t.model.tournaments().isKnown(6));
}

TEST(TournamentLobby, AClubsListUnlistsOnlyThatClubsTournaments)
{
    TournamentModel t;
    CTournamentInfoEx other = tournament(6, 'G');
    CTournamentInfoEx gone = tournament(7, 'G');
    gone.clubId = 40;
    t.model.tournaments().setTournamentInfo(other);
    t.model.tournaments().setTournamentInfo(gone);
    CTournamentInfo own = tournament(5, 'G'), shared = tournament(8, 'G', 0x4000000);
    own.clubId = shared.clubId = 40;
    const auto listed = t.model.applyTournamentsList({own, shared}, 40, {5, 6, 7, 8});
    EXPECT_EQ(listed.ids, std::vector<std::uint64_t>{5});
    EXPECT_EQ(listed.unionIds, std::vector<std::uint64_t>{8});
    EXPECT_TRUE(t.model.tournaments().isKnown(6)) << "another club's (or the general) tournament stays";
    EXPECT_FALSE(t.model.tournaments().isKnown(7));
}

TEST(TournamentLobby, LevelStateAndSeatsOfATournament)
{
    TournamentModel t;
    t.receive("TournamentState", R"({"tournamentId": 5, "level": 3, "currentBlind": 50, "nextBlind": 75,
                                     "currentAnte": 10, "levelTime": 300, "pauseType": 65})");
    const CTournamentLevelState level = t.model.tournaments().getLevelState(5);
    EXPECT_EQ(level.currentBigBlind, 100);
    EXPECT_EQ(level.nextBigBlind, 150);
    EXPECT_EQ(level.currentAnte, 10);
    EXPECT_GT(level.msgTime, 1'700'000'000);

    CTableInfo table;
    table.tableId = 31;
    table.tournamentId = 5;
    t.receive(withRecord(Offline::make("TournamentSeatedDown", R"({"tournamentId": 5, "playerEntryIdx": 1})"), "info",
                         table));
    t.model.tournaments().setTournamentState(5, 'R');
    t.receive(withRecord(Offline::make("TournamentSeatedDown", R"({"tournamentId": 5, "playerEntryIdx": 1})"), "info",
                         table));
    EXPECT_EQ(t.model.tournaments().getPlayerTableIds(5), std::vector<std::uint64_t>{31});
    t.model.onTableLeft(31, 1, false);
    EXPECT_TRUE(t.model.tournaments().getPlayerTableIds(5).empty());
}

TEST(TournamentLobby, AnUnknownTournamentHasTheEmptyStatistic)
{
    TournamentModel t;
    const CTournamentStatistic s = t.model.tournamentStatistic(5, 0);
    EXPECT_EQ(s.place, -1);
    EXPECT_EQ(s.numPlayers, 0u);
    EXPECT_EQ(s.minStack, std::numeric_limits<std::int64_t>::max());
}

TEST(TournamentLobby, ASecondRematchOfferKeepsTheFirst)
{
    TournamentModel t;
    t.receive("SngRematchInitial", R"({"tournamentId": 5, "timeoutInSeconds": 30})");
    t.receive("SngRematchInitial", R"({"tournamentId": 5, "timeoutInSeconds": 90, "isRematchStarted": true})");
    const auto offer = t.model.takeRematchOffer(5);
    EXPECT_EQ(offer.timeoutSeconds, 30);
    EXPECT_FALSE(offer.started);
}

} // namespace
} // namespace Poker::cdm
