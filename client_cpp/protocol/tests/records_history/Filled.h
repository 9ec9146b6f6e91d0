#pragma once

// Fully filled history records for the round trips (made by a small script from the field lists).
// Every scalar member gets a value of its own, unlike its default; lists and maps are left
// to the tests.

#include "protocol/records/CClubFinancialHistoryInfo.h"
#include "protocol/records/CClubOwnerHistoryInfoForCasino.h"
#include "protocol/records/CClubOwnerHistoryInfoForCasinoDetails.h"
#include "protocol/records/CClubOwnerHistoryInfoForTable.h"
#include "protocol/records/CClubOwnerHistoryInfoForTablesSummary.h"
#include "protocol/records/CClubOwnerHistoryInfoForTournament.h"
#include "protocol/records/CClubOwnerHistoryInfoForTournamentsSummary.h"
#include "protocol/records/CClubOwnerHistoryPlayerInfoForTable.h"
#include "protocol/records/CClubOwnerHistoryPlayerInfoForTournament.h"
#include "protocol/records/CClubPlayerHistoryInfoForTable.h"
#include "protocol/records/CClubPlayerHistoryInfoForTournament.h"
#include "protocol/records/CClubUnionFinancialHistoryInfo.h"
#include "protocol/records/CHandHistoryRec.h"
#include "protocol/records/CPlayerInfoForTableHistory.h"
#include "protocol/records/CTableInfoForTableHistory.h"
#include "protocol/records/CTransHistoryRec.h"

namespace Poker::test {

inline void fill(CHandHistoryRec& r)
{
    r.tableId = 8589935892ull;
    r.tableName = "t-tableName";
    r.tournamentId = 8589937892ull;
    r.gameType = 'E';
    r.potType = 'F';
    r.moneyType = 'G';
    r.smallBlind = -86422;
    r.bigBlind = 98767;
    r.maxPlayers = 9012u;
    r.rit = 'k';
    r.rummyPoolType = 11014u;
    r.anonymousMode = 12015u;
    r.gameId = 8589947892ull;
    r.gameStart = "t-gameStart";
    r.gameEnd = "t-gameEnd";
    r.result = "t-result";
    r.playerPot = -209872;
    r.tablePot = 222217;
    r.replayReady = true;
    r.isWin = true;
    r.rank = 21024u;
    r.rabbitHuntingPerformed = true;
}

inline void fill(CTransHistoryRec& r)
{
    r.transactionId = 8589935892ull;
    r.stamp = "t-stamp";
    r.type = -3006;
    r.subType = 4007u;
    r.amount = -61732;
    r.notes = "t-notes";
    r.moneyType = 'H';
    r.bb = 98767;
    r.ba = -111112;
}

inline void fill(CPlayerInfoForTableHistory& r)
{
    r.playerId = 8589935892ull;
    r.playerEntryIdx = 70002ull;
    r.playerNick = "t-playerNick";
    r.toTable = 49387;
    r.fromTable = -61732;
    r.startedStamp = "t-startedStamp";
    r.endedStamp = "t-endedStamp";
    r.avatarId = 8589942892ull;
    r.displayName = "t-displayName";
    r.sumRake = 123457;
    r.sumHands = 70011ull;
    r.leaveMethod = 'm';
    r.leaveAmount = -160492;
    r.maxPot = 172837;
    r.sumOnTable = -185182;
    r.sumInsuranceFee = 197527;
    r.sumInsuranceClaimback = -209872;
    r.playerOnTableId = 8589952892ull;
}

inline void fill(CTableInfoForTableHistory& r)
{
    r.tableId = 8589935892ull;
    r.tableName = "t-tableName";
    r.gameType = 'D';
    r.lowBet = 49387;
    r.highBet = -61732;
    r.sumToTable = 74077;
    r.sumFromTable = -86422;
    r.resumeStamp = "t-resumeStamp";
    r.playTimeLimit = 70009ull;
    r.potType = 'K';
    r.moneyType = 'L';
    r.endedStamp = "t-endedStamp";
    r.sumRake = -160492;
    r.maxPot = 172837;
    r.sumInsuranceFee = -185182;
    r.sumInsuranceClaimback = 197527;
}

inline void fill(CClubFinancialHistoryInfo& r)
{
    r.transactionStamp = "t-transactionStamp";
    r.amount = 24697;
    r.commission = -37042;
    r.moneyType = 'E';
    r.transactionType = 'F';
    r.transactionSubtype = -6009;
    r.serviceCommissionSubtype = -7010;
    r.subtype = 8011u;
    r.transferOption = 'j';
    r.fromPlayerId = 8589944892ull;
    r.fromPlayerNick = "t-fromPlayerNick";
    r.fromPlayerAvatarId = 8589946892ull;
    r.fromPlayerDisplayName = "t-fromPlayerDisplayName";
    r.fromPlayerRole = 'o';
    r.toPlayerId = 8589949892ull;
    r.toPlayerNick = "t-toPlayerNick";
    r.toPlayerAvatarId = 8589951892ull;
    r.toPlayerDisplayName = "t-toPlayerDisplayName";
    r.toPlayerRole = 't';
    r.initPlayerId = 8589954892ull;
    r.initPlayerNick = "t-initPlayerNick";
    r.initPlayerAvatarId = 8589956892ull;
    r.initPlayerDisplayName = "t-initPlayerDisplayName";
    r.initPlayerRole = 'y';
    r.gameId = 8589959892ull;
    r.tableId = 8589960892ull;
    r.tournamentId = 8589961892ull;
}

inline void fill(CClubUnionFinancialHistoryInfo& r)
{
    r.transactionStamp = "t-transactionStamp";
    r.amount = 24697;
    r.moneyType = 'D';
    r.transactionType = 'E';
    r.transactionSubtype = -5008;
    r.toClubId = 8589940892ull;
    r.toClubName = "t-toClubName";
    r.initPlayerId = 8589942892ull;
    r.initPlayerNick = "t-initPlayerNick";
    r.initPlayerAvatarId = 8589944892ull;
    r.initPlayerDisplayName = "t-initPlayerDisplayName";
}

inline void fill(CClubOwnerHistoryPlayerInfoForTable& r)
{
    r.playerId = 8589935892ull;
    r.playerNick = "t-playerNick";
    r.toTable = -37042;
    r.commission = 49387;
    r.fromTable = -61732;
    r.startedStamp = "t-startedStamp";
    r.endedStamp = "t-endedStamp";
    r.avatarId = 8589942892ull;
    r.displayName = "t-displayName";
    r.sumRake = 123457;
    r.sumHands = 70011ull;
    r.sumIns = 148147;
    r.sumOnTable = -160492;
    r.sumBuyIn = 172837;
    r.sumIsVpip = 70015ull;
    r.sumSessionDuration = 70016ull;
    r.currencyId = 8589951892ull;
    r.sumRiskShare = 222217;
    r.sumRiskShareDebt = -234562;
    r.sumBet = 246907;
    r.sumRewards = -259252;
}

inline void fill(CClubOwnerHistoryPlayerInfoForTournament& r)
{
    r.playerId = 8589935892ull;
    r.playerNick = "t-playerNick";
    r.avatarId = 8589937892ull;
    r.displayName = "t-displayName";
    r.finishedStamp = "t-finishedStamp";
    r.place = 70006ull;
    r.sumHands = 70007ull;
    r.finishStack = 98767;
    r.buyIn = -111112;
    r.commission = 123457;
    r.entryFee = -135802;
    r.bountyKnockoutValue = 148147;
    r.numberAddon = 70013ull;
    r.sumAddon = 172837;
    r.sumAddonFee = -185182;
    r.numberRebuy = 70016ull;
    r.sumRebuy = -209872;
    r.sumRebuyFee = 222217;
    r.mainPrizeAmount = -234562;
    r.secondPrizeAmount = 246907;
    r.bountyPrizeAmount = -259252;
    r.bountyKnockoutWinnerReward = 271597;
    r.ticketPrice = -283942;
    r.currencyId = 8589958892ull;
    r.isEntryByGrantTicket = true;
}

inline void fill(CClubOwnerHistoryInfoForTable& r)
{
    r.tableId = 8589935892ull;
    r.tableName = "t-tableName";
    r.clubId = 8589937892ull;
    r.clubAvatarId = 8589938892ull;
    r.clubName = "t-clubName";
    r.gameType = 'G';
    r.lowBet = -86422;
    r.highBet = 98767;
    r.sumToTable = -111112;
    r.sumFromTable = 123457;
    r.sumCommission = -135802;
    r.resumeStamp = "t-resumeStamp";
    r.playTimeLimit = 70013ull;
    r.potType = 'O';
    r.moneyType = 'P';
    r.endedStamp = "t-endedStamp";
    r.sumRake = -209872;
    r.sumInsurance = 222217;
    r.sumBuyIn = -234562;
    r.sumOnTable = 246907;
    r.playerOnTablesCnt = 21024u;
    r.playersCnt = 22025u;
    r.sumBet = -283942;
    r.maxSitdownStamp = "t-maxSitdownStamp";
    r.currencyId = 8589959892ull;
    r.sumHands = 70026ull;
    r.sumRiskShare = -333322;
    r.sumRiskShareDebt = 345667;
    r.sumRewards = -358012;
}

inline void fill(CClubOwnerHistoryInfoForTournament& r)
{
    r.tournamentId = 8589935892ull;
    r.tournamentName = "t-tournamentName";
    r.clubId = 8589937892ull;
    r.clubAvatarId = 8589938892ull;
    r.clubName = "t-clubName";
    r.gameType = 'G';
    r.potType = 'H';
    r.moneyType = 'I';
    r.startedStamp = "t-startedStamp";
    r.endedStamp = "t-endedStamp";
    r.tourType = 'L';
    r.initialFunds = 148147;
    r.sumBuyIn = -160492;
    r.sumCommission = 172837;
    r.sumEntryFee = -185182;
    r.sumBountyKnockoutValue = 197527;
    r.sumNumberAddon = 70017ull;
    r.sumAddon = 222217;
    r.sumAddonFee = -234562;
    r.sumNumberRebuy = 70020ull;
    r.sumRebuy = -259252;
    r.sumRebuyFee = 271597;
    r.sumMainPrizeAmount = -283942;
    r.sumSecondPrizeAmount = 296287;
    r.sumBountyPrizeAmount = -308632;
    r.sumBountyKnockoutWinnerReward = 320977;
    r.sumTicketPrice = -333322;
    r.currencyId = 8589962892ull;
    r.sumHands = 70029ull;
    r.sumServiceCommission = 370357;
    r.sumRevenueShare = -382702;
    r.existEntryByGrantTicket = true;
}

inline void fill(CClubPlayerHistoryInfoForTable& r)
{
    r.tableId = 8589935892ull;
    r.tableName = "t-tableName";
    r.clubId = 8589937892ull;
    r.clubName = "t-clubName";
    r.gameType = 'F';
    r.lowBet = 74077;
    r.highBet = -86422;
    r.startedStamp = "t-startedStamp";
    r.endedStamp = "t-endedStamp";
    r.toTable = 123457;
    r.commission = -135802;
    r.fromTable = 148147;
    r.potType = 'N';
    r.moneyType = 'O';
    r.sumRake = -185182;
    r.playerOnTableId = 8589950892ull;
}

inline void fill(CClubPlayerHistoryInfoForTournament& r)
{
    r.tournamentId = 8589935892ull;
    r.tournamentName = "t-tournamentName";
    r.clubId = 8589937892ull;
    r.clubName = "t-clubName";
    r.gameType = 'F';
    r.potType = 'G';
    r.startedStamp = "t-startedStamp";
    r.endedStamp = "t-endedStamp";
    r.buyin = -111112;
    r.moneyType = 'K';
    r.place = -11014;
    r.tournamentType = 'M';
    r.entryFee = -160492;
    r.sumRebuyFee = 172837;
    r.sumAddonFee = -185182;
    r.commission = 197527;
    r.mainPrizeAmount = -209872;
    r.secondPrizeAmount = 222217;
    r.bountyPrizeAmount = -234562;
    r.bountyKnockoutWinnerReward = 246907;
    r.ticketPrice = -259252;
    r.sumAddon = 271597;
    r.sumRebuy = -283942;
    r.bountyKnockoutValue = 296287;
    r.playerInTournamentId = 8589959892ull;
}

inline void fill(CClubOwnerHistoryInfoForTablesSummary& r)
{
    r.currencyId = 8589935892ull;
    r.sumHands = 70002ull;
    r.sumBuyIn = -37042;
    r.sumProfit = 49387;
    r.sumRewards = -61732;
    r.sumBets = 74077;
    r.sumHandsWithBet = 70007ull;
    r.playersCnt = 70008ull;
    r.tableCurrencyId = 8589943892ull;
    r.sumRiskShare = 123457;
    r.sumRiskShareDebt = -135802;
}

inline void fill(CClubOwnerHistoryInfoForTournamentsSummary& r)
{
    r.currencyId = 8589935892ull;
    r.sumBuyIn = 24697;
    r.sumCommission = -37042;
    r.sumEntryFee = 49387;
    r.sumBntyKnockoutValue = -61732;
    r.sumNumberAddon = 70006ull;
    r.sumAddon = -86422;
    r.sumAddonFee = 98767;
    r.sumNumberRebuy = 70009ull;
    r.sumRebuy = 123457;
    r.sumRebuyFee = -135802;
    r.sumMainPrizeAmount = 148147;
    r.sumSecondPrizeAmount = -160492;
    r.sumBountyPrizeAmount = 172837;
    r.sumBountyKnockoutWinnerReward = -185182;
    r.sumTicketPrice = 197527;
    r.sumHands = 70017ull;
    r.tournamentCurrencyId = 8589952892ull;
    r.sumServiceCommission = -234562;
    r.sumRevenueShare = 246907;
}

inline void fill(CClubOwnerHistoryInfoForCasino& r)
{
    r.gameId = 8589935892ull;
    r.gameTitle = "t-gameTitle";
    r.gameImage = "t-gameImage";
    r.moneyType = 'E';
    r.roundsCnt = 5008u;
    r.playersCnt = 6009u;
    r.maxStartedStamp = "t-maxStartedStamp";
    r.sumBet = 98767;
    r.sumBonusBet = -111112;
    r.sumWon = 123457;
    r.sumBonusWon = -135802;
}

inline void fill(CClubOwnerHistoryInfoForCasinoDetails& r)
{
    r.playerId = 8589935892ull;
    r.gameId = 8589936892ull;
    r.moneyType = 'D';
    r.roundsCnt = 4007u;
    r.maxStartedStamp = "t-maxStartedStamp";
    r.sumBet = 74077;
    r.sumBonusBet = -86422;
    r.sumWon = 98767;
    r.sumBonusWon = -111112;
    r.playerNick = "t-playerNick";
    r.playerAvatarId = 8589945892ull;
    r.playerDisplayName = "t-playerDisplayName";
}

} // namespace Poker::test
