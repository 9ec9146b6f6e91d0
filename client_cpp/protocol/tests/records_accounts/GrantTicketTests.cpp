#include "protocol/tests/records_accounts/AccountTestSupport.h"

#include "protocol/records/CGrantTicketInfo.h"

#include <gtest/gtest.h>

using namespace Poker;
using namespace Poker::test;

namespace {

CGrantTicketInfo ticket()
{
    CGrantTicketInfo t;
    t.id = 300;
    t.name = "Sunday";
    t.status = 'A';
    t.ttlInHours = 72;
    t.expirationDate = "2025-01-02 03:04:05";
    t.amount = -1500;
    t.moneyType = 'R';
    t.playerId = 4294967296ull + 5;
    t.issueDate = "2024-12-31 23:00:00";
    t.issueReason = 'T';
    t.obtainTournamentId = 11;
    t.spendTournamentId = 12;
    t.spendDate = "2025-01-01 10:00:00";
    t.flags = CGrantTicketInfo::isTemplate | CGrantTicketInfo::isConvertible | CGrantTicketInfo::isValidForReentry |
              0x100; // a bit of no name travels too
    return t;
}

} // namespace

TEST(GrantTicket, GoldenBytesAndRoundTrips)
{
    expectGoldenRows(ticket(),
                     {{264, "2c 01 00 00 06 00 53 75 6e 64 61 79 41 13 00 32 30 32 35 2d 30 31 2d 30 32 20 30 33 3a 30 34 "
                            "3a 30 35 7c 2e 00 52 01"},
                      {444, "2c 01 00 00 06 00 53 75 6e 64 61 79 41 13 00 32 30 32 35 2d 30 31 2d 30 32 20 30 33 3a 30 34 "
                            "3a 30 35 7c 2e 00 52 43 01 00 00 48 05 00 00 00 13 00 32 30 32 34 2d 31 32 2d 33 31 20 32 "
                            "33 3a 30 30 3a 30 30 54 0b 00 00 00 0c 00 00 00"},
                      {kAllVersions,
                       "ac 02 06 00 53 75 6e 64 61 79 41 13 00 32 30 32 35 2d 30 31 2d 30 32 20 30 33 3a 30 34 3a 30 35 "
                       "7c 2e 00 52 43 01 00 00 48 85 80 80 80 10 13 00 32 30 32 34 2d 31 32 2d 33 31 20 32 33 3a 30 30 "
                       "3a 30 30 54 0b 0c 13 00 32 30 32 35 2d 30 31 2d 30 31 20 31 30 3a 30 30 3a 30 30"}});
    expectRoundTripAtEveryEdge(ticket(), edgesWithIdSwitch<CGrantTicketInfo>());
    EXPECT_EQ(CGrantTicketInfo::versionEdges(), (std::vector<std::uint32_t>{265, 445}));
}

TEST(GrantTicket, OldVersionsCarryOnlyTheConvertibleBit)
{
    CGrantTicketInfo all = ticket();
    all.flags = 0x7F;
    const std::string at264 = bytesOf(all, 264);
    EXPECT_EQ(lowerHex(at264.substr(at264.size() - 1)), "01");
    // Read into a filled ticket: every later field takes its "absent" value.
    const CGrantTicketInfo back = readBack<CGrantTicketInfo>(at264, 264, ticket());
    EXPECT_EQ(back.flags, CGrantTicketInfo::isConvertible);
    EXPECT_EQ(back.ttlInHours, 0u);
    EXPECT_EQ(back.playerId, 0u);
    EXPECT_EQ(back.obtainTournamentId, 0u);
    EXPECT_EQ(back.spendTournamentId, 0u);
    EXPECT_EQ(back.issueDate.toStdString(), "");
    EXPECT_EQ(back.issueReason, '_');
    EXPECT_EQ(back.spendDate.toStdString(), "0000-00-00 00:00:00");
    // Without the convertible bit the byte is 0 and reads back as no flags at all.
    all.flags = 0x7D;
    EXPECT_EQ(readBack<CGrantTicketInfo>(bytesOf(all, 264), 264, ticket()).flags, 0u);
    // 265 to 444: the spending date is absent and reads as the null date.
    for (std::uint32_t v : {265u, 444u})
        EXPECT_EQ(readBack<CGrantTicketInfo>(bytesOf(ticket(), v), v, ticket()).spendDate.toStdString(),
                  "0000-00-00 00:00:00");
}

TEST(GrantTicket, Texts)
{
    EXPECT_EQ(CGrantTicketInfo().toString(0).toStdString(),
              "CGrantTicketInfo( id=0, name=, status=95, ttl=0, expirationDate=0000-00-00 00:00:00, amount=0, "
              "moneyType=95, playerId=0, issueDate=0000-00-00 00:00:00, issueReason=_, obtainTournamentId=0, "
              "spendTournamentId=0, spendDate=0000-00-00 00:00:00, flags=[_______])");
    EXPECT_EQ(ticket().toString(264).toStdString(),
              "CGrantTicketInfo( id=300, name=Sunday, status=65, ttl=72, expirationDate=2025-01-02 03:04:05, "
              "amount=-1500, moneyType=82, playerId=4294967301, issueDate=2024-12-31 23:00:00, issueReason=T, "
              "obtainTournamentId=11, spendTournamentId=12, spendDate=2025-01-01 10:00:00, flags=[TC____R])");

    struct Case {
        std::int32_t status;
        std::int32_t reason;
        std::uint32_t flags;
        const char* pieces[3];
    };
    const Case cases[] = {
        {'A', 0, 0x41, {"status=65,", "issueReason=\\0,", "flags=[T_____R])"}},
        // A code above 127 comes back sign-extended; it prints as the byte it travelled as.
        {-56, -56, 0x7F, {"status=200,", "issueReason=\\xC8,", "flags=[TCHAFUR])"}},
        {200, '\n', 0xFFFFFF80u, {"status=200,", "issueReason=\\x0A,", "flags=[_______])"}},
    };
    for (const Case& c : cases) {
        CGrantTicketInfo t;
        t.status = c.status;
        t.issueReason = c.reason;
        t.flags = c.flags;
        const std::string text = t.toString(kAllVersions).toStdString();
        for (const char* piece : c.pieces)
            EXPECT_NE(text.find(piece), std::string::npos) << piece << " in " << text;
    }
}

TEST(GrantTicket, LettersAboveAsciiSurviveAsTheirByte)
{
    CGrantTicketInfo t = ticket();
    t.status = 200;
    t.moneyType = 0xE9;
    const CGrantTicketInfo back = readBack<CGrantTicketInfo>(bytesOf(t, kAllVersions), kAllVersions);
    // Read widens the byte with its sign; the byte itself is unchanged and writes back the same.
    EXPECT_EQ(static_cast<std::uint8_t>(back.status), 200);
    EXPECT_EQ(static_cast<std::uint8_t>(back.moneyType), 0xE9);
    EXPECT_EQ(bytesOf(back, kAllVersions), bytesOf(t, kAllVersions));
    EXPECT_EQ(back.toString(0), t.toString(0));
}
