#include "protocol/tests/TestSupport.h"
#include "protocol/tests/records_side/SideRecordSamples.h"

#include "protocol/converters/GameTypeTables.h"
#include "protocol/converters/TableThemeTables.h"
#include "protocol/converters/TournamentTables.h"

#include <gtest/gtest.h>

#include <string>

using namespace Poker;
using namespace Poker::test::side;

namespace {

constexpr std::uint32_t kAll = 0xFFFFFFFFu;

std::string text(const ISerializable& r, std::uint32_t version = kAll)
{
    return r.toString(version).c_str();
}

class SideRecordText : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerTableThemeTypeTable();
        registerTableFamilyTypeTable();
        registerTableFeatureTypeTable();
        registerTableThemePriorityTable();
        registerTournamentFeatureTypeTable();
        registerTournamentTypeTable();
    }
};

} // namespace

// The log texts, written out by hand from each record's tags and separators.
TEST_F(SideRecordText, PlainRecordsPrintTheirTagsInOrder)
{
    CTournamentPlayerSeatedDown seated;
    seated.tableId = 1;
    seated.playerId = 2;
    seated.playerEntryIdx = 3;
    seated.playerInTournamentId = 4;
    seated.causeCode = -7;
    CTournamentGroupActivityAssignementInfo assignment;
    assignment.id = 1;
    assignment.tournamentId = 2;
    assignment.groupActivityId = 3;
    assignment.archived = true;
    CBountyPlayerInfo bountyPlayer;
    bountyPlayer.id = 1;
    bountyPlayer.playerId = 2;
    bountyPlayer.tournamentId = 3;
    CNameTranslation name;
    name.skin = "s";
    name.lang = "de";
    name.text = "say \"hi\"";
    CSkinInfo skin;
    skin.id = 3;
    skin.key = "k";
    skin.name = "n";
    skin.flags = 0x20;
    CSkinInfo allFlags = skin;
    allFlags.flags = 0x7;
    CJackpotCandidateInfo candidate;
    candidate.playerId = 1;
    candidate.tableId = 2;
    candidate.playerEntryIdx = 3;
    candidate.playerOnTableId = 4;
    JackpotWinnerCache cache;
    cache.jt = 'B';
    cache.mt = 'P';
    cache.pdn = "dn";
    cache.pid = 5;
    CInterserverTableListCacheStickerInfo sticker;
    sticker.id = 1;
    sticker.tableId = 2;
    sticker.srcPlayerId = 3;
    sticker.destPlayerId = 4;
    sticker.stickerProductId = 5;
    sticker.beginTimeStamp = "t";
    sticker.showTimeSeconds = -1;
    sticker.active = true;
    CListenerInfo certOnly;
    certOnly.certData = "PEM";

    struct Case {
        std::string actual;
        std::string expected;
    };
    const Case cases[] = {
        {text(tableEvent()), "CTableEvent( tableId=7, playerEntryIdx=44, eventType=-1, text=hi )"},
        {text(insurance()), "CInsuranceHistoryInfo( plId=9, plEntryIdx=1, potIdx=2, pot=1000, bet=-5, fee=70000, "
                            "minFee=5000000000, subFee=0, claim=31, outs=8, selOuts=4, odds=2.5, round=3, retainFavor=1"},
        {text(jackpotGame()), "CGameInfo( tableId=7, gameId=9, jpp=12345, jrp=-6)"},
        {text(personalJackpot(), 430), "CPersonalJackpot( playerId=300, playerEntryIdx=2, playerNickOrDisplayName=ann, "
                                       "amount=123456, jackpotBankId=4294967296, jackpotType=B, jackpotMoneyType=P, "
                                       "jackpotPlayerType=\\0, combination=AA )"},
        {text(personalJackpot(), 431), "CPersonalJackpot( playerId=300, playerEntryIdx=2, playerNickOrDisplayName=ann, "
                                       "amount=123456, jackpotBankId=4294967296, jackpotType=B, jackpotMoneyType=P, "
                                       "jackpotPlayerType=\\0, combination=AA, playerOnTableId=77 )"},
        {text(candidate, 430), "CJackpotCandidateInfo( playerId=1, tableId=2 )"},
        {text(candidate, 431), "CJackpotCandidateInfo( playerId=1, tableId=2, playerEntryIdx=3, playerOnTableId=4 )"},
        {text(cache), "( jt=66, mt=80, pdn=dn, pid=5, jw=" + text(cache.jw) + ")"},
        {text(CPlayerInTournamentFeesInfo(), 0),
         "CPlayerInTournamentFeesInfo( playerId=0, playerEntryIdx=0, buyIn=0, extraBuyIn=0, entryFee=0, rebuyFee=0, "
         "addonFee=0, numberRebuy=0, numberAddon=0, placeFrom=0, placeTo=0, level=0, isp=0, spt=_, eid=, esc=, sid=0 )"},
        {text(seated, 400), "CTournamentPlayerSeatedDown( tableId=1 playerId=2 playerEntryIdx=3 playerInTournamentId=4 )"},
        {text(seated, 401), "CTournamentPlayerSeatedDown( tableId=1 playerId=2 playerEntryIdx=3 playerInTournamentId=4 causeCode=-7 )"},
        {text(CHistoryPlayerInTournamentRec()),
         "CHistoryPlayerInTournamentRec(tournamentId=0,startDate=,tournamentName=,tournamentType=-1,moneyType=95,"
         "totalBuyIn=0,mainPrizeAmount=0,secondPrizeMoneyType=95,secondPrizeAmount=0,placeFrom=-1,placeTo=-1,isTicket=0,"
         "playerEntryIdx=0,templateTournamentId=0,)"},
        {text(assignment), "CTournamentGroupActivityAssignementInfo( id=1, tournamentId=2, groupActivityId=3, archived=1 )"},
        {text(CBountyKnockoutInfo()), "CBountyKnockoutInfo( tournamentId=0, tableId=0, winnerPlayerId=0, winnerPlayerEntryIdx=0, "
                                      "looserPlayerId=0, looserPlayerEntryIdx=0, prizeKind=k, prizeFunds=0, moneyType=P )"},
        {text(bountyPlayer), "CBountyPlayerInfo( playerId=2, tournamentId=3 )"},
        {text(CSpinTournamentBankInfo()), "CSpinTournamentBankInfo( id=0, moneyType=95, prizeTable=Default, pool=0, poolUpperLimit=0, autoTopUp=0)"},
        {text(name), "CNameTranslation( skin = s, lang = de, text = \"say \"hi\"\" )"},
        {text(CStateInfo()), "CStateInfo( id = 0, countryId = 0, nameFull = , nameShort = , registrationEnabled = 0, "
                             "loginEnabled = 0, minAgeToPlay = 18 )"},
        {text(CTranslation()), "CTranslation(key= locale= skinKey= appType=1 text=)"},
        {text(skin), "CSkinInfo( id=3, key=k, name=n, externalLogin=0, enabled=0, dmo=0)"},
        {text(allFlags), "CSkinInfo( id=3, key=k, name=n, externalLogin=1, enabled=1, dmo=1)"},
        {text(skinBank()), "CSkinBankInfo( id=1, skn-id=2, crncy-id=300, b=-1, bl=40, lbl=1099511627776, dmo=1, e=1)"},
        {text(CEntityCollectionGroupInfo(0, 0, "", false, {7, 8, 9})), "CEntityCollectionGroupInfo( id=0, type=0, name=, system=0, items[3]={7,8,9})"},
        {text(CEntityCollectionGroupInfo()), "CEntityCollectionGroupInfo( id=0, type=0, name=, system=0, items[0]={})"},
        {text(CEntityCollectionPermissionInfo(1, 2, 3, 4, 5, true)),
         "CEntityCollectionPermissionInfo( subjectType=1, subjectId=2, type=3, itemId=4, permission=5, allow=1)"},
        {text(CEntityItemOperation()), "CEntityItemOperation( groupId=0, entityId=0, operationType=0)"},
        {text(CBatchTransactionItem(), 0),
         "CBatchTransactionItem( playerId=0, moneyType=80, amount=0, subtype=0, notes=, isReverse=0, isResultSuccess=0, resultCode=0, "
         "resultText=, resultTransactionId=0, entityType=0, entityId=0, spendingPriority=0, skipCreation=0)"},
        {text(CCasinoRoundOperation(), 636),
         "CCasinoRoundOperation( operationType=0, creditBalancePriority=0, provider=, externalRoundId=, betMultiplier=0, playerId=0, "
         "closedByPlayerId=0, closeMethod=0, betType=0, hasRoundExtInfo=0, hasTransaction=0, roundId=0, gameId=0, "
         "autoCloseTimeoutInSecs=0, balanceSpendingPriority=10, balanceBefore=0/0(0/0), balanceAfter=0/0(0/0))"},
        {text(casinoRound(), 637),
         "CCasinoRoundOperation( operationType=2, creditBalancePriority=-1, provider=pv, externalRoundId=r1, betMultiplier=1.5, "
         "playerId=11, closedByPlayerId=12, closeMethod=3, betType=-2, hasRoundExtInfo=1, hasTransaction=1, roundId=13, gameId=14, "
         "autoCloseTimeoutInSecs=60, balanceSpendingPriority=5, balanceBefore=1/2(3/4), balanceAfter=-1/0(100000/7), transaction=" +
             text(transaction(), 637) + ", clubId=15)"},
        {text(CTableImageCollectionInfo()), "CTableImageCollectionInfo( id=0, n=, v=0, thm=ttt.unknown, ref=, u=0 )"},
        {text(sticker), "StickerInfo( id=1, tableId=2, srcPlayerId=3, destPlayerId=4, stickerProductId=5, beginTimeStamp=t, "
                        "showTimeSeconds=-1, active=1 )"},
        {text(static_cast<const CStickerInfo&>(sticker)), text(sticker)},
        {text(CPlayNowSeatInfo()), "PlayNowSeat(playerId=0,buyIn=0,seated=0,status=0,sitDownErrorCode=0,extern=)"},
        {text(playNow()), "PlayNowTableAndSeats(templateTableId=5,tableId=6,seats=[PlayNowSeat(playerId=7,buyIn=500,seated=1,status=1,"
                          "sitDownErrorCode=-3,extern=x), PlayNowSeat(playerId=8,buyIn=0,seated=0,status=0,sitDownErrorCode=0,extern=), ])"},
        {text(CPlayNowTableAndSeatsInfo()), "PlayNowTableAndSeats(templateTableId=0,tableId=0,seats=[])"},
        {text(listener()), "CListenerInfo( channel=c, socket=SSL, protocol=JSON, ssl-version=TLSv1_2, frame-type=ws, address=a.example, "
                           "port=443, listen-address=::, listen-port=8443, ws-uri=/ws, cert-data=Yes, ca-data=No  )"},
        {text(certOnly).substr(text(certOnly).find(", cert-data")), ", cert-data=Yes, ca-data=No  )"},
        {text(CRndBlock()), "CRndBlock( empty )"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST_F(SideRecordText, ConverterKeysAndNestedTexts)
{
    CTableImageCollectionInfo collection;
    collection.thm = 2;
    EXPECT_NE(text(collection).find(", thm=ttt.rummy, "), std::string::npos);
    collection.thm = 9;
    EXPECT_NE(text(collection).find(", thm=default, "), std::string::npos);

    CTableImageCollectionMappingInfo m = mapping();
    m.tourFeatures.clear();
    const std::string expected = "CTableImageCollectionMappingInfo( id=1, tcid=2, skinId=3, tft=tft.tournament, ttp=ttp.theme, gameTypes=[" +
                                 std::string(gameTypeConverter().findByValue('H').key.c_str()) + " default ], "
                                 "tblFeatures=[tfrt.fast-fold tfrt.cash-drop ], tourFeatures=[], tourTypes=[" +
                                 tournamentTypeConverter().findByValue('S').key.c_str() + " ] )";
    // The tournament lists print at every version, also where they do not travel.
    EXPECT_EQ(text(m, 650), expected);

    EXPECT_NE(text(tableSeat()).find(", seatIdx=3, serverId=300 )"), std::string::npos);
    EXPECT_NE(text(CTableSeat()).find(", seatIdx=255, "), std::string::npos);

    CInterserverSessionContext context;
    context.skinKey = "abc";
    EXPECT_EQ(text(context).rfind("CSessionContext( actorId=0, locale=, skinKey= abc, ip=, deviceId=, subsystem=, param=, metadata=", 0), 0u);
    EXPECT_EQ(text(context).substr(text(context).size() - 2), " )");

    CCasinoRoundOperation noTransaction = casinoRound();
    noTransaction.hasTransaction = false;
    noTransaction.betMultiplier = 0.1;
    EXPECT_EQ(text(noTransaction, 636).find(", transaction="), std::string::npos);
    EXPECT_EQ(text(noTransaction, 636).find(", clubId="), std::string::npos);
    EXPECT_NE(text(noTransaction, 636).find(", betMultiplier=0.1, "), std::string::npos);
}

TEST_F(SideRecordText, GameDoneSummaryListsParticipationsOnLines)
{
    CGameDoneCallback g;
    const std::string head = "CParticipationInfo gameId=0, tableId=0, tournamentId=0, totalRake=0, cards=" + text(g.cards) +
                             ", rakePart=0, rakeCap=0, numOnFlop=0, numOnTurn=0, numOnRiver=0, numOnShowdown=0, [ - ], "
                             "gameType=0, moneyType=95, blinds=0/0, ante=0, unclaimedPot=0, participations=";
    EXPECT_EQ(text(g), head + "0");

    CGameDoneCallbackParticipation p;
    p.isWin = true;
    g.participations = {p, p};
    const std::string one = text(p);
    EXPECT_EQ(text(g), head + "2\n[0] (" + one + ")\n[1] (" + one + ")\n");
    EXPECT_EQ(one.rfind("playerId=0, externalId=, externalSystemCode=, externalSessionId=, skinId=0, bet=0, pot=0, rake=0, "
                        "isOut=false, outRound=0, isWin=true, rummyResult=7, isAway=false, ",
                        0),
              0u);
    EXPECT_NE(one.find(", rank=0, highComb=" + text(p.highComb) + ", highCombinationCode=, lowCombinationCode=, cards="), std::string::npos);
    const std::string ending = ", jackpotPotAmountX100=0, jackpotRakeAmountX100=0";
    EXPECT_EQ(one.substr(one.size() - ending.size()), ending);
}

TEST_F(SideRecordText, OddLettersAndBytesNeverBreakTheText)
{
    CBountyKnockoutInfo knockout;
    knockout.prizeKind = 0;
    knockout.moneyType = 200; // not a letter: escaped rather than refused
    const std::string t = text(knockout);
    EXPECT_NE(t.find(", prizeKind=\\0, "), std::string::npos);
    EXPECT_NE(t.find(", moneyType=\\x"), std::string::npos) << t;

    CRndBlock block;
    const std::string bytes = test::bytes("0A FF 00 10") + std::string(248, '\x55') + test::bytes("DE AD BE EF");
    CInStream in(bytes.data(), static_cast<int>(bytes.size()), -1);
    block.read(in);
    EXPECT_EQ(text(block), "CRndBlock( 0AFF0010...DEADBEEF )");
    EXPECT_EQ(block.wordsLeft(), 64u);
    EXPECT_EQ(CRndBlock().wordsLeft(), 0u);
}
