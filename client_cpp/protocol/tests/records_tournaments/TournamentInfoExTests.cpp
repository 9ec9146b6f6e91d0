// The full tournament record and its two extensions: round trips at every gate, the lobby
// fields that older versions carried in the extended part, the one-byte and two-byte
// members, the short form and the log text.
#include "TournamentFixtures.h"

#include "protocol/records/CCompleteTournamentInfoEx.h"
#include "protocol/records/CInterserverTournamentsCacheTournamentInfoEx.h"
#include "protocol/records/CTournamentInfoEx.h"
#include "protocol/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Poker;
using namespace Poker::test;

namespace {

// Ids that survive the low-half encoding of the old versions.
template <class R>
R withSmallIds(R t)
{
    t.groupActivities = {3, 300, 70000};
    return t;
}

TEST(TournamentInfoEx, RecordsReadBackAtEveryGate)
{
    const CTournamentInfoEx ex = withSmallIds(fullTournamentEx());
    expectRoundTripAtEveryEdge(ex, CTournamentInfoEx::versionEdges());
    // Everything comes back but the shared-prize members, which only the completed record carries.
    CTournamentInfoEx expected = ex;
    expected.sharedPrizeCalculatedOnCompleteAfterAddonPauseByTD = false;
    expected.switchToSharePrizeDistribution = false;
    expected.usedSharedPrizeType = '_';
    const CTournamentInfoEx back = readBack<CTournamentInfoEx>(written(ex, 677), 677);
    EXPECT_EQ(back.toString(677), expected.toString(677));

    CCompleteTournamentInfoEx complete;
    static_cast<CTournamentInfoEx&>(complete) = ex;
    expectRoundTripAtEveryEdge(complete, CCompleteTournamentInfoEx::versionEdges());

    CInterserverTournamentsCacheTournamentInfoEx cached;
    static_cast<CTournamentInfoEx&>(cached) = ex;
    cached.originalStartDate = "2026-12-20 18:00:00";
    cached.originalCreatedStamp = "2026-12-01 09:00:00";
    cached.originalStartedStamp = "2026-12-20 18:01:00";
    cached.originalEndedStamp = "2026-12-21 02:00:00";
    expectRoundTripAtEveryEdge(cached, CInterserverTournamentsCacheTournamentInfoEx::versionEdges());
    const auto cachedBack = readBack<CInterserverTournamentsCacheTournamentInfoEx>(written(cached, 677), 677);
    EXPECT_EQ(cachedBack.originalEndedStamp, "2026-12-21 02:00:00");
    EXPECT_EQ(cachedBack.creatorName, "Ann");
}

// Before 293 the lobby record had no room for these: they travelled in the extended part
// and land in the same members.
TEST(TournamentInfoEx, LobbyFieldsInTheExtendedPartAtOldVersions)
{
    CTournamentInfoEx t;
    t.seatingTime = 111;
    t.registrationDate = "2026-12-17 10:00:00";
    t.rebuyTimeLimit = 222;
    t.lateRegistrationTimeLimit = 333;
    const CTournamentInfo& base = t;
    for (std::uint32_t v : {292u, 293u}) {
        SCOPED_TRACE(v);
        const CTournamentInfoEx back = readBack<CTournamentInfoEx>(written(t, v), v);
        EXPECT_EQ(back.seatingTime, 111u);
        EXPECT_EQ(back.registrationDate, "2026-12-17 10:00:00");
        EXPECT_EQ(back.rebuyTimeLimit, 222u);
        EXPECT_EQ(back.lateRegistrationTimeLimit, 333u);
    }
    // The four travel once, in one part or the other: 4 + 21 + 4 + 4 bytes either way.
    EXPECT_EQ(t.size(293) - base.CTournamentInfo::size(293), t.size(292) - base.CTournamentInfo::size(292) - 33);
}

TEST(TournamentInfoEx, SpinMultiplierMovesBetweenTheParts)
{
    CTournamentInfoEx t;
    t.spinMultiplier = 10;
    struct Case {
        std::uint32_t version;
        std::uint32_t readBack;
        std::uint32_t lobbyReadBack; // the plain lobby record carries it only from 647
    };
    const Case cases[] = {{500, 0, 0}, {556, 0, 0}, {557, 10, 0}, {600, 10, 0}, {646, 10, 0}, {647, 10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CTournamentInfoEx held;
        held.spinMultiplier = 99;
        EXPECT_EQ(readBack<CTournamentInfoEx>(written(t, c.version), c.version, held).spinMultiplier, c.readBack);
        CTournamentInfo lobby;
        lobby.spinMultiplier = 10;
        EXPECT_EQ(readBack<CTournamentInfo>(written(lobby, c.version), c.version).spinMultiplier, c.lobbyReadBack);
    }
}

TEST(TournamentInfoEx, NarrowMembers)
{
    CTournamentInfoEx t;
    t.numSelectedPlayers = 70000;
    t.mphInitialLevel = CTournamentInfoEx::kNoInitialLevel;
    t.playerPlace = -1;
    t.rummyCardsOnHand = 0x100000007ull;
    CTournamentInfoEx back = readBack<CTournamentInfoEx>(written(t, 553), 553);
    EXPECT_EQ(back.numSelectedPlayers, 4464u); // the low 16 bits
    EXPECT_EQ(back.mphInitialLevel, CTournamentInfoEx::kNoInitialLevel);
    EXPECT_EQ(back.playerPlace, -1);
    EXPECT_EQ(back.rummyCardsOnHand, 7u);

    t.mphInitialLevel = 7;
    EXPECT_EQ(readBack<CTournamentInfoEx>(written(t, 553), 553).mphInitialLevel, 7u);
    EXPECT_EQ(readBack<CTournamentInfoEx>(written(t, 552), 552).mphInitialLevel, CTournamentInfoEx::kNoInitialLevel);
    // The byte 255 itself at 553: the whole word of "none".
    EXPECT_EQ(t.size(553) - t.size(552), 1u);

    // -1 as a signed var-int is the one byte 01: same size as 0.
    CTournamentInfoEx zero;
    zero.playerPlace = 0;
    CTournamentInfoEx minusOne;
    EXPECT_EQ(minusOne.size(677), zero.size(677));
}

TEST(TournamentInfoEx, CompletedRecordSharedPrizeFields)
{
    CCompleteTournamentInfoEx c;
    c.sharedPrizeCalculatedOnCompleteAfterAddonPauseByTD = true;
    c.switchToSharePrizeDistribution = true;
    c.usedSharedPrizeType = 'E';
    CCompleteTournamentInfoEx held = c;
    const auto old = readBack<CCompleteTournamentInfoEx>(written(c, 455), 455, held);
    EXPECT_FALSE(old.sharedPrizeCalculatedOnCompleteAfterAddonPauseByTD);
    EXPECT_FALSE(old.switchToSharePrizeDistribution);
    EXPECT_EQ(old.usedSharedPrizeType, '_');
    const auto now = readBack<CCompleteTournamentInfoEx>(written(c, 456), 456);
    EXPECT_TRUE(now.switchToSharePrizeDistribution);
    EXPECT_EQ(now.usedSharedPrizeType, 'E');
    const std::string text = now.toString(456).c_str();
    EXPECT_EQ(text.rfind("CCompleteTournamentInfoEx( id=0 name= state=W", 0), 0u) << text;
    EXPECT_NE(text.find(" networkReentryFeePart=0 spcocaapbtd=1 stspd=1 uspt=E )"), std::string::npos) << text;
    // The plain full record does not carry them.
    const CTournamentInfoEx& asEx = c;
    EXPECT_EQ(c.size(677) - asEx.CTournamentInfoEx::size(677), 3u);
}

TEST(TournamentInfoEx, ShortFormStopsAfterTheLobbyId)
{
    CTournamentInfoEx t = fullTournamentEx();
    t.tournamentId = 42;
    t.changeMode = CTournamentInfo::kUnchanged;
    EXPECT_EQ(hex(written(t, 677)), "2A 02");
    EXPECT_EQ(t.toString(677), "CTournamentInfoEx( id=42 [UNCHANGED] )");

    CCompleteTournamentInfoEx c;
    c.tournamentId = 42;
    c.changeMode = CTournamentInfo::kUnchanged;
    EXPECT_EQ(hex(written(c, 677)), "2A 02");
    EXPECT_EQ(c.toString(677), "CCompleteTournamentInfoEx( id=42 [UNCHANGED] )");

    const CTournamentInfoEx kept = readBack<CTournamentInfoEx>(bytes("2A 02"), 677, fullTournamentEx());
    EXPECT_EQ(kept.creatorName, "Ann");
    EXPECT_EQ(kept.level, 12u);
}

TEST(TournamentInfoEx, BuiltFromTheLobbyRecord)
{
    CTournamentInfo lobby = fullTournament();
    lobby.changeMode = CTournamentInfo::kUnchanged;
    lobby.bountyPrizePool = 500;
    const CTournamentInfoEx ex(lobby);
    EXPECT_EQ(ex.changeMode, CTournamentInfo::kFull);
    // The lobby's bounty pool is kept: the prize pool depends on it.
    EXPECT_EQ(ex.bountyPrizePool, 500);
    EXPECT_EQ(ex.name, "Sunday Major");
    EXPECT_EQ(ex.startFunds, 100000);
    EXPECT_EQ(ex.playerPlace, -1);
}

TEST(TournamentInfoEx, TextOfTheExtendedPart)
{
    CTournamentInfoEx t = fullTournamentEx();
    std::string text = t.toString(677).c_str();
    EXPECT_EQ(text.rfind("CTournamentInfoEx( id=4294967301 name=Sunday Major state=G ", 0), 0u);
    for (const char* piece :
         {" flags2=[0x4285:", "] lvl=12 le=2026-12-20 18:30:00 playTime=3300 brTime=300 crntLvlTime=480 regPeriod=7 ",
          " lstEndDuration=-60 ", " requirePlayerTag=1 levelChange=67 ", " sharedPrizeType=I playingTimeoutPrizeType=E ",
          " bountyPrizePool=375000 numDecks=2 ", " playerPlace=33/34 playerExpectedPlace=40 ",
          " prize2Distribution=G ", " networkRebuyFeePart=0.1 networkAddonFeePart=0.2 networkReentryFeePart=0.3 )"}) {
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    }
    CTournamentInfoEx plain;
    text = plain.toString(677).c_str();
    EXPECT_NE(text.find(" levelChange=84 "), std::string::npos);
    EXPECT_NE(text.find(" mphInitialLevel=4294967295 "), std::string::npos);
    EXPECT_NE(text.find(" placeForNextPrizeStep=-1 "), std::string::npos);
}

} // namespace
