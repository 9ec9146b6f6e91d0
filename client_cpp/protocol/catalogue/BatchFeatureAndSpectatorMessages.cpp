// Message types of the catalogue: batch transaction, feature purchase, entity group, spectator and tournament extension messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kConfirmBatchOfPendedTransactions[] = {
    {"transIds", Ids},
    {"accepted", Bool8},
    {"notes", Str},
};
constexpr FieldRow kBatchTransactionRequest[] = {
    {"batchCustomTransactionsType", Int8},
    {"items", List, {}, 0, bound(RecordKind::CBatchTransactionItem)},
};
constexpr FieldRow kBatchTransactionResponse[] = {
    {"srcMsgId", Id},
    {"isSuccess", Bool8},
    {"errorCode", I32, from(391)},
    {"failReason", Str},
    {"items", List, {}, 0, bound(RecordKind::CBatchTransactionItem)},
};
constexpr FieldRow kCasinoRoundOperationsBatchRequest[] = {
    {"batchHandlerType", Int8},
    {"casinoRoundOperationsBatch", List, {}, 0, bound(RecordKind::CCasinoRoundOperation)},
};
constexpr FieldRow kCasinoBatchRoundOperationsResponseMessage[] = {
    {"srcMsgId", Id},
    {"isSuccess", Bool8},
    {"errorCode", I32},
    {"failReason", Str},
    {"casinoRoundOperationsBatch", List, {}, 0, bound(RecordKind::CCasinoRoundOperation)},
};
constexpr FieldRow kPlayerFeatureActivatedNotification[] = {
    {"playerId", Id},
    {"productId", Id},
    {"featureType", Int8},
    {"extraData", Str},
    {"skinId", Id},
};
constexpr FieldRow kActivateInsuranceTimeBank[] = {
    {"tableId", Id},
    {"time", I32},
    {"productId", Id},
};
constexpr FieldRow kActivateRabbitHunting[] = {
    {"tableId", Id},
    {"productId", Id},
    {"playerEntryIdx", U32, from(251)},
};
constexpr FieldRow kPayDealerTips[] = {
    {"tableId", Id},
    {"playerEntryIdx", U32},
};
constexpr FieldRow kActivateTableTimeBank[] = {
    {"tableId", Id},
    {"fastPurchaseProductId", Id},
    {"usePackage", Bool8},
    {"playerEntryIdx", U32},
    {"additionalTimeBankInSeconds", U32},
};
constexpr FieldRow kPlayerFeaturePurchaseByUseStack[] = {
    {"tableId", Id},
    {"playerId", Id},
    {"featureType", Int8},
    {"price", I64},
    {"moneyType", Int8},
    {"playerEntryIdx", U32},
};
constexpr FieldRow kPlayerFeaturePurchaseByUseBalanceInTournament[] = {
    {"tableId", Id},
    {"tournamentId", Id},
    {"playerId", Id},
    {"featureType", Int8},
    {"playerEntryIdx", U32},
};
constexpr FieldRow kFreeRabbitHuntingAvailableRequest[] = {
    {"seatIdx", U32},
    {"rabbitHuntingPrice", I64},
    {"playerId", Id},
    {"tableId", Id},
    {"sessionId", Id},
    {"msgId", Id},
    {"productId", Id},
    {"channelName", Str},
};
constexpr FieldRow kFreeRabbitHuntingAvailableResponse[] = {
    {"seatIdx", U32},
    {"rabbitHuntingPrice", I64},
    {"playerId", Id},
    {"sessionId", Id},
    {"msgId", Id},
    {"tableId", Id},
    {"productId", Id},
    {"channelName", Str},
    {"currentActionAllowed", Bool8},
};
constexpr FieldRow kPlayerLevelChangedCallback[] = {
    {"playerId", Id},
    {"oldLevelId", Id},
    {"newLevelId", Id},
    {"timestamp", I64},
    {"skinId", Id},
};
constexpr FieldRow kPlayerLevelBoundaryPassedCallback[] = {
    {"playerId", Id},
    {"oldLevelId", Id},
    {"newLevelId", Id},
    {"currentLevelId", Id},
    {"timestamp", I64},
    {"skinId", Id},
};
constexpr FieldRow kUpdateActiveTournamentShootoutRounds[] = {
    {"tournamentId", Id},
    {"rounds", List, {}, 0, bound(RecordKind::CTournamentShootoutRoundInfo)},
};
constexpr FieldRow kManualTableTemplatesList[] = {
    {"srcMsgId", Id},
    {"tables", List, {}, 0, bound(RecordKind::CTableInfo)},
};
constexpr FieldRow kUpdateTable[] = {
    {"table", Rec, {}, 0, bound(RecordKind::CTableInfo)},
    {"mixedGameGameTypes", ListU32, from(322)},
    {"mixedGamePotTypes", ListU32, from(322)},
    {"mixedGameLowBets", ListI64, from(322)},
    {"password", Pwd, from(362)},
    {"mixedGameAntesInBB", ListF64, from(441)},
};
constexpr FieldRow kServerVersion[] = {
    {"version", Str},
    {"protocolVersion", U32},
};
constexpr FieldRow kInvalidateEntityGroup[] = {
    {"entityGroupId", Id},
    {"reason", I32},
};
constexpr FieldRow kEntityOperations[] = {
    {"entityOperations", List, {}, 0, bound(RecordKind::CEntityItemOperation)},
};
constexpr FieldRow kEntityGroupUpdatedCallback[] = {
    {"entityGroupId", Id},
    {"reason", I32},
    {"addedItemIds", Ids, from(199)},
    {"deletedItemIds", Ids, from(199)},
};
constexpr FieldRow kRunItTwiceOffer[] = {
    {"tableId", Id},
    {"offer", Rec, {}, 0, bound(RecordKind::CRunItTwiceOffer)},
};
constexpr FieldRow kEntityCollectionGroupsOperation[] = {
    {"operation", U32},
    {"groups", List, {}, 0, bound(RecordKind::CEntityCollectionGroupInfo)},
};
constexpr FieldRow kEntityCollectionPermissionsOperation[] = {
    {"operation", U32},
    {"permissions", List, {}, 0, bound(RecordKind::CEntityCollectionPermissionInfo)},
};
constexpr FieldRow kGetPlayerOnTableFinancialReport[] = {
    {"playerId", Id},
    {"tableId", Id},
    {"dateFrom", Str},
    {"dateTo", Str},
};
constexpr FieldRow kPlayerOnTableFinancialReport[] = {
    {"srcMsgId", Id},
    {"report", Rec, {}, 0, bound(RecordKind::CTableInfoForTableHistory)},
};
constexpr FieldRow kSetSessionDisplayMoneyType[] = {
    {"displayMoneyType", Int8},
};
constexpr FieldRow kSpinTournamentBankOperation[] = {
    {"operation", U32},
    {"spinBanks", List, {}, 0, bound(RecordKind::CSpinTournamentBankInfo)},
};
constexpr FieldRow kEntityCollectionItemGroupsUpdate[] = {
    {"itemType", U32},
    {"itemId", Id},
    {"groupIds", Ids},
};
constexpr FieldRow kGetTableSpectators[] = {
    {"tableId", Id},
};
constexpr FieldRow kTableSpectators[] = {
    {"srcMsgId", Id},
    {"onlineSpectators", List, {}, 0, bound(RecordKind::CTableSpectatorInfo)},
    {"offlineSpectators", List, {}, 0, bound(RecordKind::CTableSpectatorInfo)},
};
constexpr FieldRow kTableSpectatorNotify[] = {
    {"isOnline", Bool8},
    {"isSitOn", Bool8},
    {"spectator", Rec, {}, 0, bound(RecordKind::CTableSpectatorInfo)},
};
constexpr FieldRow kInterserverPlayerRejoinLimitUpdate[] = {
    {"tableId", Id},
    {"playerId", Id},
    {"leaveTableAmount", I64},
    {"numberOfHandsPlayed", U32},
    {"playerIsPlaying", Bool8},
    {"leaveTableStamp", Str},
    {"leaveTableId", Id},
};
constexpr FieldRow kGameHistoryDoneCallback[] = {
    {"tableId", Id},
    {"tournamentId", Id},
    {"gameId", Id},
    {"chunkStart", Str},
    {"events", Str},
};
constexpr FieldRow kPlayerTournamentTicketUpdatedCallback[] = {
    {"playerId", Id},
    {"externalId", Str},
    {"externalSystemCode", Str},
    {"tournamentId", Id},
    {"ticketId", Id},
    {"ticketValue", I64},
    {"creditReason", Int8},
    {"debitReason", Int8},
    {"skinId", Id},
    {"externalSessionId", Str, from(417)},
};
constexpr FieldRow kPlayerEndTournamentNotification[] = {
    {"tableId", Id},
    {"text", Str},
    {"withPrize", Bool8},
    {"tournament", Rec, {}, 0, bound(RecordKind::CTournamentInfoEx)},
    {"playerInTournament", Rec, {}, 0, bound(RecordKind::CPlayerInTournamentInfo)},
    {"proposeRematch", Bool8, from(240)},
    {"afterLateRegistration", Bool8, from(301)},
};
constexpr FieldRow kUpdateStatisticIncreaseFactor[] = {
    {"increaseFactor", F64, {}, realBits(0.0)},
};
constexpr FieldRow kPrivateTournamentsByPasswordRequest[] = {
    {"password", Pwd},
};
constexpr FieldRow kPrivateTournamentsByPasswordResponse[] = {
    {"srcMsgId", Id},
    {"tournaments", List, {}, 0, bound(RecordKind::CTournamentInfo)},
};
constexpr FieldRow kTablesListForServer[] = {
    {"srcMsgId", Id},
    {"tables", List, {}, 0, bound(RecordKind::CTableInfo)},
    {"passwords", ListStr, {}, 0, nullptr, "", true},
};

constexpr MessageRow kTypes[] = {
    {631, "ConfirmBatchOfPendedTransactions", kConfirmBatchOfPendedTransactions},
    {632, "BatchTransactionRequest", kBatchTransactionRequest},
    {633, "BatchTransactionResponse", kBatchTransactionResponse},
    {832, "CasinoRoundOperationsBatchRequest", kCasinoRoundOperationsBatchRequest},
    {833, "CasinoBatchRoundOperationsResponseMessage", kCasinoBatchRoundOperationsResponseMessage},
    {635, "PlayerFeatureActivatedNotification", kPlayerFeatureActivatedNotification},
    {636, "ActivateInsuranceTimeBank", kActivateInsuranceTimeBank},
    {637, "ActivateRabbitHunting", kActivateRabbitHunting},
    {946, "PayDealerTips", kPayDealerTips},
    {821, "ActivateTableTimeBank", kActivateTableTimeBank},
    {639, "PlayerFeaturePurchaseByUseStack", kPlayerFeaturePurchaseByUseStack},
    {758, "PlayerFeaturePurchaseByUseBalanceInTournament", kPlayerFeaturePurchaseByUseBalanceInTournament},
    {844, "FreeRabbitHuntingAvailableRequest", kFreeRabbitHuntingAvailableRequest},
    {845, "FreeRabbitHuntingAvailableResponse", kFreeRabbitHuntingAvailableResponse},
    {641, "PlayerLevelChangedCallback", kPlayerLevelChangedCallback},
    {644, "PlayerLevelBoundaryPassedCallback", kPlayerLevelBoundaryPassedCallback},
    {643, "UpdateActiveTournamentShootoutRounds", kUpdateActiveTournamentShootoutRounds},
    {661, "GetManualTableTemplatesList", {}},
    {662, "ManualTableTemplatesList", kManualTableTemplatesList},
    {663, "UpdateTable", kUpdateTable},
    {669, "ServerVersion", kServerVersion},
    {670, "InvalidateEntityGroup", kInvalidateEntityGroup},
    {859, "EntityOperations", kEntityOperations},
    {671, "EntityGroupUpdatedCallback", kEntityGroupUpdatedCallback},
    {674, "RunItTwiceOffer", kRunItTwiceOffer},
    {675, "EntityCollectionGroupsOperation", kEntityCollectionGroupsOperation},
    {676, "EntityCollectionPermissionsOperation", kEntityCollectionPermissionsOperation},
    {677, "GetPlayerOnTableFinancialReport", kGetPlayerOnTableFinancialReport},
    {678, "PlayerOnTableFinancialReport", kPlayerOnTableFinancialReport},
    {680, "SetSessionDisplayMoneyType", kSetSessionDisplayMoneyType},
    {688, "SpinTournamentBankOperation", kSpinTournamentBankOperation},
    {689, "EntityCollectionItemGroupsUpdate", kEntityCollectionItemGroupsUpdate},
    {690, "GetTableSpectators", kGetTableSpectators},
    {691, "TableSpectators", kTableSpectators},
    {692, "TableSpectatorNotify", kTableSpectatorNotify},
    {693, "InterserverPlayerRejoinLimitUpdate", kInterserverPlayerRejoinLimitUpdate},
    {698, "GameHistoryDoneCallback", kGameHistoryDoneCallback},
    {696, "RefreshExternalPlayerBalances", {}},
    {697, "PlayerTournamentTicketUpdatedCallback", kPlayerTournamentTicketUpdatedCallback},
    {699, "PlayerEndTournamentNotification", kPlayerEndTournamentNotification},
    {700, "UpdateStatisticIncreaseFactor", kUpdateStatisticIncreaseFactor},
    {701, "PrivateTournamentsByPasswordRequest", kPrivateTournamentsByPasswordRequest},
    {702, "PrivateTournamentsByPasswordResponse", kPrivateTournamentsByPasswordResponse},
    {704, "TablesListForServer", kTablesListForServer},
};
} // namespace

std::span<const MessageRow> batchFeatureAndSpectatorMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
