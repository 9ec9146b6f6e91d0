// Message types of the catalogue: lifecycle callbacks, permissions, front-end wrapping, cache and login tracking messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kTransactionNotificationCallback[] = {
    {"transactionId", Id, from(308)},
    {"transactionType", I32},
    {"transactionSubType", I32},
    {"playerId", Id},
    {"externalId", Str},
    {"externalSystemCode", Str},
    {"amount", I64},
    {"moneyType", Int8},
    {"createdStamp", Str},
    {"paramTableId", Id},
    {"paramTournamentId", Id},
    {"notes", Str},
    {"spendingPriority", I32, from(276)},
    {"externalSessionId", Str, from(417)},
    {"paramPlayerId", Id, from(466)},
    {"paramExternalId", Str, from(466)},
    {"paramExternalSystemCode", Str, from(466)},
    {"paramExternalSessionId", Str, from(466)},
    {"skinId", Id, from(660)},
};
constexpr FieldRow ksticker[] = {
    {"tableId", Id},
    {"playerId", Id},
    {"stickerProductId", Id},
    {"showTimeSeconds", I32},
};
constexpr FieldRow kInterserverTableListCacheStickerModify[] = {
    {"operation", Int8},
    {"sticker", Rec, {}, 0, bound(RecordKind::CInterserverTableListCacheStickerInfo)},
};
constexpr FieldRow kSngRematchRequest[] = {
    {"tournamentId", Id},
    {"isAgreed", Bool8},
};
constexpr FieldRow kSngRematchInitial[] = {
    {"tournamentId", Id},
    {"isRematchStarted", Bool8},
    {"timeoutInSeconds", U32},
};
constexpr FieldRow kSngRematchPlayerReactedDecision[] = {
    {"tournamentId", Id},
    {"playersDecision", ListI32},
};
constexpr FieldRow kSngRematchFinalStatus[] = {
    {"tournamentId", Id},
    {"finalStatus", Int8},
};
constexpr FieldRow kTournamentCreatedCallback[] = {
    {"tournamentId", Id},
};
constexpr FieldRow kTableCreatedCallback[] = {
    {"tableId", Id},
    {"templateTableId", Id, from(461)},
};
constexpr FieldRow kTableClosedCallback[] = {
    {"tableId", Id},
    {"templateTableId", Id},
};
constexpr FieldRow kUpdatePlayerBlockStatusCallback[] = {
    {"isBlocked", Bool8},
    {"playerId", Id},
    {"blockingReason", Int8},
    {"blockingLimit", Str},
    {"skinId", Id, from(476)},
    {"externalId", Str, from(476)},
    {"externalSystemCode", Str, from(476)},
};
constexpr FieldRow kPlayerSecurityPermissions[] = {
    {"srcMsgId", Id, from(268)},
    {"permissions", ListU32},
};
constexpr FieldRow kGetAllowedPlayerPermissions[] = {
    {"playerId", Id},
    {"itemType", U32},
    {"itemId", Id},
};
constexpr FieldRow kGetStoredOnTablePlayerCards[] = {
    {"tournamentId", Id},
    {"tableId", Id},
    {"playerEntryIdx", U32},
};
constexpr FieldRow kStoredOnTablePlayerCards[] = {
    {"srcMsgId", Id},
    {"currentCards", Cards, {}, 0, bound(RecordKind::CCardsSet)},
    {"cardIndexes", ListI32},
    {"groupedCards", Cards, {}, 0, bound(RecordKind::CCardsSet)},
};
constexpr FieldRow kTournamentInviteCallback[] = {
    {"tournamentId", Id},
    {"info", Rec, {}, 0, bound(RecordKind::CTournamentInfoEx)},
    {"allPlayers", List, {}, 0, bound(RecordKind::CPlayerNotificationInfo)},
    {"notInvitedPlayers", List, {}, 0, bound(RecordKind::CPlayerNotificationInfo)},
};
constexpr FieldRow kFrontEndWrappedRequest[] = {
    {"frontEndClientSessionId", Id},
    {"payload", Msg, {}, 0, bound(RecordKind::CMessage)},
    {"sentryTrackId", Str},
};
constexpr FieldRow kFrontEndWrappedResponse[] = {
    {"srcMsgId", Id},
    {"frontEndClientSessionId", Id},
    {"payload", Msg, {}, 0, bound(RecordKind::CMessage)},
    {"sentryTrackId", Str},
};
constexpr FieldRow kFrontEndClientConnectionOpened[] = {
    {"frontEndClientSessionId", Id},
    {"ip", Str},
    {"realIp", Str},
    {"auth", Pwd},
    {"clientVersion", Str},
    {"locale", Str},
    {"skinKey", Str},
    {"displayMoneyType", Int8},
    {"hasCoordinates", Bool8},
    {"latitude", F64, {}, realBits(0.0)},
    {"longitude", F64, {}, realBits(0.0)},
    {"protocolVersion", U32},
    {"useEnglishLocaleForGameActions", Bool8, from(620)},
    {"useEnglishLocaleForCardCombinations", Bool8, from(620)},
    {"serverVersionClientMsgId", Id, from(672)},
};
constexpr FieldRow kFrontEndClientConnectionClosed[] = {
    {"frontEndClientSessionId", Id},
};
constexpr FieldRow kFrontEndPlayerAuthorizationUpdate[] = {
    {"frontEndClientSessionId", Id},
    {"playerInfo", Rec, {}, 0, bound(RecordKind::CPlayerInfo)},
    {"playerSkinKey", Str},
    {"sessionCapabilities", U32},
    {"reasonCode", Int8},
    {"loginSessionId", Id},
    {"timeZone", Str, {}, 0, nullptr, "Client time zone name"},
};
constexpr FieldRow kFrontEndUpdateTournamentTableIds[] = {
    {"tournamentId", Id},
    {"tableIds", Ids},
};
constexpr FieldRow kGetClientConfig[] = {
    {"convertersVersion", I64},
    {"miniConfigVersion", I64},
    {"useEnglishLocaleForGameActions", Bool8, from(620)},
    {"useEnglishLocaleForCardCombinations", Bool8, from(620)},
};
constexpr FieldRow kInterserverClubTournamentRegistrationOperation[] = {
    {"operation", I32},
    {"clubId", Id},
    {"tournamentId", Id},
    {"playerId", Id},
};
constexpr FieldRow kInterserverGrantTicketsCacheUpdate[] = {
    {"tickets", List, {}, 0, bound(RecordKind::CGrantTicketInfo)},
};
constexpr FieldRow kInterserverGrantTicketInfoOperation[] = {
    {"operation", I32},
    {"ticket", Rec, {}, 0, bound(RecordKind::CGrantTicketInfo)},
};
constexpr FieldRow kInterserverTicketActivityCacheUpdate[] = {
    {"activityId", Id},
    {"ticketIds", Ids},
    {"tournamentIds", Ids},
};
constexpr FieldRow kInterserverTrackLoginRequest[] = {
    {"channel", Str},
    {"login", Str},
    {"password", Pwd},
    {"skinKey", Str},
    {"latitude", F64, {}, realBits(0.0)},
    {"longitude", F64, {}, realBits(0.0)},
    {"playerId", Id},
    {"ip", Str},
    {"deviceId", Str},
    {"platform", Str},
    {"os", Str},
    {"osVersion", Str},
    {"browser", Str},
    {"browserVersion", Str},
    {"macAddress", Str},
    {"resolution", Str},
    {"motherboardId", Str, from(349)},
    {"cpuId", Str, from(349)},
    {"appVersion", Str, from(381)},
    {"monitorSerialNumber", Str, from(544)},
    {"timeZone", Str, from(450)},
    {"needCheckIP", Bool8},
    {"needCheckDevice", Bool8},
    {"needSaveSession", Bool8},
    {"loginParam", Str, from(470)},
    {"confidence", F64, from(591), realBits(1.0)},
};
constexpr FieldRow kInterserverTrackLoginResponse[] = {
    {"srcMsgId", Id},
    {"playerId", Id},
    {"sessionRecordId", Id},
    {"deviceRecordId", Id},
    {"countryId", Id},
    {"blockedByIP", Bool8},
    {"blockedByCountry", Bool8},
    {"blockedByDevice", Bool8},
    {"registrationDisabled", Bool8},
    {"loginDisabled", Bool8},
    {"token", Pwd, from(451)},
    {"stateId", Id, from(482)},
};

constexpr MessageRow kTypes[] = {
    {705, "TransactionNotificationCallback", kTransactionNotificationCallback},
    {710, "sticker", ksticker},
    {711, "InterserverTableListCacheStickerModify", kInterserverTableListCacheStickerModify},
    {706, "SngRematchRequest", kSngRematchRequest},
    {707, "SngRematchInitial", kSngRematchInitial},
    {708, "SngRematchPlayerReactedDecision", kSngRematchPlayerReactedDecision},
    {709, "SngRematchFinalStatus", kSngRematchFinalStatus},
    {733, "TournamentCreatedCallback", kTournamentCreatedCallback},
    {734, "TournamentDeletedCallback", kTournamentCreatedCallback},
    {847, "TournamentUpdatedCallback", kTournamentCreatedCallback},
    {735, "TableCreatedCallback", kTableCreatedCallback},
    {736, "TableDeletedCallback", kTableCreatedCallback},
    {737, "TableRestartedCallback", kTableCreatedCallback},
    {846, "TableUpdatedCallback", kTableCreatedCallback},
    {866, "TableClosedCallback", kTableClosedCallback},
    {855, "UpdatePlayerBlockStatusCallback", kUpdatePlayerBlockStatusCallback},
    {715, "PlayerSecurityPermissions", kPlayerSecurityPermissions},
    {742, "GetAllowedPlayerPermissions", kGetAllowedPlayerPermissions},
    {714, "SwapLoginToken", {}},
    {716, "GetStoredOnTablePlayerCards", kGetStoredOnTablePlayerCards},
    {717, "StoredOnTablePlayerCards", kStoredOnTablePlayerCards},
    {720, "TournamentInviteCallback", kTournamentInviteCallback},
    {721, "FrontEndWrappedRequest", kFrontEndWrappedRequest},
    {722, "FrontEndWrappedResponse", kFrontEndWrappedResponse},
    {723, "FrontEndClientConnectionOpened", kFrontEndClientConnectionOpened},
    {724, "FrontEndClientConnectionClosed", kFrontEndClientConnectionClosed},
    {725, "FrontEndPlayerAuthorizationUpdate", kFrontEndPlayerAuthorizationUpdate},
    {726, "FrontEndGetTournamentsTableIds", {}},
    {727, "FrontEndUpdateTournamentTableIds", kFrontEndUpdateTournamentTableIds},
    {729, "GetClientConfig", kGetClientConfig},
    {738, "InterserverClubTournamentRegistrationOperation", kInterserverClubTournamentRegistrationOperation},
    {739, "InterserverGrantTicketsCacheUpdate", kInterserverGrantTicketsCacheUpdate},
    {740, "InterserverGrantTicketInfoOperation", kInterserverGrantTicketInfoOperation},
    {741, "InterserverTicketActivityCacheUpdate", kInterserverTicketActivityCacheUpdate},
    {745, "InterserverTrackLoginRequest", kInterserverTrackLoginRequest},
    {759, "InterserverTrackLoginResponse", kInterserverTrackLoginResponse},
};
} // namespace

std::span<const MessageRow> lifecycleAndFrontEndMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
