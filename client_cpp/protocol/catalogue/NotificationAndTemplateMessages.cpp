// Message types of the catalogue: notification settings, lobby table info, templates, emoji, limits callback and front-end messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kTeenPattiGameState[] = {
    {"gameState", Rec, {}, 0, bound(RecordKind::CTeenPattiClientGameState)},
    {"events", List, {}, 0, bound(RecordKind::CAnimationEvent)},
};
constexpr FieldRow kIPGeoManualControl[] = {
    {"operation", I32},
    {"ipGeo", Rec, {}, 0, bound(RecordKind::CIPGeoManualInfo)},
};
constexpr FieldRow kGetNotificationEnabledMessage[] = {
    {"eventName", Str},
    {"sinkType", Str},
    {"queueName", Str},
    {"eventFilter", Str},
};
constexpr FieldRow kSetNotificationEnabledMessage[] = {
    {"eventName", Str},
    {"sinkType", Str},
    {"queueName", Str},
    {"eventFilter", Str},
    {"enabled", Bool8},
};
constexpr FieldRow kGetNotificationEnabledResponseMessage[] = {
    {"srcMsgId", Id},
    {"enabled", Bool8},
};
constexpr FieldRow kPlayerSuccessRebuyCallback[] = {
    {"tournamentId", Id},
    {"playerId", Id},
    {"playerEntryIdx", U32},
    {"type", Int8},
    {"chipsCost", I64},
    {"fee", I64},
    {"usedGrantTicketId", Id},
    {"skinId", Id, from(660)},
};
constexpr FieldRow kGetLobbyTableInfo[] = {
    {"tableId", Id},
};
constexpr FieldRow kLobbyTableInfo[] = {
    {"srcMsgId", Id},
    {"tableInfo", Rec, {}, 0, bound(RecordKind::CTableInfo)},
};
constexpr FieldRow kManualTournamentTemplatesList[] = {
    {"srcMsgId", Id},
    {"tournaments", List, {}, 0, bound(RecordKind::CTournamentInfoEx)},
};
constexpr FieldRow kStartTournamentFromManualTemplate[] = {
    {"tournamentId", Id},
    {"tournamentName", Str},
};
constexpr FieldRow kThrowEmoji[] = {
    {"tableId", Id},
    {"playerId", Id},
    {"productId", Id},
    {"emojiCode", Str},
    {"playerEntryIdx", U32, from(455)},
};
constexpr FieldRow kGetHistoryTournamentPlayers[] = {
    {"tournamentId", Id},
    {"offset", I32},
    {"amount", I32},
    {"sortBy", Str},
};
constexpr FieldRow kHistoryTournamentPlayers[] = {
    {"srcMsgId", Id},
    {"tournamentId", Id},
    {"players", List, {}, 0, bound(RecordKind::CPlayerInTournamentInfo)},
    {"offset", I32},
    {"totalAmount", I32},
    {"ownPlayers", List, {}, 0, bound(RecordKind::CPlayerInTournamentInfo)},
};
constexpr FieldRow kInterserverNumProcessedPlayersLeftTournament[] = {
    {"tournamentId", Id},
    {"amount", U32},
};
constexpr FieldRow kPlayerInTournamentInitialStackOperation[] = {
    {"operation", I32},
    {"recordId", Id},
    {"subjectItemType", I32},
    {"subjectItemId", Id},
    {"itemType", I32},
    {"itemId", Id},
    {"initialFunds", I64},
};
constexpr FieldRow kCooperativeBlockUpdatedCallback[] = {
    {"recordId", Id},
    {"playerId1", Id},
    {"externalSystemCode1", Str},
    {"externalId1", Str},
    {"playerId2", Id},
    {"externalSystemCode2", Str},
    {"externalId2", Str},
    {"block_cash", Bool8},
    {"block_mtt", Bool8},
    {"block_sng", Bool8},
    {"block_transfer", Bool8},
    {"externalSessionId1", Str, from(417)},
    {"externalSessionId2", Str, from(417)},
    {"skinId1", Id, from(660)},
    {"skinId2", Id, from(660)},
};
constexpr FieldRow kCooperativeBlockDeletedCallback[] = {
    {"recordId", Id},
    {"playerId1", Id},
    {"externalSystemCode1", Str},
    {"externalId1", Str},
    {"playerId2", Id},
    {"externalSystemCode2", Str},
    {"externalId2", Str},
    {"externalSessionId1", Str, from(417)},
    {"externalSessionId2", Str, from(417)},
    {"skinId1", Id, from(660)},
    {"skinId2", Id, from(660)},
};
constexpr FieldRow kTablesServerDown[] = {
    {"tableIds", Ids},
};
constexpr FieldRow kAddCashResultNotification[] = {
    {"tableId", Id},
    {"playerEntryIdx", U32, from(393)},
    {"reasonCode", I32, {}, 0, nullptr, "values from GetCashReasonTypeSubType"},
    {"success", Bool8},
    {"amount", I64, {}, 0, nullptr, "requested amount on fail or successfully added amount"},
    {"errorCode", I32},
    {"errorText", Str},
};
constexpr FieldRow kPlayerLimitCreateCallback[] = {
    {"limitType", U32},
    {"playerId", Id},
    {"moneyType", Int8},
    {"funds", I64},
    {"endDate", Str},
};
constexpr FieldRow kPlayerLimitDeleteCallback[] = {
    {"limitType", U32},
    {"playerId", Id},
};
constexpr FieldRow kFrontendLoginNotification[] = {
    {"frontEndClientSessionId", Id},
    {"playerId", Id},
    {"auth", Pwd},
    {"sessionRecordId", Id},
    {"externalSessionId", Str},
};
constexpr FieldRow kTableHistoryChunkCallback[] = {
    {"tableId", Id},
    {"chunkStart", Str},
    {"events", Str},
};
constexpr FieldRow kTournamentHistoryChunkCallback[] = {
    {"tournamentId", Id},
    {"chunkStart", Str},
    {"events", Str},
};
constexpr FieldRow kGetOnlinePlayersForServer[] = {
    {"serverId", Id},
};
constexpr FieldRow kOnlinePlayersForServer[] = {
    {"srcMsgId", Id},
    {"playerIds", Ids},
};
constexpr FieldRow kFrontendListenerOperation[] = {
    {"channel", Str},
    {"stopListen", Bool8},
};

constexpr MessageRow kTypes[] = {
    {792, "TeenPattiGameState", kTeenPattiGameState},
    {793, "IPGeoManualControl", kIPGeoManualControl},
    {794, "GetNotificationEnabledMessage", kGetNotificationEnabledMessage},
    {796, "SetNotificationEnabledMessage", kSetNotificationEnabledMessage},
    {795, "GetNotificationEnabledResponseMessage", kGetNotificationEnabledResponseMessage},
    {799, "PlayerSuccessRebuyCallback", kPlayerSuccessRebuyCallback},
    {800, "GetLobbyTableInfo", kGetLobbyTableInfo},
    {801, "LobbyTableInfo", kLobbyTableInfo},
    {802, "GetManualTournamentTemplatesList", {}},
    {803, "ManualTournamentTemplatesList", kManualTournamentTemplatesList},
    {804, "StartTournamentFromManualTemplate", kStartTournamentFromManualTemplate},
    {805, "ThrowEmoji", kThrowEmoji},
    {809, "GetHistoryTournamentPlayers", kGetHistoryTournamentPlayers},
    {810, "HistoryTournamentPlayers", kHistoryTournamentPlayers},
    {813, "InterserverNumProcessedPlayersLeftTournament", kInterserverNumProcessedPlayersLeftTournament},
    {818, "PlayerInTournamentInitialStackOperation", kPlayerInTournamentInitialStackOperation},
    {819, "CooperativeBlockUpdatedCallback", kCooperativeBlockUpdatedCallback},
    {820, "CooperativeBlockDeletedCallback", kCooperativeBlockDeletedCallback},
    {824, "TablesServerDown", kTablesServerDown},
    {825, "AddCashResultNotification", kAddCashResultNotification},
    {834, "PlayerLimitCreateCallback", kPlayerLimitCreateCallback},
    {835, "PlayerLimitUpdateCallback", kPlayerLimitCreateCallback},
    {836, "PlayerLimitDeleteCallback", kPlayerLimitDeleteCallback},
    {837, "FrontendLoginNotification", kFrontendLoginNotification},
    {838, "TableHistoryChunkCallback", kTableHistoryChunkCallback},
    {839, "TournamentHistoryChunkCallback", kTournamentHistoryChunkCallback},
    {840, "GetOnlinePlayersForServer", kGetOnlinePlayersForServer},
    {841, "OnlinePlayersForServer", kOnlinePlayersForServer},
    {842, "FrontendListenerOperation", kFrontendListenerOperation},
    {843, "NotifyAboutReconnect", {}},
};
} // namespace

std::span<const MessageRow> notificationAndTemplateMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
