// Message types of the catalogue: club table participation, club history, role and kick-out messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kclubTableParticipationRequest[] = {
    {"clubId", Id},
    {"tableId", Id},
    {"playerId", Id},
    {"buyIn", I64},
};
constexpr FieldRow kclubTableParticipationRequestFromGS[] = {
    {"clubId", Id},
    {"tableId", Id},
    {"playerId", Id},
    {"buyIn", I64},
    {"moneyType", Int8},
    {"clientMsgId", Id},
    {"clientSessionId", Id},
    {"clientLocale", Str},
    {"useCurrencyConversion", Bool8, below(545)},
    {"srcCurrencyId", Id, below(545)},
    {"acceptedExchangeRate", I64, below(545)},
    {"acceptedPrecision", U32, below(545)},
    {"acceptedExchangeRates", List, from(545), 0, bound(RecordKind::CCurrencyAcceptedExchangeRateInfo), "Exchange rates accepted by player"},
    {"lobbyDecisionCurrencyConversion", Bool8},
    {"paymentClubId", Id},
};
constexpr FieldRow kclubTableParticipationRequestStatus[] = {
    {"clubId", Id},
    {"tableId", Id},
    {"playerId", Id},
};
constexpr FieldRow kclubTableParticipationRequestStatusFromGS[] = {
    {"clubId", Id},
    {"tableId", Id},
    {"playerId", Id},
    {"clientMsgId", Id},
    {"clientSessionId", Id},
};
constexpr FieldRow kclubTableParticipationRequestStatusFromGSAnswer[] = {
    {"clubId", Id},
    {"tableId", Id},
    {"playerId", Id},
    {"clientMsgId", Id},
    {"clientSessionId", Id},
    {"status", I32},
    {"buyIn", I64},
    {"playerTableProhibition", Bool8},
};
constexpr FieldRow kdecisionForClubTableParticipationRequest[] = {
    {"clubId", Id},
    {"tableId", Id},
    {"playerId", Id},
    {"decision", Bool8},
};
constexpr FieldRow kgetClubTableParticipationRequestList[] = {
    {"clubId", Id},
    {"tableId", Id},
};
constexpr FieldRow kclubTableParticipationRequestList[] = {
    {"srcMsgId", Id},
    {"clubId", Id},
    {"tableId", Id},
    {"participationRequests", List, {}, 0, bound(RecordKind::CClubTableParticipationRequestInfo)},
};
constexpr FieldRow kclubTableParticipationRequestNotify[] = {
    {"clubId", Id},
    {"tableId", Id},
    {"participationRequests", List, {}, 0, bound(RecordKind::CClubTableParticipationRequestInfo)},
};
constexpr FieldRow kextendClubTableDuration[] = {
    {"clubId", Id},
    {"tableId", Id},
    {"extraTimeValue", U32},
};
constexpr FieldRow kGetClubPlayerHistory[] = {
    {"dateFrom", Str},
    {"dateTo", Str},
    {"playerId", Id},
};
constexpr FieldRow kClubPlayerHistory[] = {
    {"srcMsgId", Id},
    {"tables", List, {}, 0, bound(RecordKind::CClubPlayerHistoryInfoForTable)},
    {"tournaments", List, {}, 0, bound(RecordKind::CClubPlayerHistoryInfoForTournament)},
};
constexpr FieldRow kGetClubOwnerHistory[] = {
    {"dateFrom", Str},
    {"dateTo", Str},
    {"clubId", Id},
    {"ownerPlayerId", Id},
};
constexpr FieldRow kClubOwnerHistory[] = {
    {"srcMsgId", Id},
    {"tables", List, {}, 0, bound(RecordKind::CClubOwnerHistoryInfoForTable)},
    {"tournaments", List, {}, 0, bound(RecordKind::CClubOwnerHistoryInfoForTournament)},
    {"tablesExt", List, from(566), 0, bound(RecordKind::CTableInfo)},
    {"tournamentsExt", List, from(566), 0, bound(RecordKind::CTournamentInfo)},
    {"tablesSummary", List, from(589), 0, bound(RecordKind::CClubOwnerHistoryInfoForTablesSummary)},
    {"tournamentsSummary", List, from(589), 0, bound(RecordKind::CClubOwnerHistoryInfoForTournamentsSummary)},
};
constexpr FieldRow kGetClubOwnerHistoryStep1Total[] = {
    {"reportMode", I32, from(550)},
    {"dateFrom", Str},
    {"dateTo", Str},
    {"clubId", Id},
    {"userId", Id, from(220)},
    {"ownerPlayerId", Id},
    {"gameType", Int8, from(535)},
    {"srcCurrencyId", Id, from(585)},
    {"summaryReport", Bool8, from(589)},
    {"version", U32, from(589)},
    {"forceParticipantMode", Bool8, from(603)},
    {"includeGameTypes", ListI32, from(605)},
    {"excludeGameTypes", ListI32, from(605)},
};
constexpr FieldRow kGetClubOwnerHistoryStep2TableDetails[] = {
    {"reportMode", I32, from(550)},
    {"dateFrom", Str},
    {"dateTo", Str},
    {"clubId", Id},
    {"userId", Id, from(220)},
    {"tableId", Id},
    {"ownerPlayerId", Id},
    {"gameType", Int8, from(535)},
    {"srcCurrencyId", Id, from(585)},
    {"version", U32, from(589)},
};
constexpr FieldRow kClubOwnerHistoryStep2TableDetails[] = {
    {"srcMsgId", Id},
    {"table", Rec, {}, 0, bound(RecordKind::CClubOwnerHistoryInfoForTable)},
    {"tablesInfo", List, from(502), 0, bound(RecordKind::CTableInfo)},
};
constexpr FieldRow kGetClubOwnerHistoryStep2TournamentDetails[] = {
    {"reportMode", I32, from(574)},
    {"dateFrom", Str},
    {"dateTo", Str},
    {"clubId", Id},
    {"userId", Id, from(220)},
    {"tournamentId", Id},
    {"ownerPlayerId", Id},
    {"srcCurrencyId", Id, from(585)},
    {"version", U32, from(589)},
};
constexpr FieldRow kClubOwnerHistoryStep2TournamentDetails[] = {
    {"srcMsgId", Id},
    {"tournament", Rec, {}, 0, bound(RecordKind::CClubOwnerHistoryInfoForTournament)},
    {"tournamentsInfo", List, from(502), 0, bound(RecordKind::CTournamentInfo)},
};
constexpr FieldRow kGetClubMemberInfoStatistics[] = {
    {"dateFrom", Str},
    {"dateTo", Str},
    {"clubId", Id},
    {"playerId", Id},
    {"withReferals", Bool8, from(193)},
};
constexpr FieldRow kGetClubAgentDetailsInfo[] = {
    {"clubId", Id},
    {"playerId", Id},
};
constexpr FieldRow kClubAgentDetailsInfo[] = {
    {"srcMsgId", Id},
    {"localNow", Str, from(205)},
    {"recs", List, {}, 0, bound(RecordKind::CClubPlayerOfAgentInfo)},
    {"downlineChips", I64, from(493)},
};
constexpr FieldRow kClubMemberInfoStatistics[] = {
    {"srcMsgId", Id},
    {"totalGames", U32, below(193)},
    {"totalHands", U32, below(193)},
    {"totalRake", U32, below(193)},
    {"totalResult", I32, below(193)},
    {"playerStatistic", Rec, from(193), 0, bound(RecordKind::CClubMemberInfo)},
    {"referalsStatistic", List, from(193), 0, bound(RecordKind::CClubMemberInfo)},
};
constexpr FieldRow kGetClubFinancialHistory[] = {
    {"dateFrom", Str},
    {"dateTo", Str},
    {"clubId", Id},
    {"ownerPlayerId", Id},
    {"onlyAgentsCredits", Bool8},
    {"onlyNewCreditSchemeCredits", Bool8, {}, 1},
};
constexpr FieldRow kClubFinancialHistory[] = {
    {"srcMsgId", Id},
    {"recs", List, {}, 0, bound(RecordKind::CClubFinancialHistoryInfo)},
};
constexpr FieldRow kGetClubFundsFinancialHistory[] = {
    {"dateFrom", Str},
    {"dateTo", Str},
    {"clubId", Id},
    {"requestingPlayerId", Id},
    {"summaryReport", Bool8},
    {"recordsLimit", I32, from(492)},
    {"recordsOffset", I32, from(492)},
    {"groupByEntityTransactionIds", Ids, from(659)},
};
constexpr FieldRow kClubFundsFinancialHistory[] = {
    {"srcMsgId", Id},
    {"recs", List, {}, 0, bound(RecordKind::CClubFinancialHistoryInfo)},
    {"IncomeSum", I64},
    {"OutcomeSum", I64},
    {"RevenueSum", I64},
    {"ServiceFeeSum", I64},
    {"DepositSum", I64},
    {"TransferSum", I64},
    {"InsuranceSum", I64, from(532)},
    {"IncomeInsuranceSum", I64, from(558)},
    {"OutcomeInsuranceSum", I64, from(558)},
    {"ToTableSum", I64, from(563)},
    {"FromTableSum", I64, from(563)},
    {"TotalChanges", I64, from(579)},
    {"ServiceFeeRakeIncome", I64, from(579)},
    {"ServiceFeeRakeOutcome", I64, from(579)},
    {"ServiceFeeInsuranceIncome", I64, from(579)},
    {"ServiceFeeInsuranceOutcome", I64, from(579)},
    {"RevenueShareRakeIncome", I64, from(579)},
    {"RevenueShareRakeOutcome", I64, from(579)},
    {"RevenueShareinsuranceIncome", I64, from(579)},
    {"RevenueShareinsuranceOutcome", I64, from(579)},
    {"ToTournamentSum", I64, from(579)},
    {"FromTournamentSum", I64, from(579)},
    {"tablesExt", List, from(586), 0, bound(RecordKind::CTableInfo)},
    {"tournamentsExt", List, from(586), 0, bound(RecordKind::CTournamentInfo)},
    {"RiskShareSum", I64, from(597)},
    {"FundsDebtSum", I64, from(597)},
    {"ToTableMinigamesSum", I64, from(653)},
    {"FromTableMinigamesSum", I64, from(653)},
};
constexpr FieldRow kGetClubUnionFinancialHistory[] = {
    {"dateFrom", Str},
    {"dateTo", Str},
    {"unionId", Id},
    {"ownerPlayerId", Id},
};
constexpr FieldRow kClubUnionFinancialHistory[] = {
    {"srcMsgId", Id},
    {"recs", List, {}, 0, bound(RecordKind::CClubUnionFinancialHistoryInfo)},
};
constexpr FieldRow kClubAssignRole[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"assignRolePlayerId", Id},
    {"role", U32},
    {"agentType", U32, from(247), 88},
};
constexpr FieldRow kClubAssignAgent[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"assignAgentPlayerId", Id},
    {"agentPlayerId", Id},
    {"operation", U32},
};
constexpr FieldRow kClubSetAgentOptions[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"assignOptionsPlayerId", Id},
    {"canApproveMemberRequests", Bool8},
    {"accessToAllGames", Bool8, from(247)},
    {"canApproveChipsRequests", Bool8, from(488)},
};
constexpr FieldRow kClubSetManagerOptions[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"assignOptionsPlayerId", Id},
    {"enableBuyinCheckControl", Bool8},
    {"enableBuyinRequestManagement", Bool8},
    {"enableExtendPlayDuration", Bool8},
    {"canMakeClubFundsExchange", Bool8, from(488)},
};
constexpr FieldRow kClubKickOutPlayerFromTable[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"tableId", Id},
    {"kickoutPlayerId", Id},
};
constexpr FieldRow kKickOutPlayerFromTable[] = {
    {"playerId", Id},
    {"tableId", Id},
    {"kickoutReasonAlias", Str},
    {"instantSitOut", Bool8, from(361), 1},
};

constexpr MessageRow kTypes[] = {
    {514, "clubTableParticipationRequest", kclubTableParticipationRequest},
    {515, "clubTableParticipationRequestFromGS", kclubTableParticipationRequestFromGS},
    {516, "clubTableParticipationRequestStatus", kclubTableParticipationRequestStatus},
    {517, "clubTableParticipationRequestStatusFromGS", kclubTableParticipationRequestStatusFromGS},
    {518, "clubTableParticipationRequestStatusFromGSAnswer", kclubTableParticipationRequestStatusFromGSAnswer},
    {519, "decisionForClubTableParticipationRequest", kdecisionForClubTableParticipationRequest},
    {520, "getClubTableParticipationRequestList", kgetClubTableParticipationRequestList},
    {521, "clubTableParticipationRequestList", kclubTableParticipationRequestList},
    {522, "clubTableParticipationRequestNotify", kclubTableParticipationRequestNotify},
    {534, "resumeClubTableByOwner", kgetClubTableParticipationRequestList},
    {535, "extendClubTableDuration", kextendClubTableDuration},
    {536, "GetClubPlayerHistory", kGetClubPlayerHistory},
    {537, "ClubPlayerHistory", kClubPlayerHistory},
    {538, "GetClubOwnerHistory", kGetClubOwnerHistory},
    {539, "ClubOwnerHistory", kClubOwnerHistory},
    {681, "GetClubOwnerHistoryStep1Total", kGetClubOwnerHistoryStep1Total},
    {682, "ClubOwnerHistoryStep1Total", kClubOwnerHistory},
    {683, "GetClubOwnerHistoryStep2TableDetails", kGetClubOwnerHistoryStep2TableDetails},
    {684, "ClubOwnerHistoryStep2TableDetails", kClubOwnerHistoryStep2TableDetails},
    {685, "GetClubOwnerHistoryStep2TournamentDetails", kGetClubOwnerHistoryStep2TournamentDetails},
    {686, "ClubOwnerHistoryStep2TournamentDetails", kClubOwnerHistoryStep2TournamentDetails},
    {657, "GetClubMemberInfoStatistics", kGetClubMemberInfoStatistics},
    {672, "GetClubAgentDetailsInfo", kGetClubAgentDetailsInfo},
    {673, "ClubAgentDetailsInfo", kClubAgentDetailsInfo},
    {658, "ClubMemberInfoStatistics", kClubMemberInfoStatistics},
    {540, "GetClubFinancialHistory", kGetClubFinancialHistory},
    {541, "ClubFinancialHistory", kClubFinancialHistory},
    {893, "GetClubFundsFinancialHistory", kGetClubFundsFinancialHistory},
    {894, "ClubFundsFinancialHistory", kClubFundsFinancialHistory},
    {606, "GetClubUnionFinancialHistory", kGetClubUnionFinancialHistory},
    {607, "ClubUnionFinancialHistory", kClubUnionFinancialHistory},
    {542, "ClubAssignRole", kClubAssignRole},
    {543, "ClubAssignAgent", kClubAssignAgent},
    {544, "ClubSetAgentOptions", kClubSetAgentOptions},
    {545, "ClubSetManagerOptions", kClubSetManagerOptions},
    {566, "ClubKickOutPlayerFromTable", kClubKickOutPlayerFromTable},
    {567, "KickOutPlayerFromTable", kKickOutPlayerFromTable},
};
} // namespace

std::span<const MessageRow> clubParticipationAndHistoryMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
