// Message types of the catalogue: user details, session address, options, maintenance, limits and gold hand messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kGetUserDetails[] = {
    {"playerId", Id},
};
constexpr FieldRow kUpdateRegistrationInfo[] = {
    {"firstName", Str},
    {"familyName", Str},
    {"countryId", Id},
    {"city", Str},
    {"dob", Str},
    {"gender", Int8},
};
constexpr FieldRow kLobbySetPlayerSessionRealIp[] = {
    {"auth", Pwd},
    {"ip", Str},
    {"clientChannel", Str},
    {"serverType", Str},
};
constexpr FieldRow kInterserverSetPlayerSessionRealIp[] = {
    {"playerId", Id},
    {"ip", Str},
    {"countryId", Id},
};
constexpr FieldRow kClientSetPlayerSesssionRealIp[] = {
    {"ip", Str},
};
constexpr FieldRow kSpinTournamentExtendedInfo[] = {
    {"tournamentId", Id},
    {"allPossiblePrizePools", ListI64},
};
constexpr FieldRow kCustomOptionsQuery[] = {
    {"playerId", Id},
    {"operation", U32},
    {"optionsList", List, {}, 0, bound(RecordKind::CPlayerOptionInfo)},
};
constexpr FieldRow kCustomOptionsList[] = {
    {"srcMsgId", Id},
    {"optionsList", List, {}, 0, bound(RecordKind::CPlayerOptionInfo)},
};
constexpr FieldRow kGroupActivityOperation[] = {
    {"operation", Int8},
    {"name", Str},
    {"gaType", Int8},
    {"canObserve", Bool8},
    {"canPlay", Bool8},
    {"playerId", Id},
    {"tableId", Id},
    {"tournamentId", Id},
    {"groupActivityId", Id},
};
constexpr FieldRow kGroupActivityInterserverOperation[] = {
    {"operation", Int8},
    {"playerId", Id},
    {"items", List, {}, 0, bound(RecordKind::CPlayerGroupAssignment)},
};
constexpr FieldRow kMaintenanceMode1Start[] = {
    {"enableExternalMoneyOperations", Bool8},
    {"serverId", Id, from(427)},
};
constexpr FieldRow kMaintenanceMode1Stop[] = {
    {"serverId", Id, from(427)},
};
constexpr FieldRow kMaintenanceMode1Notification[] = {
    {"notificationType", U32},
    {"serverId", Id},
};
constexpr FieldRow kMaintenanceMode2Start[] = {
    {"pauseTournaments", Bool8},
    {"pauseTables", Bool8},
    {"pauseCasino", Bool8, from(347)},
    {"pauseNewConnections", Bool8, from(347)},
    {"serverId", Id, from(427)},
};
constexpr FieldRow kMaintenanceMode2Stop[] = {
    {"resumeTournaments", Bool8, from(452)},
    {"resumeTables", Bool8, from(452)},
    {"resumeCasino", Bool8, from(452)},
    {"resumeNewConnections", Bool8, from(452)},
    {"serverId", Id, from(427)},
};
constexpr FieldRow kMaintenanceMode2ParamsResponse[] = {
    {"srcMsgId", Id},
    {"pauseTournaments", Bool8},
    {"pauseTables", Bool8},
    {"pauseCasino", Bool8, from(347)},
    {"pauseNewConnections", Bool8, from(452)},
};
constexpr FieldRow kMaintenanceBroadcast[] = {
    {"msgText", Str},
};
constexpr FieldRow kPartialUpdateActiveTable[] = {
    {"info", Rec, {}, 0, bound(RecordKind::CTableInfo)},
    {"password", Pwd, from(362)},
};
constexpr FieldRow kSecurityPolicyViolationNotification[] = {
    {"reason", Int8},
    {"nick", Str},
    {"email", Str},
    {"observedPeriod", U32},
};
constexpr FieldRow kClientChangePlayerLimits[] = {
    {"operation", Int8},
    {"active", Bool8},
    {"value", I64},
    {"moneyType", Int8},
    {"startDate", Str, from(304)},
    {"endDate", Str, from(304)},
};
constexpr FieldRow kGetPlayerLimits[] = {
    {"playerId", Id},
    {"moneyType", Int8},
};
constexpr FieldRow kPlayerLimits[] = {
    {"srcMsgId", Id},
    {"playerLimits", Rec, {}, 0, bound(RecordKind::CPlayerLimitsInfo)},
    {"moneyType", Int8, below(304)},
};
constexpr FieldRow kSetPlayerLimits[] = {
    {"playerId", Id, below(304)},
    {"playerLimits", Rec, {}, 0, bound(RecordKind::CPlayerLimitsInfo)},
    {"moneyType", Int8, below(304)},
};
constexpr FieldRow kPrepareTableForHoldingGoldHand[] = {
    {"tableId", Id},
};
constexpr FieldRow kTablePreparedForGoldHand[] = {
    {"tableId", Id},
    {"playerId", Id},
};
constexpr FieldRow kTablePreparedForGoldHandCallback[] = {
    {"tableId", Id},
    {"playerId", Id},
    {"skinId", Id},
};

constexpr MessageRow kTypes[] = {
    {370, "GetUserDetails", kGetUserDetails},
    {877, "SendUserDetails", kGetUserDetails},
    {381, "UpdateRegistrationInfo", kUpdateRegistrationInfo},
    {382, "LobbySetPlayerSessionRealIp", kLobbySetPlayerSessionRealIp},
    {383, "InterserverSetPlayerSessionRealIp", kInterserverSetPlayerSessionRealIp},
    {478, "ClientSetPlayerSesssionRealIp", kClientSetPlayerSesssionRealIp},
    {384, "SpinTournamentExtendedInfo", kSpinTournamentExtendedInfo},
    {385, "CustomOptionsQuery", kCustomOptionsQuery},
    {386, "CustomOptionsList", kCustomOptionsList},
    {387, "GetFullPlayerOptionsList", {}},
    {390, "GroupActivityOperation", kGroupActivityOperation},
    {391, "GroupActivityInterserverOperation", kGroupActivityInterserverOperation},
    {421, "MaintenanceMode1Start", kMaintenanceMode1Start},
    {422, "MaintenanceMode1Stop", kMaintenanceMode1Stop},
    {423, "MaintenanceMode1Check", kMaintenanceMode1Stop},
    {424, "MaintenanceMode1Notification", kMaintenanceMode1Notification},
    {425, "MaintenanceMode2Start", kMaintenanceMode2Start},
    {426, "MaintenanceMode2Stop", kMaintenanceMode2Stop},
    {427, "MaintenanceMode2Check", kMaintenanceMode1Stop},
    {439, "MaintenanceMode2ParamsRequest", kMaintenanceMode1Stop},
    {440, "MaintenanceMode2ParamsResponse", kMaintenanceMode2ParamsResponse},
    {395, "MaintenanceBroadcast", kMaintenanceBroadcast},
    {410, "PartialUpdateActiveTable", kPartialUpdateActiveTable},
    {411, "SecurityPolicyViolationNotification", kSecurityPolicyViolationNotification},
    {412, "ClientChangePlayerLimits", kClientChangePlayerLimits},
    {413, "GetPlayerLimits", kGetPlayerLimits},
    {414, "PlayerLimits", kPlayerLimits},
    {415, "SetPlayerLimits", kSetPlayerLimits},
    {416, "PrepareTableForHoldingGoldHand", kPrepareTableForHoldingGoldHand},
    {417, "TablePreparedForGoldHand", kTablePreparedForGoldHand},
    {418, "TablePreparedForGoldHandCallback", kTablePreparedForGoldHandCallback},
    {419, "FinishGoldHand", kPrepareTableForHoldingGoldHand},
    {428, "InvalidatePlayerFinancialLimits", kGetUserDetails},
    {770, "InvalidatePlayerFinancialLimitsBonus", kGetUserDetails},
};
} // namespace

std::span<const MessageRow> userDetailsAndLimitsMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
