// What the lobby decides from a tournament record, as tables of worked cases.
#include "base/CDateTime.h"
#include "protocol/records/CTournamentInfo.h"
#include "protocol/records/CTournamentInfoEx.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace Poker;
using vex::base::CDateTime;
using vex::base::CStringUtf8;

namespace {

const CStringUtf8 kNow("2026-12-20 12:00:00");
CStringUtf8 nowPlus(std::int64_t seconds) { return CDateTime::addSeconds64(kNow, seconds); }
constexpr std::int64_t kLocked = std::numeric_limits<std::int32_t>::max();

CTournamentInfo scheduled(std::int32_t state, const CStringUtf8& start, std::uint32_t lockPeriod)
{
    CTournamentInfo t;
    t.tournamentType = 'S';
    t.state = state;
    t.startDate = start;
    t.unregisterDisabledPeriod = lockPeriod;
    return t;
}

TEST(TournamentRules, UnregisterLocks)
{
    struct Case {
        const char* what;
        CTournamentInfo t;
        std::int32_t personalSeconds;
        CStringUtf8 registered;
        bool locked;
        std::int64_t personalSecondsLeft; // > 0: the personal lock holds
    };
    CTournamentInfo sng;
    sng.tournamentType = 'G';
    sng.state = 'G';
    CTournamentInfo manual = scheduled('G', nowPlus(100), 300);
    manual.tournamentType = 'M';
    const Case cases[] = {
        {"start 100 s ahead, lock 300", scheduled('G', nowPlus(100), 300), 0, {}, true, 100},
        {"start 400 s ahead", scheduled('G', nowPlus(400), 300), 0, {}, false, 0},
        {"start 10 s past", scheduled('G', nowPlus(-10), 300), 0, {}, true, -10},
        {"running", scheduled('R', nowPlus(100), 300), 0, {}, true, kLocked},
        {"preparing: personal rule still applies", scheduled('P', nowPlus(100), 300), 0, {}, true, 100},
        {"no start date", scheduled('G', CDateTime::nullDateTime(), 300), 0, {}, false, 0},
        {"empty start date", scheduled('G', "", 300), 0, {}, false, 0},
        {"malformed start date", scheduled('G', "next sunday", 300), 0, {}, false, 0},
        {"sit-and-go registered 20 s ago", sng, 60, nowPlus(-20), false, 40},
        {"sit-and-go registered 60 s ago", sng, 60, nowPlus(-60), false, 0},
        {"sit-and-go without a stamp", sng, 60, CDateTime::nullDateTime(), false, 0},
        {"sit-and-go with a broken stamp", sng, 60, "20:00", false, 0},
        {"manual tournament", manual, 60, nowPlus(-20), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.t.isUnregisterLockedAt(kNow), c.locked);
        EXPECT_EQ(c.t.unregisterDisablePersonalSecondsAt(c.personalSeconds, c.registered, kNow), c.personalSecondsLeft);
    }
}

TEST(TournamentRules, TheClockFormsNeverThrow)
{
    // Against the real clock: a start far ahead never locks, a broken date never throws.
    CTournamentInfo t = scheduled('G', "2999-01-01 00:00:00", 300);
    EXPECT_FALSE(t.isUnregisterLocked());
    EXPECT_FALSE(t.isUnregisterDisabledPersonal(60, {}));
    EXPECT_EQ(t.unregisterDisablePersonalSeconds(60, {}), 0);
    t.startDate = "garbage";
    EXPECT_NO_THROW(EXPECT_FALSE(t.isUnregisterLocked()));
    EXPECT_NO_THROW(EXPECT_EQ(t.unregisterDisablePersonalSeconds(60, "garbage"), 0));
    t.state = 'R';
    EXPECT_TRUE(t.isUnregisterDisabledPersonal(60, {}));
    EXPECT_EQ(t.unregisterDisablePersonalSeconds(60, {}), 2147483647);
}

TEST(TournamentRules, RegistrationWindows)
{
    struct Case {
        const char* what;
        std::int32_t type;
        std::int32_t state;
        std::uint32_t tablesSize;
        bool lateAllowedFlag;
        std::uint32_t lateLimit;
        const char* sngAttribute; // null: not set
        bool lateEnabled;
        bool open;
        bool inProgress;
    };
    const Case cases[] = {
        {"registering", 'S', 'G', 6, false, 0, nullptr, false, true, false},
        {"seating", 'S', 'S', 6, false, 0, nullptr, false, true, true},
        {"running, late registration, heads-up tables", 'S', 'R', 2, true, 600, nullptr, true, false, true},
        {"running, late registration, six seats", 'S', 'R', 6, true, 600, nullptr, true, true, true},
        {"running, flag without a time limit", 'S', 'R', 6, true, 0, nullptr, false, false, true},
        {"sit-and-go without the attribute", 'G', 'R', 6, true, 600, nullptr, false, false, true},
        {"sit-and-go with the attribute", 'G', 'R', 6, true, 600, "1", true, true, true},
        {"sit-and-go with the attribute off", 'G', 'R', 6, true, 600, "0", false, false, true},
        {"manual type never late", 'M', 'R', 6, true, 600, nullptr, false, false, true},
        {"completed", 'S', 'D', 6, true, 600, nullptr, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTournamentInfo t;
        t.tournamentType = c.type;
        t.state = c.state;
        t.tablesSize = c.tablesSize;
        t.flags = c.lateAllowedFlag ? 1u << 9 : 0u;
        t.lateRegistrationTimeLimit = c.lateLimit;
        if (c.sngAttribute != nullptr)
            t.setAttribute("UseLateRegisteringForSitAndGo", c.sngAttribute);
        EXPECT_EQ(t.isLateRegistrationEnabled(), c.lateEnabled);
        EXPECT_EQ(t.isRegistrationOpen(), c.open);
        EXPECT_EQ(t.isInProgress(), c.inProgress);
    }
}

CTournamentInfoEx sitAndGo()
{
    CTournamentInfoEx t;
    t.tournamentType = 'G';
    t.maxPlayers = 6;
    t.numPlayers = 4;
    t.buyIn = 1000;
    return t;
}

TEST(TournamentRules, PrizePools)
{
    struct Case {
        const char* what;
        CTournamentInfoEx t;
        Funds prizePool;
        Funds estimated;
    };
    Case cases[] = {
        {"sit-and-go counts its seats", sitAndGo(), 6000, 6000},
        {"guarantee above the pool", sitAndGo(), 10000, 10000},
        {"bounty part of the guarantee", sitAndGo(), 7000, 7000},
        {"bounty in another money type", sitAndGo(), 10000, 10000},
        {"club commission and kicked entries", {}, 7200, 10000},
        {"spin", sitAndGo(), 90000, 0},
        {"only the multi-phase final pays", sitAndGo(), 0, 0},
        {"server's pool by ticket distribution", {}, 250, 10000},
        {"server's stored pool wins", {}, 123456, 10000},
        {"separate re-entry buy-in", {}, 7 * 1000 + 3 * 500, 7 * 1000 + 3 * 500},
        {"late sit-and-go counts its entries", sitAndGo(), 5000, 5000},
    };
    cases[1].t.guaranteedPrize = 10000;
    cases[2].t.guaranteedPrize = 10000;
    cases[2].t.flags2 = 1u << 2;
    cases[2].t.bountyPrizePool = 3000;
    cases[2].t.bnty_MoneyType = cases[2].t.moneyType;
    cases[3].t = cases[2].t;
    cases[3].t.bnty_MoneyType = 'T';
    for (Case* c : {&cases[4], &cases[7], &cases[8], &cases[9]}) {
        c->t.tournamentType = 'S';
        c->t.buyIn = 1000;
        c->t.numPlayers = 10;
    }
    cases[4].t.clubId = 5;
    cases[4].t.clubBuyinCommission = 100;
    cases[4].t.numPlayersKicked = 2;
    cases[5].t.prizeDistribution = 'P';
    cases[5].t.spinTotalPrizeAmount = 90000;
    cases[6].t.prizeDistribution = 'M';
    cases[6].t.mphFinalTournamentId = 77;
    cases[7].t.ticketDistribution = 'G';
    cases[7].t.extraBuyIn = 250;
    cases[8].t.ticketDistribution = 'G';
    cases[8].t.shadowCopyPrizePool = 123456;
    cases[9].t.flags = 1u << 21;
    cases[9].t.useSeparateBuyInForReEntry = true;
    cases[9].t.numPlayersReEntry = 3;
    cases[9].t.reEntryBuyIn = 500;
    cases[10].t.lateRegistrationTimeLimit = 600;
    cases[10].t.minPlayers = 5;
    cases[10].t.setAttribute("UseLateRegisteringForSitAndGo", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.t.prizePool(), c.prizePool);
        EXPECT_EQ(c.t.estimatedPrizePool(), c.estimated);
    }
}

TEST(TournamentRules, TotalChipsInSixtyFourBits)
{
    CTournamentInfoEx t = sitAndGo();
    t.startFunds = 3000000000LL;
    EXPECT_EQ(t.totalChips(), 18000000000LL);
    t.tournamentType = 'S';
    t.numPlayers = 5000;
    EXPECT_EQ(t.totalChips(), 15000000000000LL);
}

} // namespace
