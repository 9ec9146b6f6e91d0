// A player's entry in a tournament and the compact registration state.
#include "TournamentFixtures.h"

#include "protocol/records/CPlayerInTournamentCompactInfo.h"
#include "protocol/records/CPlayerInTournamentInfo.h"
#include "protocol/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Poker;
using namespace Poker::test;

namespace {

std::string textOf(const CPlayerInTournamentInfo& p, std::uint32_t v) { return p.toString(v).c_str(); }

TEST(PlayerInTournament, FilledEntryReadsBackAtEveryGate)
{
    const CPlayerInTournamentInfo p = fullPlayer();
    expectRoundTripAtEveryEdge(p, CPlayerInTournamentInfo::versionEdges());
    const auto back = readBack<CPlayerInTournamentInfo>(written(p, 677), 677);
    EXPECT_EQ(textOf(back, 677), textOf(p, 677));
}

// Worked by hand from the field table, one group per position.
TEST(PlayerInTournament, DefaultEntryBytes)
{
    const char* const expected =
        "00 00 00 00 00"          // 1-5 ids, entry index and count
        "01"                      // 6 mode
        "00 00 00 FF 00"          // 7 nick, 8 level, 9 outLevel -1, 10 cash
        "FF FF FF FF 00"          // 11-12 place and placeTo -1, 13 participated
        "00 00 00 00 00"          // 14 rate, 15 table
        "00 00 00 00 00"          // 16-20 amounts
        "00 00 00 00 00 00 00 00" // 21-22 rebuys and add-ons
        "FF FF FF FF 00 00"       // 23-24 expected places, 25-26 flags
        "00 00 FF 00 00"          // 27 pro colour, 28 satellite
        "00 00 00 00 00 00 00"    // 29 display name, 30 country, 31-32 names
        "00 00 00 20"             // 34 leaving table, 35 won ticket, 36 avatar, 37 gender ' '
        "00 00 00 00 00 00 00"    // 38-39 fee transactions, 40-44 flags
        "00 00 00 00"             // 45-46 bounty amounts, 47 rabbit hunting, 48 shoot-out round
        "00 00 00 00 00"          // 49 ending funds, 50 sub-phase win, 51 initial funds, 52 hands, 53 no attributes
        "00 00 00 00 5F"          // 54 creator fee transaction, 55 stamp, 56 isp, 57 spt '_'
        "00 00 00";               // 58 test user, 59 currency, 60 paying club
    const CPlayerInTournamentInfo p;
    EXPECT_EQ(hex(written(p, 677)), hex(bytes(expected)));
    const auto back = readBack<CPlayerInTournamentInfo>(bytes(expected), 677, fullPlayer());
    EXPECT_EQ(back.place, -1);
    EXPECT_EQ(back.outLevel, -1);
    EXPECT_EQ(back.expectedPlaceTo, -1);
    EXPECT_EQ(back.gender, ' ');
    EXPECT_TRUE(back.attributesEmpty());
}

TEST(PlayerInTournament, ShortForm)
{
    CPlayerInTournamentInfo p = fullPlayer();
    p.playerInTournamentId = 10;
    p.playerId = 7;
    p.tournamentId = 20;
    p.playerEntryIdx = 1;
    p.entryCnt = 2;
    p.changeMode = CPlayerInTournamentInfo::kUnchanged;
    EXPECT_EQ(hex(written(p, 677)), "0A 07 14 01 02 02");
    EXPECT_EQ(hex(written(p, 458)), "0A 00 00 00 07 00 00 00 14 00 00 00 01 02 02");
    EXPECT_EQ(p.toString(677), "CPlayerInTournamentInfo( id=7, plEntryIdx=1 [UNCHANGED] )");
    const auto back = readBack<CPlayerInTournamentInfo>(bytes("0A 07 14 01 02 02"), 677, fullPlayer());
    EXPECT_EQ(back.playerId, 7u);
    EXPECT_EQ(back.playerNick, "shark");
}

TEST(PlayerInTournament, Tag2BeforeTheAttributeList)
{
    CPlayerInTournamentInfo p;
    p.setAttribute("tag2", "x");
    const std::string at298 = written(p, 298);
    const std::string at299 = written(p, 299);
    // At 298 the text "x" (3 bytes, an empty one takes 2) and no list; at 299 the list:
    // count, "tag2", "x" (an empty list is its count alone).
    const CPlayerInTournamentInfo none;
    EXPECT_EQ(at298.size() - none.size(298), 1u);
    EXPECT_EQ(at299.size() - none.size(299), 1u + 6 + 3 - 1);
    EXPECT_NE(at298.find(bytes("01 00 78")), std::string::npos);
    EXPECT_NE(at299.find(bytes("01 04 00 74 61 67 32 01 00 78")), std::string::npos);
    for (std::uint32_t v : {298u, 299u}) {
        const auto back = readBack<CPlayerInTournamentInfo>(written(p, v), v);
        EXPECT_EQ(back.attributeValue("tag2", {}), "x") << v;
    }
}

TEST(PlayerInTournament, NarrowAndOldFields)
{
    CPlayerInTournamentInfo p;
    p.playerEntryIdx = 300;
    p.spt = 'S';
    p.registeredStamp = "2026-12-20 17:55:00";
    p.gender = 0xE9;
    auto back = readBack<CPlayerInTournamentInfo>(written(p, 677), 677);
    EXPECT_EQ(back.playerEntryIdx, 44u);
    // A gender byte above 127 keeps its value and prints escaped.
    EXPECT_EQ(back.gender, 0xE9);
    EXPECT_NE(textOf(back, 677).find(", gender=\\xE9, "), std::string::npos);

    back = readBack<CPlayerInTournamentInfo>(written(p, 489), 489, fullPlayer());
    EXPECT_EQ(back.spt, '_');
    EXPECT_EQ(back.registeredStamp, "");
    EXPECT_FALSE(back.isp);

    // Compact ids below 459: 200 takes 2 bytes as a level or avatar and 4 as a player id.
    CPlayerInTournamentInfo small;
    small.playerLevel = 200;
    small.avatar = 200;
    const CPlayerInTournamentInfo none;
    EXPECT_EQ(small.size(458) - none.size(458), 2u);
    small.playerId = 200;
    EXPECT_EQ(small.size(458) - none.size(458), 2u);
    EXPECT_EQ(small.size(459) - none.size(459), 3u);
}

TEST(PlayerInTournament, TextPiecesByVersion)
{
    const CPlayerInTournamentInfo p = fullPlayer();
    struct Case {
        std::uint32_t version;
        bool testUser, currency, club;
    };
    const Case cases[] = {{495, false, false, false}, {496, true, false, false}, {587, true, true, false},
                          {590, true, true, true}};
    for (const Case& c : cases) {
        const std::string text = textOf(p, c.version);
        EXPECT_EQ(text.find(", testUser=1") != std::string::npos, c.testUser) << c.version;
        EXPECT_EQ(text.find(", srcCurrencyId=4294967412") != std::string::npos, c.currency) << c.version;
        EXPECT_EQ(text.find(", paymentClubId=4294967413") != std::string::npos, c.club) << c.version;
    }
    const std::string text = textOf(p, 677);
    EXPECT_EQ(text.rfind("CPlayerInTournamentInfo( id=4294967401, playerId=4294967402, tournamentId=4294967403, "
                         "plEntryIdx=2, entryCnt=3, nick=shark, level=4294967404, outLevel=9, cash=",
                         0),
              0u)
        << text;
    for (const char* piece : {", pro=true, proColor=65280, ", ", gender=M, ", ", tournament-knockout=1, ",
                              ", is-rabbit-hunting-purchased=1, shootout-round=2, ", ", spt=S, testUser=1, ",
                              ", attributes=['tag2':'gold'] )"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
}

TEST(PlayerInTournament, CompactRegistrationState)
{
    CPlayerInTournamentCompactInfo c;
    c.tournamentId = 5;
    c.playerWaitApproval = true;
    c.playerReEntryPossible = true;
    c.entryCnt = 300;
    c.registeredStamp = "2026-12-20 17:55:00";
    EXPECT_EQ(hex(written(c, 677)),
              "05 01 00 01 00 AC 02 13 00 32 30 32 36 2D 31 32 2D 32 30 20 31 37 3A 35 35 3A 30 30");
    EXPECT_EQ(hex(written(c, 458)).substr(0, 12), "05 00 00 00 ");
    const auto back = readBack<CPlayerInTournamentCompactInfo>(written(c, 677), 677);
    EXPECT_EQ(back.entryCnt, 300u);
    EXPECT_EQ(back.toString(677), "CPlayerInTournamentCompactInfo(tournamentId=5, playerWaitApproval=1, "
                                  "playerRegistered=0, playerReEntryPossible=1, playerRegisteredWithTicket=0, "
                                  "entryCnt=300, registeredStamp=2026-12-20 17:55:00 )");
}

} // namespace
