// Message types of the catalogue: terms of use, internal cache, game types, jackpot rules, casino history, image collection, Baccarat and casino balance messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kCustomMessageConfirmationCallbackMessage[] = {
    {"rmsgId", Id},
};
constexpr FieldRow kcompensationConfiscationTransaction[] = {
    {"playerId", Id},
    {"transactionType", Int8},
    {"moneyType", Int8},
    {"amount", I64},
    {"paramNotes", Str},
    {"paramTransactionId", Id},
    {"createdBy", Id, from(604)},
};
constexpr FieldRow kTermsOfUseOperation[] = {
    {"operation", I32},
    {"info", Rec, {}, 0, bound(RecordKind::CTermsOfUseInfo)},
};
constexpr FieldRow kPlayerAcceptTermsOfUse[] = {
    {"playerId", Id, {}, 0, nullptr, "ID of the player accepting the Terms of Use"},
    {"termsId", Id, {}, 0, nullptr, "ID of the Terms of Use version being accepted"},
};
constexpr FieldRow kclubFreezeNotify[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"clubName", Str},
    {"tournamentNames", ListStr},
    {"freeze", Bool8, from(599)},
};
constexpr FieldRow kInternalCacheNamesListResponse[] = {
    {"srcMsgId", Id},
    {"names", ListStr},
};
constexpr FieldRow kInternalCacheInvalidate[] = {
    {"name", Str},
    {"attributes", Rec, {}, 0, bound(RecordKind::CAttributesInfo)},
};
constexpr FieldRow kInternalCacheStatisticsRequest[] = {
    {"name", Str},
};
constexpr FieldRow kInternalCacheStatisticsResponse[] = {
    {"srcMsgId", Id},
    {"attributes", Rec, {}, 0, bound(RecordKind::CAttributesInfo)},
};
constexpr FieldRow kGameTypesList[] = {
    {"srcMsgId", Id, from(674)},
    {"cashGameTypes", ListU32},
    {"tournamentGameTypes", ListU32},
};
constexpr FieldRow kPlayerUnregisteredFromTournamentForClientCallback[] = {
    {"tournamentId", Id},
    {"tournamentName", Str},
    {"playerId", Id},
    {"playerEntryIdx", U32},
    {"srcCurrencyId", Id},
    {"buyIn", I64},
    {"buyInMoneyType", Int8},
    {"entryFee", I64},
    {"entryFeeMoneyType", Int8},
    {"knockoutValue", I64},
    {"knockoutValueMoneyType", Int8},
    {"returnCashReasonType", I32},
    {"clubId", Id, from(634)},
    {"clubName", Str, from(634)},
};
constexpr FieldRow kGetJackpotRules[] = {
    {"tableId", Id},
    {"jackpotType", Int8},
    {"jackpotMoneyType", Int8},
    {"posixTimeZone", Str, from(644)},
};
constexpr FieldRow kJackpotRules[] = {
    {"srcMsgId", Id},
    {"jackpotRules", List, {}, 0, bound(RecordKind::CJackpotRule)},
};
constexpr FieldRow kInterserverJackpottWinnerCache[] = {
    {"jackpotWinnerCacheMode", Int8},
    {"jackpotWinnerCache", List, {}, 0, bound(RecordKind::JackpotWinnerCache)},
};
constexpr FieldRow kGetClubOwnerHistoryCasinoStep1[] = {
    {"ownerPlayerId", Id},
    {"dateFrom", Str},
    {"dateTo", Str},
    {"clubId", Id},
    {"forceParticipantMode", Bool8},
};
constexpr FieldRow kClubOwnerHistoryCasinoStep1[] = {
    {"srcMsgId", Id},
    {"results", List, {}, 0, bound(RecordKind::CClubOwnerHistoryInfoForCasino)},
    {"playersCount", I64, from(656)},
};
constexpr FieldRow kGetClubOwnerHistoryCasinoStep2[] = {
    {"ownerPlayerId", Id},
    {"dateFrom", Str},
    {"dateTo", Str},
    {"clubId", Id},
    {"gameId", Id},
    {"forceParticipantMode", Bool8},
};
constexpr FieldRow kClubOwnerHistoryCasinoStep2[] = {
    {"srcMsgId", Id},
    {"results", List, {}, 0, bound(RecordKind::CClubOwnerHistoryInfoForCasinoDetails)},
};
constexpr FieldRow kInitiateClubLoadingIfNeed[] = {
    {"clubId", Id},
};
constexpr FieldRow kTableImageCollectionListManagement[] = {
    {"operation", I32},
    {"tableImageCollection", Rec, {}, 0, bound(RecordKind::CTableImageCollectionInfo)},
};
constexpr FieldRow kTableImageCollectionList[] = {
    {"srcMsgId", Id},
    {"tableImageCollections", List, {}, 0, bound(RecordKind::CTableImageCollectionInfo)},
};
constexpr FieldRow kGetTableImageCollectionList[] = {
    {"tableThemeType", Int8},
};
constexpr FieldRow kTableImageCollectionMappingListManagement[] = {
    {"operation", I32},
    {"tableImageCollectionMapping", Rec, {}, 0, bound(RecordKind::CTableImageCollectionMappingInfo)},
};
constexpr FieldRow kTableImageCollectionMappingList[] = {
    {"srcMsgId", Id},
    {"tableImageCollectionMappings", List, {}, 0, bound(RecordKind::CTableImageCollectionMappingInfo)},
};
constexpr FieldRow kGetTableImageCollectionMappingList[] = {
    {"tableThemeType", Int8},
    {"skinId", Id},
};
constexpr FieldRow kBaccaratGameState[] = {
    {"gameState", Rec, {}, 0, bound(RecordKind::CBaccaratClientGameState)},
    {"events", List, {}, 0, bound(RecordKind::CAnimationEvent)},
    {"fastFoldRealTableId", Id},
};
constexpr FieldRow kInterserverGetBaccaratHistoryAndStat[] = {
    {"tableId", Id},
};
constexpr FieldRow kInterserverBaccaratHistoryAndStat[] = {
    {"srcMsgId", Id},
    {"bigRoad", List, {}, 0, bound(RecordKind::CBaccaratRoadItem)},
};
constexpr FieldRow kBaccaratStatistics[] = {
    {"srcMsgId", Id},
    {"numGames", U32},
    {"stat", List, {}, 0, bound(RecordKind::CBaccaratStatisticsItem)},
};
constexpr FieldRow kBlockExpiredPlayersList[] = {
    {"playerIds", Ids},
};
constexpr FieldRow kSharedPrizeDecision[] = {
    {"sharedPrize", List, {}, 0, bound(RecordKind::CTournamentSharePrizeDecision)},
    {"tableId", Id, from(661)},
};
constexpr FieldRow kInterserverSubscribeCasinoPlayerBalanceMD[] = {
    {"tableId", Id},
    {"playerId", Id},
    {"moneyType", Int8},
};
constexpr FieldRow kCasinoBalancesUpdate[] = {
    {"playerId", Id},
    {"tableIds", Ids},
    {"amount", I64},
};
constexpr FieldRow kCasinoRoundCreateForTable[] = {
    {"provider", Str},
    {"externalRoundId", Str},
    {"playerId", Id},
    {"hasTransaction", Bool8},
    {"transaction", Rec, {}, 0, bound(RecordKind::CBatchTransactionItem)},
    {"hasRoundExtInfo", Bool8},
    {"creditBalancePriority", I32},
    {"betMultiplier", F64, {}, realBits(0.0)},
    {"betType", I32},
    {"gameId", Id},
    {"autoCloseTimeoutInSecs", U32},
    {"tableId", Id},
    {"causeCode", I32},
};
constexpr FieldRow kCasinoRoundCloseForTable[] = {
    {"provider", Str},
    {"externalRoundId", Str},
    {"playerId", Id},
    {"closeMethod", Int8},
    {"closedByPlayerId", Id},
    {"hasTransaction", Bool8},
    {"transaction", Rec, {}, 0, bound(RecordKind::CBatchTransactionItem)},
    {"hasRoundExtInfo", Bool8},
    {"creditBalancePriority", I32},
    {"betMultiplier", F64, {}, realBits(0.0)},
    {"betType", I32},
    {"oldRoundCloseMethod", I32},
    {"gameId", Id},
    {"autoCloseTimeoutInSecs", U32},
    {"tableId", Id},
};
constexpr FieldRow kHoldemGuessemGameState[] = {
    {"gameState", Rec, {}, 0, bound(RecordKind::CHoldemGuessemClientGameState)},
    {"events", List, {}, 0, bound(RecordKind::CAnimationEvent)},
    {"fastFoldRealTableId", Id},
};

constexpr MessageRow kTypes[] = {
    {976, "CustomMessageConfirmationCallbackMessage", kCustomMessageConfirmationCallbackMessage},
    {962, "compensationConfiscationTransaction", kcompensationConfiscationTransaction},
    {963, "TermsOfUseOperation", kTermsOfUseOperation},
    {964, "PlayerAcceptTermsOfUse", kPlayerAcceptTermsOfUse},
    {966, "clubFreezeNotify", kclubFreezeNotify},
    {967, "InternalCacheNamesListRequest", {}},
    {968, "InternalCacheNamesListResponse", kInternalCacheNamesListResponse},
    {969, "InternalCacheInvalidate", kInternalCacheInvalidate},
    {970, "InternalCacheStatisticsRequest", kInternalCacheStatisticsRequest},
    {971, "InternalCacheStatisticsResponse", kInternalCacheStatisticsResponse},
    {972, "InternalCacheFindItemRequest", kInternalCacheInvalidate},
    {973, "InternalCacheFindItemResponse", kInternalCacheStatisticsResponse},
    {975, "GameTypesList", kGameTypesList},
    {979, "SubscribeOnGameTypesList", {}},
    {980, "PlayerUnregisteredFromTournamentForClientCallback", kPlayerUnregisteredFromTournamentForClientCallback},
    {981, "GetJackpotRules", kGetJackpotRules},
    {982, "JackpotRules", kJackpotRules},
    {983, "InterserverJackpottWinnerCache", kInterserverJackpottWinnerCache},
    {984, "GetClubOwnerHistoryCasinoStep1", kGetClubOwnerHistoryCasinoStep1},
    {985, "ClubOwnerHistoryCasinoStep1", kClubOwnerHistoryCasinoStep1},
    {986, "GetClubOwnerHistoryCasinoStep2", kGetClubOwnerHistoryCasinoStep2},
    {987, "ClubOwnerHistoryCasinoStep2", kClubOwnerHistoryCasinoStep2},
    {988, "InitiateClubLoadingIfNeed", kInitiateClubLoadingIfNeed},
    {989, "GetClubLoadingStatus", kInitiateClubLoadingIfNeed},
    {990, "TableImageCollectionListManagement", kTableImageCollectionListManagement},
    {991, "TableImageCollectionList", kTableImageCollectionList},
    {992, "GetTableImageCollectionList", kGetTableImageCollectionList},
    {993, "TableImageCollectionMappingListManagement", kTableImageCollectionMappingListManagement},
    {994, "TableImageCollectionMappingList", kTableImageCollectionMappingList},
    {995, "GetTableImageCollectionMappingList", kGetTableImageCollectionMappingList},
    {1003, "BaccaratGameState", kBaccaratGameState},
    {1004, "InterserverGetBaccaratHistoryAndStat", kInterserverGetBaccaratHistoryAndStat},
    {1005, "InterserverBaccaratHistoryAndStat", kInterserverBaccaratHistoryAndStat},
    {1006, "GetBaccaratStatistics", kInterserverGetBaccaratHistoryAndStat},
    {1007, "BaccaratStatistics", kBaccaratStatistics},
    {1010, "BlockExpiredPlayersList", kBlockExpiredPlayersList},
    {1011, "SharedPrizeDecision", kSharedPrizeDecision},
    {1012, "InterserverSubscribeCasinoPlayerBalanceMD", kInterserverSubscribeCasinoPlayerBalanceMD},
    {1013, "InterserverUnsubscribeCasinoPlayerBalanceMD", kInterserverSubscribeCasinoPlayerBalanceMD},
    {1014, "CasinoBalancesUpdate", kCasinoBalancesUpdate},
    {1016, "CasinoRoundCreateForTable", kCasinoRoundCreateForTable},
    {1017, "CasinoRoundCloseForTable", kCasinoRoundCloseForTable},
    {1018, "HoldemGuessemGameState", kHoldemGuessemGameState},
};
} // namespace

std::span<const MessageRow> termsCacheAndBaccaratMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
