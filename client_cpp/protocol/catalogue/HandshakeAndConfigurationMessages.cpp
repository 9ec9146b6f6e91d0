// Message types of the catalogue: client handshake, configuration and game-server control messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kClientVersion[] = {
    {"clientVersion", Str},
    {"locale", Str},
    {"protocolVersion", U32},
    {"skinName", Str},
};
constexpr FieldRow kSetDeviceLabel[] = {
    {"deviceLabel", Str},
};
constexpr FieldRow kConfigureClient[] = {
    {"convertersXML", Str},
    {"miniConfigXML", Str},
    {"serverUTCTime", Str, below(432)},
    {"convertersVersion", I64, from(256)},
    {"miniConfigVersion", I64, from(256)},
    {"srcMsgId", Id, from(256)},
    {"serverUTCStamp", F64, from(432), realBits(0.0)},
};
constexpr FieldRow kNotifyFromServer[] = {
    {"message", Str},
    {"resultCode", Int8},
};
constexpr FieldRow kSeatReserved[] = {
    {"tableId", Id},
    {"seatIdx", I32},
    {"tableName", Str},
    {"timeout", I32},
    {"playerEntryIdx", U32},
};
constexpr FieldRow kGoToTable[] = {
    {"info", Rec, {}, 0, bound(RecordKind::CTableInfo)},
    {"seatIdx", I32},
    {"srcMsgId", Id},
    {"playerEntryIdx", U32},
};
constexpr FieldRow kServerConnect[] = {
    {"version", Str},
    {"slotId", Str},
    {"serverType", Int8},
    {"desiredGameTypes", ListI32},
    {"protocolVersion", U32},
    {"serverId", Id},
    {"listeners", List, from(352), 0, bound(RecordKind::CListenerInfo)},
    {"sessionName", Str, from(372)},
};
constexpr FieldRow kConfigureGameServer[] = {
    {"srcMsgId", Id},
    {"serverId", Id},
    {"listeners", List, {}, 0, bound(RecordKind::CListenerInfo)},
    {"supportedGameTypes", ListI32},
    {"configXML", Str},
    {"rulesXML", Str},
    {"customOptionsXML", Str},
    {"reservedEndpointsXML", Str},
    {"securityXML", Str, from(199)},
    {"configXMLHash", U32},
    {"rulesXMLHash", U32},
    {"translationsHash", U32},
    {"miniConfigVersion", I64},
    {"sentryXML", Str},
    {"messageRestrictionXML", Str, from(324)},
    {"externalServicesXML", Str, from(424)},
    {"redisXML", Str, from(426)},
    {"notificationsXML", Str, from(426)},
    {"kafkaXML", Str, from(443)},
    {"idProviderXML", Str, from(533)},
};
constexpr FieldRow kStart_Table[] = {
    {"info", Rec, {}, 0, bound(RecordKind::CTableInfo)},
    {"password", Pwd},
    {"stickers", List, from(243), 0, bound(RecordKind::CInterserverTableListCacheStickerInfo)},
};
constexpr FieldRow kGetConfigFile[] = {
    {"fileType", Int8},
    {"hash", U32},
};
constexpr FieldRow kConfigFile[] = {
    {"srcMsgId", Id},
    {"fileType", Int8},
    {"isHashMismatch", Bool8},
    {"fileText", Str},
};
constexpr FieldRow kSetConfigFile[] = {
    {"fileType", Int8},
    {"fileText", Str},
};
constexpr FieldRow kUpdateServerConfiguration[] = {
    {"configXML", Str},
    {"rulesXML", Str},
    {"customOptionsXML", Str},
    {"reservedEndpointsXML", Str},
    {"securityXML", Str, from(216)},
    {"sentryXML", Str, from(415)},
    {"miniConfigVersion", I64},
    {"messageRestrictionXML", Str, from(324)},
    {"externalServicesXML", Str, from(424)},
    {"redisXML", Str, from(426)},
    {"notificationsXML", Str, from(426)},
    {"kafkaXML", Str, from(443)},
    {"idProviderXML", Str, from(533)},
};
constexpr FieldRow kUpdateTablesStates[] = {
    {"tablesStates", List, {}, 0, bound(RecordKind::CTableInfoState)},
};
constexpr FieldRow kSetPlayerAvatar[] = {
    {"playerId", Id},
    {"avatar", Id},
};
constexpr FieldRow kActualizePlyerInTournamentOperativeInfo[] = {
    {"tournamentId", Id},
    {"players", List, {}, 0, bound(RecordKind::CPlayerInTournamentInfo)},
};
constexpr FieldRow kTournamentCancelledNeedReturnBuyIn[] = {
    {"tournamentId", Id},
    {"recoveryServerId", Id, from(537)},
    {"recoverySlotId", Str, from(537)},
};
constexpr FieldRow kLogoutPlayer[] = {
    {"playerId", Id},
    {"reconnect", Bool8},
    {"displacingLogin", Bool8},
    {"bySessionId", Id},
    {"internalRequestId", Id},
    {"needInterserverConfirmation", Bool8},
};

constexpr MessageRow kTypes[] = {
    {6, "ClientVersion", kClientVersion},
    {358, "SetDeviceLabel", kSetDeviceLabel},
    {7, "ConfigureClient", kConfigureClient},
    {8, "Ping", {}},
    {277, "ClientPing", {}},
    {32, "NotifyFromServer", kNotifyFromServer},
    {33, "SeatReserved", kSeatReserved},
    {34, "GoToTable", kGoToTable},
    {68, "ServerConnect", kServerConnect},
    {80, "ConfigureGameServer", kConfigureGameServer},
    {81, "Start Table", kStart_Table},
    {107, "GetConfigFile", kGetConfigFile},
    {110, "ConfigFile", kConfigFile},
    {108, "SetConfigFile", kSetConfigFile},
    {82, "UpdateServerConfiguration", kUpdateServerConfiguration},
    {69, "UpdateTablesStates", kUpdateTablesStates},
    {49, "PlayerChangedAvatar", {}},
    {83, "SetPlayerAvatar", kSetPlayerAvatar},
    {616, "ActualizePlyerInTournamentOperativeInfo", kActualizePlyerInTournamentOperativeInfo},
    {617, "TournamentCancelledNeedReturnBuyIn", kTournamentCancelledNeedReturnBuyIn},
    {84, "LogoutPlayer", kLogoutPlayer},
};
} // namespace

std::span<const MessageRow> handshakeAndConfigurationMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
