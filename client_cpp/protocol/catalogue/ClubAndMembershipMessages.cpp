// Message types of the catalogue: club, membership, member, club table and club transfer messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kcreateClub[] = {
    {"name", Str},
    {"ownerPlayerId", Id},
    {"useDefaultServiceCommissionPart", Bool8, from(484), 1},
    {"serviceCommissionPart", F64, from(484), realBits(0.0)},
    {"useDefaultClubChipsRevenueSharePart", Bool8, from(516), 1},
    {"clubChipsRevenueSharePart", F64, from(516), realBits(0.0)},
    {"useDefaultRealMoneyRevenueSharePart", Bool8, from(516), 1},
    {"realMoneyRevenueSharePart", F64, from(516), realBits(0.0)},
    {"useDefaultServiceCommissionPartForTournament", Bool8, from(574), 1},
    {"serviceCommissionPartForTournament", F64, from(574), realBits(0.0)},
    {"useDefaultClubChipsRevenueSharePartForTournament", Bool8, from(574), 1},
    {"clubChipsRevenueSharePartForTournament", F64, from(574), realBits(0.0)},
    {"useDefaultRealMoneyRevenueSharePartForTournament", Bool8, from(574), 1},
    {"realMoneyRevenueSharePartForTournament", F64, from(574), realBits(0.0)},
    {"useNotice", Bool8, from(509)},
    {"notice", Str, from(509)},
    {"useDefaultMiniGamesRiskSharePart", Bool8, from(597), 1},
    {"miniGamesRiskSharePart", F64, from(597), realBits(0.0)},
    {"addControlledByOwnerShareTablesRuleList", Bool8, from(616), 1},
    {"addControlledByOwnerShareTournamentsRuleList", Bool8, from(616), 1},
};
constexpr FieldRow kupdateClub[] = {
    {"clubId", Id},
    {"name", Str},
    {"ownerPlayerId", Id, from(497)},
    {"useDefaultServiceCommissionPart", Bool8, from(495), 1},
    {"serviceCommissionPart", F64, from(495), realBits(0.0)},
    {"useDefaultClubChipsRevenueSharePart", Bool8, from(516), 1},
    {"clubChipsRevenueSharePart", F64, from(516), realBits(0.0)},
    {"useDefaultRealMoneyRevenueSharePart", Bool8, from(516), 1},
    {"realMoneyRevenueSharePart", F64, from(516), realBits(0.0)},
    {"useDefaultServiceCommissionPartForTournament", Bool8, from(574), 1},
    {"serviceCommissionPartForTournament", F64, from(574), realBits(0.0)},
    {"useDefaultClubChipsRevenueSharePartForTournament", Bool8, from(574), 1},
    {"clubChipsRevenueSharePartForTournament", F64, from(574), realBits(0.0)},
    {"useDefaultRealMoneyRevenueSharePartForTournament", Bool8, from(574), 1},
    {"realMoneyRevenueSharePartForTournament", F64, from(574), realBits(0.0)},
    {"useNotice", Bool8, from(509)},
    {"notice", Str, from(509)},
    {"useDefaultMiniGamesRiskSharePart", Bool8, from(597), 1},
    {"miniGamesRiskSharePart", F64, from(597), realBits(0.0)},
};
constexpr FieldRow kdestroyClub[] = {
    {"clubId", Id},
};
constexpr FieldRow kgetOwerClubsList[] = {
    {"ownerPlayerId", Id},
};
constexpr FieldRow kgetPlayerClubsList[] = {
    {"playerId", Id},
};
constexpr FieldRow kgetPlayerClubInfo[] = {
    {"playerId", Id},
    {"clubId", Id},
};
constexpr FieldRow kclubsList[] = {
    {"srcMsgId", Id},
    {"clubs", List, {}, 0, bound(RecordKind::CClubInfo)},
};
constexpr FieldRow kclubMembershipRequest[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"requestText", Str},
    {"agentPlayerId", Id},
};
constexpr FieldRow kclubMembershipRequestStatus[] = {
    {"clubId", Id},
    {"playerId", Id},
};
constexpr FieldRow kdecisionForClubMembershipRequest[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"decision", Bool8},
    {"decisionComment", Str},
    {"decidedPlayerId", Id, from(611)},
};
constexpr FieldRow kclubMembershipRequestList[] = {
    {"srcMsgId", Id},
    {"clubId", Id},
    {"membershipRequests", List, {}, 0, bound(RecordKind::CClubMembershipRequestInfo)},
};
constexpr FieldRow kclubMembershipInvite[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"inviteComment", Str},
};
constexpr FieldRow kdecisionForClubMembershipInvite[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"decision", Bool8},
};
constexpr FieldRow kgetClubMembershipInviteList[] = {
    {"clubId", Id},
    {"ownerPlayerId", Id},
};
constexpr FieldRow kclubMembershipInviteList[] = {
    {"srcMsgId", Id},
    {"clubId", Id},
    {"ownerPlayerId", Id},
    {"membershipInvites", List, {}, 0, bound(RecordKind::CClubMembershipInviteInfo)},
};
constexpr FieldRow kclubInvitationText[] = {
    {"srcMsgId", Id},
    {"clubId", Id},
    {"invitationTxt", Str},
};
constexpr FieldRow ksetClubNoticeText[] = {
    {"clubId", Id},
    {"notice", Str},
};
constexpr FieldRow kclubCurrencyExchangeRateListManagement[] = {
    {"clubId", Id, below(518)},
    {"sharedLiquidity", Bool8, below(513)},
    {"clubFundsToExchangeRate", I64, below(518), 100},
    {"clubFundsToExchangeRatePrecision", U32, below(518), 2},
    {"clubFundsFromExchangeRate", I64, below(518), 100},
    {"clubFundsFromExchangeRatePrecision", U32, below(518), 2},
    {"useClubFundsExchangeRates", Bool8, below(518)},
    {"operation", I32},
    {"rate", Rec, {}, 0, bound(RecordKind::CCurrencyExchangeRateInfo)},
    {"initiatorPlayerId", Id, from(522)},
};
constexpr FieldRow ksetClubSettlementLine[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"initiatorPlayerId", Id},
    {"settlementLine", I64},
};
constexpr FieldRow kfreezeClubPlayer[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"initiatorPlayerId", Id},
    {"freeze", Bool8},
};
constexpr FieldRow kclubNoticeText[] = {
    {"srcMsgId", Id},
    {"clubId", Id},
    {"notice", Str},
};
constexpr FieldRow kaddClubMember[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"ownerPlayerId", Id},
};
constexpr FieldRow kclubMembersList[] = {
    {"srcMsgId", Id},
    {"clubId", Id},
    {"members", List, {}, 0, bound(RecordKind::CClubTablePlayerInfoEx)},
};
constexpr FieldRow kcreateTableForClub[] = {
    {"clubId", Id},
    {"info", Rec, {}, 0, bound(RecordKind::CTableInfo)},
    {"password", Pwd},
    {"creatorPlayerId", Id},
    {"mixedGameGameTypes", ListU32, from(302)},
    {"mixedGamePotTypes", ListU32, from(302)},
    {"mixedGameLowBets", ListI64, from(303)},
    {"mixedGameAntesInBB", ListF64, from(412)},
};
constexpr FieldRow kdestroyTableForClub[] = {
    {"clubId", Id},
    {"tableId", Id},
};
constexpr FieldRow kupdateTableForClub[] = {
    {"clubId", Id},
    {"tableId", Id},
    {"info", Rec, {}, 0, bound(RecordKind::CTableInfo)},
};
constexpr FieldRow kclubTablesList[] = {
    {"srcMsgId", Id},
    {"clubId", Id},
    {"tables", List, {}, 0, bound(RecordKind::CTableInfo)},
};
constexpr FieldRow ksearchClub[] = {
    {"srcMsgId", Id},
    {"searchId", Id},
};
constexpr FieldRow kclubSearchPlayersForP2P[] = {
    {"srcMsgId", Id},
    {"playerDisplayNameSubstring", Str},
    {"clubNameSubstring", Str},
    {"clubIds", Ids},
};
constexpr FieldRow kclubSearchPlayersForP2PResult[] = {
    {"srcMsgId", Id},
    {"players", List, {}, 0, bound(RecordKind::CPlayerInfo)},
};
constexpr FieldRow kclubSystemToClubPlayerTransfer[] = {
    {"clubPlayerId", Id},
    {"initiatorPlayerId", Id},
    {"moneyType", I32},
    {"amount", I64},
    {"paramNotes", Str},
};
constexpr FieldRow kplayerToClubTransfer[] = {
    {"srcPlayerId", Id},
    {"clubId", Id},
    {"initiatorPlayerId", Id},
    {"srcMoneyType", I32},
    {"destMoneyType", I32},
    {"amount", I64},
    {"needCheckAcceptExchangeRate", Bool8},
    {"acceptedExchangeRate", I64},
    {"acceptedPrecision", U32},
    {"paramNotes", Str},
    {"revenueShare", Bool8, from(488)},
};
constexpr FieldRow kclubFundsDebtTransfer[] = {
    {"srcPlayerId", Id},
    {"clubId", Id},
    {"initiatorPlayerId", Id},
    {"amount", I64},
    {"paramNotes", Str},
};
constexpr FieldRow kclubSystemToPlayerTransfer[] = {
    {"playerId", Id},
    {"clubId", Id},
    {"initiatorPlayerId", Id},
    {"moneyType", I32},
    {"amount", I64},
    {"paramNotes", Str},
    {"subType", I32, from(188)},
    {"transactionType", I32, from(190)},
};
constexpr FieldRow kclubOwnerToPlayerTransfer[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"initiatorPlayerId", Id, from(225)},
    {"moneyType", I32},
    {"amount", I64},
    {"toAgentTransfer", Bool8},
    {"fromAgentTransfer", Bool8},
    {"transferOption", U32},
    {"paramNotes", Str},
    {"useCreditBalance", Bool8, from(488)},
};
constexpr FieldRow kclubPlayerToOwnerTransfer[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"initiatorPlayerId", Id, from(225)},
    {"moneyType", I32},
    {"amount", I64},
    {"fromAgentTransfer", Bool8},
    {"toAgentTransfer", Bool8},
    {"transferOption", U32},
    {"paramNotes", Str},
    {"useCreditBalance", Bool8, from(488)},
};
constexpr FieldRow kclubPlayerWithdrawal[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"initiatorPlayerId", Id},
    {"moneyType", I32},
    {"destMoneyType", I32},
    {"amount", I64},
    {"transferOption", U32},
    {"paramNotes", Str},
};
constexpr FieldRow kunionToClubTransfer[] = {
    {"unionId", Id},
    {"clubId", Id},
    {"moneyType", I32},
    {"amount", I64},
    {"paramNotes", Str},
};
constexpr FieldRow kunionOwnerClubToJackpotTransfer[] = {
    {"unionId", Id},
    {"jackpotMoneyType", I32},
    {"jackpotType", I32},
    {"amount", I64},
    {"unionOwnerClubMoneyType", I32},
    {"paramNotes", Str},
};

constexpr MessageRow kTypes[] = {
    {486, "createClub", kcreateClub},
    {487, "updateClub", kupdateClub},
    {488, "destroyClub", kdestroyClub},
    {977, "closeClub", kdestroyClub},
    {489, "getOwerClubsList", kgetOwerClubsList},
    {490, "getPlayerClubsList", kgetPlayerClubsList},
    {597, "getPlayerClubInfo", kgetPlayerClubInfo},
    {491, "clubsList", kclubsList},
    {492, "clubMembershipRequest", kclubMembershipRequest},
    {493, "clubMembershipRequestStatus", kclubMembershipRequestStatus},
    {494, "decisionForClubMembershipRequest", kdecisionForClubMembershipRequest},
    {495, "getClubMembershipRequestList", kdestroyClub},
    {496, "clubMembershipRequestList", kclubMembershipRequestList},
    {497, "clubMembershipInvite", kclubMembershipInvite},
    {498, "decisionForClubMembershipInvite", kdecisionForClubMembershipInvite},
    {499, "getClubMembershipInviteList", kgetClubMembershipInviteList},
    {500, "clubMembershipInviteList", kclubMembershipInviteList},
    {552, "getClubInvitationText", kdestroyClub},
    {553, "clubInvitationText", kclubInvitationText},
    {653, "setClubNoticeText", ksetClubNoticeText},
    {892, "clubCurrencyExchangeRateListManagement", kclubCurrencyExchangeRateListManagement},
    {896, "setClubSettlementLine", ksetClubSettlementLine},
    {923, "freezeClubPlayer", kfreezeClubPlayer},
    {654, "getClubNoticeText", kdestroyClub},
    {655, "clubNoticeText", kclubNoticeText},
    {501, "addClubMember", kaddClubMember},
    {502, "delClubMember", kclubMembershipRequestStatus},
    {503, "getClubMembersList", kdestroyClub},
    {504, "clubMembersList", kclubMembersList},
    {505, "createTableForClub", kcreateTableForClub},
    {506, "destroyTableForClub", kdestroyTableForClub},
    {507, "updateTableForClub", kupdateTableForClub},
    {508, "getClubTablesList", kclubMembershipRequestStatus},
    {509, "clubTablesList", kclubTablesList},
    {510, "searchClub", ksearchClub},
    {897, "clubSearchPlayersForP2P", kclubSearchPlayersForP2P},
    {898, "clubSearchPlayersForP2PResult", kclubSearchPlayersForP2PResult},
    {511, "clubSystemToClubPlayerTransfer", kclubSystemToClubPlayerTransfer},
    {873, "playerToClubTransfer", kplayerToClubTransfer},
    {1015, "clubFundsDebtTransfer", kclubFundsDebtTransfer},
    {640, "clubSystemToPlayerTransfer", kclubSystemToPlayerTransfer},
    {512, "clubOwnerToPlayerTransfer", kclubOwnerToPlayerTransfer},
    {513, "clubPlayerToOwnerTransfer", kclubPlayerToOwnerTransfer},
    {808, "clubPlayerWithdrawal", kclubPlayerWithdrawal},
    {602, "unionToClubTransfer", kunionToClubTransfer},
    {659, "unionOwnerClubToJackpotTransfer", kunionOwnerClubToJackpotTransfer},
};
} // namespace

std::span<const MessageRow> clubAndMembershipMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
