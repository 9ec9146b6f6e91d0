#include "protocol/catalogue/RecordKinds.h"

#include "protocol/catalogue/RecordBindings.h"
#include "protocol/gamestates/CBaccaratClientGameState.h"
#include "protocol/gamestates/CBig2ClientGameState.h"
#include "protocol/gamestates/CClientGameState.h"
#include "protocol/gamestates/CCowboyClientGameState.h"
#include "protocol/gamestates/CGameReplayInfo.h"
#include "protocol/gamestates/CHoldemGuessemClientGameState.h"
#include "protocol/gamestates/CRummyClientGameState.h"
#include "protocol/gamestates/CSicBoClientGameState.h"
#include "protocol/gamestates/CTeenPattiClientGameState.h"
#include "protocol/gamestates/CallBreakClientGameState.h"
#include "protocol/gamestates/CasinoRoadItems.h"
#include "protocol/serialization/CAttributesInfo.h"
#include "protocol/money/CCurrencyExchangeRateInfo.h"
#include "protocol/money/CCurrencyInfo.h"
#include "protocol/records/CAnimationEvent.h"
#include "protocol/records/CBatchTransactionItem.h"
#include "protocol/records/CBountyKnockoutInfo.h"
#include "protocol/records/CBountyPlayerInfo.h"
#include "protocol/records/CCashInfo.h"
#include "protocol/records/CCasinoBetNotification.h"
#include "protocol/records/CCasinoRoundOperation.h"
#include "protocol/records/CChatMessageInfo.h"
#include "protocol/records/CClubChipsRequestInfo.h"
#include "protocol/records/CClubFeatureInfo.h"
#include "protocol/records/CClubFinancialHistoryInfo.h"
#include "protocol/records/CClubInfo.h"
#include "protocol/records/CClubMemberInfo.h"
#include "protocol/records/CClubMembershipInviteInfo.h"
#include "protocol/records/CClubMembershipRequestInfo.h"
#include "protocol/records/CClubOwnerHistoryInfoForCasino.h"
#include "protocol/records/CClubOwnerHistoryInfoForCasinoDetails.h"
#include "protocol/records/CClubOwnerHistoryInfoForTable.h"
#include "protocol/records/CClubOwnerHistoryInfoForTablesSummary.h"
#include "protocol/records/CClubOwnerHistoryInfoForTournament.h"
#include "protocol/records/CClubOwnerHistoryInfoForTournamentsSummary.h"
#include "protocol/records/CClubPlayerHistoryInfoForTable.h"
#include "protocol/records/CClubPlayerHistoryInfoForTournament.h"
#include "protocol/records/CClubPlayerOfAgentInfo.h"
#include "protocol/records/CClubShareTablesRuleInfo.h"
#include "protocol/records/CClubShareTournamentsRuleInfo.h"
#include "protocol/records/CClubTableParticipationRequestInfo.h"
#include "protocol/records/CClubTablePlayerInfoEx.h"
#include "protocol/records/CClubTournamentRegistrationRequestInfo.h"
#include "protocol/records/CClubUnionFinancialHistoryInfo.h"
#include "protocol/records/CClubUnionInfo.h"
#include "protocol/records/CClubUnionMembershipRequestInfo.h"
#include "protocol/records/CCompleteTournamentInfoEx.h"
#include "protocol/records/CConnectedPlayerInfo.h"
#include "protocol/records/CCountryInfo.h"
#include "protocol/records/CCurrencyAcceptedExchangeRateInfo.h"
#include "protocol/records/CCurrencyAmountInfo.h"
#include "protocol/records/CCurrencyExchangeProbeInfo.h"
#include "protocol/records/CEntityCollectionGroupInfo.h"
#include "protocol/records/CEntityCollectionPermissionInfo.h"
#include "protocol/records/CEntityItemOperation.h"
#include "protocol/records/CFastMessageInfo.h"
#include "protocol/records/CFinancialLimitsInfo.h"
#include "protocol/records/CGameDoneCallback.h"
#include "protocol/records/CGameInfo.h"
#include "protocol/records/CGrantTicketInfo.h"
#include "protocol/records/CHandHistoryRec.h"
#include "protocol/records/CHistoryPlayerInTournamentRec.h"
#include "protocol/records/CIPGeoManualInfo.h"
#include "protocol/records/CInsuranceHistoryInfo.h"
#include "protocol/records/CInsuranceOffer.h"
#include "protocol/records/CInterserverSessionContext.h"
#include "protocol/records/CInterserverTableListCacheStickerInfo.h"
#include "protocol/records/CInterserverTournamentsCacheTournamentInfoEx.h"
#include "protocol/records/CJackpotCandidateInfo.h"
#include "protocol/records/CJackpotGameInfo.h"
#include "protocol/records/CJackpotRule.h"
#include "protocol/records/CLevelsConfig.h"
#include "protocol/records/CLobbyStatDetail.h"
#include "protocol/records/CListenerInfo.h"
#include "protocol/records/CLobbyStateInfo.h"
#include "protocol/records/CMisteryBountyStatInfo.h"
#include "protocol/records/CNameTranslation.h"
#include "protocol/records/CPairUIntInfo.h"
#include "protocol/records/CParticipationInfo.h"
#include "protocol/records/CParticipationInfoDataBase.h"
#include "protocol/records/CPersonalJackpot.h"
#include "protocol/records/CPlayNowTableAndSeatsInfo.h"
#include "protocol/records/CPlayerFeatureInfo.h"
#include "protocol/records/CPlayerGroupAssignment.h"
#include "protocol/records/CPlayerInTournamentCompactInfo.h"
#include "protocol/records/CPlayerInTournamentFeesInfo.h"
#include "protocol/records/CPlayerInTournamentInfo.h"
#include "protocol/records/CPlayerInfo.h"
#include "protocol/records/CPlayerInfoLight.h"
#include "protocol/records/CPlayerLevelInfo.h"
#include "protocol/records/CPlayerLimitsInfo.h"
#include "protocol/records/CPlayerNotificationInfo.h"
#include "protocol/records/CPlayerOnTableInfoDataBase.h"
#include "protocol/records/CPlayerOptionInfo.h"
#include "protocol/records/CPlayerStatisticBaseInfo.h"
#include "protocol/records/CPlayerStatisticInfo.h"
#include "protocol/records/CPrizeConfig.h"
#include "protocol/records/CReferalInfo.h"
#include "protocol/records/CRndBlock.h"
#include "protocol/records/CRunItTwiceOffer.h"
#include "protocol/records/CServerInfo.h"
#include "protocol/records/CSkinBankInfo.h"
#include "protocol/records/CSkinInfo.h"
#include "protocol/records/CSpinTournamentBankInfo.h"
#include "protocol/records/CStateInfo.h"
#include "protocol/records/CTableEvent.h"
#include "protocol/records/CTableImageCollectionInfo.h"
#include "protocol/records/CTableImageCollectionMappingInfo.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/records/CTableInfoForTableHistory.h"
#include "protocol/records/CTableInfoState.h"
#include "protocol/records/CTablePlayerInfo.h"
#include "protocol/records/CTableSeat.h"
#include "protocol/records/CTableSpectatorInfo.h"
#include "protocol/records/CTermsOfUseInfo.h"
#include "protocol/records/CTournamentFuturePrizeDistribution.h"
#include "protocol/records/CTournamentGroupActivityAssignementInfo.h"
#include "protocol/records/CTournamentInfo.h"
#include "protocol/records/CTournamentInfoEx.h"
#include "protocol/records/CTournamentPlayerSeatedDown.h"
#include "protocol/records/CTournamentPrizeDistribution.h"
#include "protocol/records/CTournamentSharePrizeDecision.h"
#include "protocol/records/CTournamentShootoutRoundInfo.h"
#include "protocol/records/CTransHistoryRec.h"
#include "protocol/records/CTranslation.h"
#include "protocol/records/CallBreakGameResults.h"
#include "protocol/records/JackpotWinnerCache.h"
#include "protocol/cards/CCardsSet.h"
#include "protocol/gamestates/CClientSeat.h"

namespace Poker::catalogue {

using K = RecordKind;

// One row per kind, in the order of RecordKind; a kind whose record is not built yet is
// pending: its fields are registered, and reading or writing one raises an error naming it.
constexpr RecordBinding kRecordKinds[kRecordKindCount] = {
    bindList<CAnimationEvent>("CAnimationEvent"),
    bindOne<CAttributesInfo>("CAttributesInfo"),
    bindOne<CBaccaratClientGameState>("CBaccaratClientGameState"),
    bindList<CBaccaratRoadItem>("CBaccaratRoadItem"),
    bindList<CBaccaratStatisticsItem>("CBaccaratStatisticsItem"),
    bind<CBatchTransactionItem>("CBatchTransactionItem"),
    bindOne<CBig2ClientGameState>("CBig2ClientGameState"),
    bindList<CBountyKnockoutInfo>("CBountyKnockoutInfo"),
    bindList<CBountyPlayerInfo>("CBountyPlayerInfo"),
    bindList<CCashInfo>("CCashInfo"),
    bind<CCasinoBetNotification>("CCasinoBetNotification"),
    bindList<CCasinoRoundOperation>("CCasinoRoundOperation"),
    bindList<CChatMessageInfo>("CChatMessageInfo"),
    bindOne<CClientGameState>("CClientGameState"),
    bindList<CClubChipsRequestInfo>("CClubChipsRequestInfo"),
    bindList<CClubFeatureInfo>("CClubFeatureInfo"),
    bindList<CClubFinancialHistoryInfo>("CClubFinancialHistoryInfo"),
    bindList<CClubInfo>("CClubInfo"),
    bind<CClubMemberInfo>("CClubMemberInfo"),
    bindList<CClubMembershipInviteInfo>("CClubMembershipInviteInfo"),
    bindList<CClubMembershipRequestInfo>("CClubMembershipRequestInfo"),
    bindList<CClubOwnerHistoryInfoForCasino>("CClubOwnerHistoryInfoForCasino"),
    bindList<CClubOwnerHistoryInfoForCasinoDetails>("CClubOwnerHistoryInfoForCasinoDetails"),
    bind<CClubOwnerHistoryInfoForTable>("CClubOwnerHistoryInfoForTable"),
    bindList<CClubOwnerHistoryInfoForTablesSummary>("CClubOwnerHistoryInfoForTablesSummary"),
    bind<CClubOwnerHistoryInfoForTournament>("CClubOwnerHistoryInfoForTournament"),
    bindList<CClubOwnerHistoryInfoForTournamentsSummary>("CClubOwnerHistoryInfoForTournamentsSummary"),
    bindList<CClubPlayerHistoryInfoForTable>("CClubPlayerHistoryInfoForTable"),
    bindList<CClubPlayerHistoryInfoForTournament>("CClubPlayerHistoryInfoForTournament"),
    bindList<CClubPlayerOfAgentInfo>("CClubPlayerOfAgentInfo"),
    bind<CClubShareTablesRuleInfo>("CClubShareTablesRuleInfo"),
    bind<CClubShareTournamentsRuleInfo>("CClubShareTournamentsRuleInfo"),
    bindList<CClubTableParticipationRequestInfo>("CClubTableParticipationRequestInfo"),
    bindList<CClubTablePlayerInfoEx>("CClubTablePlayerInfoEx"),
    bindList<CClubTournamentRegistrationRequestInfo>("CClubTournamentRegistrationRequestInfo"),
    bindList<CClubUnionFinancialHistoryInfo>("CClubUnionFinancialHistoryInfo"),
    bind<CClubUnionInfo>("CClubUnionInfo"),
    bindList<CClubUnionMembershipRequestInfo>("CClubUnionMembershipRequestInfo"),
    bindOne<CCompleteTournamentInfoEx>("CCompleteTournamentInfoEx"),
    bindList<CConnectedPlayerInfo>("CConnectedPlayerInfo"),
    bind<CCountryInfo>("CCountryInfo"),
    bindOne<CCowboyClientGameState>("CCowboyClientGameState"),
    bindList<CCowboyMiniRoadItem>("CCowboyMiniRoadItem"),
    bindList<CCurrencyAcceptedExchangeRateInfo>("CCurrencyAcceptedExchangeRateInfo"),
    bindList<CCurrencyAmountInfo>("CCurrencyAmountInfo"),
    bindList<CCurrencyExchangeProbeInfo>("CCurrencyExchangeProbeInfo"),
    bind<CCurrencyExchangeRateInfo>("CCurrencyExchangeRateInfo"),
    bind<CCurrencyInfo>("CCurrencyInfo"),
    bindList<CEntityCollectionGroupInfo>("CEntityCollectionGroupInfo"),
    bindList<CEntityCollectionPermissionInfo>("CEntityCollectionPermissionInfo"),
    bindList<CEntityItemOperation>("CEntityItemOperation"),
    bind<CFastMessageInfo>("CFastMessageInfo"),
    bindList<CFinancialLimitsInfo>("CFinancialLimitsInfo"),
    bindList<CGameDoneCallback>("CGameDoneCallback"),
    bind<CGameInfo>("CGameInfo"),
    bindOne<CGameReplayInfo>("CGameReplayInfo"),
    bind<CGrantTicketInfo>("CGrantTicketInfo"),
    bindList<CHandHistoryRec>("CHandHistoryRec"),
    bindList<CHistoryPlayerInTournamentRec>("CHistoryPlayerInTournamentRec"),
    bindOne<CHoldemGuessemClientGameState>("CHoldemGuessemClientGameState"),
    bindOne<CIPGeoManualInfo>("CIPGeoManualInfo"),
    bindList<CInsuranceHistoryInfo>("CInsuranceHistoryInfo"),
    bindOne<CInsuranceOffer>("CInsuranceOffer"),
    bind<CInterserverCurrencyCacheCurrencyInfo>("CInterserverCurrencyCacheCurrencyInfo"),
    bindOne<CInterserverSessionContext>("CInterserverSessionContext"),
    bind<CInterserverTableListCacheStickerInfo>("CInterserverTableListCacheStickerInfo"),
    bind<CInterserverTournamentsCacheTournamentInfoEx>("CInterserverTournamentsCacheTournamentInfoEx"),
    bindList<CJackpotCandidateInfo>("CJackpotCandidateInfo"),
    bindOne<CJackpotGameInfo>("CJackpotGameInfo"),
    bindList<CJackpotRule>("CJackpotRule"),
    bindOne<CLevelsConfig>("CLevelsConfig"),
    bindList<CListenerInfo>("CListenerInfo"),
    bindList<CLobbyStatDetail>("CLobbyStatDetail"),
    bindOne<CLobbyStateInfo>("CLobbyStateInfo"),
    bindList<CMisteryBountyStatInfo>("CMisteryBountyStatInfo"),
    bindList<CNameTranslation>("CNameTranslation"),
    bindList<CPairUIntInfo>("CPairUIntInfo"),
    bindList<CParticipationInfo>("CParticipationInfo"),
    bindList<CParticipationInfoDataBase>("CParticipationInfoDataBase"),
    bindList<CPersonalJackpot>("CPersonalJackpot"),
    bind<CPlayNowTableAndSeatsInfo>("CPlayNowTableAndSeatsInfo"),
    bind<CPlayerFeatureInfo>("CPlayerFeatureInfo"),
    bindList<CPlayerGroupAssignment>("CPlayerGroupAssignment"),
    bindList<CPlayerInTournamentCompactInfo>("CPlayerInTournamentCompactInfo"),
    bindList<CPlayerInTournamentFeesInfo>("CPlayerInTournamentFeesInfo"),
    bind<CPlayerInTournamentInfo>("CPlayerInTournamentInfo"),
    bind<CPlayerInfo>("CPlayerInfo"),
    bindList<CPlayerInfoLight>("CPlayerInfoLight"),
    bind<CPlayerLevelInfo>("CPlayerLevelInfo"),
    bindOne<CPlayerLimitsInfo>("CPlayerLimitsInfo"),
    bindList<CPlayerNotificationInfo>("CPlayerNotificationInfo"),
    bindList<CPlayerOnTableInfoDataBase>("CPlayerOnTableInfoDataBase"),
    bindList<CPlayerOptionInfo>("CPlayerOptionInfo"),
    bindList<CPlayerStatisticBaseInfo>("CPlayerStatisticBaseInfo"),
    bindList<CPlayerStatisticInfo>("CPlayerStatisticInfo"),
    bindOne<CPrizeConfig>("CPrizeConfig"),
    bindList<CReferalInfo>("CReferalInfo"),
    bindList<CRndBlock>("CRndBlock"),
    bindOne<CRummyClientGameState>("CRummyClientGameState"),
    bindOne<CRunItTwiceOffer>("CRunItTwiceOffer"),
    bind<CServerInfo>("CServerInfo"),
    bindList<CSicBoBigRoadItem>("CSicBoBigRoadItem"),
    bindOne<CSicBoClientGameState>("CSicBoClientGameState"),
    bindList<CSicBoMiniRoadItem>("CSicBoMiniRoadItem"),
    bind<CSkinBankInfo>("CSkinBankInfo"),
    bindOne<CSkinInfo>("CSkinInfo"),
    bindList<CSpinTournamentBankInfo>("CSpinTournamentBankInfo"),
    bind<CStateInfo>("CStateInfo"),
    bindOne<CTableEvent>("CTableEvent"),
    bind<CTableImageCollectionInfo>("CTableImageCollectionInfo"),
    bind<CTableImageCollectionMappingInfo>("CTableImageCollectionMappingInfo"),
    bind<CTableInfo>("CTableInfo"),
    bind<CTableInfoForTableHistory>("CTableInfoForTableHistory"),
    bindList<CTableInfoState>("CTableInfoState"),
    bindList<CTablePlayerInfo>("CTablePlayerInfo"),
    bindList<CTablePlayerInfoEx>("CTablePlayerInfoEx"),
    bindList<CTableSeat>("CTableSeat"),
    bind<CTableSpectatorInfo>("CTableSpectatorInfo"),
    bindOne<CTeenPattiClientGameState>("CTeenPattiClientGameState"),
    bindOne<CTermsOfUseInfo>("CTermsOfUseInfo"),
    bindList<CTournamentFuturePrizeDistribution>("CTournamentFuturePrizeDistribution"),
    bind<CTournamentGroupActivityAssignementInfo>("CTournamentGroupActivityAssignementInfo"),
    bindList<CTournamentInfo>("CTournamentInfo"),
    bind<CTournamentInfoEx>("CTournamentInfoEx"),
    bindList<CTournamentPlayerSeatedDown>("CTournamentPlayerSeatedDown"),
    bindList<CTournamentPrizeDistribution>("CTournamentPrizeDistribution"),
    bindList<CTournamentSharePrizeDecision>("CTournamentSharePrizeDecision"),
    bindList<CTournamentShootoutRoundInfo>("CTournamentShootoutRoundInfo"),
    bindList<CTransHistoryRec>("CTransHistoryRec"),
    bindList<CTranslation>("CTranslation"),
    bindOne<CallBreakClientGameState>("CallBreakClientGameState"),
    bindOne<CallBreakGameResults>("CallBreakGameResults"),
    bindList<JackpotWinnerCache>("JackpotWinnerCache"),
    seatsBinding("CClientSeat"),
    cardsBinding("CCardsSet"),
    messageBinding("CMessage"),
};

std::size_t pendingRecordKindCount() noexcept
{
    std::size_t count = 0;
    for (const RecordBinding& binding : kRecordKinds)
        count += binding.pending ? 1 : 0;
    return count;
}

} // namespace Poker::catalogue
