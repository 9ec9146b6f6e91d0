#pragma once

// Fully filled side records shared by the tests. The golden bytes in GoldenBytesTests.cpp
// encode exactly these values.

#include "protocol/records/CBatchTransactionItem.h"
#include "protocol/records/CBountyKnockoutInfo.h"
#include "protocol/records/CBountyPlayerInfo.h"
#include "protocol/records/CCasinoRoundOperation.h"
#include "protocol/records/CEntityCollectionGroupInfo.h"
#include "protocol/records/CEntityCollectionPermissionInfo.h"
#include "protocol/records/CEntityItemOperation.h"
#include "protocol/records/CGameDoneCallback.h"
#include "protocol/records/CHistoryPlayerInTournamentRec.h"
#include "protocol/records/CInsuranceHistoryInfo.h"
#include "protocol/records/CInterserverSessionContext.h"
#include "protocol/records/CInterserverTableListCacheStickerInfo.h"
#include "protocol/records/CJackpotCandidateInfo.h"
#include "protocol/records/CJackpotGameInfo.h"
#include "protocol/records/CJackpotRule.h"
#include "protocol/records/CListenerInfo.h"
#include "protocol/records/CNameTranslation.h"
#include "protocol/records/CPersonalJackpot.h"
#include "protocol/records/CPlayNowTableAndSeatsInfo.h"
#include "protocol/records/CPlayerInTournamentFeesInfo.h"
#include "protocol/records/CRndBlock.h"
#include "protocol/records/CSkinBankInfo.h"
#include "protocol/records/CSkinInfo.h"
#include "protocol/records/CSpinTournamentBankInfo.h"
#include "protocol/records/CStateInfo.h"
#include "protocol/records/CTableEvent.h"
#include "protocol/records/CTableImageCollectionInfo.h"
#include "protocol/records/CTableImageCollectionMappingInfo.h"
#include "protocol/records/CTableSeat.h"
#include "protocol/records/CTournamentGroupActivityAssignementInfo.h"
#include "protocol/records/CTournamentPlayerSeatedDown.h"
#include "protocol/records/CTranslation.h"
#include "protocol/records/JackpotWinnerCache.h"

namespace Poker::test::side {

constexpr std::uint64_t kBig = 4294967296ull; // needs more than the low 32 bits

inline CTableSeat tableSeat()
{
    CTableSeat s;
    s.tableId = kBig + 5;
    s.serverId = 300;
    s.seatIdx = 3;
    s.tableMT = 'R';
    s.buyInAmount = -100;
    s.buyInBBMult = 40;
    return s;
}

inline CTableEvent tableEvent()
{
    CTableEvent e;
    e.tableId = 7;
    e.playerEntryIdx = 44; // 300 would travel as 44
    e.eventType = -1;
    e.text = "hi";
    return e;
}

inline CInsuranceHistoryInfo insurance()
{
    CInsuranceHistoryInfo i;
    i.plId = 9;
    i.plEntryIdx = 1;
    i.potIdx = 2;
    i.pot = 1000;
    i.bet = -5;
    i.fee = 70000;
    i.minFee = 5000000000;
    i.subFee = 0;
    i.claim = 31;
    i.outs = 8;
    i.selOuts = 4;
    i.odds = 2.5;
    i.round = 3;
    i.retainFavor = true;
    return i;
}

inline CJackpotGameInfo jackpotGame()
{
    CJackpotGameInfo j;
    j.tableId = 7;
    j.gameId = 9;
    j.jpp = 12345;
    j.jrp = -6;
    return j;
}

inline CPersonalJackpot personalJackpot()
{
    CPersonalJackpot p;
    p.playerId = 300;
    p.playerEntryIdx = 2;
    p.playerNickOrDisplayName = "ann";
    p.amount = 123456;
    p.jackpotBankId = kBig;
    p.jackpotType = 'B';
    p.jackpotMoneyType = 'P';
    p.jackpotPlayerType = 0;
    p.combination = "AA";
    p.playerOnTableId = 77;
    return p;
}

inline CPlayerInTournamentFeesInfo fees()
{
    CPlayerInTournamentFeesInfo f;
    f.playerId = 5;
    f.sid = 1000;
    f.playerEntryIdx = 3;
    f.buyIn = 100;
    f.extraBuyIn = 0;
    f.entryFee = 10;
    f.rebuyFee = 20;
    f.addonFee = 30;
    f.numberRebuy = 2;
    f.numberAddon = 1;
    f.placeFrom = 4;
    f.placeTo = 6;
    f.level = -2;
    f.isp = true;
    f.spt = 'I';
    f.eid = "e1";
    f.esc = "X";
    return f;
}

inline CStateInfo state()
{
    CStateInfo s;
    s.id = 300;
    s.countryId = 49;
    s.nameFull = "Bavaria";
    s.nameShort = "BY";
    s.registrationEnabled = true;
    s.loginEnabled = false;
    s.minAgeToPlay = 21;
    return s;
}

inline CSkinBankInfo skinBank()
{
    CSkinBankInfo b;
    b.id = 1;
    b.skinId = 2;
    b.currencyId = 300;
    b.b = -1;
    b.flags = 0x25; // e, dmo and an unnamed bit
    b.bl = 40;
    b.lbl = 1ll << 40;
    return b;
}

inline CEntityCollectionGroupInfo group()
{
    return CEntityCollectionGroupInfo(7, 200, "g", true, {7, 300, 2 * kBig});
}

inline CBatchTransactionItem transaction()
{
    CBatchTransactionItem t;
    t.playerId = 11;
    t.moneyType = 'P';
    t.amount = -100;
    t.subtype = 5;
    t.notes = "n";
    t.isReverse = false;
    t.isResultSuccess = true;
    t.resultText = "ok";
    t.resultTransactionId = 99;
    t.spendingPriority = 1;
    t.entityType = -1;
    t.entityId = 4;
    t.skipCreation = true;
    t.resultCode = 300;
    return t;
}

inline CCasinoRoundOperation casinoRound()
{
    CCasinoRoundOperation c;
    c.operationType = 2;
    c.creditBalancePriority = -1;
    c.provider = "pv";
    c.externalRoundId = "r1";
    c.betMultiplier = 1.5;
    c.playerId = 11;
    c.closedByPlayerId = 12;
    c.closeMethod = 3;
    c.betType = -2;
    c.hasRoundExtInfo = true;
    c.hasTransaction = true;
    c.transaction = transaction();
    c.roundId = 13;
    c.gameId = 14;
    c.autoCloseTimeoutInSecs = 60;
    c.balanceSpendingPriority = 5;
    c.balanceBefore = {1, 2, 3, 4};
    c.balanceAfter = {-1, 0, 100000, 7};
    c.clubId = 15;
    return c;
}

inline CTableImageCollectionMappingInfo mapping()
{
    CTableImageCollectionMappingInfo m;
    m.id = 1;
    m.tcid = 2;
    m.skinId = 3;
    m.tft = 2;
    m.ttp = 1;
    m.gameTypes = {'H', -56}; // -56 is the byte 0xC8 read back
    m.tblFeatures = {3, 8};
    m.tourFeatures = {2};
    m.tourTypes = {'S'};
    return m;
}

inline CPlayNowTableAndSeatsInfo playNow()
{
    CPlayNowTableAndSeatsInfo t;
    t.templateTableId = 5;
    t.tableId = 6;
    CPlayNowSeatInfo first;
    first.playerId = 7;
    first.buyIn = 500;
    first.externalParams = "x";
    first.seated = true;
    first.status = 1;
    first.sitDownErrorCode = -3;
    CPlayNowSeatInfo second;
    second.playerId = 8;
    t.seats = {first, second};
    return t;
}

inline CListenerInfo listener()
{
    CListenerInfo l;
    l.channel = "c";
    l.address = "a.example";
    l.port = 443;
    l.listenAddress = "::";
    l.listenPort = 8443;
    l.socketType = "SSL";
    l.protocolType = "JSON";
    l.sslVersion = "TLSv1_2";
    l.frameType = "ws";
    l.certData = "CERT";
    l.wsUri = "/ws";
    return l;
}

} // namespace Poker::test::side
