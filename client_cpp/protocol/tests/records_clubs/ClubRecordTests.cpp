#include "Filled.h"

#include "base/Exceptions.h"
#include "protocol/converters/CValueTextConverter.h"
#include "protocol/tests/RecordRoundTrip.h"
#include "protocol/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using test::bytes;
using test::bytesOf;
using test::expectRecordRoundTrip;
using test::fill;
using test::hex;
using test::readBack;
using test::written;

class ClubRecords : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CValueTextConverter::registerBuiltInTables(); }
};

std::string textOf(const ISerializable& r, std::uint32_t version)
{
    return r.toString(version).c_str();
}

template <class R>
R filled()
{
    R r;
    fill(r);
    return r;
}


// The maps hold one entry each here: a hash map read back may visit several in another order.
CClubTablePlayerInfoEx filledMember()
{
    auto member = filled<CClubTablePlayerInfoEx>();
    member.playerId = 77;
    member.playerNick = "member";
    member.chatDisabled = true;
    member.balances = {{'T', -5}};
    member.aggregators = {{'R', filled<CClubTablePlayerInfoExAggregators>()}};
    return member;
}

TEST_F(ClubRecords, EveryRecordRoundTripsAtEveryGate)
{
    auto club = filled<CClubInfo>();
    club.balanceList = {{'T', 1}};
    club.unionBalanceList = {{'R', -2}};
    club.playerBalanceList = {{'f', 3}};
    club.inPlayAmountList = {{'g', 1ll << 40}};
    expectRecordRoundTrip(club);
    auto clubUnion = filled<CClubUnionInfo>();
    clubUnion.balanceList = {{'T', 9}};
    expectRecordRoundTrip(clubUnion);

    expectRecordRoundTrip(filled<CClubMembershipRequestInfo>());
    expectRecordRoundTrip(filled<CClubTableParticipationRequestInfo>());
    expectRecordRoundTrip(filled<CClubTournamentRegistrationRequestInfo>());
    expectRecordRoundTrip(filled<CClubUnionMembershipRequestInfo>());
    expectRecordRoundTrip(filled<CClubMembershipInviteInfo>());
    expectRecordRoundTrip(filled<CClubChipsRequestInfo>());

    expectRecordRoundTrip(filled<CClubMemberInfo>());
    expectRecordRoundTrip(filled<CClubFeatureInfo>());
    expectRecordRoundTrip(filled<CClubPlayerOfAgentInfo>());
    expectRecordRoundTrip(filled<CClubShareTablesRuleInfo>());
    expectRecordRoundTrip(filled<CClubShareTournamentsRuleInfo>());

    expectRecordRoundTrip(filled<CClubTablePlayerInfoExAggregators>());
    expectRecordRoundTrip(filledMember());
}

// ---------------------------------------------------------------------------------------
// Golden bytes: one fully filled record of each family at protocol 700, the expected bytes
// made by a separate Python encoder written from the wire description (var-int ids, 2-byte
// text lengths, the packed amount form, the balance list), not by this code.

CClubChipsRequestInfo goldenCClubChipsRequestInfo()
{
    CClubChipsRequestInfo r;
    r.id = 300;
    r.clubId = 5;
    r.playerId = 4294967297;
    r.reviewed = true;
    r.accepted = false;
    r.requestTimestamp = "2024-01-02 03:04:05";
    r.decisionTimestamp = "";
    r.comment = "ok";
    r.requestText = "chips please";
    r.requestAmount = -70000;
    r.playerNick = "nick";
    r.playerAvatarId = 127;
    r.playerDisplayName = "Nick D";
    r.decisionPlayerId = 128;
    r.playerRole = 'M';
    r.decisionPlayerNick = "boss";
    r.decisionPlayerAvatarId = 0;
    r.decisionPlayerDisplayName = "Boss";
    r.decisionPlayerRole = 'O';
    return r;
}

CClubShareTablesRuleInfo goldenCClubShareTablesRuleInfo()
{
    CClubShareTablesRuleInfo r;
    r.id = 77;
    r.clubId = 16384;
    r.moneyType = 'R';
    r.gameType = 'H';
    r.minSb = 31;
    r.maxSb = 32;
    r.minNs = 2;
    r.maxNs = 9;
    r.minNsu = 1;
    r.maxNsu = 255;
    r.bp = 'Y';
    r.aof = 'N';
    r.ante = '_';
    r.ins = 'I';
    r.e = true;
    r.n = "rule";
    r.mt = 4000000000;
    r.cbo = true;
    r.minNsf = 3;
    r.maxNsf = 4;
    return r;
}

CClubUnionInfo goldenCClubUnionInfo()
{
    CClubUnionInfo r;
    r.id = 9;
    r.name = "Union";
    r.createdStamp = "2023-05-06 07:08:09";
    r.unionOwnerClubId = 10;
    r.gamePermissionSchema = 'A';
    r.archived = true;
    r.searchId = 123456;
    r.maxClubsPerUnion = 50;
    r.tableCreationComissionPart = 0.5;
    r.tournamentCreationComissionPart = 0.125;
    r.groupActivityId = 11;
    r.unionPlayerId = 12;
    r.maxRoleForUnionMembers = 'M';
    r.allowClubPurchaseChipsInUnion = 'Y';
    r.allowTransferFromUnionToClub = 'N';
    r.useSeparateJackpotBank = true;
    r.badBeatJackpot = 1000;
    r.monteCarloBoardJackpot = 2000;
    r.smartJackpot = -3;
    r.badBeatMonteCarloBoardJackpot = 5000000000;
    r.jackpotAutoTopUp = true;
    r.balanceList = {{'T', -5}};
    return r;
}

CClubTablePlayerInfoExAggregators goldenCClubTablePlayerInfoExAggregators()
{
    CClubTablePlayerInfoExAggregators r;
    r.clubSumToTable = 1;
    r.clubSumCommission = 2;
    r.clubSumFromTable = 3;
    r.clubSumRake = 4;
    r.clubSumGames = 5;
    r.clubSumHands = 6;
    r.clubSumResult = -7;
    r.clubSumFee = 8;
    r.clubSumOnTable = 9;
    r.clubSumInTournament = 10;
    return r;
}

CClubTablePlayerInfoEx goldenCClubTablePlayerInfoEx()
{
    CClubTablePlayerInfoEx r;
    r.chatDisabled = true;
    r.clubPlayerRole = 'M';
    r.clubPlayerAgentType = 'A';
    r.clubAgentPlayerId = 555;
    r.clubAgentPlayerNick = "agent";
    r.clubCanApproveMemberRequests = true;
    r.canApproveChipsRequests = true;
    r.canMakeClubFundsExchange = false;
    r.clubAccessToAllGames = true;
    r.clubSumToTable = 11;
    r.clubSumCommission = 12;
    r.clubSumFromTable = 13;
    r.clubSumRake = 14;
    r.clubLastLogin = "2024-03-04 05:06:07";
    r.clubSumGames = 15;
    r.clubSumHands = 16;
    r.clubSumResult = 17;
    r.clubSumFee = 18;
    r.clubSumOnTable = 19;
    r.clubSumInTournament = 20;
    r.settlementLine = -21;
    r.freeze = true;
    r.joinClubTimestamp = "j";
    r.lastGameTimestamp = "g";
    r.balances = {{'T', -5}};
    r.vpipDividend = 1;
    r.pfrDividend = 2;
    r.bet3Dividend = 3;
    r.bet3Divisor = 4;
    r.cbetDividend = 5;
    r.cbetDivisor = 6;
    r.aggregators = {{'T', goldenCClubTablePlayerInfoExAggregators()}};
    return r;
}

TEST_F(ClubRecords, FullyFilledRecordsMatchAnIndependentEncoding)
{
    EXPECT_EQ(hex(written(goldenCClubChipsRequestInfo(), 700)),
              "AC 02 05 81 80 80 80 10 01 00 13 00 32 30 32 34 2D 30 31 2D 30 32 20 30 33 3A 30 34 3A 30 35 00 00 02 00 6F 6B 0C 00 63 68 69 70 73 20 70 6C 65 61 73 65 70 8B 08 04 00 6E 69 63 6B 7F 06 00 4E 69 63 6B 20 44 80 01 4D 04 00 62 6F 73 73 00 04 00 42 6F 73 73 4F");
    EXPECT_EQ(hex(written(goldenCClubShareTablesRuleInfo(), 700)),
              "4D 80 80 01 52 48 1F 40 01 00 02 09 01 FF 59 4E 5F 49 01 04 00 72 75 6C 65 00 28 6B EE 01 03 04");
    EXPECT_EQ(hex(written(goldenCClubUnionInfo(), 700)),
              "09 05 00 55 6E 69 6F 6E 13 00 32 30 32 33 2D 30 35 2D 30 36 20 30 37 3A 30 38 3A 30 39 0A 41 01 C0 C4 07 32 00 00 00 00 00 00 00 00 00 E0 3F 00 00 00 00 00 00 C0 3F 0B 0C 4D 59 4E 01 48 1F 00 50 3E 00 23 80 90 2F 50 09 01 01 00 00 00 54 25");

    // The member: the table player part (its own record, tested with it) and then the
    // club fields, balances, counters and sums per money type.
    const auto member = goldenCClubTablePlayerInfoEx();
    CTablePlayerInfo part;
    EXPECT_EQ(hex(written(member, 700)),
              hex(bytesOf(part, 700)) + " 01 4D 41 AB 04 05 00 61 67 65 6E 74 01 01 00 01 0B 0C 0D 0E 13 00 32 30 32 34 2D 30 33 2D 30 34 20 30 35 3A 30 36 3A 30 37 0F 00 00 00 10 00 00 00 11 12 13 14 35 01 01 00 6A 01 00 67 01 00 00 00 54 25 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00 06 00 00 00 01 00 00 00 54 01 02 03 04 05 00 00 00 06 00 00 00 27 08 09 0A");
}

// ---------------------------------------------------------------------------------------
// Club and union records.

TEST_F(ClubRecords, ClubReservedFieldsStandBeforeArchived)
{
    CClubInfo club;
    club.archived = true;
    club.searchId = 0x42;
    // The bytes right before `archived` (01) and `searchId` (42 at 459 and later).
    EXPECT_NE(hex(written(club, 487)).find(" 00 00 00 00 00 00 00 00 01 42 00 00 00"), std::string::npos);
    EXPECT_NE(hex(written(club, 488)).find(" 00 01 42"), std::string::npos);
    // 513 adds the 10-byte block; the empty notice (from 509) adds its 2-byte length.
    EXPECT_EQ(written(club, 488).size() + 10 + 2, written(club, 513).size());
    EXPECT_NE(hex(written(club, 513)).find(" 00 00 00 00 00 00 00 00 00 00 00 01 42"), std::string::npos);

    // A reserved block that carries values is consumed at its real length and changes nothing.
    std::string data = written(club, 513);
    const std::string zeros = bytes("00 00 00 00 00 00 00 00 00 00 01 42");
    const auto at = data.find(zeros);
    ASSERT_NE(at, std::string::npos);
    data.replace(at, 10, bytes("C1 FF FF FF FF FF FF FF FF 07 00 00 00 01 00 00 00 00"));
    const auto back = readBack<CClubInfo>(data, 513);
    EXPECT_TRUE(back.archived);
    EXPECT_EQ(back.searchId, 0x42u);
}

TEST_F(ClubRecords, ClubGatesSetTheirDefaults)
{
    auto club = filled<CClubInfo>();
    club.inPlayAmountList = {{'T', 5}};

    const auto at246 = readBack<CClubInfo>(written(club, 246), 246, club);
    EXPECT_EQ(at246.playerAgentType, 'X');
    const auto at188 = readBack<CClubInfo>(written(club, 188), 188, club);
    EXPECT_EQ(at188.unionSumJackpot, 0);
    EXPECT_EQ(at188.unionLastWeekSumJackpotFee, 0);

    // Below 554 the amounts in play are neither read nor cleared.
    CClubInfo into;
    into.inPlayAmountList = {{'R', 7}};
    EXPECT_EQ(readBack<CClubInfo>(written(club, 553), 553, into).inPlayAmountList, into.inPlayAmountList);
    EXPECT_EQ(readBack<CClubInfo>(written(club, 554), 554, into).inPlayAmountList, club.inPlayAmountList);

    const auto at630 = readBack<CClubInfo>(written(club, 630), 630, club);
    EXPECT_FALSE(at630.closing);
    EXPECT_FALSE(at630.closed);
    EXPECT_EQ(std::string(at630.closingStamp.c_str()), "0000-00-00 00:00:00");
    EXPECT_EQ(std::string(at630.closedStamp.c_str()), std::string(CClubInfo().closedStamp.c_str()));
}

TEST_F(ClubRecords, BalanceListsReplaceKeepTheLastAmountAndRefuseOversizedCounts)
{
    CClubUnionInfo two;
    const std::string head = written(two, 700).substr(0, written(two, 700).size() - 4);
    // Two entries for 'T': the second amount wins.
    const auto back = readBack<CClubUnionInfo>(head + bytes("02 00 00 00 54 01 54 02"), 700);
    EXPECT_EQ(back.balanceList, (CClubUnionInfo::BalanceMap{{'T', 2}}));
    EXPECT_EQ(hex(written(back, 700)).substr(hex(written(back, 700)).size() - 17), "01 00 00 00 54 02");

    CClubUnionInfo into;
    into.balanceList = {{'R', 1}};
    const std::string tooMany = head + bytes("51 C3 00 00"); // 50001
    CInStream in(tooMany.data(), static_cast<int>(tooMany.size()), 700);
    EXPECT_THROW(into.read(in), vex::base::EVectorMaxSizeExceed);
    EXPECT_TRUE(into.balanceList.empty());

    CClubUnionInfo big;
    for (std::int32_t i = 0; i <= 50000; ++i)
        big.balanceList[i] = 1;
    COutStream out(700);
    EXPECT_THROW(big.write(out), vex::base::EVectorMaxSizeExceed);
    EXPECT_EQ(out.bytes().size(), 0u);
}

TEST_F(ClubRecords, ClubTextsPrintCodesAsNumbersAndListTheBalances)
{
    const std::string text = textOf(CClubUnionInfo(), 700);
    EXPECT_NE(text.find(", gamePermissionSchema=85,"), std::string::npos) << text;
    EXPECT_NE(text.find(", maxRoleForUnionMembers=88,"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 21), ", balanceListSize=0 )");

    CClubInfo club;
    club.balanceList = {{'T', -5}};
    const std::string clubText = textOf(club, 553);
    EXPECT_NE(clubText.find(", balanceListSize=1\n[0] (mt.tour, "), std::string::npos) << clubText;
    EXPECT_EQ(clubText.find("inPlayAmountListSize"), std::string::npos);
    // The union figures print at every version, the jackpot pair included.
    EXPECT_NE(textOf(club, 100).find(", unionSumJackpot=0,"), std::string::npos);
}

// ---------------------------------------------------------------------------------------
// Requests and invitations.

TEST_F(ClubRecords, RequestGatesAndNarrowFields)
{
    auto membership = filled<CClubMembershipRequestInfo>();
    const auto at509 = readBack<CClubMembershipRequestInfo>(written(membership, 509), 509, membership);
    EXPECT_EQ(at509.decisionPlayerId, 0u);
    EXPECT_TRUE(at509.decisionPlayerNick.empty());
    EXPECT_EQ(at509.decisionPlayerAvatarId, 0u);
    EXPECT_FALSE(at509.playerNick.empty());

    auto chips = filled<CClubChipsRequestInfo>();
    const auto at580 = readBack<CClubChipsRequestInfo>(written(chips, 580), 580, chips);
    EXPECT_EQ(at580.playerRole, 'X');
    EXPECT_EQ(at580.decisionPlayerRole, 'X');
    EXPECT_EQ(at580.playerDisplayName, chips.playerDisplayName);
    EXPECT_EQ(textOf(chips, 580).find("playerRole"), std::string::npos);

    CClubTournamentRegistrationRequestInfo registration;
    registration.playerEntryIdx = 256;
    EXPECT_EQ(readBack<CClubTournamentRegistrationRequestInfo>(written(registration, 700), 700).playerEntryIdx, 0u);
    EXPECT_EQ(textOf(registration, 700).find("tournamentId"), std::string::npos);

    CClubTableParticipationRequestInfo participation;
    participation.tableId = 42;
    participation.playerId = 7;
    const auto kept = readBack<CClubTableParticipationRequestInfo>(written(participation, 700), 700, participation);
    EXPECT_EQ(kept.tableId, 42u);
    EXPECT_EQ(readBack<CClubTableParticipationRequestInfo>(written(participation, 700), 700).tableId, 0u);

    CClubMembershipRequestInfo decided;
    decided.reviewed = true;
    EXPECT_NE(textOf(decided, 700).find(",reviewed=1,accepted=0,"), std::string::npos);
}

// ---------------------------------------------------------------------------------------
// Members, features, agents and share rules.

TEST_F(ClubRecords, MemberStatisticsCarryTheirSumsByVersion)
{
    CClubMemberInfo member;
    member.playerId = 9;
    member.totalSumToTable = 7;
    member.totalSumFromTable = 8;
    EXPECT_EQ(hex(written(member, 192)), "09 00 00 00");
    EXPECT_EQ(textOf(member, 192), "ClubMemberInfo( playerId=9 )");
    EXPECT_EQ(textOf(member, 194),
              "ClubMemberInfo( playerId=9totalGames=0totalHands=0totalRake=0totalSumFromTable=8totalSumToTable=7 )");
    EXPECT_EQ(textOf(member, 195), "ClubMemberInfo( playerId=9totalGames=0totalHands=0totalRake=0totalSumResult=0totalFee=0 )");

    CClubMemberInfo into;
    into.totalSumToTable = 7;
    into.totalRake = 3;
    const auto at195 = readBack<CClubMemberInfo>(written(CClubMemberInfo(), 195), 195, into);
    EXPECT_EQ(at195.totalSumToTable, 7);
    const auto at192 = readBack<CClubMemberInfo>(written(CClubMemberInfo(), 192), 192, into);
    EXPECT_EQ(at192.totalRake, 0);
    EXPECT_EQ(at192.totalSumToTable, 7);
}

TEST_F(ClubRecords, ShareRulesAndFeaturesTravelAndPrint)
{
    CClubShareTablesRuleInfo rule;
    rule.minNs = 300;
    rule.moneyType = 'R';
    const auto back = readBack<CClubShareTablesRuleInfo>(written(rule, 700), 700);
    EXPECT_EQ(back.minNs, 44u);
    EXPECT_EQ(back.moneyType, 82);

    auto full = filled<CClubShareTablesRuleInfo>();
    const auto at522 = readBack<CClubShareTablesRuleInfo>(written(full, 522), 522, full);
    EXPECT_TRUE(at522.n.empty());
    EXPECT_EQ(at522.mt, 0u);
    EXPECT_FALSE(at522.cbo);
    EXPECT_EQ(at522.minNsf, 0u);
    EXPECT_EQ(written(full, 550).size() + 2, written(full, 551).size());

    const std::string ruleText = textOf(CClubShareTablesRuleInfo(), 700);
    EXPECT_NE(ruleText.find(", bp=_, aof=_, ante=_, ins=_, e=0, n=, mt=0, cbo=0, min-nsf=0, max-nsf=0 )"), std::string::npos)
        << ruleText;
    EXPECT_NE(textOf(CClubFeatureInfo(), 700).find("clb=0, FT=cft.unknown, on=0, exp=0000-00-00 00:00:00,"), std::string::npos);
}

TEST_F(ClubRecords, TextsNeverThrowOnOddLetters)
{
    CClubChipsRequestInfo chips;
    chips.playerRole = static_cast<char>(0xC8);
    chips.decisionPlayerRole = 0;
    std::string text;
    ASSERT_NO_THROW(text = textOf(chips, 700));
    EXPECT_NE(text.find(", playerRole = \\xC8,"), std::string::npos) << text;
    EXPECT_NE(text.find(", playerRole = \\0 )"), std::string::npos) << text;

    CClubShareTablesRuleInfo rule;
    rule.bp = static_cast<char>(0x80);
    rule.ins = 0;
    EXPECT_NO_THROW(textOf(rule, 700));
    CClubShareTournamentsRuleInfo tournaments;
    tournaments.bnty = static_cast<char>(0xFF);
    EXPECT_NO_THROW(textOf(tournaments, 700));
}

// ---------------------------------------------------------------------------------------
// Club members (the table player record extended).

TEST_F(ClubRecords, MemberFieldsFollowTheirGates)
{
    const auto member = filledMember();
    const auto at246 = readBack<CClubTablePlayerInfoEx>(written(member, 246), 246, member);
    EXPECT_EQ(at246.clubPlayerAgentType, 'X');
    EXPECT_FALSE(at246.clubAccessToAllGames);
    const auto at503 = readBack<CClubTablePlayerInfoEx>(written(member, 503), 503, member);
    EXPECT_EQ(std::string(at503.joinClubTimestamp.c_str()), "0000-00-00 00:00:00");
    const auto at504 = readBack<CClubTablePlayerInfoEx>(written(member, 504), 504, member);
    EXPECT_EQ(at504.joinClubTimestamp, member.joinClubTimestamp);
    EXPECT_EQ(std::string(at504.lastGameTimestamp.c_str()), "0000-00-00 00:00:00");

    // Below 640 the sums per money type are not on the wire and read empties them.
    EXPECT_TRUE(readBack<CClubTablePlayerInfoEx>(written(member, 639), 639, member).aggregators.empty());
    CClubTablePlayerInfoEx empty;
    EXPECT_EQ(written(empty, 640).size(), written(empty, 639).size() + 4);

    // An aggregator record has no bytes below 640 and reads as zeros there.
    auto sums = filled<CClubTablePlayerInfoExAggregators>();
    EXPECT_EQ(written(sums, 639).size(), 0u);
    EXPECT_EQ(readBack<CClubTablePlayerInfoExAggregators>("", 639, sums).clubSumRake, 0);

    // Too many sums are refused also where they would not travel.
    CClubTablePlayerInfoEx big;
    for (std::int32_t i = 0; i <= 50000; ++i)
        big.aggregators[i];
    COutStream out(639);
    EXPECT_THROW(big.write(out), vex::base::EVectorMaxSizeExceed);
    EXPECT_EQ(out.bytes().size(), 0u);
}

TEST_F(ClubRecords, MemberTextListsBalancesAndSums)
{
    CClubTablePlayerInfoEx member;
    member.balances = {{'T', -5}};
    member.aggregators = {{'T', CClubTablePlayerInfoExAggregators()}};
    const std::string text = textOf(member, 700);
    EXPECT_EQ(text.rfind("CClubTablePlayerInfoEx( playerId=0, playerNick=", 0), 0u) << text;
    EXPECT_NE(text.find(", chatDisabled=false, clubPlayerRole=88, clubPlayerAgentType=88,"), std::string::npos) << text;
    EXPECT_NE(text.find(", balanceListSize=1\n[0] (mt.tour, "), std::string::npos) << text;
    EXPECT_NE(text.find(", aggregatorsListSize=1\n[0] (mt.tour, , clubSumToTable=0, "), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 5), "0)\n )");
}

} // namespace
} // namespace Poker
