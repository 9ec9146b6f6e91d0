// Message types of the catalogue: tournament state, hand history, jackpot, transfer and table-stack messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kTournamentState[] = {
    {"tournamentId", Id},
    {"level", I32},
    {"currentBlind", I64},
    {"currentAnte", I64},
    {"nextBlind", I64},
    {"nextAnte", I64},
    {"levelTime", I32},
    {"breakTime", I32},
    {"resumeTime", I32},
    {"playTime", I32},
    {"pauseType", Int8},
    {"isLevelTimePaused", Bool8, from(295)},
};
constexpr FieldRow kGetPlayerTables[] = {
    {"playerId", Id},
};
constexpr FieldRow kPlayerTables[] = {
    {"srcMsgId", Id},
    {"playerId", Id},
    {"playerIds", Ids, from(379)},
    {"tables", List, {}, 0, bound(RecordKind::CTableInfo)},
    {"playerEntryIdxs", ListU32},
    {"paymentClubIds", Ids, from(343)},
};
constexpr FieldRow kSetGameserverSoftPauseState[] = {
    {"paused", Bool8},
};
constexpr FieldRow kGetHandsHistory[] = {
    {"dateFrom", Str},
    {"dateTo", Str},
    {"tableId", Id},
    {"tournamentId", Id},
};
constexpr FieldRow kHandsHistory[] = {
    {"srcMsgId", Id},
    {"recs", List, {}, 0, bound(RecordKind::CHandHistoryRec)},
    {"dateFrom", Str, from(350)},
    {"dateTo", Str, from(350)},
};
constexpr FieldRow kJackpotAwarded[] = {
    {"tableId", Id},
    {"jackpot", List, {}, 0, bound(RecordKind::CPersonalJackpot)},
    {"message", Str},
    {"jackpotAmount", I64, from(429)},
};
constexpr FieldRow kInterserverReserveJackpotRequest[] = {
    {"jackpotBankId", Id},
    {"jackpotType", Int8},
    {"jackpotMoneyType", Int8},
    {"minAmount", I64},
    {"tableId", Id},
    {"gameId", Id},
};
constexpr FieldRow kInterserverReserveJackpotResponse[] = {
    {"reserved", Bool8},
    {"jackpotBankId", Id},
    {"jackpotType", Int8},
    {"jackpotMoneyType", Int8},
    {"availableAmount", I64},
    {"tableId", Id},
    {"gameId", Id},
    {"requestedMinAmount", I64},
};
constexpr FieldRow kInterserverReserveJackpotConfirmation[] = {
    {"success", Bool8},
    {"jackpotBankId", Id},
    {"jackpotType", Int8},
    {"jackpotMoneyType", Int8},
    {"reservedAmount", I64},
    {"overdraftAmount", I64},
    {"returnAmount", I64},
    {"jackpot", List, {}, 0, bound(RecordKind::CPersonalJackpot)},
    {"tableId", Id},
    {"gameId", Id},
};
constexpr FieldRow kInterserverAddAccumulatedMoneyToJackpot[] = {
    {"jackpotBankId", Id},
    {"jackpotType", Int8},
    {"jackpotMoneyType", Int8},
    {"accumulatedAmountX100", I64},
    {"jackpotAccumulatingType", U32},
};
constexpr FieldRow kExternalJackpotAdd[] = {
    {"jackpotBankId", Id},
    {"jackpotType", Int8},
    {"jackpotMoneyType", Int8},
    {"amount", I64},
};
constexpr FieldRow kRequestMoneyTransferWebAPIPlayerToPlayer[] = {
    {"senderPlayerId", Id},
    {"recipientPlayerId", Id},
    {"amount", I64},
    {"moneyType", I32},
    {"subType", I32, from(576)},
    {"notes", Str},
    {"recipientBalanceChangeImmediately", Bool8},
    {"senderSpendingPriority", I32, from(345)},
    {"recipientSpendingPriority", I32, from(345)},
    {"recipientAmount", I64, from(576)},
    {"recipientMoneyType", I32, from(576), 95},
    {"recipientSubType", I32, from(576)},
    {"recipientNotes", Str, from(576)},
};
constexpr FieldRow kRequestMoneyTransferToPlayer[] = {
    {"playerNick", Str},
    {"playerId", Id, from(491)},
    {"playerCity", Str},
    {"amount", I64},
    {"moneyType", I32},
    {"notes", Str},
    {"skinKey", Str},
};
constexpr FieldRow kGetTransactions[] = {
    {"moneyTypes", ListI32},
    {"fromStamp", Str},
    {"toStamp", Str},
};
constexpr FieldRow kTransactions[] = {
    {"srcMsgId", Id},
    {"recs", List, {}, 0, bound(RecordKind::CTransHistoryRec)},
};
constexpr FieldRow kPauseTournament[] = {
    {"tournamentId", Id},
};
constexpr FieldRow kCreateSessionForPlayer[] = {
    {"playerId", Id},
    {"clientChannel", Str},
    {"sessionCapabilities", U32},
    {"externalSessionId", Str, from(417)},
};
constexpr FieldRow kSrvResetPassword[] = {
    {"email", Str},
    {"skinKey", Str},
};
constexpr FieldRow kConfigureTranslations[] = {
    {"blockNumber", U32},
    {"blocksTotal", U32},
    {"translations", List, {}, 0, bound(RecordKind::CTranslation)},
};
constexpr FieldRow kRulesConfig[] = {
    {"srcMsgId", Id, from(256)},
    {"prizeConfig", Rec, {}, 0, bound(RecordKind::CPrizeConfig)},
    {"levelsConfig", Rec, {}, 0, bound(RecordKind::CLevelsConfig)},
    {"prizeConfigVersion", I64, from(256)},
    {"levelsConfigVersion", I64, from(256)},
};
constexpr FieldRow kRulesConfigRequest[] = {
    {"prizeConfigVersion", I64, from(256)},
    {"levelsConfigVersion", I64, from(256)},
};
constexpr FieldRow kRndBlockRequest[] = {
    {"count", U32},
};
constexpr FieldRow kRndBlockResponse[] = {
    {"rndblocks", List, {}, 0, bound(RecordKind::CRndBlock)},
};
constexpr FieldRow kGetPlayerTablesByNick[] = {
    {"nick", Str},
    {"synchronous", Bool8},
};
constexpr FieldRow kInterserverGetPlayerTables[] = {
    {"internalRequestId", Id},
    {"playerIds", Ids},
};
constexpr FieldRow kInterserverPlayerTables[] = {
    {"playerIds", Ids},
    {"internalRequestId", Id},
    {"tables", List, {}, 0, bound(RecordKind::CTableInfo)},
    {"playerEntryIdxs", ListU32},
    {"paymentClubIds", Ids, from(343)},
};
constexpr FieldRow kGetPlayerBalanceWithTableStacks[] = {
    {"playerId", Id},
    {"moneyType", I32},
};
constexpr FieldRow kGetPlayerBalanceWithTableStacksAndSpendingLimit[] = {
    {"playerId", Id},
    {"moneyType", I32},
    {"spendingPriority", I32},
};
constexpr FieldRow kPlayerBalanceWithTableStacks[] = {
    {"srcMsgId", Id},
    {"balance", I64},
    {"bonusBalance", I64, from(267)},
    {"balanceSpendingLimit", I64, from(396)},
    {"bonusBalanceSpendingLimit", I64, from(396)},
    {"tableStacks", I64},
    {"cashInfoList", List, {}, 0, bound(RecordKind::CCashInfo)},
    {"inPlayMoney", I64, from(515)},
};
constexpr FieldRow kInterserverGetPlayerTableStacks[] = {
    {"internalRequestId", Id},
    {"playerId", Id},
    {"moneyType", I32},
};
constexpr FieldRow kInterserverPlayerTableStacks[] = {
    {"internalRequestId", Id},
    {"tableStacks", I64},
    {"cashInfoList", List, {}, 0, bound(RecordKind::CCashInfo)},
};

constexpr MessageRow kTypes[] = {
    {132, "TournamentState", kTournamentState},
    {133, "GetPlayerTables", kGetPlayerTables},
    {134, "PlayerTables", kPlayerTables},
    {135, "SetGameserverSoftPauseState", kSetGameserverSoftPauseState},
    {136, "CommandGameserverSoftPauseState", kSetGameserverSoftPauseState},
    {137, "NotifyGameServerSoftPauseState", kSetGameserverSoftPauseState},
    {138, "GetHandsHistory", kGetHandsHistory},
    {139, "HandsHistory", kHandsHistory},
    {140, "JackpotAwarded", kJackpotAwarded},
    {213, "InterserverReserveJackpotRequest", kInterserverReserveJackpotRequest},
    {214, "InterserverReserveJackpotResponse", kInterserverReserveJackpotResponse},
    {215, "InterserverReserveJackpotConfirmation", kInterserverReserveJackpotConfirmation},
    {212, "InterserverAddAccumulatedMoneyToJackpot", kInterserverAddAccumulatedMoneyToJackpot},
    {327, "ExternalJackpotAdd", kExternalJackpotAdd},
    {298, "RequestMoneyTransferWebAPIPlayerToPlayer", kRequestMoneyTransferWebAPIPlayerToPlayer},
    {141, "RequestMoneyTransferToPlayer", kRequestMoneyTransferToPlayer},
    {142, "GetTransactions", kGetTransactions},
    {143, "Transactions", kTransactions},
    {144, "PauseTournament", kPauseTournament},
    {145, "ResumeTournament", kPauseTournament},
    {420, "CheckTournamentPause", kPauseTournament},
    {146, "CreateSessionForPlayer", kCreateSessionForPlayer},
    {151, "SrvResetPassword", kSrvResetPassword},
    {152, "StartTournamentCommand", kPauseTournament},
    {153, "ConfigureTranslations", kConfigureTranslations},
    {154, "RulesConfig", kRulesConfig},
    {300, "RulesConfigRequest", kRulesConfigRequest},
    {155, "RndBlockRequest", kRndBlockRequest},
    {156, "RndBlockResponse", kRndBlockResponse},
    {157, "GetPlayerTablesByNick", kGetPlayerTablesByNick},
    {158, "InterserverGetPlayerTables", kInterserverGetPlayerTables},
    {159, "InterserverPlayerTables", kInterserverPlayerTables},
    {282, "GetPlayerBalanceWithTableStacks", kGetPlayerBalanceWithTableStacks},
    {826, "GetPlayerBalanceWithTableStacksAndSpendingLimit", kGetPlayerBalanceWithTableStacksAndSpendingLimit},
    {283, "PlayerBalanceWithTableStacks", kPlayerBalanceWithTableStacks},
    {284, "InterserverGetPlayerTableStacks", kInterserverGetPlayerTableStacks},
    {285, "InterserverPlayerTableStacks", kInterserverPlayerTableStacks},
};
} // namespace

std::span<const MessageRow> tournamentStateAndHistoryMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
