// Message types of the catalogue: grant ticket, cooperative block, safe block and spin registration messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kCreateGrantTicket[] = {
    {"isTemplate", Bool8},
    {"name", Str},
    {"ticketTTLInHours", U32},
    {"status", Int8},
    {"expirationDate", Str},
    {"amount", I64},
    {"moneyType", Int8},
    {"isConvertible", Bool8},
    {"playerId", Id},
    {"hidden", Bool8},
    {"autoreg", Bool8},
    {"isRakeFree", Bool8},
    {"isUnregisterPossible", Bool8},
    {"isValidForReentry", Bool8},
};
constexpr FieldRow kModifyGrantTicket[] = {
    {"grantTicketId", Id},
    {"isTemplate", Bool8},
    {"name", Str},
    {"ticketTTLInHours", U32},
    {"status", Int8},
    {"expirationDate", Str},
    {"amount", I64},
    {"moneyType", Int8},
    {"isConvertible", Bool8},
    {"playerId", Id},
    {"hidden", Bool8},
    {"autoreg", Bool8},
    {"isRakeFree", Bool8},
    {"isUnregisterPossible", Bool8},
    {"isValidForReentry", Bool8},
};
constexpr FieldRow kGrantTicketOperation[] = {
    {"operation", Int8},
    {"tournamentId", Id},
    {"grantTicketId", Id},
    {"activityId", Id},
    {"playerId", Id},
};
constexpr FieldRow kInterserverGrantTicketOperation[] = {
    {"operation", Int8},
    {"tournamentId", Id},
    {"grantTicketId", Id},
    {"activityId", Id},
    {"playerId", Id},
    {"srcGrantTicketId", Id},
    {"srcTournamentId", Id, from(289)},
};
constexpr FieldRow kGrantTicketListResponse[] = {
    {"srcMsgId", Id},
    {"items", List, {}, 0, bound(RecordKind::CGrantTicketInfo)},
};
constexpr FieldRow kConvertGrantTicketToMoney[] = {
    {"grantTicketId", Id},
};
constexpr FieldRow kGrantTicketTournamentSatteliteRequest[] = {
    {"tournamentId", Id},
};
constexpr FieldRow kGrantTicketTournamentSatteliteResponse[] = {
    {"srcMsgId", Id},
    {"tournaments", List, {}, 0, bound(RecordKind::CTournamentInfo)},
};
constexpr FieldRow kGrantTicketListForTournamentExtraChipsRequest[] = {
    {"tournamentId", Id},
    {"playerId", Id},
    {"chipsAmount", I64},
    {"type", Int8},
};
constexpr FieldRow kGetCooperativeBlockRequest[] = {
    {"playerId", Id},
    {"secondId", Id},
};
constexpr FieldRow kGetCooperativeBlockResponse[] = {
    {"srcMsgId", Id},
    {"success", Bool8},
    {"block_cash", Bool8},
    {"block_mtt", Bool8},
    {"block_sng", Bool8},
    {"block_transfer", Bool8},
};
constexpr FieldRow kChangeCooperativeBlock[] = {
    {"playerId", Id},
    {"secondId", Id},
    {"block_cash", Bool8},
    {"block_mtt", Bool8},
    {"block_sng", Bool8},
    {"block_transfer", Bool8},
};
constexpr FieldRow kPlayersAwaitingRebuy[] = {
    {"tableId", Id},
    {"secondsLeft", U32},
    {"playerIdxs", Ids},
    {"playersEntryIdxs", ListU32},
};
constexpr FieldRow kSafeBlockPlayer[] = {
    {"playerId", Id},
    {"clockLimit", I32},
    {"reason", Int8},
    {"notes", Str},
};
constexpr FieldRow kSafeUnblockPlayer[] = {
    {"playerId", Id},
};
constexpr FieldRow kInterserverSafeBlockPlayerRequest[] = {
    {"internalRequestId", Id},
    {"playerId", Id},
    {"blockExpiration", Str},
};
constexpr FieldRow kInterserverSafeBlockPlayerResponse[] = {
    {"internalRequestId", Id},
    {"success", Bool8},
};
constexpr FieldRow kInterserverSafeUnblockPlayerRequest[] = {
    {"internalRequestId", Id},
    {"playerId", Id},
};
constexpr FieldRow kInterserverSafeUnblockPlayerResponse[] = {
    {"internalRequestId", Id},
};
constexpr FieldRow kHistoryPlayerInTournamentReqest[] = {
    {"dateFrom", Str},
    {"dateTo", Str},
};
constexpr FieldRow kHistoryPlayerInTournamentResponse[] = {
    {"srcMsgId", Id},
    {"items", List, {}, 0, bound(RecordKind::CHistoryPlayerInTournamentRec)},
};
constexpr FieldRow kLobbyNumPlayerDisconnectionsExceeded[] = {
    {"playerId", Id},
    {"numDisconnections", I32, {}, 0, nullptr, "Number of disconnections"},
};
constexpr FieldRow kLobbyNumPlayerDisconnectionsExceededCallback[] = {
    {"playerId", Id},
    {"numDisconnections", I32, {}, 0, nullptr, "Number of disconnections"},
    {"skinId", Id},
};
constexpr FieldRow kTournamentSpinPrizeIsKnown[] = {
    {"tournamentId", Id},
    {"totalPrizeAmount", I64},
};
constexpr FieldRow kRegisterInSpinTournamentsRequest[] = {
    {"moneyType", Int8},
    {"buyInFrom", I64},
    {"buyInTo", I64},
    {"numberOfTournaments", U32},
    {"prizeTableName", Str, from(215)},
    {"useCurrencyConversion", Bool8, below(545)},
    {"srcCurrencyId", Id, below(545)},
    {"acceptedExchangeRate", I64, below(545), 100000},
    {"acceptedPrecision", U32, below(545), 5},
    {"acceptedExchangeRates", List, from(545), 0, bound(RecordKind::CCurrencyAcceptedExchangeRateInfo), "Exchange rates accepted by player"},
    {"externalParams", Str, from(383), 0, nullptr, "send to external service"},
};
constexpr FieldRow kRegisterInTournamentsResponse[] = {
    {"srcMsgId", Id},
    {"tournamentIdxs", Ids},
    {"success", Bool8},
    {"text", Str},
    {"playerEntryIdxs", ListU32, from(387)},
    {"occuredErrors", ListStr, from(387)},
    {"registeredStamp", Str, from(389)},
};
constexpr FieldRow kConvertGrantTicketToMoneyCallback[] = {
    {"playerId", Id},
    {"grantTicketId", Id},
    {"skinId", Id},
};
constexpr FieldRow kPokerMoneyTransactioningP2PTransfer[] = {
    {"srcPlayerId", Id},
    {"srcMoneyType", Int8},
    {"srcAmount", I64},
    {"srcSubType", I32},
    {"srcNotes", Str},
    {"dstPlayerId", Id},
    {"dstMoneyType", Int8},
    {"dstAmount", I64},
    {"dstSubType", I32},
    {"dstNotes", Str},
    {"srcSpendingPriority", I32, from(345)},
    {"dstSpendingPriority", I32, from(345)},
};

constexpr MessageRow kTypes[] = {
    {333, "CreateGrantTicket", kCreateGrantTicket},
    {744, "ModifyGrantTicket", kModifyGrantTicket},
    {334, "GrantTicketOperation", kGrantTicketOperation},
    {743, "InterserverGrantTicketOperation", kInterserverGrantTicketOperation},
    {335, "GrantTicketListRequest", {}},
    {336, "GrantTicketListResponse", kGrantTicketListResponse},
    {337, "ConvertGrantTicketToMoney", kConvertGrantTicketToMoney},
    {338, "GetTournamentsListForGrantTicket", kConvertGrantTicketToMoney},
    {361, "GrantTicketTournamentSatteliteRequest", kGrantTicketTournamentSatteliteRequest},
    {362, "GrantTicketTournamentSatteliteResponse", kGrantTicketTournamentSatteliteResponse},
    {339, "TournamentsListForGrantTicket", kGrantTicketTournamentSatteliteResponse},
    {341, "GrantTicketListForTournamentRequest", kGrantTicketTournamentSatteliteRequest},
    {974, "GrantTicketListForTournamentExtraChipsRequest", kGrantTicketListForTournamentExtraChipsRequest},
    {342, "GrantTicketListForTournamentResponse", kGrantTicketListResponse},
    {343, "MakeGrantTicketExpireImmediately", kConvertGrantTicketToMoney},
    {344, "GetCooperativeBlockRequest", kGetCooperativeBlockRequest},
    {345, "GetCooperativeBlockResponse", kGetCooperativeBlockResponse},
    {346, "ChangeCooperativeBlock", kChangeCooperativeBlock},
    {347, "DeleteCooperativeBlock", kGetCooperativeBlockRequest},
    {349, "PlayersAwaitingRebuy", kPlayersAwaitingRebuy},
    {350, "SafeBlockPlayer", kSafeBlockPlayer},
    {351, "SafeUnblockPlayer", kSafeUnblockPlayer},
    {352, "InterserverSafeBlockPlayerRequest", kInterserverSafeBlockPlayerRequest},
    {353, "InterserverSafeBlockPlayerResponse", kInterserverSafeBlockPlayerResponse},
    {354, "InterserverSafeUnblockPlayerRequest", kInterserverSafeUnblockPlayerRequest},
    {355, "InterserverSafeUnblockPlayerResponse", kInterserverSafeUnblockPlayerResponse},
    {356, "HistoryPlayerInTournamentReqest", kHistoryPlayerInTournamentReqest},
    {357, "HistoryPlayerInTournamentResponse", kHistoryPlayerInTournamentResponse},
    {359, "LobbyNumPlayerDisconnectionsExceeded", kLobbyNumPlayerDisconnectionsExceeded},
    {360, "LobbyNumPlayerDisconnectionsExceededCallback", kLobbyNumPlayerDisconnectionsExceededCallback},
    {363, "TournamentSpinPrizeIsKnown", kTournamentSpinPrizeIsKnown},
    {364, "RegisterInSpinTournamentsRequest", kRegisterInSpinTournamentsRequest},
    {365, "RegisterInTournamentsResponse", kRegisterInTournamentsResponse},
    {366, "GetAllPlayersCountRequest", {}},
    {367, "ConvertGrantTicketToMoneyCallback", kConvertGrantTicketToMoneyCallback},
    {368, "PokerMoneyTransactioningP2PTransfer", kPokerMoneyTransactioningP2PTransfer},
    {369, "AppWillBeClosed", {}},
};
} // namespace

std::span<const MessageRow> grantTicketAndSpinMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
