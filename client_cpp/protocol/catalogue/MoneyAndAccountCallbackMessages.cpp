// Message types of the catalogue: external money callbacks, account and tournament callbacks and play-now messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kExternalMoneyGetCashCallback[] = {
    {"transactionId", Id},
    {"playerId", Id},
    {"externalId", Str},
    {"externalSystemCode", Str},
    {"playerEntryIdx", U32},
    {"moneyType", Int8},
    {"amount", I64},
    {"tableId", Id},
    {"tournamentId", Id},
    {"transactionType", U32},
    {"transactionSubType", I32},
    {"playerOnTableId", Id},
    {"tournamentBuyIn", I64},
    {"tournamentEntryFee", I64},
    {"tournamentBountyKnockout", I64},
    {"skinId", Id},
    {"playerInTournamentId", Id, from(320)},
    {"externalParams", Str, from(383), 0, nullptr, "send to external service"},
    {"externalSessionId", Str, from(417)},
    {"existExchaneRate", Bool8, from(614)},
    {"exchangeRate", I64, from(614)},
    {"exchangeRatePrecision", U32, from(614)},
};
constexpr FieldRow kExternalMoneyGetCashResult[] = {
    {"transactionId", Id},
    {"success", Bool8},
    {"cause", Str},
    {"causeCode", I32, from(233), -1},
    {"deadlineDate", Str, below(572)},
    {"externalBalance", I64, from(475)},
};
constexpr FieldRow kExternalMoneyGetBalanceCallback[] = {
    {"playerId", Id},
    {"externalId", Str},
    {"externalSystemCode", Str},
    {"moneyType", Int8},
    {"skinId", Id},
    {"externalSessionId", Str, from(417)},
};
constexpr FieldRow kExternalMoneyGetBalanceResult[] = {
    {"playerId", Id},
    {"moneyType", Int8},
    {"amount", I64},
};
constexpr FieldRow kExternalMoneyReturnCashCallback[] = {
    {"transactionId", Id},
    {"playerId", Id},
    {"externalId", Str},
    {"externalSystemCode", Str},
    {"playerEntryIdx", U32},
    {"moneyType", Int8},
    {"amount", I64},
    {"tableId", Id},
    {"tournamentId", Id},
    {"transactionType", U32},
    {"transactionSubtype", I32},
    {"playerOnTableId", Id},
    {"sumBetAmount", I64},
    {"tournamentBuyIn", I64},
    {"tournamentEntryFee", I64},
    {"tournamentBountyKnockout", I64},
    {"skinId", Id},
    {"playerInTournamentId", Id, from(320)},
    {"numHandsPlayed", U32, from(394)},
    {"externalSessionId", Str, from(417)},
    {"rollbackTransactionId", Id, from(422)},
    {"existExchaneRate", Bool8, from(614)},
    {"exchangeRate", I64, from(614)},
    {"exchangeRatePrecision", U32, from(614)},
};
constexpr FieldRow kPlayerAccountChangedCallback[] = {
    {"playerId", Id},
    {"skinId", Id},
    {"accountChangedReasonType", Int8},
    {"changedFields", ListStr, from(356)},
    {"changedAttributes", Rec, from(531), 0, bound(RecordKind::CAttributesInfo)},
    {"externalId", Str, from(660)},
    {"externalSystemCode", Str, from(660)},
};
constexpr FieldRow kPlayerWinInTournamentCallback[] = {
    {"playerId", Id},
    {"tournamentId", Id},
    {"tournamentName", Str},
    {"placeFrom", I32},
    {"placeTo", I32},
    {"amount", I64},
    {"externalId", Str, from(226)},
    {"externalSystemCode", Str, from(226)},
    {"wonTicket", Bool8, from(226)},
    {"skinId", Id},
    {"externalSessionId", Str, from(417)},
    {"moneyType", I32, from(642)},
};
constexpr FieldRow kp2pTransferCallback[] = {
    {"senderId", Id},
    {"senderExternalId", Str},
    {"senderExternalSystemCode", Str},
    {"receiverId", Id},
    {"receiverExternalId", Str},
    {"receiverExternalSystemCode", Str},
    {"moneyType", Int8},
    {"amount", I64},
    {"request", Bool8},
    {"success", Bool8},
    {"senderExternalSessionId", Str, from(417)},
    {"receiverExternalSessionId", Str, from(417)},
    {"senderSkinId", Id, from(660)},
    {"receiverSkinId", Id, from(660)},
};
constexpr FieldRow kExternalMoneyReturnCashConfirm[] = {
    {"transactionId", Id},
};
constexpr FieldRow kTournamentPlayerRegisterResultCallback[] = {
    {"tournamentId", Id},
    {"playerId", Id},
    {"playerEntryIdx", U32},
    {"success", Bool8},
    {"cause", Str},
    {"externalId", Str, from(213)},
    {"externalSystemCode", Str, from(213)},
    {"registeringType", Int8, from(226), 95},
    {"ticketId", Id, from(226)},
    {"skinId", Id},
    {"externalSessionId", Str, from(417)},
};
constexpr FieldRow kTournamentStateChangedCallback[] = {
    {"tournamentId", Id},
    {"tournamentState", Int8},
    {"isPrizePaid", Bool8, from(380)},
};
constexpr FieldRow kTournamentForceSeatingEnd[] = {
    {"tournamentId", Id},
};
constexpr FieldRow kInterserverTournamentLateInviteRequest[] = {
    {"playerId", Id},
};
constexpr FieldRow kInterserverTournamentLateInviteResponse[] = {
    {"srcMsgId", Id},
    {"playerId", Id},
    {"tournaments", Ids},
    {"tournamentsEntryCnt", ListU32},
};
constexpr FieldRow kLeaveTournament[] = {
    {"tournamentId", Id},
    {"playerEntryIdx", U32},
};
constexpr FieldRow kInterserverTournamentPlayersSeatedDown[] = {
    {"tournamentId", Id},
    {"firstSeating", Bool8},
    {"players", List, {}, 0, bound(RecordKind::CTournamentPlayerSeatedDown)},
};
constexpr FieldRow kTournamentPlayerSeatedDownCallback[] = {
    {"tournamentId", Id},
    {"players", List, below(388), 0, bound(RecordKind::CTournamentPlayerSeatedDown)},
    {"firstSeating", Bool8, from(388)},
    {"tableId", Id, from(388)},
    {"playerId", Id, from(388)},
    {"playerEntryIdx", U32, from(388)},
    {"skinId", Id, from(388)},
    {"externalId", Str, from(388)},
    {"externalSystemCode", Str, from(388)},
    {"playerInTournamentId", Id, from(388)},
    {"tournamentName", Str, from(388)},
    {"tournamentType", Int8, from(388)},
    {"externalSessionId", Str, from(417)},
};
constexpr FieldRow kInterserverTournamentPlayersStandUp[] = {
    {"tournamentId", Id},
    {"players", List, {}, 0, bound(RecordKind::CTournamentPlayerSeatedDown)},
};
constexpr FieldRow kClientPlayNowRequest[] = {
    {"gameType", Int8, below(187)},
    {"strategy", Str},
    {"moneyType", Int8, below(187)},
    {"cashAmount", I64, below(187)},
    {"withSitdown", Bool8},
    {"externalParams", Str, from(383), 0, nullptr, "send to external service"},
};
constexpr FieldRow kClientPlayNowResponse[] = {
    {"srcMsgId", Id},
    {"success", Bool8},
    {"text", Str},
    {"tableSeats", List, {}, 0, bound(RecordKind::CTableSeat)},
    {"tables", List, {}, 0, bound(RecordKind::CTableInfo)},
    {"isLowCash", Bool8},
};

constexpr MessageRow kTypes[] = {
    {250, "ExternalMoneyGetCashCallback", kExternalMoneyGetCashCallback},
    {251, "ExternalMoneyGetCashResult", kExternalMoneyGetCashResult},
    {471, "ExternalMoneyGetBalanceCallback", kExternalMoneyGetBalanceCallback},
    {472, "ExternalMoneyGetBalanceResult", kExternalMoneyGetBalanceResult},
    {252, "ExternalMoneyReturnCashCallback", kExternalMoneyReturnCashCallback},
    {254, "PlayerAccountChangedCallback", kPlayerAccountChangedCallback},
    {255, "PlayerWinInTournamentCallback", kPlayerWinInTournamentCallback},
    {256, "p2pTransferCallback", kp2pTransferCallback},
    {253, "ExternalMoneyReturnCashConfirm", kExternalMoneyReturnCashConfirm},
    {645, "ExternalMoneyStopUnattendedReturnCash", kExternalMoneyReturnCashConfirm},
    {646, "ExternalMoneyResumeReturnCash", kExternalMoneyReturnCashConfirm},
    {647, "ExternalMoneyDeleteReturnCashRecod", kExternalMoneyReturnCashConfirm},
    {257, "TournamentPlayerRegisterResultCallback", kTournamentPlayerRegisterResultCallback},
    {258, "TournamentStateChangedCallback", kTournamentStateChangedCallback},
    {259, "TournamentForceSeatingEnd", kTournamentForceSeatingEnd},
    {261, "InterserverTournamentLateInviteRequest", kInterserverTournamentLateInviteRequest},
    {262, "InterserverTournamentLateInviteResponse", kInterserverTournamentLateInviteResponse},
    {263, "LeaveTournament", kLeaveTournament},
    {265, "InterserverTournamentPlayersSeatedDown", kInterserverTournamentPlayersSeatedDown},
    {266, "TournamentPlayerSeatedDownCallback", kTournamentPlayerSeatedDownCallback},
    {477, "InterserverTournamentPlayersStandUp", kInterserverTournamentPlayersStandUp},
    {267, "ClientPlayNowRequest", kClientPlayNowRequest},
    {268, "ClientPlayNowResponse", kClientPlayNowResponse},
    {270, "TournamentForceKnockOutUnseatedPlayers", kTournamentForceSeatingEnd},
};
} // namespace

std::span<const MessageRow> moneyAndAccountCallbackMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
