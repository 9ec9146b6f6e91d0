// Message types of the catalogue: play-now mass sit-down, club chips, info-changed callbacks, maintenance callbacks and test mode messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kContinuousPlayMoneyReplenish[] = {
    {"moneyType", Int8},
    {"amount", I64},
    {"switchThreshold", I64},
    {"replenishThreshold", I64},
};
constexpr FieldRow kGrantTicketTemplateListResponse[] = {
    {"srcMsgId", Id},
    {"items", List, {}, 0, bound(RecordKind::CGrantTicketInfo)},
};
constexpr FieldRow kgetClubMemberBalance[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"moneyType", I32},
    {"initiatorPlayerId", Id},
};
constexpr FieldRow kPlayNowPlayersOnTableRequest[] = {
    {"tableId", Id, {}, 0, nullptr, "Table or template id"},
};
constexpr FieldRow kPlayNowPlayersOnTableResponse[] = {
    {"srcMsgId", Id},
    {"tables", List, {}, 0, bound(RecordKind::CPlayNowTableAndSeatsInfo)},
};
constexpr FieldRow kPlayNowMassSitDownRequest[] = {
    {"tableId", Id, below(483), 0, nullptr, "Table or template id"},
    {"useEmptyTable", Bool8, below(483)},
    {"playerIds", Ids, below(483)},
    {"externalParams", Str, below(483)},
    {"table", Rec, from(483), 0, bound(RecordKind::CPlayNowTableAndSeatsInfo)},
    {"sentryTrackId", Str},
};
constexpr FieldRow kPlayNowMassSitDownResponse[] = {
    {"srcMsgId", Id},
    {"success", Bool8},
    {"table", Rec, {}, 0, bound(RecordKind::CPlayNowTableAndSeatsInfo)},
};
constexpr FieldRow kSetCutDeckPositionForSeat[] = {
    {"tableId", Id},
    {"cutDeckPosition", U32},
};
constexpr FieldRow kclubChipsRequest[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"requestText", Str},
    {"requestAmount", I64},
};
constexpr FieldRow kdeleteClubChipsRequest[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"requestId", Id, from(570)},
};
constexpr FieldRow kdecisionForClubChipsRequest[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"decision", Bool8},
    {"decisionComment", Str},
    {"decidingPlayerId", Id},
    {"requestId", Id, from(570)},
};
constexpr FieldRow kgetClubChipsRequestList[] = {
    {"clubId", Id},
};
constexpr FieldRow kclubChipsRequestList[] = {
    {"srcMsgId", Id},
    {"clubId", Id},
    {"chipsRequests", List, {}, 0, bound(RecordKind::CClubChipsRequestInfo)},
};
constexpr FieldRow kclubChipsRequestCallback[] = {
    {"clubId", Id},
    {"playerId", Id},
};
constexpr FieldRow kclubChipsDepositRequestCallback[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"amount", I64},
};
constexpr FieldRow kclubAssignRoleCallback[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"role", U32},
    {"agentType", U32},
};
constexpr FieldRow kclubAssignAgentCallback[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"agentPlayerId", Id},
    {"operation", U32},
};
constexpr FieldRow kCountryInfoChangedCallback[] = {
    {"country", Rec, {}, 0, bound(RecordKind::CCountryInfo)},
    {"operation", I32},
    {"skinKey", Str},
    {"locale", Str},
};
constexpr FieldRow kStateInfoChangedCallback[] = {
    {"state", Rec, {}, 0, bound(RecordKind::CStateInfo)},
    {"operation", I32},
    {"skinKey", Str},
    {"locale", Str},
};
constexpr FieldRow kSkinInfoChangedCallback[] = {
    {"skin", Rec, {}, 0, bound(RecordKind::CSkinInfo)},
    {"operation", I32},
    {"skinKey", Str},
    {"locale", Str},
};
constexpr FieldRow kCurrencyInfoChangedCallback[] = {
    {"currency", Rec, {}, 0, bound(RecordKind::CCurrencyInfo)},
    {"operation", I32},
    {"skinKey", Str},
    {"locale", Str},
};
constexpr FieldRow kPlayerLevelInfoChangedCallback[] = {
    {"playerLevel", Rec, {}, 0, bound(RecordKind::CPlayerLevelInfo)},
    {"operation", I32},
    {"skinKey", Str},
    {"locale", Str},
};
constexpr FieldRow kclubKickOutPlayerFromAllTables[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"kickoutReasonAlias", Str},
    {"kickoutReason", U32, from(578)},
};
constexpr FieldRow kclubKickOutPlayersFromAllTables[] = {
    {"clubId", Id},
    {"kickoutReasonAlias", Str},
    {"processClubTables", Bool8, from(631), 1},
    {"processGlobalTables", Bool8, from(631), 1},
    {"tablesIds", Ids, from(631)},
    {"byClubClose", Bool8, {}, 1},
};
constexpr FieldRow kMaintenanceMode1Callback[] = {
    {"eventType", Int8},
    {"serverSlotId", Str},
    {"enableExternalMoneyOperations", Bool8},
};
constexpr FieldRow kMaintenanceMode2Callback[] = {
    {"eventType", Int8},
    {"serverSlotId", Str},
    {"processTables", Bool8},
    {"processTournaments", Bool8},
    {"processNewConnections", Bool8},
    {"processCasino", Bool8},
};
constexpr FieldRow kProhibitedProcessesDetected[] = {
    {"prohibitedProcessDetectedType", I32},
    {"processName", Str},
};
constexpr FieldRow kProhibitedProcessesDetectedCallback[] = {
    {"prohibitedProcessDetectedType", I32},
    {"processName", Str},
    {"sessionId", Id},
    {"playerId", Id},
};
constexpr FieldRow kPlayersShareTournamentPrizeNotification[] = {
    {"tournamentId", Id},
    {"sharePrizeType", Int8},
    {"players", List, {}, 0, bound(RecordKind::CPlayerInTournamentInfo)},
};
constexpr FieldRow kTestModeNotification[] = {
    {"serverId", Id},
    {"notificationType", U32},
};

constexpr MessageRow kTypes[] = {
    {852, "ContinuousPlayMoneyReplenish", kContinuousPlayMoneyReplenish},
    {853, "GrantTicketTemplateListRequest", {}},
    {854, "GrantTicketTemplateListResponse", kGrantTicketTemplateListResponse},
    {857, "getClubMemberBalance", kgetClubMemberBalance},
    {862, "PlayNowPlayersOnTableRequest", kPlayNowPlayersOnTableRequest},
    {863, "PlayNowPlayersOnTableResponse", kPlayNowPlayersOnTableResponse},
    {864, "PlayNowMassSitDownRequest", kPlayNowMassSitDownRequest},
    {865, "PlayNowMassSitDownResponse", kPlayNowMassSitDownResponse},
    {871, "SetCutDeckPositionForSeat", kSetCutDeckPositionForSeat},
    {878, "clubChipsRequest", kclubChipsRequest},
    {915, "deleteClubChipsRequest", kdeleteClubChipsRequest},
    {879, "clubChipsRequestStatus", kdeleteClubChipsRequest},
    {880, "decisionForClubChipsRequest", kdecisionForClubChipsRequest},
    {881, "getClubChipsRequestList", kgetClubChipsRequestList},
    {882, "clubChipsRequestList", kclubChipsRequestList},
    {883, "clubChipsRequestCallback", kclubChipsRequestCallback},
    {1008, "clubChipsDepositRequestCallback", kclubChipsDepositRequestCallback},
    {1009, "clubChipsWithdrawRequestCallback", kclubChipsDepositRequestCallback},
    {916, "deleteClubChipsRequestCallback", kclubChipsRequestCallback},
    {884, "decisionForClubChipsRequestCallback", kclubChipsRequestCallback},
    {885, "clubAssignRoleCallback", kclubAssignRoleCallback},
    {886, "clubAssignAgentCallback", kclubAssignAgentCallback},
    {887, "CountryInfoChangedCallback", kCountryInfoChangedCallback},
    {888, "StateInfoChangedCallback", kStateInfoChangedCallback},
    {889, "SkinInfoChangedCallback", kSkinInfoChangedCallback},
    {890, "CurrencyInfoChangedCallback", kCurrencyInfoChangedCallback},
    {891, "PlayerLevelInfoChangedCallback", kPlayerLevelInfoChangedCallback},
    {924, "clubKickOutPlayerFromAllTables", kclubKickOutPlayerFromAllTables},
    {895, "clubKickOutPlayersFromAllTables", kclubKickOutPlayersFromAllTables},
    {899, "MaintenanceMode1Callback", kMaintenanceMode1Callback},
    {900, "MaintenanceMode2Callback", kMaintenanceMode2Callback},
    {917, "ProhibitedProcessesDetected", kProhibitedProcessesDetected},
    {951, "ProhibitedProcessesDetectedCallback", kProhibitedProcessesDetectedCallback},
    {901, "PlayersShareTournamentPrizeNotification", kPlayersShareTournamentPrizeNotification},
    {902, "TestModeStart", {}},
    {903, "TestModeStop", {}},
    {904, "TestModeCheck", {}},
    {905, "TestModeNotification", kTestModeNotification},
};
} // namespace

std::span<const MessageRow> massSitDownAndClubChipsMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
