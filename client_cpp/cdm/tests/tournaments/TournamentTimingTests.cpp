// Tournament timing, prizes and standings: the periods' count-downs, rebuy waits, pauses,
// prize places, shoot-out rounds and the player's statistic. Expected figures are worked out by
// hand in each table.

#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/CNotificationQueue.h"
#include "cdm/stores/CAccountStore.h"
#include "cdm/tournaments/CTournamentStatistic.h"
#include "cdm/tournaments/CTournamentsStore.h"
#include "cdm/tournaments/TournamentClock.h"

#include <gtest/gtest.h>

#include <limits>

namespace Poker::cdm {
namespace {

struct Store {
    Store()
    {
        account.setPlayerId(77);
        store.setClock([this] { return clock; });
    }
    double clock = 100;
    CAccountStore account;
    CNotificationQueue queue;
    CTournamentsStore store{account, queue};
};

TEST(TournamentTiming, CorrectedSecondsCountDownIn64Bits)
{
    struct Case {
        std::int64_t stamp, now;
        int seconds;
        bool countsDown;
        std::int64_t expected;
    };
    const Case cases[] = {
        {1000, 1030, 100, true, 70},
        {1000, 1030, 100, false, 100},
        {1000, 1200, 100, true, 0},           // over: never negative
        {0, 1'000'000'000, 100, true, 100},   // no answer stamp: nothing elapsed
        // 4e9 seconds elapsed do not fit 32 bits; wrapped they would read as -294967296 and leave
        // the period open for years.
        {1'000'000'000, 5'000'000'000, 100, true, 0},
    };
    for (const Case& c : cases) {
        CPlayerInTournamentState s;
        s.responseStamp = c.stamp;
        s.secondsToRebuyPeriodEnd = s.secondsToAddonPeriodEnd = s.secondsToReEntryPeriodEnd = c.seconds;
        s.secondsToLateRegistrationPeriodEnd = c.seconds;
        s.rebuyCountDown = s.addonCountDown = s.reEntryCountDown = s.enableCountDownSecondsToLRE = c.countsDown;
        EXPECT_EQ(s.secondsToRebuyPeriodEndCorrected(c.now), c.expected) << c.stamp << " " << c.now;
        EXPECT_EQ(s.secondsToAddonPeriodEndCorrected(c.now), c.expected);
        EXPECT_EQ(s.secondsToReEntryPeriodEndCorrected(c.now), c.expected);
        EXPECT_EQ(s.secondsToLateRegistrationPeriodEndCorrected(c.now), c.expected);
        EXPECT_EQ(s.isLateRegistrationPeriod(c.now), c.expected > 0);
    }
}

TEST(TournamentTiming, ANeverAnsweredStatusHasTheDefaults)
{
    Store s;
    const CPlayerInTournamentState state = s.store.getPlayerTournamentStatus(5, 0);
    EXPECT_EQ(state.numberOfRebuyAllowed, 1u);
    EXPECT_TRUE(state.enableCountDownSecondsToLRE);
    EXPECT_FALSE(s.store.hasPlayerTournamentStatus(5, 0));
}

TEST(TournamentTiming, PauseTypeAFreezesTheCountDownsAndTheNextStateLetsThemRunAgain)
{
    Store s;
    CPlayerInTournamentState state;
    state.responseStamp = 1000;
    state.secondsToRebuyPeriodEnd = 300;
    s.store.setPlayerTournamentStatus(5, 0, state);
    s.store.applyPauseType(5, 'A');
    EXPECT_EQ(s.store.getPlayerTournamentStatus(5, 0).secondsToRebuyPeriodEndCorrected(1100), 300);
    s.store.applyPauseType(5, 'N');
    // Counted from the answer again, the paused time included.
    EXPECT_EQ(s.store.getPlayerTournamentStatus(5, 0).secondsToRebuyPeriodEndCorrected(1100), 200);
}

TEST(TournamentTiming, RemainingRebuySeconds)
{
    struct Case {
        double receivedAt, secondsLeft, now, expected;
    };
    const Case cases[] = {
        {0, 30, 110, -1}, {100, 30, 110, 20}, {100, 30, 140, 0}, {100, 30, 90, 30}, // a clock set back counts 0
    };
    for (const Case& c : cases) {
        CPlayersAwaitingRebuyInfo info;
        info.receivedAt = c.receivedAt;
        info.secondsLeft = c.secondsLeft;
        EXPECT_DOUBLE_EQ(info.remainingSeconds(c.now), c.expected) << c.receivedAt << " " << c.now;
    }
}

TEST(TournamentTiming, ARebuyCountDownRunsFromItsFirstMessageUntilNobodyWaits)
{
    Store s;
    const auto waiting = [](double secondsLeft, std::map<std::uint64_t, std::vector<unsigned>> players) {
        CPlayersAwaitingRebuyInfo info;
        info.tableId = 31;
        info.secondsLeft = secondsLeft;
        info.playerEntryIdxs = std::move(players);
        return info;
    };
    s.store.setPlayersAwaitingRebuy(5, waiting(30, {{8, {0}}}));
    s.clock = 110;
    s.store.setPlayersAwaitingRebuy(5, waiting(60, {{8, {0}}, {9, {0, 1}}}));
    CPlayersAwaitingRebuyInfo stored = s.store.getPlayersAwaitingRebuy(5, 31);
    EXPECT_EQ(stored.playerEntryIdxs.size(), 2u);
    EXPECT_DOUBLE_EQ(stored.remainingSeconds(115), 15) << "30 s from t=100";

    s.clock = 120;
    s.store.setPlayersAwaitingRebuy(5, waiting(0, {}));
    EXPECT_TRUE(s.store.getPlayersAwaitingRebuy(5, 31).playerEntryIdxs.empty());
    s.clock = 130;
    s.store.setPlayersAwaitingRebuy(5, waiting(45, {{9, {0}}}));
    EXPECT_DOUBLE_EQ(s.store.getPlayersAwaitingRebuy(5, 31).remainingSeconds(140), 35) << "a new count-down";

    s.store.removePlayersAwaitingRebuy(5, 31);
    EXPECT_LT(s.store.getPlayersAwaitingRebuy(5, 31).remainingSeconds(140), 0);
}

CTournamentPrizeDistribution row(std::uint32_t from, std::uint32_t to)
{
    CTournamentPrizeDistribution r;
    r.placeFrom = from;
    r.placeTo = to;
    return r;
}

TEST(TournamentPrizes, PrizePlaces)
{
    auto cash = row(1, 3);
    cash.mainPrizeAmount = 500;
    auto percent = row(4, 4);
    percent.mainPrizePercent = 0.05;
    auto ticket = row(5, 6);
    ticket.satteliteTicket = true;
    auto nothing = row(4, 10);
    auto huge = row(1, 0xFFFFFFFFu); // a wrong row is cut, not walked to the end
    huge.tokenPrize = true;

    struct Case {
        std::vector<CTournamentPrizeDistribution> rows;
        std::size_t count;
        unsigned last;
    };
    const Case cases[] = {
        {{cash, nothing}, 3, 3}, {{cash, percent, ticket}, 6, 6}, {{nothing}, 0, 0}, {{huge}, 100000, 100000},
    };
    for (const Case& c : cases) {
        const std::set<unsigned> places = CTournamentsStore::collectPrizePlaces(c.rows);
        EXPECT_EQ(places.size(), c.count);
        if (!places.empty()) {
            EXPECT_EQ(*places.rbegin(), c.last);
        }
    }
}

CTournamentShootoutRoundInfo round(std::uint64_t id, std::uint32_t numPlayers, bool unchanged = false)
{
    CTournamentShootoutRoundInfo r;
    r.roundId = id;
    r.numPlayers = numPlayers;
    r.changeMode = unchanged ? CTournamentShootoutRoundInfo::kUnchanged : CTournamentShootoutRoundInfo::kFull;
    return r;
}

TEST(TournamentRounds, RoundsFollowTheIncomingList)
{
    Store s;
    s.store.mergeShootoutRounds(5, {round(1, 9)}); // unknown tournament: nothing
    s.store.setTournamentState(5, 'R');
    s.store.mergeShootoutRounds(5, {round(1, 9), round(2, 9)});
    s.store.mergeShootoutRounds(5, {round(3, 4, true), round(2, 6), round(1, 1, true), round(4, 2)});
    const auto rounds = s.store.getShootoutRounds(5);
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[0].roundId, 1u);
    EXPECT_EQ(rounds[0].numPlayers, 9u) << "sent unchanged: kept";
    EXPECT_EQ(rounds[1].numPlayers, 6u);
    EXPECT_EQ(rounds[2].roundId, 4u) << "round 3 was never stored and came unchanged";
    s.store.mergeShootoutRounds(5, {});
    EXPECT_TRUE(s.store.getShootoutRounds(5).empty());
}

CPlayerInTournamentInfo player(std::uint64_t id, std::uint64_t entryIdx, std::int64_t cash, int place = -1,
                               const char* nick = "p")
{
    CPlayerInTournamentInfo p;
    p.playerId = id;
    p.playerEntryIdx = entryIdx;
    p.cash = cash;
    p.place = place;
    p.expectedPlace = place;
    p.outLevel = place == -1 ? -1 : 3;
    p.playerNick = nick;
    return p;
}

TEST(TournamentStatistic, StandingsOfTheOwnEntries)
{
    CTournamentInfoEx info;
    info.tournamentId = 5;
    info.state = 'R';
    info.numPlayers = 6;
    info.numPlayersKicked = 1;
    CTournamentLevelState level;
    level.level = 4;
    CTournamentPrizeDistribution paid = row(1, 3);
    paid.mainPrizeAmount = 100;
    TournamentStatisticInput input{info,
                                   {player(8, 0, 1000), player(77, 1, 0, 4), player(77, 0, 3000), player(9, 0, 2000)},
                                   level,
                                   {paid},
                                   77,
                                   0};
    const CTournamentStatistic own = buildTournamentStatistic(input);
    EXPECT_EQ(own.place, 1);
    EXPECT_TRUE(own.playerRegistered);
    EXPECT_FALSE(own.playerLeaved);
    EXPECT_EQ(own.numPlayers, 3u);
    EXPECT_EQ(own.totalStack, 6000);
    EXPECT_EQ(own.averageStack, 2000);
    EXPECT_EQ(own.minStack, 1000);
    EXPECT_EQ(own.maxStack, 3000);
    EXPECT_EQ(own.prizePlaces, 3u);
    EXPECT_EQ(own.levelState.level, 4);
    EXPECT_EQ(own.maxPlayers, 5u) << "6 registered, 1 kicked";
    EXPECT_TRUE(own.isRunning);

    input.entryIdx = 1;
    const CTournamentStatistic second = buildTournamentStatistic(input);
    EXPECT_EQ(second.place, 4);
    EXPECT_TRUE(second.playerLeaved);
}

TEST(TournamentStatistic, AFinishedTournamentHasPrizePlacesButNoLevelAndNoStacks)
{
    CTournamentInfoEx info;
    info.tournamentId = 5;
    info.state = 'D';
    CTournamentLevelState level;
    level.level = 9;
    CTournamentPrizeDistribution paid = row(1, 2);
    paid.mainPrizeAmount = 100;
    const CTournamentStatistic s =
        buildTournamentStatistic({info, {player(8, 0, 0, 1), player(9, 0, 0, 2)}, level, {paid}, 77, 0});
    EXPECT_FALSE(s.isRunning);
    EXPECT_EQ(s.prizePlaces, 2u);
    EXPECT_EQ(s.levelState.level, 0);
    EXPECT_EQ(s.minStack, 0);
    EXPECT_EQ(s.maxStack, 0);
    EXPECT_EQ(s.averageStack, 0);
    EXPECT_EQ(s.place, -1);
}

TEST(TournamentStatistic, EliminatedEntriesWithTheSamePlaceGoByPrizeThenName)
{
    CPlayerInTournamentInfo amy = player(1, 0, 0, 5, "Amy");
    amy.mainPrizeAmount = 100;
    CPlayerInTournamentInfo zed = player(2, 0, 0, 5, "zed");
    zed.mainPrizeAmount = 200;
    CPlayerInTournamentInfo ticket = player(3, 0, 0, 5, "Bob");
    ticket.wonTicket = true;
    CPlayerInTournamentInfo bea = player(4, 0, 0, 5, "bea");
    bea.mainPrizeAmount = 100;
    EXPECT_TRUE(comesBefore(zed, amy, 0, false));
    EXPECT_TRUE(comesBefore(ticket, zed, 300, false)) << "a ticket counts its price";
    EXPECT_TRUE(comesBefore(amy, bea, 0, false)) << "names compare without case";
    EXPECT_FALSE(comesBefore(bea, amy, 0, false));
    EXPECT_TRUE(comesBefore(player(5, 0, 10), amy, 0, false)) << "still playing comes first";
}

} // namespace
} // namespace Poker::cdm

namespace Poker::cdm {
namespace {

// Server dates against the client's clock; expected seconds from Python's calendar.timegm.
TEST(TournamentClock, SecondsToStartOnTheServersClock)
{
    constexpr double kServerNow = 1797519600; // 2026-12-17 15:00:00 on the server
    struct Case {
        const char* start;
        double offset; // local minus server
        std::optional<std::int64_t> expected;
    };
    const Case cases[] = {
        {"2026-12-17 16:00:00", 0, 3600},
        {"2026-12-17 16:00:00", 120, 3600},    // the client's clock two minutes ahead
        {"2026-12-17 16:00:00", -30.5, 3600},  // behind by a fraction
        {"2100-01-01 00:00:00", 0, 2304925200}, // beyond 32 bits
        {"2026-12-17 14:00:00", 0, -3600},     // started
        {"", 0, std::nullopt},
        {"0000-00-00 00:00:00", 0, std::nullopt},
        {"1970-01-01 00:00:00", 0, std::nullopt},
        {"soon", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tournamentSecondsToStart(c.start, kServerNow + c.offset, c.offset), c.expected) << c.start;
        EXPECT_EQ(tournamentStartText(c.start), c.expected ? vex::base::CStringUtf8(c.start) : "no start time")
            << c.start;
    }
}

} // namespace
} // namespace Poker::cdm
