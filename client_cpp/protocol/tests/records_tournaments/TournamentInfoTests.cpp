// The lobby tournament record: golden bytes, round trips at every gate, the short form,
// the placeholders and older encodings, the list limit and the log text.
#include "TournamentFixtures.h"

#include "base/Exceptions.h"
#include "protocol/records/CTournamentInfo.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"
#include "protocol/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Poker;
using namespace Poker::test;

namespace {

// Built by /tmp/h40/tour_golden.py, an encoder of its own written from the field tables
// (var-ints, packed amounts and placeholders by hand in Python), from the values of
// fillTournament().
const char* const kFull458 =
    "05 00 00 00 01 0C 00 53 75 6E 64 61 79 20 4D 61 6A 6F 72 47 13 00 32 30 32 36 2D 31 32 2D 32 30 "
    "20 31 38 3A 30 30 3A 30 30 13 00 32 30 32 36 2D 31 32 2D 31 37 20 31 30 3A 30 30 3A 30 30 78 00 "
    "00 00 10 0E 00 00 08 07 00 00 50 38 01 48 1F 00 96 00 00 00 14 00 00 00 8C 00 00 00 4F 52 0F 55 "
    "53 0A 00 00 00 E8 03 00 00 03 12 20 C0 85 42 00 00 80 5A 62 02 00 09 00 00 00 0C 00 00 00 03 00 "
    "00 00 02 00 00 00 53 52 19 00 00 00 01 01 0B 00 47 6F 6C 64 20 74 69 63 6B 65 74 0D 00 53 69 6C "
    "76 65 72 20 74 69 63 6B 65 74 42 07 00 23 46 46 41 41 30 30 2C 01 00 00 58 02 00 00 84 03 00 00 "
    "04 00 67 6F 6C 64 01 44 4E 00 01 00 00 00 00 00 00 E0 3F 01 5C 15 00 01 40 19 00 52 03 00 00 00 "
    "1B 00 00 00 0B 00 00 00 04 00 00 00 13 00 00 00 60 09 00 00 01 48 19 01 01 44 1C 00 4D 00 00 00 "
    "03 03 AC 02 07 05 00 48 4F 52 53 45 49 4C 43 48 01 02 00 00 00 44 03 00 07 00 00 00 44 2B 02 00 "
    "00 80 51 01 00 02 00 00 00 03 00 00 00 04 00 00 00 2C 02 00 00 13 00 32 30 32 36 2D 31 32 2D 32 "
    "34 20 32 30 3A 30 30 3A 30 30 05 00 54 6F 70 31 35 4B 48 01 00 52 01 00 47 58 57 01 01 1D 00 55 "
    "73 65 4C 61 74 65 52 65 67 69 73 74 65 72 69 6E 67 46 6F 72 53 69 74 41 6E 64 47 6F 01 00 31 00 "
    "01 05 40 E6 AA 54 23 58 C6 2D AC 02 0F 82 01 09 0C 13 00 32 30 32 36 2D 31 32 2D 32 31 20 31 38 "
    "3A 30 30 3A 30 30 05 00 00 00 00 00 00 C0 3F 01 03 00 00 00 32 00 00 00 08 00 00 00 ";
const char* const kFull459 =
    "85 80 80 80 10 01 0C 00 53 75 6E 64 61 79 20 4D 61 6A 6F 72 47 13 00 32 30 32 36 2D 31 32 2D 32 "
    "30 20 31 38 3A 30 30 3A 30 30 13 00 32 30 32 36 2D 31 32 2D 31 37 20 31 30 3A 30 30 3A 30 30 78 "
    "00 00 00 10 0E 00 00 08 07 00 00 50 38 01 48 1F 00 96 00 00 00 14 00 00 00 8C 00 00 00 4F 52 0F "
    "55 53 0A 00 00 00 E8 03 00 00 03 12 20 C0 85 42 00 00 80 5A 62 02 00 09 00 00 00 0C 00 00 00 03 "
    "00 00 00 02 00 00 00 53 52 19 00 00 00 01 01 0B 00 47 6F 6C 64 20 74 69 63 6B 65 74 0D 00 53 69 "
    "6C 76 65 72 20 74 69 63 6B 65 74 42 07 00 23 46 46 41 41 30 30 AC 02 58 02 00 00 84 03 00 00 04 "
    "00 67 6F 6C 64 01 44 4E 00 01 00 00 00 00 00 00 E0 3F 01 5C 15 00 01 40 19 00 52 03 00 00 00 1B "
    "00 00 00 0B 00 00 00 04 00 00 00 13 00 00 00 60 09 00 00 01 48 19 01 01 44 1C 00 4D 03 03 AC 02 "
    "87 80 80 80 10 05 00 48 4F 52 53 45 49 4C 43 48 01 82 80 80 80 10 44 03 00 07 00 00 00 44 AB 04 "
    "80 51 01 00 02 00 00 00 03 00 00 00 04 00 00 00 AC 04 13 00 32 30 32 36 2D 31 32 2D 32 34 20 32 "
    "30 3A 30 30 3A 30 30 05 00 54 6F 70 31 35 4B 48 01 00 52 01 00 47 58 57 01 01 1D 00 55 73 65 4C "
    "61 74 65 52 65 67 69 73 74 65 72 69 6E 67 46 6F 72 53 69 74 41 6E 64 47 6F 01 00 31 00 01 05 40 "
    "E6 AA 54 23 58 C6 2D AC 02 0F 82 01 09 0C 13 00 32 30 32 36 2D 31 32 2D 32 31 20 31 38 3A 30 30 "
    "3A 30 30 05 00 00 00 00 00 00 C0 3F 01 83 80 80 80 10 32 00 00 00 08 00 00 00 ";
const char* const kFull677 =
    "85 80 80 80 10 01 0C 00 53 75 6E 64 61 79 20 4D 61 6A 6F 72 47 13 00 32 30 32 36 2D 31 32 2D 32 "
    "30 20 31 38 3A 30 30 3A 30 30 13 00 32 30 32 36 2D 31 32 2D 31 37 20 31 30 3A 30 30 3A 30 30 78 "
    "00 00 00 10 0E 00 00 08 07 00 00 50 38 01 48 1F 00 96 00 00 00 14 00 00 00 8C 00 00 00 4F 52 0F "
    "55 53 0A 00 00 00 E8 03 00 00 03 12 20 C0 85 42 00 00 80 5A 62 02 00 09 00 00 00 08 00 00 00 0C "
    "00 00 00 03 00 00 00 02 00 00 00 53 52 00 00 00 00 00 00 D0 3F 01 01 0B 00 47 6F 6C 64 20 74 69 "
    "63 6B 65 74 0D 00 53 69 6C 76 65 72 20 74 69 63 6B 65 74 42 07 00 23 46 46 41 41 30 30 AC 02 58 "
    "02 00 00 84 03 00 00 D0 02 00 00 04 00 67 6F 6C 64 01 44 4E 00 01 00 00 00 00 00 00 E0 3F 01 5C "
    "15 00 01 40 19 00 52 02 03 00 00 00 1B 00 00 00 0B 00 00 00 04 00 00 00 13 00 00 00 60 09 00 00 "
    "01 48 19 01 01 44 1C 00 4D 03 03 AC 02 87 80 80 80 10 05 00 48 4F 52 53 45 49 4C 43 48 01 82 80 "
    "80 80 10 44 03 00 07 00 00 00 44 AB 04 80 51 01 00 02 00 00 00 03 00 00 00 04 00 00 00 AC 04 13 "
    "00 32 30 32 36 2D 31 32 2D 32 34 20 32 30 3A 30 30 3A 30 30 01 05 00 54 6F 70 31 35 4B 48 01 00 "
    "52 01 00 47 58 57 01 01 1D 00 55 73 65 4C 61 74 65 52 65 67 69 73 74 65 72 69 6E 67 46 6F 72 53 "
    "69 74 41 6E 64 47 6F 01 00 31 00 01 05 40 E6 AA 54 23 58 C6 2D AC 02 0F 82 01 09 0C 13 00 32 30 "
    "32 36 2D 31 32 2D 32 31 20 31 38 3A 30 30 3A 30 30 05 00 00 00 00 00 00 C0 3F 01 83 80 80 80 10 "
    "00 00 00 00 00 00 E0 3F 08 00 00 00 32 00 00 00 01 00 00 00 0A 00 00 00 14 00 00 00 44 03 00 50 "
    "0C 00 03 00 00 00 00 00 00 00 00 00 E8 3F 01 40 12 7A 45 0A 8E 80 80 80 10 0C ";

std::string textOf(const CTournamentInfo& t) { return t.toString(677).c_str(); }

TEST(TournamentInfo, FullRecordMatchesTheIndependentEncoding)
{
    const CTournamentInfo t = fullTournament();
    EXPECT_EQ(hex(written(t, 458)), hex(bytes(kFull458)));
    EXPECT_EQ(hex(written(t, 459)), hex(bytes(kFull459)));
    EXPECT_EQ(hex(written(t, 677)), hex(bytes(kFull677)));
    // Nothing travels after 658: every later version writes the same bytes.
    EXPECT_EQ(hex(written(t, 0xFFFFFFFFu)), hex(bytes(kFull677)));
}

TEST(TournamentInfo, FullRecordReadsBackAtEveryGate)
{
    CTournamentInfo full = fullTournament();
    // Below 459 an id travels as its low half: a large one would come back as another
    // number and the set would re-sort, so the walk over the old versions uses small ids.
    CTournamentInfo smallIds = full;
    smallIds.groupActivities = {3, 300, 70000};
    expectRoundTripAtEveryEdge(smallIds, CTournamentInfo::versionEdges());
    // At the newest version every member comes back.
    const CTournamentInfo back = readBack<CTournamentInfo>(bytes(kFull677), 677);
    EXPECT_EQ(textOf(back), textOf(full));
    EXPECT_EQ(back.groupActivities, full.groupActivities);
    EXPECT_EQ(back.attributeValue("UseLateRegisteringForSitAndGo", {}), "1");
}

TEST(TournamentInfo, IdsKeepTheirLowHalfAtOldVersions)
{
    const CTournamentInfo back = readBack<CTournamentInfo>(bytes(kFull458), 458);
    EXPECT_EQ(back.tournamentId, 5u);
    EXPECT_EQ(back.clubId, 2u);
    EXPECT_EQ(back.groupActivities, (std::set<std::uint64_t>{3, 7, 300}));
    // Gated fields not yet on the wire at 458 take their absent values.
    EXPECT_EQ(back.bombPotMode, 0u);
    EXPECT_EQ(back.destPrizeMoneyType, '_');
    EXPECT_DOUBLE_EQ(back.secondEntryFeePart, 0.25);
}

TEST(TournamentInfo, DefaultRecordRoundTripsWithItsDefaults)
{
    const CTournamentInfo fresh;
    EXPECT_EQ(fresh.entryFee, -1);
    EXPECT_EQ(fresh.tablesSize, 6u);
    expectRoundTripAtEveryEdge(fresh, CTournamentInfo::versionEdges());
    const CTournamentInfo back = readBack<CTournamentInfo>(written(fresh, 677), 677);
    EXPECT_EQ(textOf(back), textOf(fresh));
}

TEST(TournamentInfo, ShortFormCarriesOnlyTheIdAndTheMode)
{
    CTournamentInfo unchanged;
    unchanged.tournamentId = 42;
    unchanged.changeMode = CTournamentInfo::kUnchanged;
    unchanged.name = "not sent";
    EXPECT_EQ(hex(written(unchanged, 677)), "2A 02");
    EXPECT_EQ(hex(written(unchanged, 458)), "2A 00 00 00 02");

    // The receiver keeps what it had for everything but the id and the mode.
    const CTournamentInfo back = readBack<CTournamentInfo>(bytes("2A 02"), 677, fullTournament());
    EXPECT_EQ(back.tournamentId, 42u);
    EXPECT_EQ(back.changeMode, 2);
    EXPECT_EQ(back.name, "Sunday Major");
    EXPECT_EQ(back.groupActivities.size(), 3u);
    EXPECT_EQ(back.toString(677), "CTournamentInfo( id=42 [UNCHANGED] )");
}

// The multi-phase block and the playing time limit at the versions where reserved words
// sat among them. Sizes worked by hand from the field table.
TEST(TournamentInfo, PlaceholdersAndTheOldPlayingTimeLimit)
{
    CTournamentInfo t;
    t.playingTimeLimitInLevels = 7;
    // 194 opens the template id (4), the four numbers (16) and the three reserved words (12).
    EXPECT_EQ(t.size(194) - t.size(193), 32u);
    // 234 drops two reserved words (-8) and adds the final id (4) and its date (2).
    EXPECT_EQ(static_cast<std::int64_t>(t.size(234)) - static_cast<std::int64_t>(t.size(233)), -2);
    // 249 drops the last reserved word; the limit's four bytes stay, now with the limit.
    EXPECT_EQ(static_cast<std::int64_t>(t.size(249)) - static_cast<std::int64_t>(t.size(248)), -4);

    struct Case {
        std::uint32_t version;
        std::uint32_t limitReadBack;
    };
    const Case cases[] = {{193, 0}, {200, 0}, {230, 0}, {240, 0}, {248, 0}, {249, 7}, {677, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string b = written(t, c.version);
        EXPECT_EQ(readBack<CTournamentInfo>(b, c.version).playingTimeLimitInLevels, c.limitReadBack);
        // Below 249 the word is a zero placeholder: the bytes do not depend on the limit.
        CTournamentInfo noLimit;
        if (c.version < 249) {
            EXPECT_EQ(hex(written(noLimit, c.version)), hex(b));
        }
    }
}

TEST(TournamentInfo, FeePartsInHundredthsBeforeTheDoubleForm)
{
    struct Case {
        double part;
        double readBack;
    };
    // The fraction beyond a hundredth is dropped, but a product that only misses a whole
    // number by its binary error is that number (0.29 travels as 29, not 28).
    const Case cases[] = {{0.255, 0.25}, {0.29, 0.29}, {0.57, 0.57}, {0.0, 0.0}, {1.0, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        CTournamentInfo t;
        t.secondEntryFeePart = c.part;
        t.creatorEntryFeePart = c.part;
        const CTournamentInfo back = readBack<CTournamentInfo>(written(t, 560), 560);
        EXPECT_DOUBLE_EQ(back.secondEntryFeePart, c.readBack);
        EXPECT_DOUBLE_EQ(back.creatorEntryFeePart, c.readBack);
        EXPECT_EQ(t.size(560), CTournamentInfo().size(560)); // a u32 either way
        const CTournamentInfo exact = readBack<CTournamentInfo>(written(t, 561), 561);
        EXPECT_EQ(exact.secondEntryFeePart, c.part);
    }
    CTournamentInfo t;
    t.secondEntryFeePart = 0.29;
    const std::string b = written(t, 560);
    const std::string zero = written(CTournamentInfo(), 560);
    // The one differing byte is the low byte of the word: 29.
    std::size_t i = 0;
    while (i < b.size() && b[i] == zero[i])
        ++i;
    ASSERT_LT(i, b.size());
    EXPECT_EQ(static_cast<unsigned char>(b[i]), 29u);
}

TEST(TournamentInfo, AbsentFieldsTakeTheirReadDefaults)
{
    CTournamentInfo held = fullTournament();
    held.balanced = 9;
    CTournamentInfo sent;
    sent.prizeTableName = "Sent";
    const CTournamentInfo back = readBack<CTournamentInfo>(written(sent, 260), 260, held);
    EXPECT_EQ(back.ticketDistribution, 32);  // from 319
    EXPECT_EQ(back.prize2MoneyType, '_');    // from 266, although a new record says 'P'
    EXPECT_EQ(back.balanced, 9u);            // from 387; until then it stays as it was
    EXPECT_EQ(back.minPlayers, 2u);          // from 318
    EXPECT_EQ(back.spinMultiplier, 0u);      // from 647
    EXPECT_EQ(back.prizeTableName, "Sent");  // from 215 it travels
    EXPECT_EQ(readBack<CTournamentInfo>(written(sent, 214), 214, held).prizeTableName, "Default");
}

TEST(TournamentInfo, CodeBytesAboveAsciiKeepTheirValue)
{
    CTournamentInfo t;
    t.state = 0xE9;
    t.prizeDistribution = 0xC8;
    t.gameAnteType = 0;
    const CTournamentInfo back = readBack<CTournamentInfo>(written(t, 677), 677);
    EXPECT_EQ(back.state, 0xE9);
    EXPECT_NE(back.state, -23);
    EXPECT_EQ(back.prizeDistribution, 200);
    const std::string text = back.toString(677).c_str();
    EXPECT_NE(text.find(" state=\\xE9 "), std::string::npos) << text;
    EXPECT_NE(text.find(" prizeDistribution=200 "), std::string::npos) << text;
    EXPECT_NE(text.find(" gameAnteType=\\0 "), std::string::npos) << text;
}

TEST(TournamentInfo, GroupActivityLimit)
{
    CTournamentInfo t;
    for (std::uint64_t i = 0; i < 50000; ++i)
        t.groupActivities.insert(i);
    const std::string full = written(t, 677);
    EXPECT_EQ(readBack<CTournamentInfo>(full, 677).groupActivities.size(), 50000u);

    // 50001: refused before the first byte.
    t.groupActivities.insert(50000);
    COutStream out(677);
    try {
        t.write(out);
        FAIL() << "an oversized set was written";
    } catch (const vex::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: write 50001 of 50000");
    }
    EXPECT_EQ(out.byteCount(), 0u);

    // The same count read off the wire is refused before any id is read: 50000 and 50001
    // are both three var-int bytes, so one byte of the count changes.
    const std::string empty = written(CTournamentInfo(), 677);
    std::size_t at = 0;
    while (full[at] == empty[at])
        ++at;
    std::string tooMany = full;
    ASSERT_EQ(static_cast<unsigned char>(tooMany[at]), 0xD0u);
    tooMany[at] = static_cast<char>(0xD1);
    CInStream in(tooMany.data(), static_cast<int>(tooMany.size()), 677);
    CTournamentInfo into;
    try {
        into.read(in);
        FAIL() << "an oversized set was read";
    } catch (const vex::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: read 50001 of 50000");
    }
    EXPECT_TRUE(into.groupActivities.empty());
}

TEST(TournamentInfo, ReadReplacesTheGroupActivities)
{
    CTournamentInfo sent;
    sent.groupActivities = {8};
    const CTournamentInfo back = readBack<CTournamentInfo>(written(sent, 677), 677, fullTournament());
    EXPECT_EQ(back.groupActivities, (std::set<std::uint64_t>{8}));
}

TEST(TournamentInfo, FlagWordsInTheText)
{
    struct Case {
        std::uint32_t flags;
        std::uint32_t flags2;
        const char* expected;
    };
    // Worked by hand from the letter lists: the first list has fifteen bits of flags then
    // Cp St Rt Bh Hp of flags2, the second the twelve lettered bits of flags2.
    const Case cases[] = {
        {0, 0, " flags=[0x0:____________________] flags2=[0x0:____________]"},
        {0x3, 0x10, " flags=[0x3:PrBr______________St___] flags2=[0x10:____Pt_______]"},
        {0xE0007602, 0x4785,
         " flags=[0xE0007602:Pr______SoRbR2AdLrTcFmFrCp__BhHp] flags2=[0x4785:Cp_Bp____BhHpEbHcHs]"},
        {0x808, 0x2000, " flags=[0x808:____________________] flags2=[0x2000:____________]"}, // unnamed bits
    };
    for (const Case& c : cases) {
        CTournamentInfo t;
        t.flags = c.flags;
        t.flags2 = c.flags2;
        const std::string text = textOf(t);
        const std::string tail = std::string(c.expected) + " )";
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << std::hex << c.flags;
    }
}

TEST(TournamentInfo, TextPiecesOfTheFullForm)
{
    const std::string text = textOf(fullTournament());
    EXPECT_EQ(text.rfind("CTournamentInfo( id=4294967301 name=Sunday Major state=G plrs=140/150/20 buyIn=10000 "
                         "entryFee=1000 entryFeeMoneyType=R baseTimeout=15 secondEntryFeePart=0.25 "
                         "creatorEntryFeePart=0.5 gameServerId=77 ",
                         0),
              0u)
        << text;
    for (const char* piece : {" TT=S GT=O PT=U MT=R minPlrs=10 maxPl=1000 balanced=1 ",
                              " prizeDistribution=83 playerRegistered=1 ", " entryMethod=66 ",
                              " ticketDistribution=71 ", " club=4294967298 ", " prize2=-3 prize2MoneyType=T ",
                              " groupActivities=3,300,4294967303 attributes=['UseLateRegisteringForSitAndGo':'1'] ",
                              " bnty_mistery=2 ", " callBreakSecondWinnerPrizePart=0.125 "}) {
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    }
}

} // namespace
