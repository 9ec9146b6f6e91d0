// Message types of the catalogue: player command, seat, custom text, rebuy, extra chips and tournament subscription messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kUpdateGameserverPlayerInfo[] = {
    {"playerId", Id},
    {"nick", Str},
    {"avatar", Id},
    {"gender", Int8, {}, 32},
    {"level", Id},
    {"playerRate", U32},
    {"chatBanned", Bool8},
    {"chatBanningLimit", Str},
    {"pro", Bool8},
    {"proColor", I32},
    {"displayName", Str},
    {"countryId", Id},
    {"isRabbitHuntingPurchased", Bool8},
    {"attributes", Rec, from(299), 0, bound(RecordKind::CAttributesInfo)},
    {"isTableTimebankPackagePurchased", Bool8, from(435)},
    {"isShowOpponentGameStatisticsPurchased", Bool8, from(457)},
    {"testUser", Bool8, from(496)},
    {"matchScore", F64, from(525), realBits(0.0)},
    {"skillLevels", List, from(670), 0, bound(RecordKind::CPairUIntInfo)},
};
constexpr FieldRow kPlayerCommand[] = {
    {"tableId", Id},
    {"command", Int8},
    {"playerEntryIdx", U32},
    {"cardIndexes", ListI32},
    {"amount1", I64, from(210)},
    {"amount2", I64, from(211)},
};
constexpr FieldRow kReserveSeat[] = {
    {"tableId", Id},
    {"seatIdx", I32},
};
constexpr FieldRow kUnreserveSeat[] = {
    {"tableId", Id},
};
constexpr FieldRow kGetPlayerConnectionStatus[] = {
    {"playerId", Id},
};
constexpr FieldRow kPlayersLeftTournament[] = {
    {"tournamentId", Id},
    {"players", List, {}, 0, bound(RecordKind::CPlayerInTournamentInfo)},
    {"tournament", Rec, {}, 0, bound(RecordKind::CTournamentInfoEx)},
    {"playersLeftFlags", ListU32, from(571)},
};
constexpr FieldRow kPlayersKnockoutFromTournament[] = {
    {"tournamentId", Id},
    {"playerIds", Ids},
    {"playerEntryIdxs", ListU32},
    {"byUnion", Bool8},
};
constexpr FieldRow kPlayerConnectionStatus[] = {
    {"srcMsgId", Id},
    {"upTime", U32},
};
constexpr FieldRow kGetPlayerTablesByPlayerId[] = {
    {"playerId", Id},
    {"synchronous", Bool8},
    {"tournamentId", Id, from(564)},
};
constexpr FieldRow kSendCustomTextMessageToTablePlayers[] = {
    {"tournamentId", Id},
    {"tableId", Id},
    {"playerId", Id},
    {"type", I32},
    {"message", Str},
};
constexpr FieldRow kSendLobbyCustomTextMessageToPlayer[] = {
    {"playerId", Id},
    {"type", I32},
    {"message", Str},
    {"expirationDate", Str, from(315)},
    {"persistent", Bool8, from(315)},
    {"confirmationRequired", Bool8, from(338)},
};
constexpr FieldRow kCustomTextMessage[] = {
    {"tableId", Id},
    {"type", I32},
    {"message", Str},
};
constexpr FieldRow kLobbyCustomTextMessage[] = {
    {"type", I32},
    {"message", Str},
    {"expirationDate", Str, from(606)},
    {"confirmationId", Id, from(315)},
    {"confirmationRequired", Bool8, from(338)},
};
constexpr FieldRow kConfirmLobbyCustomText[] = {
    {"confirmationId", Id},
};
constexpr FieldRow kUpdateEffectiveServerInfo[] = {
    {"tables", U32},
    {"sessions", U32},
    {"playingPlayers", U32},
};
constexpr FieldRow kRebuyRequest[] = {
    {"tournamentId", Id},
    {"chipsAmount", I64},
    {"type", Int8},
    {"playerEntryIdx", U32},
    {"externalParams", Str, from(383), 0, nullptr, "send to external service"},
};
constexpr FieldRow kRebuyNotification[] = {
    {"srcMsgId", Id},
    {"tournamentId", Id},
    {"type", Int8},
    {"success", Bool8},
    {"text", Str},
    {"cause", Int8},
    {"playerEntryIdx", U32},
    {"getCashCause", Str, from(233)},
    {"getCashCauseCode", I32, from(233), -1},
};
constexpr FieldRow kGetExtraChips[] = {
    {"tournamentId", Id},
    {"playerId", Id},
    {"chipsAmount", I64},
    {"type", Int8},
    {"playerEntryIdx", U32},
    {"externalParams", Str, from(383), 0, nullptr, "send to external service"},
};
constexpr FieldRow kGetExtraChipsResult[] = {
    {"tournamentId", Id},
    {"playerId", Id},
    {"success", Bool8},
    {"text", Str},
    {"causeCode", I32, from(233), -1},
    {"chipsAmount", I64},
    {"prizePoolIncrease", I64},
    {"rebuyFee", I64},
    {"addonFee", I64},
    {"type", Int8},
    {"playerEntryIdx", U32},
    {"usedGrantTicketId", Id},
    {"externalWalletGetExtraChipsTransactionId", Id, from(409)},
};
constexpr FieldRow kRefundExtraChips[] = {
    {"tournamentId", Id},
    {"playerId", Id},
    {"playerEntryIdx", U32},
    {"chipsAmount", I64},
    {"type", Int8},
    {"usedGrantTicketId", Id},
    {"externalWalletGetExtraChipsTransactionId", Id, from(409)},
};
constexpr FieldRow kPlayerInTournamentStatusRequest[] = {
    {"tournamentId", Id},
    {"playerEntryIdx", U32},
};
constexpr FieldRow kPlayerInTournamentStatusNotification[] = {
    {"srcMsgId", Id},
    {"tournamentId", Id},
    {"playerEntryIdx", U32},
    {"isRebuyPeriodActive", Bool8},
    {"isAddonPeriodActive", Bool8},
    {"isReEntryPeriodActive", Bool8},
    {"rebuyAllowedPersonal", Bool8},
    {"addonAllowedPersonal", Bool8},
    {"reEntryAllowedPersonal", Bool8},
    {"numberOfRebuyAllowed", U32},
    {"secondsToRebuyPeriodEnd", I32},
    {"secondsToAddonPeriodEnd", I32},
    {"numberOfRebuyConsumed", U32},
    {"chipsAmountLessThreshold", Bool8},
    {"secondsToLateRegistrationPeriodEnd", I32},
    {"enableCountDownSecondsToLRE", Bool8, from(248), 1},
    {"sharedPrizeAvaliable", Bool8},
    {"sharedPrizeAmount", I64},
    {"sharedPrize2Amount", I64, from(351)},
    {"finalTournamentTableId", Id},
    {"awaitingPlayerRebuyAddonDecision", Bool8},
    {"secondsToReEntryPeriodEnd", I32},
    {"bntyPrize", I64, from(511)},
    {"finalTableFuturePrizeByICM", I64, from(526)},
    {"secondsToWaitRebuyEnd", I32, from(534)},
    {"srcCurrencyId", Id, from(587)},
};
constexpr FieldRow kTournamentPlayerCommand[] = {
    {"tournamentId", Id},
    {"command", U32},
    {"playerEntryIdx", U32},
};
constexpr FieldRow kSubscribeTournament[] = {
    {"tournamentId", Id},
};
constexpr FieldRow kInterserverRebuyRequest[] = {
    {"clientMsgId", Id},
    {"clientSessionId", Id},
    {"serverCommand", U32},
    {"tournamentId", Id},
    {"playerId", Id},
    {"playerEntryIdx", U32},
    {"type", Int8},
};
constexpr FieldRow kInterserverRebuyResponse[] = {
    {"clientMsgId", Id},
    {"clientSessionId", Id},
    {"success", Bool8},
    {"text", Str},
    {"playerEntryIdx", U32},
};
constexpr FieldRow kActiveServersList[] = {
    {"srcMsgId", Id},
    {"servers", List, {}, 0, bound(RecordKind::CServerInfo)},
};
constexpr FieldRow kTableSitDownBuyInRangeRequest[] = {
    {"tableId", Id},
    {"playerEntryIdx", U32, from(231)},
};
constexpr FieldRow kSitDownBuyInRangeResponse[] = {
    {"srcMsgId", Id},
    {"minAmount", I64},
    {"maxAmount", I64},
    {"secondsRangeValid", U32},
    {"returnAfterLeaveWithoutCalculation", Bool8},
    {"defaultBuyIn", I64, from(367)},
    {"maxSeatCashAmountReached", Bool8, from(486)},
};
constexpr FieldRow kGetTablesListForServer[] = {
    {"serverId", Id},
};
constexpr FieldRow kTableBroadcastChat[] = {
    {"chatMessage", List, {}, 0, bound(RecordKind::CChatMessageInfo)},
};
constexpr FieldRow kTournamentsListForServer[] = {
    {"srcMsgId", Id},
    {"tournaments", List, {}, 0, bound(RecordKind::CTournamentInfoEx)},
};
constexpr FieldRow kTournamentPrizeDistributionRequest[] = {
    {"tournamentId", Id},
    {"numPlayers", I32, from(384), -1},
};
constexpr FieldRow kTournamentPrizeDistributionResponse[] = {
    {"srcMsgId", Id},
    {"distributionTable", List, {}, 0, bound(RecordKind::CTournamentPrizeDistribution)},
    {"futurePrizeDistributionTable", List, {}, 0, bound(RecordKind::CTournamentFuturePrizeDistribution)},
};
constexpr FieldRow kTournamentPrizeDistribution[] = {
    {"tournamentId", Id},
    {"distributionTable", List, {}, 0, bound(RecordKind::CTournamentPrizeDistribution)},
    {"futurePrizeDistributionTable", List, {}, 0, bound(RecordKind::CTournamentFuturePrizeDistribution)},
};

constexpr MessageRow kTypes[] = {
    {160, "UpdateGameserverPlayerInfo", kUpdateGameserverPlayerInfo},
    {161, "PlayerCommand", kPlayerCommand},
    {162, "ReserveSeat", kReserveSeat},
    {163, "UnreserveSeat", kUnreserveSeat},
    {168, "GetPlayerConnectionStatus", kGetPlayerConnectionStatus},
    {172, "PlayersLeftTournament", kPlayersLeftTournament},
    {463, "PlayersKnockoutFromTournament", kPlayersKnockoutFromTournament},
    {169, "PlayerConnectionStatus", kPlayerConnectionStatus},
    {170, "GetPlayerTablesByPlayerId", kGetPlayerTablesByPlayerId},
    {173, "SendCustomTextMessageToTablePlayers", kSendCustomTextMessageToTablePlayers},
    {293, "SendLobbyCustomTextMessageToPlayer", kSendLobbyCustomTextMessageToPlayer},
    {174, "InterserverSendCustomTextMessageToTablePlayers", kSendCustomTextMessageToTablePlayers},
    {175, "CustomTextMessage", kCustomTextMessage},
    {292, "LobbyCustomTextMessage", kLobbyCustomTextMessage},
    {781, "ConfirmLobbyCustomText", kConfirmLobbyCustomText},
    {171, "UpdateEffectiveServerInfo", kUpdateEffectiveServerInfo},
    {176, "RebuyRequest", kRebuyRequest},
    {177, "RebuyNotification", kRebuyNotification},
    {178, "GetExtraChips", kGetExtraChips},
    {179, "GetExtraChipsResult", kGetExtraChipsResult},
    {180, "RefundExtraChips", kRefundExtraChips},
    {181, "PlayerInTournamentStatusRequest", kPlayerInTournamentStatusRequest},
    {182, "PlayerInTournamentStatusNotification", kPlayerInTournamentStatusNotification},
    {183, "TournamentPlayerCommand", kTournamentPlayerCommand},
    {184, "SubscribeTournament", kSubscribeTournament},
    {185, "UnsubscribeTournament", kSubscribeTournament},
    {187, "InterserverRebuyRequest", kInterserverRebuyRequest},
    {188, "InterserverRebuyResponse", kInterserverRebuyResponse},
    {189, "GetActiveServers", {}},
    {190, "ActiveServersList", kActiveServersList},
    {191, "TableSitDownBuyInRangeRequest", kTableSitDownBuyInRangeRequest},
    {192, "SitDownBuyInRangeResponse", kSitDownBuyInRangeResponse},
    {193, "GetTablesListForServer", kGetTablesListForServer},
    {194, "TableBroadcastChat", kTableBroadcastChat},
    {811, "GetTournamentsListForServer", kGetTablesListForServer},
    {812, "TournamentsListForServer", kTournamentsListForServer},
    {195, "TournamentPrizeDistributionRequest", kTournamentPrizeDistributionRequest},
    {196, "TournamentPrizeDistributionResponse", kTournamentPrizeDistributionResponse},
    {687, "TournamentPrizeDistribution", kTournamentPrizeDistribution},
};
} // namespace

std::span<const MessageRow> playerCommandAndSeatMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
