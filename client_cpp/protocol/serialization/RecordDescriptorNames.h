#pragma once

#include <cstddef>
#include <string_view>

namespace Poker {

// The type-name texts of the one-record and list-of-records field descriptors, by the
// record's qualified type name. The texts follow no rule, so they are kept as data.
struct CRecordTypeName {
    std::string_view record;
    const char* text;
};

inline constexpr CRecordTypeName kSelfDescriptorTypeNames[] = {
    {"Poker::CPlayerLimitsInfo", "PlayerLimits"},
    {"Poker::CAttributesInfo", "CAttributes"},
    {"Poker::CallBreakGameResults", "CallBreakGameResults"},
    {"Poker::CCasinoBetNotification", "CCasinoBetNotification"},
    {"Poker::CGameInfo", "CGameInfo"},
    {"Poker::CInsuranceOffer", "CInsuranceOffer"},
    {"Poker::CLevelsConfig", "LevelsConfig"},
    {"Poker::CLobbyStateInfo", "CLobbyState"},
    {"Poker::CPrizeConfig", "PrizeConfig"},
    {"Poker::CRunItTwiceOffer", "CRunItTwiceOffer"},
    {"Poker::CTableInfo", "CTableInfo"},
    {"Poker::CTableSpectatorInfo", "CTableSpectatorInfo"},
    {"Poker::CClubOwnerHistoryInfoForTable", "CClubOwnerHistoryForTable"},
    {"Poker::CClubOwnerHistoryInfoForTournament", "CClubOwnerHistoryForTournament"},
    {"Poker::CCompleteTournamentInfoEx", "CCompleteTournamentInfoEx"},
    {"Poker::CCountryInfo", "CCountryInfo"},
    {"Poker::CCurrencyExchangeRateInfo", "CCurrencyExchangeRate"},
    {"Poker::CCurrencyInfo", "CCurrencyInfo"},
    {"Poker::CFastMessageInfo", "CFastMessageInfoDescriptor"},
    {"Poker::CGrantTicketInfo", "CGrantTicket"},
    {"Poker::CInterserverCurrencyCacheCurrencyInfo", "CInterserverCurrencyCacheCurrencyInfo"},
    {"Poker::CInterserverTournamentsCacheTournamentInfoEx", "CInterserverTournamentsCacheTournamentInfoEx"},
    {"Poker::CPlayerFeatureInfo", "CPlayerFeatureInfo"},
    {"Poker::CPlayerInTournamentInfo", "CPlayerInTournamentInfo"},
    {"Poker::CPlayerLevelInfo", "CPlayerLevelInfo"},
    {"Poker::CTableInfoForTableHistory", "CTableInfoForTableHistory"},
    {"Poker::CTournamentInfoEx", "CTournamentInfoEx"},
    {"Poker::CBatchTransactionItem", "CBatchTransaction"},
    {"Poker::CClubMemberInfo", "CClubMemberInfo"},
    {"Poker::CClubShareTablesRuleInfo", "CClubShareTablesRuleInfo"},
    {"Poker::CClubShareTournamentsRuleInfo", "CClubShareTournamentsRuleInfo"},
    {"Poker::CClubUnionInfo", "CClubUnion"},
    {"Poker::CGameReplayInfo", "CGameReplayInfo"},
    {"Poker::CInterserverSessionContext", "CInterserverSessionContext"},
    {"Poker::CInterserverTableListCacheStickerInfo", "CInterserverTableListCacheStickerInfo"},
    {"Poker::CIPGeoManualInfo", "CIPGeoManual"},
    {"Poker::CJackpotGameInfo", "CJackpotGameInfo"},
    {"Poker::CPlayerInfo", "CPlayerInfo"},
    {"Poker::CPlayNowTableAndSeatsInfo", "CPlayNowTableAndSeats"},
    {"Poker::CServerInfo", "CServerInfo"},
    {"Poker::CSkinBankInfo", "CSkinBankInfo"},
    {"Poker::CSkinInfo", "CSkin"},
    {"Poker::CStateInfo", "CStateInfo"},
    {"Poker::CTableEvent", "CTableEvent"},
    {"Poker::CTableImageCollectionInfo", "CTableImageCollectionInfo"},
    {"Poker::CTableImageCollectionMappingInfo", "CTableImageCollectionMappingInfo"},
    {"Poker::CTermsOfUseInfo", "CTermsOfUseInfo"},
    {"Poker::CTournamentGroupActivityAssignementInfo", "CTournamentGroupActivityAssignementInfo"},
    {"Poker::CallBreakClientGameState", "CallBreakClientGameState"},
    {"Poker::CBaccaratClientGameState", "BaccaratClientGameState"},
    {"Poker::CBig2ClientGameState", "Big2ClientGameState"},
    {"Poker::CClientGameState", "CClientGameState"},
    {"Poker::CCowboyClientGameState", "CowboyClientGameState"},
    {"Poker::CHoldemGuessemClientGameState", "HoldemGuessemClientGameState"},
    {"Poker::CRummyClientGameState", "CRummyClientGameState"},
    {"Poker::CSicBoClientGameState", "SicBoClientGameState"},
    {"Poker::CTeenPattiClientGameState", "TeenPattiClientGameState"},
};

inline constexpr CRecordTypeName kVectorDescriptorTypeNames[] = {
    {"Poker::CAnimationEvent", "CAnimationEvent"},
    {"Poker::CBaccaratRoadItem", "CBaccaratRoadItems"},
    {"Poker::CBaccaratStatisticsItem", "CBaccaratStatisticsItems"},
    {"Poker::CBatchTransactionItem", "CBatchTransactionList"},
    {"Poker::CBountyKnockoutInfo", "CBountyKnockoutList"},
    {"Poker::CBountyPlayerInfo", "CBountyPlayersList"},
    {"Poker::CCashInfo", "CCashInfo"},
    {"Poker::CCasinoBetNotification", "CCasinoBetNotifications"},
    {"Poker::CCasinoRoundOperation", "CCasinoRoundOperationsList"},
    {"Poker::CChatMessageInfo", "CChatMessagesInfo"},
    {"Poker::CClubChipsRequestInfo", "CClubChipsRequestList"},
    {"Poker::CClubFeatureInfo", "CClubFeatureInfoList"},
    {"Poker::CClubFinancialHistoryInfo", "CClubFinancialHistoryList"},
    {"Poker::CClubInfo", "CClubInfoList"},
    {"Poker::CClubMemberInfo", "CClubMemberInfoList"},
    {"Poker::CClubMembershipInviteInfo", "CClubMembershipInviteList"},
    {"Poker::CClubMembershipRequestInfo", "CClubMembershipRequestList"},
    {"Poker::CClubOwnerHistoryInfoForCasino", "CClubOwnerHistoryInfoForCasinoList"},
    {"Poker::CClubOwnerHistoryInfoForCasinoDetails", "CClubOwnerHistoryInfoForCasinoDetailsList"},
    {"Poker::CClubOwnerHistoryInfoForTable", "CClubOwnerHistoryForTableList"},
    {"Poker::CClubOwnerHistoryInfoForTablesSummary", "CClubOwnerHistoryInfoForTablesSummaryList"},
    {"Poker::CClubOwnerHistoryInfoForTournament", "CClubOwnerHistoryForTournamentList"},
    {"Poker::CClubOwnerHistoryInfoForTournamentsSummary", "CClubOwnerHistoryInfoForTournamentsSummaryList"},
    {"Poker::CClubPlayerHistoryInfoForTable", "CClubPlayerHistoryForTableList"},
    {"Poker::CClubPlayerHistoryInfoForTournament", "CClubPlayerHistoryForTournamentList"},
    {"Poker::CClubPlayerOfAgentInfo", "CClubPlayerOfAgentList"},
    {"Poker::CClubShareTablesRuleInfo", "CClubShareTablesRuleList"},
    {"Poker::CClubShareTournamentsRuleInfo", "CClubShareTournamentsRuleList"},
    {"Poker::CClubTableParticipationRequestInfo", "CClubTableParticipationRequestList"},
    {"Poker::CClubTablePlayerInfoEx", "CClubTablePlayerInfoExList"},
    {"Poker::CClubTournamentRegistrationRequestInfo", "CClubTournamentRegistrationRequestList"},
    {"Poker::CClubUnionFinancialHistoryInfo", "CClubUnionFinancialHistoryList"},
    {"Poker::CClubUnionInfo", "CClubUnionInfoList"},
    {"Poker::CClubUnionMembershipRequestInfo", "CClubUnionMembershipRequestList"},
    {"Poker::CConnectedPlayerInfo", "CConnectedPlayerInfoList"},
    {"Poker::CCountryInfo", "CCountryInfoList"},
    {"Poker::CCowboyMiniRoadItem", "CCowboyMiniRoadItems"},
    {"Poker::CCurrencyAcceptedExchangeRateInfo", "CurrencyAcceptedExchangeRates"},
    {"Poker::CCurrencyAmountInfo", "CurrencyAmounts"},
    {"Poker::CCurrencyExchangeProbeInfo", "CurrencyExchangeProbes"},
    {"Poker::CCurrencyExchangeRateInfo", "CCurrencyExchangeRateList"},
    {"Poker::CCurrencyInfo", "CCurrencyList"},
    {"Poker::CEntityCollectionGroupInfo", "CEntityCollectionGroupList"},
    {"Poker::CEntityCollectionPermissionInfo", "CEntityCollectionPermissionList"},
    {"Poker::CEntityItemOperation", "CEntityItemOperationList"},
    {"Poker::CFastMessageInfo", "CFastMessageInfoList"},
    {"Poker::CFinancialLimitsInfo", "CFinancialLimitsInfo"},
    {"Poker::CGameDoneCallback", "CGameDoneCallbackListDescriptor"},
    {"Poker::CGameInfo", "CGameInfoList"},
    {"Poker::CGrantTicketInfo", "CGrantTicketInfoList"},
    {"Poker::CHandHistoryRec", "CHandHistoryList"},
    {"Poker::CHistoryPlayerInTournamentRec", "CHistoryPlayerInTournamentList"},
    {"Poker::CInsuranceHistoryInfo", "CInsuranceHistoryList"},
    {"Poker::CInterserverCurrencyCacheCurrencyInfo", "CInterserverCurrencyCacheCurrencyInfoList"},
    {"Poker::CInterserverTableListCacheStickerInfo", "CInterserverTableListCacheStickerInfoList"},
    {"Poker::CInterserverTournamentsCacheTournamentInfoEx", "CInterserverTournamentsCacheTournamentInfoExList"},
    {"Poker::CJackpotCandidateInfo", "CJackpotCandidateList"},
    {"Poker::CJackpotRule", "JackpotRules"},
    {"Poker::CListenerInfo", "CListenerInfo"},
    {"Poker::CLobbyStatDetail", "CLobbyStatDetail"},
    {"Poker::CMisteryBountyStatInfo", "CMisteryBountyStatList"},
    {"Poker::CNameTranslation", "CNameTranslationList"},
    {"Poker::CPairUIntInfo", "CPairUIntList"},
    {"Poker::CParticipationInfo", "CParticipationInfo"},
    {"Poker::CParticipationInfoDataBase", "CParticipationInfoDataBaseList"},
    {"Poker::CPersonalJackpot", "CPersonalJackpotList"},
    {"Poker::CPlayerFeatureInfo", "CPlayerFeatureInfoList"},
    {"Poker::CPlayerGroupAssignment", "PlayerGroupAssignmentList"},
    {"Poker::CPlayerInfo", "CPlayersInfo"},
    {"Poker::CPlayerInfoLight", "CPlayerInfoLightList"},
    {"Poker::CPlayerInTournamentCompactInfo", "CPlayerInTournamentCompactList"},
    {"Poker::CPlayerInTournamentFeesInfo", "CPlayerInTournamentFeesInfo"},
    {"Poker::CPlayerInTournamentInfo", "CPlayersInTournamentInfo"},
    {"Poker::CPlayerLevelInfo", "CPlayerLevelInfoList"},
    {"Poker::CPlayerNotificationInfo", "CPlayerNotificationInfoList"},
    {"Poker::CPlayerOnTableInfoDataBase", "CPlayerOnTableInfoDataBaseList"},
    {"Poker::CPlayerOptionInfo", "CPlayerOptionsInfoList"},
    {"Poker::CPlayerStatisticBaseInfo", "CPlayerStatisticBaseInfo"},
    {"Poker::CPlayerStatisticInfo", "CPlayerStatisticInfo"},
    {"Poker::CPlayNowTableAndSeatsInfo", "CPlayNowTableAndSeatsList"},
    {"Poker::CReferalInfo", "CReferalList"},
    {"Poker::CRndBlock", "RndBlocks"},
    {"Poker::CServerInfo", "CServerInfo"},
    {"Poker::CSicBoBigRoadItem", "CSicBoBigRoadItems"},
    {"Poker::CSicBoMiniRoadItem", "CSicBoMiniRoadItems"},
    {"Poker::CSkinBankInfo", "CSkinBankInfoList"},
    {"Poker::CSpinTournamentBankInfo", "CSpinTournamentBankList"},
    {"Poker::CStateInfo", "CStateInfoList"},
    {"Poker::CTableImageCollectionInfo", "CTableImageCollectionInfoList"},
    {"Poker::CTableImageCollectionMappingInfo", "CTableImageCollectionMappingInfoList"},
    {"Poker::CTableInfo", "CTablesInfo"},
    {"Poker::CTableInfoForTableHistory", "CTableInfoForTableHistoryList"},
    {"Poker::CTableInfoState", "CTableInfoState"},
    {"Poker::CTablePlayerInfo", "CTablePlayerInfo"},
    {"Poker::CTablePlayerInfoEx", "CTablePlayerInfoEx"},
    {"Poker::CTableSeat", "TableSeatList"},
    {"Poker::CTableSpectatorInfo", "CTableSpectatorList"},
    {"Poker::CTournamentFuturePrizeDistribution", "TournamentFuturePrizeDistributionList"},
    {"Poker::CTournamentGroupActivityAssignementInfo", "CTournamentGroupActivityAssignementInfoList"},
    {"Poker::CTournamentInfo", "CTournamentsInfo"},
    {"Poker::CTournamentInfoEx", "CTournamentsInfoEx"},
    {"Poker::CTournamentPlayerSeatedDown", "CTournamentPlayerSeatedDownList"},
    {"Poker::CTournamentPrizeDistribution", "TournamentPrizeDistributionList"},
    {"Poker::CTournamentSharePrizeDecision", "TournamentSharePrizeDecisionDescriptorList"},
    {"Poker::CTournamentShootoutRoundInfo", "CTournamentShootoutRoundList"},
    {"Poker::CTransHistoryRec", "CTransHistoryList"},
    {"Poker::CTranslation", "Translations"},
    {"Poker::JackpotWinnerCache", "InterserverJackpotWinnerCache"},
};

// Records whose one-record fields start from a record built with an integer argument.
struct CRecordInitialArgument {
    std::string_view record;
    int argument;
};

inline constexpr CRecordInitialArgument kSelfDescriptorInitialArguments[] = {
    {"Poker::CClientGameState", 0}, // a game state for 0 seats
    {"Poker::CLevelsConfig", 1},
    {"Poker::CPrizeConfig", 1},
};

namespace detail {

// "Poker::CTableInfo" for T = Poker::CTableInfo, at compile time.
template <class T>
consteval std::string_view qualifiedTypeName()
{
    const std::string_view function = __PRETTY_FUNCTION__;
    const std::size_t start = function.find("T = ") + 4;
    const std::size_t end = function.find_first_of(";]", start);
    return function.substr(start, end - start);
}

template <std::size_t N>
consteval const char* findTypeName(const CRecordTypeName (&table)[N], std::string_view record)
{
    for (const auto& row : table) {
        if (row.record == record)
            return row.text;
    }
    return nullptr;
}

} // namespace detail

// The type-name text of CSelfFieldDescriptor<T> and CVectorFieldDescriptor<T>; null for a
// record missing from the tables (specialise for records outside the protocol, e.g. in tests).
template <class T>
struct SelfDescriptorTypeName {
    static constexpr const char* value = detail::findTypeName(kSelfDescriptorTypeNames, detail::qualifiedTypeName<T>());
};
template <class T>
struct VectorDescriptorTypeName {
    static constexpr const char* value =
        detail::findTypeName(kVectorDescriptorTypeNames, detail::qualifiedTypeName<T>());
};

} // namespace Poker
