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

class HistoryRecords : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CValueTextConverter::registerBuiltInTables(); }
};

// ---------------------------------------------------------------------------------------
// Every record, fully filled, round-trips at every version around its gates.

template <class R>
R filled()
{
    R r;
    fill(r);
    return r;
}


TEST_F(HistoryRecords, EveryRecordRoundTripsAtEveryGate)
{
    auto hand = filled<CHandHistoryRec>();
    hand.tableCards.setCards({0, 51, -1});
    hand.handCards.setCards({12, 13});
    hand.winners = {"a", "", "ccc"};
    expectRecordRoundTrip(hand);
    expectRecordRoundTrip(filled<CTransHistoryRec>());

    auto table = filled<CTableInfoForTableHistory>();
    table.playersInfo = {filled<CPlayerInfoForTableHistory>(), CPlayerInfoForTableHistory()};
    expectRecordRoundTrip(table);

    expectRecordRoundTrip(filled<CClubFinancialHistoryInfo>());
    expectRecordRoundTrip(filled<CClubUnionFinancialHistoryInfo>());

    auto ownerTable = filled<CClubOwnerHistoryInfoForTable>();
    ownerTable.playersInfo = {filled<CClubOwnerHistoryPlayerInfoForTable>()};
    expectRecordRoundTrip(ownerTable);
    auto ownerTournament = filled<CClubOwnerHistoryInfoForTournament>();
    ownerTournament.playersInfo = {filled<CClubOwnerHistoryPlayerInfoForTournament>(),
                                   filled<CClubOwnerHistoryPlayerInfoForTournament>()};
    expectRecordRoundTrip(ownerTournament);

    expectRecordRoundTrip(filled<CClubPlayerHistoryInfoForTable>());
    expectRecordRoundTrip(filled<CClubPlayerHistoryInfoForTournament>());
    expectRecordRoundTrip(filled<CClubOwnerHistoryInfoForTablesSummary>());
    expectRecordRoundTrip(filled<CClubOwnerHistoryInfoForTournamentsSummary>());
    expectRecordRoundTrip(filled<CClubOwnerHistoryInfoForCasino>());
    expectRecordRoundTrip(filled<CClubOwnerHistoryInfoForCasinoDetails>());
}

// ---------------------------------------------------------------------------------------
// Golden bytes: one fully filled record of each family at protocol 700, the expected bytes
// made by a separate Python encoder written from the wire description (var-int ids, 2-byte
// text lengths, the packed amount form), not by this code.

CHandHistoryRec goldenCHandHistoryRec()
{
    CHandHistoryRec r;
    r.gameId = 1000;
    r.tableId = 20;
    r.tableName = "T";
    r.gameEnd = "e";
    r.result = "won";
    r.gameStart = "s";
    r.playerPot = 50;
    r.tablePot = 400;
    r.replayReady = true;
    r.tournamentId = 0;
    r.gameType = 'H';
    r.potType = 'U';
    r.moneyType = 'T';
    r.smallBlind = 10;
    r.bigBlind = 20;
    r.flags = 131073;
    r.maxPlayers = 300;
    r.rit = 'Y';
    r.rummyPoolType = 1;
    r.isWin = true;
    r.rank = 2;
    r.anonymousMode = 3;
    r.rabbitHuntingPerformed = true;
    r.tableCards.setCards({48, -1, 0});
    r.handCards.setCards({51, 50});
    r.winners = {"a", "bc"};
    return r;
}

CPlayerInfoForTableHistory goldenCPlayerInfoForTableHistory()
{
    CPlayerInfoForTableHistory r;
    r.playerId = 21;
    r.playerEntryIdx = 1;
    r.playerNick = "p";
    r.toTable = 1000;
    r.fromTable = 1500;
    r.startedStamp = "s";
    r.endedStamp = "e";
    r.avatarId = 22;
    r.displayName = "P";
    r.sumRake = 15;
    r.sumHands = 40;
    r.leaveMethod = 'L';
    r.leaveAmount = 1500;
    r.maxPot = 600;
    r.sumOnTable = 0;
    r.sumInsuranceFee = 2;
    r.sumInsuranceClaimback = 1;
    r.playerOnTableId = 23;
    return r;
}

CTableInfoForTableHistory goldenCTableInfoForTableHistory()
{
    CTableInfoForTableHistory r;
    r.tableId = 20;
    r.tableName = "Table";
    r.gameType = 'O';
    r.lowBet = 10;
    r.highBet = 20;
    r.sumToTable = 1000;
    r.sumFromTable = 1500;
    r.resumeStamp = "r";
    r.playTimeLimit = 3600;
    r.potType = 'P';
    r.moneyType = 'T';
    r.endedStamp = "e";
    r.sumRake = 15;
    r.maxPot = 600;
    r.sumInsuranceFee = 2;
    r.sumInsuranceClaimback = 1;
    r.playersInfo.push_back(goldenCPlayerInfoForTableHistory());
    return r;
}

CClubFinancialHistoryInfo goldenCClubFinancialHistoryInfo()
{
    CClubFinancialHistoryInfo r;
    r.transactionStamp = "2024-02-03 04:05:06";
    r.amount = 123456789;
    r.commission = -1;
    r.moneyType = 'T';
    r.transactionType = 'D';
    r.transactionSubtype = -2;
    r.serviceCommissionSubtype = 3;
    r.subtype = 4;
    r.transferOption = 'P';
    r.fromPlayerId = 1;
    r.fromPlayerNick = "a";
    r.fromPlayerAvatarId = 2;
    r.fromPlayerDisplayName = "A";
    r.toPlayerId = 3;
    r.toPlayerNick = "b";
    r.toPlayerAvatarId = 4;
    r.toPlayerDisplayName = "B";
    r.initPlayerId = 5;
    r.initPlayerNick = "c";
    r.initPlayerAvatarId = 6;
    r.initPlayerDisplayName = "C";
    r.gameId = 700;
    r.tableId = 701;
    r.tournamentId = 702;
    r.fromPlayerRole = 'O';
    r.toPlayerRole = 'M';
    r.initPlayerRole = 'A';
    return r;
}

CClubOwnerHistoryPlayerInfoForTable goldenCClubOwnerHistoryPlayerInfoForTable()
{
    CClubOwnerHistoryPlayerInfoForTable r;
    r.playerId = 31;
    r.playerNick = "q";
    r.toTable = 100;
    r.commission = 5;
    r.fromTable = 90;
    r.startedStamp = "s";
    r.endedStamp = "e";
    r.avatarId = 32;
    r.displayName = "Q";
    r.sumRake = 3;
    r.sumHands = 7;
    r.sumIns = 1;
    r.sumOnTable = 2;
    r.sumBuyIn = 100;
    r.sumIsVpip = 4;
    r.sumSessionDuration = 3600;
    r.currencyId = 840;
    r.sumRiskShare = 6;
    r.sumRiskShareDebt = 7;
    r.sumBet = 8;
    r.sumRewards = 9;
    return r;
}

CClubOwnerHistoryInfoForTable goldenCClubOwnerHistoryInfoForTable()
{
    CClubOwnerHistoryInfoForTable r;
    r.tableId = 30;
    r.tableName = "T";
    r.clubId = 33;
    r.clubAvatarId = 34;
    r.clubName = "C";
    r.gameType = 'H';
    r.lowBet = 1;
    r.highBet = 2;
    r.sumToTable = 100;
    r.sumFromTable = 90;
    r.sumCommission = 5;
    r.resumeStamp = "r";
    r.playTimeLimit = 60;
    r.potType = 'U';
    r.moneyType = 'T';
    r.endedStamp = "e";
    r.sumRake = 3;
    r.sumInsurance = 1;
    r.sumBuyIn = 100;
    r.sumOnTable = 2;
    r.playerOnTablesCnt = 1;
    r.playersCnt = 1;
    r.sumBet = 8;
    r.maxSitdownStamp = "m";
    r.playersInfo.push_back(goldenCClubOwnerHistoryPlayerInfoForTable());
    r.currencyId = 840;
    r.sumHands = 7;
    r.sumRiskShare = 6;
    r.sumRiskShareDebt = 7;
    r.sumRewards = 9;
    return r;
}

CClubPlayerHistoryInfoForTournament goldenCClubPlayerHistoryInfoForTournament()
{
    CClubPlayerHistoryInfoForTournament r;
    r.tournamentId = 40;
    r.tournamentName = "Sunday";
    r.clubId = 41;
    r.clubName = "Club";
    r.gameType = 'H';
    r.potType = 'U';
    r.startedStamp = "s";
    r.endedStamp = "e";
    r.buyin = 1100;
    r.moneyType = 'T';
    r.place = 3;
    r.tournamentType = 'S';
    r.entryFee = 100;
    r.sumRebuyFee = 0;
    r.sumAddonFee = 1;
    r.commission = 2;
    r.mainPrizeAmount = 3;
    r.secondPrizeAmount = 4;
    r.bountyPrizeAmount = 5;
    r.bountyKnockoutWinnerReward = 6;
    r.ticketPrice = 7;
    r.sumAddon = 8;
    r.sumRebuy = 9;
    r.bountyKnockoutValue = 10;
    r.playerInTournamentId = 99;
    return r;
}

CClubOwnerHistoryInfoForTablesSummary goldenCClubOwnerHistoryInfoForTablesSummary()
{
    CClubOwnerHistoryInfoForTablesSummary r;
    r.currencyId = 840;
    r.sumHands = 12;
    r.sumBuyIn = 5000;
    r.sumProfit = -250;
    r.sumRewards = 31;
    r.sumBets = 32;
    r.sumHandsWithBet = 11;
    r.playersCnt = 4;
    r.tableCurrencyId = 978;
    r.sumRiskShare = 33;
    r.sumRiskShareDebt = -33;
    return r;
}

TEST_F(HistoryRecords, FullyFilledRecordsMatchAnIndependentEncoding)
{
    EXPECT_EQ(hex(written(goldenCHandHistoryRec(), 700)),
              "E8 07 14 01 00 54 01 00 65 03 00 77 6F 6E 01 00 73 52 01 00 50 0C 00 01 03 30 FF 00 02 33 32 00 48 55 54 0A 14 01 00 02 00 02 01 00 61 02 00 62 63 AC 02 59 01 01 02 03 01");
    EXPECT_EQ(hex(written(goldenCTableInfoForTableHistory(), 700)),
              "14 05 00 54 61 62 6C 65 4F 0A 14 48 1F 00 5C 2E 00 01 00 72 10 0E 00 00 50 54 01 00 65 0F 58 12 00 02 01 01 00 00 00 15 01 00 00 00 01 00 70 48 1F 00 5C 2E 00 01 00 73 01 00 65 16 01 00 50 0F 28 00 00 00 4C 5C 2E 00 58 12 00 00 02 01 17");
    EXPECT_EQ(hex(written(goldenCClubFinancialHistoryInfo(), 700)),
              "13 00 32 30 32 34 2D 30 32 2D 30 33 20 30 34 3A 30 35 3A 30 36 95 68 DE 3A 00 21 54 44 FE FF FF FF 03 00 00 00 04 00 00 00 50 01 01 00 61 02 01 00 41 03 01 00 62 04 01 00 42 05 01 00 63 06 01 00 43 BC 05 BD 05 BE 05 4F 4D 41");
    EXPECT_EQ(hex(written(goldenCClubOwnerHistoryInfoForTable(), 700)),
              "1E 01 00 54 21 22 01 00 43 48 01 02 44 03 00 5A 02 00 05 01 00 72 3C 00 00 00 55 54 01 00 65 03 01 44 03 00 02 01 00 00 00 01 00 00 00 08 01 00 6D 01 00 00 00 1F 01 00 71 44 03 00 05 5A 02 00 01 00 73 01 00 65 20 01 00 51 03 07 00 00 00 01 02 44 03 00 04 00 00 00 10 0E 00 00 C8 06 06 07 08 09 C8 06 07 00 00 00 06 07 09");
    EXPECT_EQ(hex(written(goldenCClubPlayerHistoryInfoForTournament(), 700)),
              "28 06 00 53 75 6E 64 61 79 29 04 00 43 6C 75 62 48 55 01 00 73 01 00 65 4C 22 00 54 03 00 00 00 53 44 03 00 00 01 02 03 04 05 06 07 08 09 0A 63");
    EXPECT_EQ(hex(written(goldenCClubOwnerHistoryInfoForTablesSummary(), 700)),
              "C8 06 0C 00 00 00 48 9C 00 7A 07 00 1F 40 01 00 0B 00 00 00 04 00 00 00 D2 07 41 01 00 61 01 00");
}

// ---------------------------------------------------------------------------------------
// Gates: what travels on each side of an edge, and what read sets when it does not.

TEST_F(HistoryRecords, AbsentFieldsReadAsTheirDefaults)
{
    // Hand: the table flags travel from 235, the seat count and run-it-twice letter from 325.
    auto hand = filled<CHandHistoryRec>();
    hand.flags = 7;
    const auto at234 = readBack<CHandHistoryRec>(written(hand, 234), 234, hand);
    EXPECT_EQ(at234.flags, 0u);
    EXPECT_EQ(at234.maxPlayers, 0u);
    EXPECT_EQ(at234.rit, '_');
    EXPECT_EQ(std::string(hand.toString(234).c_str()).find("m_tableFlags"), std::string::npos);
    EXPECT_NE(std::string(hand.toString(235).c_str()).find(", m_tableFlags=7, winners=["), std::string::npos);

    // Owner table: the last sit-down stamp reads as the null date-time below 569.
    auto owner = filled<CClubOwnerHistoryInfoForTable>();
    EXPECT_EQ(std::string(readBack<CClubOwnerHistoryInfoForTable>(written(owner, 568), 568, owner).maxSitdownStamp.c_str()),
              "0000-00-00 00:00:00");
    // The tournament's hands travel from 592, the table's from 594.
    CClubOwnerHistoryInfoForTable t;
    CClubOwnerHistoryInfoForTournament u;
    t.sumHands = u.sumHands = 5;
    EXPECT_EQ(written(t, 593).size(), written(t, 594).size() - 4);
    EXPECT_EQ(written(u, 592).size(), written(u, 591).size() + 4);

    // Casino details: the player's names and avatar travel from 651.
    CClubOwnerHistoryInfoForCasinoDetails details;
    details.playerNick = "x";
    details.playerAvatarId = 9;
    const auto at650 = readBack<CClubOwnerHistoryInfoForCasinoDetails>(written(details, 650), 650, details);
    EXPECT_TRUE(at650.playerNick.empty());
    EXPECT_EQ(at650.playerAvatarId, 0u);
    const std::string text = details.toString(650).c_str();
    EXPECT_EQ(text.substr(text.size() - 15), ", sumBonusWon=0");
}

TEST_F(HistoryRecords, IdsBelow459TravelAsTheirLow32Bits)
{
    CClubPlayerHistoryInfoForTable r;
    r.tableId = (1ull << 32) + 5;
    r.playerOnTableId = 300;
    const auto back = readBack<CClubPlayerHistoryInfoForTable>(written(r, 458), 458);
    EXPECT_EQ(back.tableId, 5u);
    EXPECT_EQ(back.playerOnTableId, 300u);
    EXPECT_EQ(readBack<CClubPlayerHistoryInfoForTable>(written(r, 459), 459).tableId, r.tableId);
    // Below 387 the stay's entry is not on the wire, yet its text piece is there.
    EXPECT_NE(std::string(r.toString(386).c_str()).find(", playerOnTableId=300)"), std::string::npos);
}

// ---------------------------------------------------------------------------------------
// Lists: card lists behind a one-byte count, winners and table rows.

TEST_F(HistoryRecords, CardListsTravelAsSignedBytesAndRefuseMoreThan255BeforeWriting)
{
    CHandHistoryRec r;
    r.tableCards.setCards({-1, 51});
    const auto back = readBack<CHandHistoryRec>(written(r, 700), 700);
    EXPECT_EQ(back.tableCards.cards(), (std::vector<int>{-1, 51}));

    r.tableCards.setCards(std::vector<int>(255, 3));
    EXPECT_EQ(written(r, 700).size(), r.size(700));
    for (CCardsSet CHandHistoryRec::*cards : {&CHandHistoryRec::tableCards, &CHandHistoryRec::handCards}) {
        CHandHistoryRec big;
        (big.*cards).setCards(std::vector<int>(256, 3));
        COutStream out(700);
        EXPECT_THROW(big.write(out), vex::base::EVectorMaxSizeExceed);
        // Refused before the first byte, whichever of the two lists is too long.
        EXPECT_EQ(out.bytes().size(), 0u);
    }
}

TEST_F(HistoryRecords, ListReadsReplaceAndRefuseOversizedCounts)
{
    // Winners: a count of 2 read into a record that holds 5 leaves exactly the 2 read.
    CHandHistoryRec two;
    two.winners = {"x", "y"};
    CHandHistoryRec five;
    five.winners = {"1", "2", "3", "4", "5"};
    EXPECT_EQ(readBack<CHandHistoryRec>(written(two, 700), 700, five).winners, two.winners);

    // Table rows: 50001 stops the read after the count, with the list emptied.
    CTableInfoForTableHistory table;
    table.playersInfo.resize(1);
    std::string data = written(table, 700);
    const std::string count = bytes("01 00 00 00");
    const std::string tooMany = bytes("51 C3 00 00"); // 50001
    data.replace(data.rfind(count), 4, tooMany);
    data.resize(data.rfind(tooMany) + 4);
    CInStream in(data.data(), static_cast<int>(data.size()), 700);
    CTableInfoForTableHistory into;
    into.playersInfo.resize(3);
    EXPECT_THROW(into.read(in), vex::base::EVectorMaxSizeExceed);
    EXPECT_TRUE(into.playersInfo.empty());

    // A count within the limit but far beyond the bytes that follow ends in a failed stream,
    // not in an allocation sized by the count.
    data.replace(data.rfind(tooMany), 4, bytes("50 C3 00 00")); // 50000, no rows follow
    CInStream shortIn(data.data(), static_cast<int>(data.size()), 700);
    CTableInfoForTableHistory shortInto;
    shortInto.read(shortIn);
    EXPECT_TRUE(shortIn.isFailed());
    EXPECT_LE(shortInto.playersInfo.capacity(), 1u);
}

// ---------------------------------------------------------------------------------------
// Texts: the log forms, including letters that are not printable.

TEST_F(HistoryRecords, TextsPrintLettersSafely)
{
    CTransHistoryRec trans;
    struct Case {
        std::int32_t type;
        const char* text;
    };
    for (const Case& c : {Case{256, ", type=256,"}, Case{'D', ", type=D,"}, Case{0, ", type=\\0,"},
                          Case{0xC8, ", type=\\xC8,"}}) {
        trans.type = c.type;
        std::string text;
        ASSERT_NO_THROW(text = trans.toString(700).c_str());
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
    }

    // Bytes of 128 and more never stop a log line; they print escaped.
    CHandHistoryRec hand;
    hand.rit = static_cast<char>(0xC8);
    EXPECT_NO_THROW(hand.toString(700));
    CPlayerInfoForTableHistory row;
    row.leaveMethod = 0;
    EXPECT_NE(std::string(row.toString(700).c_str()).find(", leaveMethod=\\0,"), std::string::npos);
    CClubFinancialHistoryInfo club;
    club.transferOption = static_cast<char>(0xFF);
    club.toPlayerRole = static_cast<char>(0x80);
    EXPECT_NO_THROW(club.toString(700));
}

TEST_F(HistoryRecords, TextsFollowTheLogLayout)
{
    CTableInfoForTableHistory table;
    EXPECT_EQ(std::string(table.toString(201).c_str()),
              "CTableInfoForTableHistory( tableId=0, tableName=, gameType=gt.unknown, lowBet=0, highBet=0, sumToTable=0, "
              "sumFromTable=0, resumeStamp=, playTimeLimit=0, playersInfoSize=0, potType=pt.fixed, "
              "moneyType=mt.unknown, endedStamp=, sumRake=0, maxPot=0 )");
    table.playersInfo.resize(1);
    const std::string rows = table.toString(202).c_str();
    EXPECT_NE(rows.find("sumInsuranceClaimback=0\n[0] (CPlayerInfoForTableHistory(playerId=0,"), std::string::npos) << rows;
    EXPECT_EQ(rows.substr(rows.size() - 4), ")\n )");

    CClubPlayerHistoryInfoForTournament entry;
    entry.tournamentType = 'S';
    const std::string text = entry.toString(0).c_str();
    EXPECT_NE(text.find(", place=-1, tournamentType=83, "), std::string::npos) << text;
    // place -1 as four bytes, then the type letter -1 as one.
    EXPECT_NE(hex(bytesOf(CClubPlayerHistoryInfoForTournament(), 700)).find(" 5F FF FF FF FF FF "), std::string::npos);
}

} // namespace
} // namespace Poker
