// Message types of the catalogue: club share rules, Cowboy, Sic Bo, mystery bounty, skin bank and payment messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kGetClubShareTablesRuleList[] = {
    {"clubId", Id},
};
constexpr FieldRow kClubShareTablesRuleList[] = {
    {"srcMsgId", Id},
    {"clubId", Id},
    {"shareTablesRules", List, {}, 0, bound(RecordKind::CClubShareTablesRuleInfo)},
};
constexpr FieldRow kAddClubShareTablesRule[] = {
    {"clubShareTablesRule", Rec, {}, 0, bound(RecordKind::CClubShareTablesRuleInfo)},
};
constexpr FieldRow kDelClubShareTablesRule[] = {
    {"ruleId", Id},
};
constexpr FieldRow kInterserverClubShareTablesRuleList[] = {
    {"clubId", Id},
    {"shareTablesRules", List, {}, 0, bound(RecordKind::CClubShareTablesRuleInfo)},
};
constexpr FieldRow kInterserverModifyClubShareTablesRule[] = {
    {"operation", U32},
    {"clubShareTablesRule", Rec, {}, 0, bound(RecordKind::CClubShareTablesRuleInfo)},
};
constexpr FieldRow kGetClubGlobalTablesList[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"showPlayNowChildTables", Bool8},
};
constexpr FieldRow kClubGlobalTablesList[] = {
    {"srcMsgId", Id},
    {"tables", List, {}, 0, bound(RecordKind::CTableInfo)},
};
constexpr FieldRow kGetClubGlobalTablesListSize[] = {
    {"clubIds", Ids},
    {"playerId", Id},
    {"showPlayNowChildTables", Bool8},
};
constexpr FieldRow kClubGlobalTablesListSize[] = {
    {"srcMsgId", Id},
    {"tableListSizes", Ids},
};
constexpr FieldRow kCowboyGameState[] = {
    {"gameState", Rec, {}, 0, bound(RecordKind::CCowboyClientGameState)},
    {"events", List, {}, 0, bound(RecordKind::CAnimationEvent)},
    {"fastFoldRealTableId", Id},
};
constexpr FieldRow kCowboyBigRoadRequest[] = {
    {"tableId", Id},
};
constexpr FieldRow kCowboyBigRoadResponse[] = {
    {"srcMsgId", Id},
    {"winners", ListU32},
    {"combinations", ListU32},
};
constexpr FieldRow kInterserverCowboyHistoryAndStat[] = {
    {"srcMsgId", Id},
    {"bigRoadWinners", ListU32},
    {"bigRoadCombinations", ListU32},
    {"miniRoad", List, {}, 0, bound(RecordKind::CCowboyMiniRoadItem)},
};
constexpr FieldRow kCowboyStatistics[] = {
    {"srcMsgId", Id},
    {"numGames", U32},
    {"stat", List, {}, 0, bound(RecordKind::CCowboyMiniRoadItem)},
};
constexpr FieldRow kSicBoGameState[] = {
    {"gameState", Rec, {}, 0, bound(RecordKind::CSicBoClientGameState)},
    {"events", List, {}, 0, bound(RecordKind::CAnimationEvent)},
    {"fastFoldRealTableId", Id},
};
constexpr FieldRow kInterserverSicBoHistoryAndStat[] = {
    {"srcMsgId", Id},
    {"miniRoad", List, {}, 0, bound(RecordKind::CSicBoMiniRoadItem)},
    {"bigRoad", List, {}, 0, bound(RecordKind::CSicBoBigRoadItem)},
};
constexpr FieldRow kSicBoStatistics[] = {
    {"srcMsgId", Id},
    {"numGames", U32},
};
constexpr FieldRow kGetMisteryBountyStat[] = {
    {"tournamentId", Id},
};
constexpr FieldRow kMisteryBountyStat[] = {
    {"srcMsgId", Id},
    {"tournamentId", Id},
    {"stat", List, {}, 0, bound(RecordKind::CMisteryBountyStatInfo)},
};
constexpr FieldRow kSkinBankListManagement[] = {
    {"operation", I32},
    {"skinBank", Rec, {}, 0, bound(RecordKind::CSkinBankInfo)},
};
constexpr FieldRow kSkinBankyList[] = {
    {"srcMsgId", Id},
    {"skinBanks", List, {}, 0, bound(RecordKind::CSkinBankInfo)},
};
constexpr FieldRow kGetSkinBankList[] = {
    {"skinId", Id},
};
constexpr FieldRow kSkinBankTransaction[] = {
    {"skinId", Id},
    {"currencyId", Id},
    {"transactionType", U32},
    {"transactionSubType", U32},
    {"value", I64},
    {"initiatorPlayerId", Id},
};
constexpr FieldRow kGetClubChipsRequestHistory[] = {
    {"dateFrom", Str},
    {"dateTo", Str},
    {"clubId", Id},
    {"requestingPlayerId", Id},
    {"recordsLimit", I32},
    {"recordsOffset", I32},
};
constexpr FieldRow kclubChipsRequestHistory[] = {
    {"srcMsgId", Id},
    {"chipsRequests", List, {}, 0, bound(RecordKind::CClubChipsRequestInfo)},
};
constexpr FieldRow kClubCurrencyExchangeRateList[] = {
    {"srcMsgId", Id},
    {"currencyExchangeRates", List, {}, 0, bound(RecordKind::CCurrencyExchangeRateInfo)},
};
constexpr FieldRow kGetClubCurrencyExchangeRateList[] = {
    {"initiatorPlayerId", Id},
    {"clubId", Id},
};
constexpr FieldRow kCurrencyExchangeProbeRequest[] = {
    {"requiredFunds", List, {}, 0, bound(RecordKind::CCurrencyAmountInfo)},
    {"acceptedExchangeRates", List, {}, 0, bound(RecordKind::CCurrencyAcceptedExchangeRateInfo)},
};
constexpr FieldRow kCurrencyExchangeProbeResponse[] = {
    {"srcMsgId", Id},
    {"recommendedExchanges", List, {}, 0, bound(RecordKind::CCurrencyExchangeProbeInfo)},
    {"remainingFunds", List, {}, 0, bound(RecordKind::CCurrencyAmountInfo)},
    {"errorCode", I32},
    {"errorText", Str},
};
constexpr FieldRow kGetActivePlayerOnTablePaymentInfo[] = {
    {"tableId", Id},
    {"playerId", Id},
    {"playerEntryIdx", U32},
};
constexpr FieldRow kActivePlayerOnTablePaymentInfo[] = {
    {"srcMsgId", Id},
    {"paymentClubId", Id},
    {"srcCurrencyId", Id},
};
constexpr FieldRow kclubMemberChipsCreditCallback[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"amount", I64},
};
constexpr FieldRow kGetTableIdsListByPaymentClubId[] = {
    {"paymentClubId", Id},
};
constexpr FieldRow kTableIdsListByPaymentClubId[] = {
    {"srcMsgId", Id},
    {"tableIds", Ids},
};
constexpr FieldRow kClubShareTournamentsRuleList[] = {
    {"srcMsgId", Id},
    {"clubId", Id},
    {"shareTournamentsRules", List, {}, 0, bound(RecordKind::CClubShareTournamentsRuleInfo)},
};
constexpr FieldRow kAddClubShareTournamentsRule[] = {
    {"clubShareTournamentsRule", Rec, {}, 0, bound(RecordKind::CClubShareTournamentsRuleInfo)},
};
constexpr FieldRow kInterserverClubShareTournamentsRuleList[] = {
    {"clubId", Id},
    {"shareTournamentsRules", List, {}, 0, bound(RecordKind::CClubShareTournamentsRuleInfo)},
};
constexpr FieldRow kInterserverModifyClubShareTournamentsRule[] = {
    {"operation", U32},
    {"clubShareTournamentsRule", Rec, {}, 0, bound(RecordKind::CClubShareTournamentsRuleInfo)},
};
constexpr FieldRow kUpdatePlayerProcess[] = {
    {"processesNames", ListStr},
};
constexpr FieldRow kPlayerLeftTournamentByCancelCallback[] = {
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
    {"returnCashReasonType", I32, from(632)},
    {"clubId", Id, from(634)},
    {"clubName", Str, from(634)},
};

constexpr MessageRow kTypes[] = {
    {906, "GetClubShareTablesRuleList", kGetClubShareTablesRuleList},
    {907, "ClubShareTablesRuleList", kClubShareTablesRuleList},
    {908, "AddClubShareTablesRule", kAddClubShareTablesRule},
    {909, "DelClubShareTablesRule", kDelClubShareTablesRule},
    {910, "UpdateClubShareTablesRule", kAddClubShareTablesRule},
    {911, "InterserverClubShareTablesRuleList", kInterserverClubShareTablesRuleList},
    {912, "InterserverModifyClubShareTablesRule", kInterserverModifyClubShareTablesRule},
    {913, "GetClubGlobalTablesList", kGetClubGlobalTablesList},
    {914, "ClubGlobalTablesList", kClubGlobalTablesList},
    {940, "GetClubGlobalTablesListSize", kGetClubGlobalTablesListSize},
    {941, "ClubGlobalTablesListSize", kClubGlobalTablesListSize},
    {918, "CowboyGameState", kCowboyGameState},
    {919, "CowboyBigRoadRequest", kCowboyBigRoadRequest},
    {920, "CowboyBigRoadResponse", kCowboyBigRoadResponse},
    {925, "InterserverGetCowboyHistoryAndStat", kCowboyBigRoadRequest},
    {926, "InterserverCowboyHistoryAndStat", kInterserverCowboyHistoryAndStat},
    {927, "GetCowboyStatistics", kCowboyBigRoadRequest},
    {928, "CowboyStatistics", kCowboyStatistics},
    {1000, "SicBoGameState", kSicBoGameState},
    {1001, "SicBoBigRoadRequest", kCowboyBigRoadRequest},
    {1002, "SicBoBigRoadResponse", kCowboyBigRoadResponse},
    {996, "InterserverGetSicBoHistoryAndStat", kCowboyBigRoadRequest},
    {997, "InterserverSicBoHistoryAndStat", kInterserverSicBoHistoryAndStat},
    {999, "GetSicBoStatistics", kCowboyBigRoadRequest},
    {998, "SicBoStatistics", kSicBoStatistics},
    {921, "GetMisteryBountyStat", kGetMisteryBountyStat},
    {922, "MisteryBountyStat", kMisteryBountyStat},
    {929, "SkinBankListManagement", kSkinBankListManagement},
    {930, "SkinBankyList", kSkinBankyList},
    {931, "GetSkinBankList", kGetSkinBankList},
    {932, "SkinBankTransaction", kSkinBankTransaction},
    {933, "GetClubChipsRequestHistory", kGetClubChipsRequestHistory},
    {934, "clubChipsRequestHistory", kclubChipsRequestHistory},
    {936, "ClubCurrencyExchangeRateList", kClubCurrencyExchangeRateList},
    {935, "GetClubCurrencyExchangeRateList", kGetClubCurrencyExchangeRateList},
    {942, "CurrencyExchangeProbeRequest", kCurrencyExchangeProbeRequest},
    {943, "CurrencyExchangeProbeResponse", kCurrencyExchangeProbeResponse},
    {944, "GetActivePlayerOnTablePaymentInfo", kGetActivePlayerOnTablePaymentInfo},
    {945, "ActivePlayerOnTablePaymentInfo", kActivePlayerOnTablePaymentInfo},
    {947, "clubMemberChipsCreditCallback", kclubMemberChipsCreditCallback},
    {948, "clubMemberChipsWithdrawCallback", kclubMemberChipsCreditCallback},
    {949, "GetTableIdsListByPaymentClubId", kGetTableIdsListByPaymentClubId},
    {950, "TableIdsListByPaymentClubId", kTableIdsListByPaymentClubId},
    {952, "GetClubShareTournamentsRuleList", kGetClubShareTablesRuleList},
    {953, "ClubShareTournamentsRuleList", kClubShareTournamentsRuleList},
    {954, "AddClubShareTournamentsRule", kAddClubShareTournamentsRule},
    {955, "DelClubShareTournamentsRule", kDelClubShareTablesRule},
    {956, "UpdateClubShareTournamentsRule", kAddClubShareTournamentsRule},
    {957, "InterserverClubShareTournamentsRuleList", kInterserverClubShareTournamentsRuleList},
    {958, "InterserverModifyClubShareTournamentsRule", kInterserverModifyClubShareTournamentsRule},
    {959, "UpdatePlayerProcess", kUpdatePlayerProcess},
    {961, "PlayerLeftTournamentByCancelCallback", kPlayerLeftTournamentByCancelCallback},
};
} // namespace

std::span<const MessageRow> shareRulesAndCasinoGamesMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
