#pragma once

// Fully filled club records for the round trips (made by a small script from the field lists).
// Every scalar member gets a value of its own, unlike its default; lists and maps are left
// to the tests.

#include "protocol/records/CClubChipsRequestInfo.h"
#include "protocol/records/CClubFeatureInfo.h"
#include "protocol/records/CClubInfo.h"
#include "protocol/records/CClubMemberInfo.h"
#include "protocol/records/CClubMembershipInviteInfo.h"
#include "protocol/records/CClubMembershipRequestInfo.h"
#include "protocol/records/CClubPlayerOfAgentInfo.h"
#include "protocol/records/CClubShareTablesRuleInfo.h"
#include "protocol/records/CClubShareTournamentsRuleInfo.h"
#include "protocol/records/CClubTableParticipationRequestInfo.h"
#include "protocol/records/CClubTablePlayerInfoEx.h"
#include "protocol/records/CClubTablePlayerInfoExAggregators.h"
#include "protocol/records/CClubTournamentRegistrationRequestInfo.h"
#include "protocol/records/CClubUnionInfo.h"
#include "protocol/records/CClubUnionMembershipRequestInfo.h"

namespace Poker::test {

inline void fill(CClubInfo& r)
{
    r.id = 8589935892ull;
    r.name = "t-name";
    r.createdStamp = "t-createdStamp";
    r.groupActivityId = 8589938892ull;
    r.ownerPlayerId = 8589939892ull;
    r.clubPlayerId = 8589940892ull;
    r.tableBuyinCommission = 7.25;
    r.tournamentBuyinCommission = 8.25;
    r.transferCommission = 9.25;
    r.serviceCommissionPart = 10.25;
    r.clubChipsRevenueSharePart = 11.25;
    r.realMoneyRevenueSharePart = 12.25;
    r.serviceCommissionPartForTnmt = 13.25;
    r.clubChipsRevenueSharePartForTnmt = 14.25;
    r.realMoneyRevenueSharePartForTnmt = 15.25;
    r.miniGamesRiskSharePart = 16.25;
    r.archived = true;
    r.searchId = 8589952892ull;
    r.maxTablesPerClub = 70019ull;
    r.maxTournamentsPerClub = 70020ull;
    r.numberOfClubMembers = 70021ull;
    r.numberOfClubTables = 70022ull;
    r.numberOfClubAndUnionTables = 70023ull;
    r.numberOfClubTournaments = 70024ull;
    r.numberOfClubAndUnionTournaments = 70025ull;
    r.avatarId = 8589960892ull;
    r.ownerNick = "t-ownerNick";
    r.lastPlayerActivity = "t-lastPlayerActivity";
    r.playerRole = 'D';
    r.playerAgentType = 'E';
    r.unionId = 8589965892ull;
    r.levelIsOn = true;
    r.level = 70033ull;
    r.levelExpirationDate = "t-levelExpirationDate";
    r.notice = "t-notice";
    r.unionSumToTable = 444427;
    r.unionSumCommission = -456772;
    r.unionSumFromTable = 469117;
    r.unionSumRake = -481462;
    r.unionSumGames = 70040ull;
    r.unionSumHands = 70041ull;
    r.unionSumInsurance = 518497;
    r.unionSumJackpot = -530842;
    r.unionSumJackpotFee = 543187;
    r.unionTrnClubEarnings = -555532;
    r.unionWeekSumToTable = 567877;
    r.unionWeekSumCommission = -580222;
    r.unionWeekSumFromTable = 592567;
    r.unionWeekSumRake = -604912;
    r.unionWeekSumGames = 70050ull;
    r.unionWeekSumHands = 70051ull;
    r.unionWeekSumInsurance = 641947;
    r.unionWeekSumJackpot = -654292;
    r.unionWeekSumJackpotFee = 666637;
    r.unionWeekTrnClubEarnings = -678982;
    r.unionWeekSumCheckStamp = "t-unionWeekSumCheckStamp";
    r.unionLastWeekSumToTable = -703672;
    r.unionLastWeekSumCommission = 716017;
    r.unionLastWeekSumFromTable = -728362;
    r.unionLastWeekSumRake = 740707;
    r.unionLastWeekSumGames = 70061ull;
    r.unionLastWeekSumHands = 70062ull;
    r.unionLastWeekSumInsurance = -777742;
    r.unionLastWeekSumJackpot = 790087;
    r.unionLastWeekSumJackpotFee = -802432;
    r.unionLastWeekTrnClubEarnings = 814777;
    r.unionLastWeekSumCheckStamp = "t-unionLastWeekSumCheckStamp";
    r.sumOnTable = 839467;
    r.sumInTournament = -851812;
    r.weekSumOnTable = 864157;
    r.lastWeekSumOnTable = -876502;
    r.playersTotalChipsBalance = 938227;
    r.playerFreeze = true;
    r.closing = true;
    r.closingStamp = "t-closingStamp";
    r.closed = true;
    r.closedStamp = "t-closedStamp";
}

inline void fill(CClubUnionInfo& r)
{
    r.id = 8589935892ull;
    r.name = "t-name";
    r.createdStamp = "t-createdStamp";
    r.unionOwnerClubId = 8589938892ull;
    r.gamePermissionSchema = 'F';
    r.archived = true;
    r.searchId = 8589941892ull;
    r.maxClubsPerUnion = 70008ull;
    r.tableCreationComissionPart = 9.25;
    r.tournamentCreationComissionPart = 10.25;
    r.groupActivityId = 8589945892ull;
    r.unionPlayerId = 8589946892ull;
    r.maxRoleForUnionMembers = 'N';
    r.allowClubPurchaseChipsInUnion = 'O';
    r.allowTransferFromUnionToClub = 'P';
    r.useSeparateJackpotBank = true;
    r.badBeatJackpot = 222217;
    r.monteCarloBoardJackpot = -234562;
    r.smartJackpot = 246907;
    r.badBeatMonteCarloBoardJackpot = -259252;
    r.jackpotAutoTopUp = true;
}

inline void fill(CClubMembershipRequestInfo& r)
{
    r.id = 8589935892ull;
    r.clubId = 8589936892ull;
    r.playerId = 8589937892ull;
    r.reviewed = true;
    r.accepted = true;
    r.requestTimestamp = "t-requestTimestamp";
    r.decisionTimestamp = "t-decisionTimestamp";
    r.comment = "t-comment";
    r.requestText = "t-requestText";
    r.agentPlayerId = 8589944892ull;
    r.decisionPlayerId = 8589945892ull;
    r.playerNick = "t-playerNick";
    r.playerDisplayName = "t-playerDisplayName";
    r.playerAvatarId = 8589948892ull;
    r.agentNick = "t-agentNick";
    r.agentDisplayName = "t-agentDisplayName";
    r.agentAvatarId = 8589951892ull;
    r.decisionPlayerNick = "t-decisionPlayerNick";
    r.decisionPlayerDisplayName = "t-decisionPlayerDisplayName";
    r.decisionPlayerAvatarId = 8589954892ull;
}

inline void fill(CClubTableParticipationRequestInfo& r)
{
    r.id = 8589935892ull;
    r.clubId = 8589936892ull;
    r.tableId = 8589937892ull;
    r.playerId = 8589938892ull;
    r.reviewed = true;
    r.accepted = true;
    r.requestTimestamp = "t-requestTimestamp";
    r.decisionTimestamp = "t-decisionTimestamp";
    r.buyIn = -111112;
    r.playerNick = "t-playerNick";
    r.playerAvatarId = 8589945892ull;
}

inline void fill(CClubTournamentRegistrationRequestInfo& r)
{
    r.id = 8589935892ull;
    r.clubId = 8589936892ull;
    r.tournamentId = 8589937892ull;
    r.playerId = 8589938892ull;
    r.playerEntryIdx = 205u;
    r.reviewed = true;
    r.accepted = true;
    r.requestTimestamp = "t-requestTimestamp";
    r.decisionTimestamp = "t-decisionTimestamp";
    r.playerNick = "t-playerNick";
    r.playerAvatarId = 8589945892ull;
}

inline void fill(CClubUnionMembershipRequestInfo& r)
{
    r.id = 8589935892ull;
    r.clubId = 8589936892ull;
    r.playerId = 8589937892ull;
    r.reviewed = true;
    r.accepted = true;
    r.requestTimestamp = "t-requestTimestamp";
    r.decisionTimestamp = "t-decisionTimestamp";
    r.comment = "t-comment";
    r.requestText = "t-requestText";
    r.clubName = "t-clubName";
    r.clubAvatarId = 8589945892ull;
    r.clubSearchId = 8589946892ull;
}

inline void fill(CClubMembershipInviteInfo& r)
{
    r.id = 8589935892ull;
    r.clubId = 8589936892ull;
    r.playerId = 8589937892ull;
    r.reviewed = true;
    r.accepted = true;
    r.comment = "t-comment";
    r.inviteTimestamp = "t-inviteTimestamp";
    r.decisionTimestamp = "t-decisionTimestamp";
}

inline void fill(CClubChipsRequestInfo& r)
{
    r.id = 8589935892ull;
    r.clubId = 8589936892ull;
    r.playerId = 8589937892ull;
    r.reviewed = true;
    r.accepted = true;
    r.requestTimestamp = "t-requestTimestamp";
    r.decisionTimestamp = "t-decisionTimestamp";
    r.comment = "t-comment";
    r.requestText = "t-requestText";
    r.requestAmount = 123457;
    r.decisionPlayerId = 8589945892ull;
    r.playerNick = "t-playerNick";
    r.playerDisplayName = "t-playerDisplayName";
    r.playerAvatarId = 8589948892ull;
    r.playerRole = 'p';
    r.decisionPlayerNick = "t-decisionPlayerNick";
    r.decisionPlayerDisplayName = "t-decisionPlayerDisplayName";
    r.decisionPlayerAvatarId = 8589952892ull;
    r.decisionPlayerRole = 't';
}

inline void fill(CClubMemberInfo& r)
{
    r.playerId = 8589935892ull;
    r.totalGames = 70002ull;
    r.totalHands = 70003ull;
    r.totalRake = 49387;
    r.totalSumFromTable = -61732;
    r.totalSumToTable = 74077;
    r.totalSumResult = -86422;
    r.totalFee = 98767;
}

inline void fill(CClubFeatureInfo& r)
{
    r.clubId = 8589935892ull;
    r.featureType = 'c';
    r.isOn = true;
    r.expirationDate = "t-expirationDate";
    r.expirationCount = 5008u;
    r.levelValue = 6009u;
    r.levelClubMaxManagers = 7010u;
    r.levelClubMaxMembers = 8011u;
    r.levelAbilityToCreateUnions = true;
    r.levelAbilityToJoinUnions = true;
}

inline void fill(CClubPlayerOfAgentInfo& r)
{
    r.agentPlayerId = 8589935892ull;
    r.playerId = 8589936892ull;
    r.sumToTable = -37042;
    r.sumCommission = 49387;
    r.sumFromTable = -61732;
    r.sumRake = 74077;
    r.sumGames = 70007ull;
    r.sumHands = 70008ull;
    r.sumInsurance = -111112;
    r.sumJackpot = 123457;
    r.sumJackpotFee = -135802;
    r.trnClubResult = 148147;
    r.trnClubFee = -160492;
    r.weekSumToTable = 172837;
    r.weekSumCommission = -185182;
    r.weekSumFromTable = 197527;
    r.weekSumRake = -209872;
    r.weekSumGames = 70018ull;
    r.weekSumHands = 70019ull;
    r.weekSumInsurance = 246907;
    r.weekSumJackpot = -259252;
    r.weekSumJackpotFee = 271597;
    r.weekTrnClubResult = -283942;
    r.weekTrnClubFee = 296287;
    r.weekCheckStamp = "t-weekCheckStamp";
    r.lastWeekSumToTable = 320977;
    r.lastWeekSumCommission = -333322;
    r.lastWeekSumFromTable = 345667;
    r.lastWeekSumRake = -358012;
    r.lastWeekSumGames = 70030ull;
    r.lastWeekSumHands = 70031ull;
    r.lastWeekSumInsurance = 395047;
    r.lastWeekSumJackpot = -407392;
    r.lastWeekSumJackpotFee = 419737;
    r.lastWeekTrnClubResult = -432082;
    r.lastWeekTrnClubFee = 444427;
    r.lastWeekCheckStamp = "t-lastWeekCheckStamp";
    r.sumOnTable = 469117;
    r.sumInTournament = -481462;
    r.lastLogin = "t-lastLogin";
    r.lastLoginSessionId = 8589975892ull;
    r.lastActivity = "t-lastActivity";
    r.weekSumOnTable = -530842;
    r.lastWeekSumOnTable = 543187;
}

inline void fill(CClubShareTablesRuleInfo& r)
{
    r.id = 8589935892ull;
    r.clubId = 8589936892ull;
    r.moneyType = 'D';
    r.gameType = 'E';
    r.minSb = -61732;
    r.maxSb = 74077;
    r.minNs = 207u;
    r.maxNs = 208u;
    r.minNsu = 209u;
    r.maxNsu = 210u;
    r.minNsf = 211u;
    r.maxNsf = 212u;
    r.bp = 'n';
    r.aof = 'o';
    r.ante = 'p';
    r.ins = 'q';
    r.e = true;
    r.n = "t-n";
    r.mt = 70019ull;
    r.cbo = true;
}

inline void fill(CClubShareTournamentsRuleInfo& r)
{
    r.id = 8589935892ull;
    r.n = "t-n";
    r.clubId = 8589937892ull;
    r.cbo = true;
    r.e = true;
    r.moneyType = 'G';
    r.gameType = 'H';
    r.minNs = 208u;
    r.maxNs = 209u;
    r.minBi = 123457;
    r.maxBi = -135802;
    r.bnty = 'm';
    r.sTd = true;
    r.sTrw = true;
    r.sNw = true;
}

inline void fill(CClubTablePlayerInfoExAggregators& r)
{
    r.clubSumToTable = -12352;
    r.clubSumFromTable = 24697;
    r.clubSumResult = -37042;
    r.clubSumCommission = 49387;
    r.clubSumRake = -61732;
    r.clubSumFee = 74077;
    r.clubSumGames = 7010u;
    r.clubSumHands = 8011u;
    r.clubSumOnTable = -111112;
    r.clubSumInTournament = 123457;
}

inline void fill(CClubTablePlayerInfoEx& r)
{
    r.clubPlayerRole = 'B';
    r.clubPlayerAgentType = 'C';
    r.clubAgentPlayerId = 8589937892ull;
    r.clubAgentPlayerNick = "t-clubAgentPlayerNick";
    r.clubCanApproveMemberRequests = true;
    r.canApproveChipsRequests = true;
    r.canMakeClubFundsExchange = true;
    r.clubAccessToAllGames = true;
    r.clubSumToTable = -111112;
    r.clubSumFromTable = 123457;
    r.clubSumResult = -135802;
    r.clubSumCommission = 148147;
    r.clubSumRake = -160492;
    r.clubSumFee = 172837;
    r.clubLastLogin = "t-clubLastLogin";
    r.clubSumGames = 16019u;
    r.clubSumHands = 17020u;
    r.clubSumOnTable = 222217;
    r.clubSumInTournament = -234562;
    r.settlementLine = 246907;
    r.freeze = true;
    r.joinClubTimestamp = "t-joinClubTimestamp";
    r.lastGameTimestamp = "t-lastGameTimestamp";
    r.vpipDividend = 24027u;
    r.pfrDividend = 25028u;
    r.bet3Dividend = 26029u;
    r.bet3Divisor = 27030u;
    r.cbetDividend = 28031u;
    r.cbetDivisor = 29032u;
}

} // namespace Poker::test
