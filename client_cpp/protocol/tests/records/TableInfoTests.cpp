#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/converters/GameEnumTables.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/money/MoneyTables.h"
#include "protocol/records/CTableInfo.h"
#include "base/tests/LocaleGuard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Poker;
using test::bytesOf;
using test::lowerHex;
using test::readBack;

namespace {

// A descriptor whose every field differs from its default.
CTableInfo filledTable()
{
    CTableInfo t;
    t.tableId = 4294967296 + 77;
    t.flags = CTableFlagsMixin::kProtected | CTableFlagsMixin::kFastFold | CTableFlagsMixin::kAllInOrFold;
    t.tournamentId = 5;
    t.gameType = 'O';
    t.name = "High Roller";
    t.smallBlind = 500;
    t.bigBlind = 1000;
    t.ante = -3;
    t.potType = 'U';
    t.moneyType = 'R';
    t.speed = 2;
    t.maxPlayers = 9;
    t.tag = "vip";
    t.requirePlayerTag = true;
    t.templateTableId = 11;
    t.numRestraddleAllowed = 2;
    t.creatorId = 4294967296 + 12;
    t.rakeTN = "rake-a";
    t.numDecks = 2;
    t.ffMaxEntries = 3;
    t.ffOccupancy = 70;
    t.ffMinPlayers = 5;
    t.useGroupActivityFilter = true;
    t.style = "dark";
    t.isClubTable = true;
    t.needClubOwnerConfirm = true;
    t.club = 900;
    t.playTimeLimit = 3600;
    t.minBuyinAmount = 10000;
    t.maxBuyinAmount = 100000;
    t.mixedGameTypeName = "HORSE";
    t.cashTableName = "cash";
    t.ipRestrictionMode = 'A';
    t.gpsRestrictionMode = 'B';
    t.chineseContinuousPlay = 'C';
    t.watchersWriteToChatMode = 'D';
    t.useFixedRake = true;
    t.fixedRakePart = 0.05;
    t.fixedRakeCapMax = 300;
    t.fixedRakeCapMin = 10;
    t.networkRakePart = 0.29;
    t.networkRakeCap = 77;
    t.useFixedRakePerHand = 'E';
    t.fixedRakePerHandValue = 25;
    t.expectingStopStamp = "2030-01-01 00:00:00";
    t.isAutoResumedByNumPlayers = true;
    t.autoResumedNumPlayers = 4;
    t.runItTwiceMode = 'D';
    t.balancedMode = 'Q';
    t.iam = 5;
    t.rummyCardsOnHand = 10;
    t.rummyNumDeals = 3;
    t.rummyPoolType = 2;
    t.rabbitHuntingPrice = 50;
    t.tbtRakeSchema = 'Z';
    t.gameAnteType = 'B';
    t.betDealJackpotType = 'C';
    t.jackpotBankId = 44;
    t.vpipMinValue = 12.5;
    t.vpipMinHands = 30;
    t.numOfTables = 6;
    t.callTimeSec = 60;
    t.freezeCallTimeSec = 20;
    t.freezeCallTimeThresholdSec = 10;
    t.callBreakNumRounds = 5;
    t.callBreakSecondWinnerPrizePart = 0.25;
    t.maxBetThreshold = 123456;
    t.big2ScoreType = -2;
    t.big2MaxScorePoints = 40;
    t.insuranceType = 1;
    t.bombPotMode = 2;
    t.bombPotMinHands = 5;
    t.bombPotMaxHands = 9;
    t.bombPotMinAnte = 100;
    t.bombPotMaxAnte = 900;
    t.bombPotMinPlayers = 3;
    t.rewardTableName = "drops";
    t.cashDropMode = 3;
    t.cashDropMinHands = 1;
    t.cashDropMaxHands = 2;
    t.cashDropMinRewardBB = 3;
    t.cashDropMaxRewardBB = 4;
    t.cashDropMinPlayers = 5;
    t.rakeTriggerValue = 66;
    t.weakestHandEverEnabled = true;
    t.weakestHandEverOffsuitOnly = true;
    t.weakestHandEverPayoutSize = 7;
    t.weakestHandEverMinPlayers = 4;
    t.dealerTipsSizeInBB = 2;
    t.lowerRowsNumber = 2;
    t.cucuruchoAnteInBB = 3;
    t.cucuruchoMinPlayers = 4;
    t.squidMode = 2;
    t.squidMinPlayers = 5;
    t.squidEntryFeeInBB = 6;
    t.squidNumGamesBetween = 7;
    t.squidMaxAmount = 8;
    t.squidCrazyTokenThreshhold = 9;
    t.explicitlySetImageCollectionId = 4294967296 + 3;
    t.enableDirectBetsOnCasinoTables = true;
    t.houseEdge = 0.5f;
    t.shouldHideBySkill = true;
    t.skillLimits = {{1, 10}, {-3, 20}};
    // state
    t.numPlayers = 5;
    t.minCash = 1;
    t.maxCash = 1000000;
    t.avgCash = -5;
    t.chDisabled = true;
    t.paused = true;
    t.adminPaused = true;
    t.handsPerHour = 80;
    t.handsPlayed = 1000;
    t.handsPlayedWithFlopSeen = 400;
    t.averagePot = 777;
    t.totalPot = 888;
    t.numAwaitingPlrs = 2;
    t.gameServerId = 4294967296 + 9;
    t.doneAutoResumeByNumPlayers = true;
    t.doneManualResume = true;
    t.resumeStamp = "2031-01-01 00:00:00";
    t.rummyPrizePool = 99;
    t.tableState = 3;
    t.numRemainingBatch = 7;
    t.secPerMove = 15;
    t.secTimeBank = 30;
    t.isFinalTournamentTable = true;
    t.isTerminating = true;
    t.avgPlayerMatchScore = 1.5;
    t.imageCollectionId = 4;
    t.imageCollectionVersion = 5;
    // group activities, attributes, own fields
    t.gaFlags = 0x10;
    t.gactivities = {5, 9};
    t.setAttribute("pinToTop", "1");
    t.creatorName = "Ann";
    t.creatorAvatarId = 300;
    t.ntprs = 17;
    return t;
}

TEST(TableInfo, RoundTripsAtEveryVersionEdge)
{
    const std::vector<std::uint32_t> edges = CTableInfo::versionEdges();
    test::expectRoundTripAtEveryEdge(filledTable(), edges);
    test::expectRoundTripAtEveryEdge(CTableInfo(), edges);
    // At -1 and at the newest gate everything comes back.
    for (std::uint32_t v : {0xFFFFFFFFu, 670u}) {
        const CTableInfo back = readBack<CTableInfo>(bytesOf(filledTable(), v), v);
        EXPECT_TRUE(back == filledTable()) << v;
    }
    // The state part alone, as the table-state lists carry it.
    const CTableInfoState state = filledTable();
    test::expectRoundTripAtEveryEdge(state, CTableInfoState::versionEdges());
}

TEST(TableInfo, WireOrderOfEveryField)
{
    // The permanent and state sequences of the filled descriptor, byte for byte: with
    // var-u64 ids at 677 and with 4-byte ids at 458. A round trip cannot see two fields of
    // one encoding that trade places; these bytes can.
    const struct {
        std::uint32_t version;
        const char* permanent;
        const char* state;
    } cases[] = {
        {677u,
         "05 4f 0b 00 48 69 67 68 20 52 6f 6c 6c 65 72 54 0f 00 48 1f 00 23 55 52 02 09 41 45 00 00 03 00 "
         "76 69 70 01 0b 02 00 00 00 8c 80 80 80 10 06 00 72 61 6b 65 2d 61 02 03 46 05 00 00 00 01 04 00 "
         "64 61 72 6b 01 01 84 07 10 0e 00 00 50 38 01 40 35 0c 05 00 48 4f 52 53 45 04 00 63 61 73 68 41 "
         "42 44 01 9a 99 99 99 99 99 a9 3f 4c 09 00 45 19 43 13 00 32 30 33 30 2d 30 31 2d 30 31 20 30 30 "
         "3a 30 30 3a 30 30 01 04 44 51 0a 03 52 01 00 02 5a 42 43 2c 00 00 00 00 00 00 29 40 1e 06 3c 14 "
         "0a 05 00 00 00 00 00 00 d0 3f 40 12 0f fe ff ff ff 0f 28 01 02 05 09 44 03 00 44 1c 00 03 05 02 "
         "0a 01 01 07 00 00 00 04 00 00 00 02 00 00 00 8f c2 f5 28 5c 8f d2 3f 4d 02 00 03 04 03 01 02 03 "
         "04 05 05 00 64 72 6f 70 73 42 02 00 02 05 06 07 08 09 83 80 80 80 10 01 00 00 00 00 00 00 e0 3f "
         "01 02 fd ff ff ff 0f 14 01 0a",
         "05 01 40 12 7a 25 01 01 01 50 49 18 00 02 00 00 00 89 80 80 80 10 01 01 13 00 32 30 33 31 2d 30 "
         "31 2d 30 31 20 30 30 3a 30 30 3a 30 30 43 03 00 03 00 00 00 00 00 00 1c 40 0f 1e 01 01 e8 03 00 "
         "00 90 01 00 00 58 1b 00 00 00 00 00 00 00 f8 3f 04 05 00 00 00"},
        {458u,
         "05 00 00 00 4f 0b 00 48 69 67 68 20 52 6f 6c 6c 65 72 54 0f 00 48 1f 00 23 55 52 02 09 41 45 00 "
         "00 03 00 76 69 70 01 0b 00 00 00 02 00 00 00 0c 00 00 00 06 00 72 61 6b 65 2d 61 02 03 46 05 00 "
         "00 00 01 04 00 64 61 72 6b 01 01 84 03 00 00 10 0e 00 00 50 38 01 40 35 0c 05 00 48 4f 52 53 45 "
         "04 00 63 61 73 68 41 42 44 01 9a 99 99 99 99 99 a9 3f 4c 09 00 45 19 43 13 00 32 30 33 30 2d 30 "
         "31 2d 30 31 20 30 30 3a 30 30 3a 30 30 01 04 44 51 0a 03 52 01 00 02 5a 42 43 2c 00 00 00 00 00 "
         "00 00 00 00 29 40 1e 06 3c 14 0a 05 00 00 00 00 00 00 d0 3f 40 12 0f fe ff ff ff 0f 28 01 02 05 "
         "09 44 03 00 44 1c 00 03",
         "05 01 40 12 7a 25 01 01 01 50 49 18 00 02 00 00 00 09 00 00 00 01 01 13 00 32 30 33 31 2d 30 31 "
         "2d 30 31 20 30 30 3a 30 30 3a 30 30 43 03 00 03 00 00 00 00 00 00 1c 40 0f 1e 01 01"},
    };
    const CTableInfo t = filledTable();
    for (const auto& c : cases) {
        COutStream permanent(static_cast<int>(c.version));
        t.writePermanent(permanent);
        EXPECT_EQ(lowerHex(std::string(permanent.bytes())), c.permanent) << c.version;
        COutStream state(static_cast<int>(c.version));
        t.writeState(state);
        EXPECT_EQ(lowerHex(std::string(state.bytes())), c.state) << c.version;
    }
}

TEST(TableInfo, UnchangedKindCarriesOnlyTheId)
{
    CTableInfo unchanged = filledTable();
    unchanged.tableId = 300;
    unchanged.kind = CTableInfo::kUnchanged;
    EXPECT_EQ(lowerHex(bytesOf(unchanged, 677)), "ac 02 02");
    EXPECT_EQ(unchanged.size(677), 3u);
    EXPECT_EQ(unchanged.toString(677).toStdString(), "Table[300] [UNCHANGED]");

    CTableInfo held = filledTable();
    held.tableId = 1;
    for (std::uint32_t v : {458u, 640u, 677u}) {
        const CTableInfo back = readBack<CTableInfo>(bytesOf(unchanged, v), v, held);
        EXPECT_EQ(back.tableId, 300u);
        EXPECT_EQ(back.kind, 2);
        CTableInfo expected = held;
        expected.tableId = 300;
        EXPECT_TRUE(back == expected) << v;
        EXPECT_EQ(back.creatorName.toStdString(), "Ann");
    }
}

TEST(TableInfo, NewDescriptorReadAtOldVersionsTakesTheReadDefaults)
{
    CTableInfo held = filledTable();
    const CTableInfo back = readBack<CTableInfo>(bytesOf(CTableInfo(), 185), 185, held);
    EXPECT_EQ(back.vpipMinValue, 0.0);
    EXPECT_EQ(back.numOfTables, 1u);
    EXPECT_EQ(back.lowerRowsNumber, 1u);
    EXPECT_EQ(back.squidCrazyTokenThreshhold, 3u);
    EXPECT_EQ(back.watchersWriteToChatMode, '_');
    EXPECT_EQ(back.useFixedRakePerHand, '_');
    EXPECT_TRUE(back.rewardTableName.empty());
    EXPECT_EQ(back.skillLimits, held.skillLimits); // below 670 the map stays
    EXPECT_TRUE(back.hasAttribute("pinToTop"));     // below 217 the attributes stay
    EXPECT_TRUE(back.creatorName.empty());
    EXPECT_EQ(back.ntprs, 0u);
}

TEST(TableInfo, InsuranceAndAnonymityRideOnTheFlagWordInOldVersions)
{
    CTableInfo t;
    t.insuranceType = 1;
    t.iam = 5;
    const std::string at353 = bytesOf(t, 353);
    // The flag word follows id(4), kind, tour(4), type, name, blinds, ante, pot, money, speed, seats.
    const std::size_t flagsAt = 4 + 1 + 4 + 1 + (2 + 13) + 1 + 1 + 1 + 1 + 1 + 1 + 1;
    std::uint32_t wire = 0;
    std::memcpy(&wire, at353.data() + flagsAt, 4);
    EXPECT_EQ(wire & 0x4040u, 0x4040u);
    const CTableInfo old = readBack<CTableInfo>(at353, 353);
    EXPECT_EQ(old.insuranceType, 1u);
    EXPECT_EQ(old.iam, 1u);
    EXPECT_EQ(old.flags & 0x4040u, 0u);
    const CTableInfo current = readBack<CTableInfo>(bytesOf(t, 670), 670);
    EXPECT_EQ(current.insuranceType, 1u);
    EXPECT_EQ(current.iam, 5u);
    EXPECT_EQ(current.flags & 0x4040u, 0u);

    t.insuranceType = 2;
    EXPECT_EQ(readBack<CTableInfo>(bytesOf(t, 353), 353).insuranceType, 0u);
}

TEST(TableInfo, FieldsWhoseEncodingChangesWithTheVersion)
{
    CTableInfo t;
    t.cashDropMode = 3;
    const struct {
        std::uint32_t version;
        std::int32_t expected;
    } cashDrop[] = {{650, 3}, {649, 1}, {610, 1}, {609, 0}};
    for (const auto& c : cashDrop)
        EXPECT_EQ(readBack<CTableInfo>(bytesOf(t, c.version), c.version).cashDropMode, c.expected) << c.version;

    t.numPlayers = 300;
    EXPECT_EQ(readBack<CTableInfo>(bytesOf(t, 240), 240).numPlayers, 44u);
    EXPECT_EQ(readBack<CTableInfo>(bytesOf(t, 241), 241).numPlayers, 300u);

    t.numRemainingBatch = 2.7;
    EXPECT_EQ(readBack<CTableInfo>(bytesOf(t, 300), 300).numRemainingBatch, 2.0);
    EXPECT_EQ(readBack<CTableInfo>(bytesOf(t, 414), 414).numRemainingBatch, 2.7);
    CTableInfo held;
    held.numRemainingBatch = 9;
    EXPECT_EQ(readBack<CTableInfo>(bytesOf(t, 186), 186, held).numRemainingBatch, 0.0);

    t.maxPlayers = 300;
    t.ffMinPlayers = 4294967296 + 8;
    t.ntprs = 4294967296 + 6;
    const CTableInfo back = readBack<CTableInfo>(bytesOf(t, 677), 677);
    EXPECT_EQ(back.maxPlayers, 44u);
    EXPECT_EQ(back.ffMinPlayers, 8u);
    EXPECT_EQ(back.ntprs, 6u);
}

TEST(TableInfo, ListsAndSets)
{
    CTableInfo t;
    t.gactivities = {9, 5};
    COutStream out677(677);
    t.CTableInfoGroupActivity::write(out677);
    const std::string bytes(out677.bytes());
    EXPECT_EQ(lowerHex(bytes), "00 00 00 00 02 00 00 00 05 09");
    EXPECT_EQ(t.CTableInfoGroupActivity::size(677), 10u);
    EXPECT_TRUE(t.hasGroupActivity(9));
    EXPECT_FALSE(t.hasGroupActivity(7));

    // A skill level read again takes the new players; the received entries join the map.
    CTableInfo sender;
    sender.skillLimits = {{1, 10}};
    CTableInfo receiver;
    receiver.skillLimits = {{1, 3}, {2, 4}};
    const CTableInfo back = readBack<CTableInfo>(bytesOf(sender, 670), 670, receiver);
    EXPECT_EQ(back.skillLimits, (std::map<std::int32_t, std::uint32_t>{{1, 10}, {2, 4}}));

    // Too many skill limits are refused at every version, before anything is written.
    for (std::int32_t i = 0; i < 50001; ++i)
        sender.skillLimits[i] = 1;
    COutStream out(100);
    EXPECT_THROW(sender.write(out), vex::base::EVectorMaxSizeExceed);
    EXPECT_EQ(out.bytes().size(), 0u);
}

TEST(TableInfo, Equality)
{
    CTableInfo a = filledTable();
    CTableInfo b = filledTable();
    b.kind = 7;
    EXPECT_TRUE(a == b);
    b.m_attributes.clear();
    b.setAttribute("PINTOTOP", "1");
    EXPECT_TRUE(a == b);
    b.setAttribute("pinToTop", "TRUE");
    EXPECT_FALSE(a == b);
    b = a;
    b.houseEdge = 0.25f;
    EXPECT_FALSE(a == b);
    b = a;
    b.numRemainingBatch = 8;
    EXPECT_FALSE(a == b);
    b = a;
    b.flags ^= 1;
    EXPECT_FALSE(a == b);
}

TEST(TableInfo, FixedRakePerHand)
{
    CTableInfo t;
    t.fixedRakePerHandValue = 1;
    EXPECT_FALSE(t.usesFixedRakePerHand(true)); // all-in-or-fold bit clear
    t.flags |= CTableFlagsMixin::kAllInOrFold;
    const struct {
        char mode;
        bool defaultValue;
        bool expected;
    } cases[] = {{'E', false, true}, {'_', true, true}, {'_', false, false}, {'X', true, false}};
    for (const auto& c : cases) {
        t.useFixedRakePerHand = c.mode;
        EXPECT_EQ(t.usesFixedRakePerHand(c.defaultValue), c.expected) << c.mode;
    }
    t.fixedRakePerHandValue = 0;
    t.useFixedRakePerHand = 'E';
    EXPECT_FALSE(t.usesFixedRakePerHand(true));
}

class TableInfoText : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerGameTypeTable();
        registerPotTypeTable();
        registerGameSpeedTable();
        registerMoneyTypeTable();
    }
};

TEST_F(TableInfoText, NewDescriptor)
{
    const std::string text = CTableInfo().toString(677).toStdString();
    EXPECT_EQ(text.rfind("Table[0], tour=0, name=Unnamed table, GT=", 0), 0u);
    EXPECT_NE(text.find(", blinds=1/2, speed="), std::string::npos);
    EXPECT_NE(text.find(" ipRestrictionMode=_ "), std::string::npos);
    EXPECT_NE(text.find(" bombPot={mode=0hands=0/0 ante=0/0 plrs=0}"), std::string::npos);
    EXPECT_NE(text.find(" cashDrop={enabled=0 hands=0/0 rewardBB=0/0 plrs=0 rewardTableName= rakeTriggerValue=0}"),
              std::string::npos);
    EXPECT_NE(text.find(" skillLimits=[  ] [_____RjRd____], plrs=0, cash=0-0-0, chDisabled=false"),
              std::string::npos);
    EXPECT_NE(text.find(", gaFlags=0, gactivities=0, attributes=[] creatorName= creatorAvatarId=0 ntprs=0"),
              std::string::npos);
    // The image collection appears once in the state text.
    const std::string state = CTableInfoState().toString(670).toStdString();
    EXPECT_EQ(state.find("imageCollectionId"), state.rfind("imageCollectionId"));
}

TEST_F(TableInfoText, VersionedPiecesAndFlags)
{
    CTableInfo t = filledTable();
    t.skillLimits = {{1, 10}, {2, 20}};
    const std::string text = t.toString(670).toStdString();
    EXPECT_NE(text.find(" skillLimits=[ { sl=1, mp=10 }, { sl=2, mp=20 } ] [P___F______]"), std::string::npos);
    EXPECT_NE(text.find(", gactivities=2\n[0] (5)\n[1] (9)\n, attributes=['pinToTop':'1']"), std::string::npos);
    EXPECT_NE(text.find(" cashDrop={enabled=1"), std::string::npos);
    const std::string old = t.toString(620).toStdString();
    EXPECT_NE(old.find(" cashDrop={mode=3 hands=1/2 rewardBB=3/4}"), std::string::npos);
    EXPECT_EQ(old.find("creatorName"), std::string::npos);
    const std::string older = t.toString(275).toStdString();
    EXPECT_NE(older.find(" fixedRakePerHandValue=25 "), std::string::npos);
    EXPECT_EQ(older.find("useFixedRakePerHand"), std::string::npos);
}

TEST_F(TableInfoText, NumbersIgnoreTheProcessLocale)
{
    vex::base::test::LocaleGuard locale;
    if (!locale.useCommaDecimalLocale())
        GTEST_SKIP() << "no comma-decimal locale on this machine";
    const std::string text = filledTable().toString(677).toStdString();
    EXPECT_NE(text.find(" fixedRakePart=0.05 "), std::string::npos);
    EXPECT_NE(text.find(" networkRakePart=0.29 "), std::string::npos);
    EXPECT_NE(text.find(", blinds=500/1000,"), std::string::npos);
}

TEST_F(TableInfoText, NeverThrowsOnOddCharacterCodes)
{
    CTableInfo t;
    t.ipRestrictionMode = static_cast<char>(0xE9);
    t.gpsRestrictionMode = 0;
    t.gameAnteType = 0x1FF;
    std::string text;
    EXPECT_NO_THROW(text = t.toString(677).toStdString());
    EXPECT_NE(text.find(" ipRestrictionMode=\\xE9 gpsRestrictionMode=\\0 "), std::string::npos);
    EXPECT_NE(text.find(" gameAnteType=\\xFF "), std::string::npos);
}

} // namespace

namespace {

TEST_F(TableInfoText, MatchScoreIsPrintedWhereItTravels)
{
    // The match score travels from 525; below it the text leaves it out.
    const CTableInfoState state;
    EXPECT_EQ(state.toString(524).toStdString().find("avgPlayerMatchScore"), std::string::npos);
    EXPECT_NE(state.toString(525).toStdString().find(", avgPlayerMatchScore=0"), std::string::npos);
}

} // namespace
