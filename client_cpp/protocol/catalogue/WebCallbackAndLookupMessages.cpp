// Message types of the catalogue: web callback subscription, player look-up and chat moderation messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kCallbackMessagesSubscribe[] = {
    {"types", ListI32},
    {"customTypes", ListStr, from(547)},
};
constexpr FieldRow kTournamentStartedCallback[] = {
    {"tournamentId", Id},
};
constexpr FieldRow kTournamentCompletedCallback[] = {
    {"tournamentId", Id},
    {"feeList", List, from(272), 0, bound(RecordKind::CPlayerInTournamentFeesInfo)},
    {"lateRegFinishedStamp", Str},
    {"sharedPrizeCalculatedOnCompleteAfterAddonPauseByTD", Bool8, from(456)},
    {"switchToSharePrizeDistribution", Bool8, from(456)},
    {"usedSharedPrizeType", Int8, from(456), 95},
    {"moneyType", I32, from(633)},
};
constexpr FieldRow kPlayerLeftTournamentCallback[] = {
    {"tournamentId", Id},
    {"playerId", Id},
    {"externalId", Str},
    {"externalSystemCode", Str},
    {"playerEntryIdx", U32},
    {"schemeId", Id},
    {"placeFrom", I32},
    {"placeTo", I32},
    {"prizePlace", Bool8},
    {"mainPrizeAmount", I64},
    {"skinId", Id},
    {"level", I32, from(374)},
    {"playerInTournamentId", Id, from(388)},
    {"externalSessionId", Str, from(417)},
    {"srcCurrencyId", Id, from(580)},
    {"profit", I64, from(580)},
};
constexpr FieldRow kUserLoggedInCallback[] = {
    {"playerId", Id, {}, 0, nullptr, "Logged in player id"},
    {"externalId", Str, {}, 0, nullptr, "Player external identifier"},
    {"externalSystemCode", Str, {}, 0, nullptr, "Player external system code"},
    {"nick", Str, {}, 0, nullptr, "Player nickname"},
    {"clientVersion", Str, {}, 0, nullptr, "The client version used by the player"},
    {"skin", Str, {}, 0, nullptr, "Skin key for client app"},
    {"deviceId", Id, {}, 0, nullptr, "Internal user device identifier"},
    {"deviceUniqueId", Str, {}, 0, nullptr, "Unique device identifier"},
    {"platform", Str, {}, 0, nullptr, "System platform (W-Windows, M-MacOS, I-IOS,A-Android,H-Html,S-Website)"},
    {"osName", Str, {}, 0, nullptr, "Operation system name (W-Windows, M-MacOS, I-IOS,A-Android)"},
    {"osVersion", Str, {}, 0, nullptr, "Operation system version"},
    {"motherboardId", Str, from(349), 0, nullptr, "Motherboard ID of user PC"},
    {"cpuId", Str, from(349), 0, nullptr, "CPU ID of user PC"},
    {"appVersion", Str, from(381), 0, nullptr, "The used version of the client application"},
    {"monitorSerialNumber", Str, from(544), 0, nullptr, "Monitor info of user PC"},
    {"ip", Str, {}, 0, nullptr, "Player's IP address"},
    {"macAddress", Str, {}, 0, nullptr, "Player's MAC-address"},
    {"latitude", F64, {}, realBits(0.0), nullptr, "Player's Latitude"},
    {"longitude", F64, {}, realBits(0.0), nullptr, "Player's Longitude"},
    {"skinId", Id, {}, 0, nullptr, "Skin id for client app"},
    {"isFirstLogin", Bool8, from(328), 0, nullptr, "Shows if it was user's first login"},
    {"cityId", Id, from(413)},
    {"sessionRecordId", Id, from(413), 0, nullptr, "Id of record in DB for session"},
    {"externalSessionId", Str, from(417), 0, nullptr, "Transition session id string (it send without changes from login to notification)"},
    {"loginParam", Str, from(470), 0, nullptr, "Transition params (it send without changes from login to notification)"},
    {"isAlien", Bool8, from(672)},
};
constexpr FieldRow kPlayerRegisteredCallback[] = {
    {"playerId", Id},
    {"activationCode", Str, {}, 0, nullptr, "", true},
    {"callbackParam", Str},
    {"deviceId", Id},
    {"skinId", Id},
};
constexpr FieldRow kResendActivationCodeCallback[] = {
    {"playerId", Id},
    {"activationCode", Str, {}, 0, nullptr, "", true},
    {"skinId", Id},
};
constexpr FieldRow kPlayerRateChangedCallback[] = {
    {"playerId", Id},
    {"newPlayerRate", U32},
    {"skinId", Id},
};
constexpr FieldRow kPlayerUnregisteredFromTournamentCallback[] = {
    {"playerId", Id},
    {"tournamentId", Id},
    {"playerEntryIdx", U32},
    {"externalId", Str, from(213)},
    {"externalSystemCode", Str, from(213)},
    {"skinId", Id},
    {"externalSessionId", Str, from(417)},
};
constexpr FieldRow kemailChangedCallbackMessage[] = {
    {"playerId", Id},
    {"newEmail", Str},
    {"activationCode", Str, {}, 0, nullptr, "", true},
    {"skinId", Id},
};
constexpr FieldRow kGeoIPLoginProhibitedCallback[] = {
    {"playerId", Id},
    {"ip", Str},
    {"country", Str},
    {"skinId", Id},
    {"state", Str, from(482)},
};
constexpr FieldRow kInterserverTablePlayersListRequest[] = {
    {"clientMsgId", Id},
    {"clientChannel", Str},
    {"clientSessionId", Id},
    {"tableId", Id},
};
constexpr FieldRow kInterserverTablePlayersListResponse[] = {
    {"srcMsgId", Id},
    {"clientMsgId", Id},
    {"clientChannel", Str},
    {"clientSessionId", Id},
    {"players", List, {}, 0, bound(RecordKind::CTablePlayerInfoEx)},
};
constexpr FieldRow kInterserverTableChatHistoryResponse[] = {
    {"srcMsgId", Id},
    {"clientMsgId", Id},
    {"clientChannel", Str},
    {"clientSessionId", Id},
    {"chatMessages", List, {}, 0, bound(RecordKind::CChatMessageInfo)},
};
constexpr FieldRow kGetPlayerIdByNick[] = {
    {"playerNick", Str},
    {"skinKey", Str},
};
constexpr FieldRow kGetPlayerNickById[] = {
    {"playerId", Id},
    {"skinKey", Str},
};
constexpr FieldRow kGetPlayerIdByEmail[] = {
    {"email", Str},
    {"skinKey", Str},
};
constexpr FieldRow kInterserverTableInfoRequest[] = {
    {"tableId", Id},
};
constexpr FieldRow kInterserverTableInfoResponse[] = {
    {"srcMsgId", Id},
    {"tableInfo", Rec, {}, 0, bound(RecordKind::CTableInfo)},
    {"password", Pwd, from(362)},
};
constexpr FieldRow kDisablePlayerChatByPlayerId[] = {
    {"tableId", Id},
    {"playerId", Id},
};
constexpr FieldRow kBanPlayerChat[] = {
    {"playerId", Id},
    {"clockLimit", I32, {}, 0, nullptr, "Expiration of ban"},
};
constexpr FieldRow kUnbanPlayerChat[] = {
    {"playerId", Id},
};
constexpr FieldRow kInterserverLateRegistrationRequest[] = {
    {"tournamentId", Id},
    {"info", Rec, {}, 0, bound(RecordKind::CPlayerInTournamentInfo)},
    {"usePredefinedPlayerInTournamentId", Bool8},
    {"predefinedPlayerInTournamentId", Id},
};
constexpr FieldRow kInterserverUpdatePlayerInTournamentInfo[] = {
    {"tournamentId", Id},
    {"info", Rec, {}, 0, bound(RecordKind::CPlayerInTournamentInfo)},
};
constexpr FieldRow kClientSeatsForReplay[] = {
    {"tableId", Id},
    {"gameId", Id},
    {"seats", Seats, {}, 0, bound(RecordKind::CClientSeat)},
};
constexpr FieldRow kGameDoneCallback[] = {
    {"games", List, {}, 0, bound(RecordKind::CGameDoneCallback)},
};
constexpr FieldRow kPlayerBalanceChangedCallback[] = {
    {"playerId", Id},
    {"moneyType", I32},
    {"newAmount", I64},
    {"oldAmount", I64},
    {"newBonusAmount", I64, from(263)},
    {"oldBonusAmount", I64, from(263)},
    {"newInPlayAmount", I64, from(309)},
    {"externalId", Str},
    {"externalSystemCode", Str},
    {"skinId", Id},
    {"externalSessionId", Str, from(417)},
};
constexpr FieldRow kSkinBankLimitExceededCallback[] = {
    {"skinBankId", Id},
    {"moneyType", I32},
    {"alertBankLimit", I64},
};
constexpr FieldRow kPlayerLeaveTableCallback[] = {
    {"playerId", Id},
    {"playerEntryIdx", U32},
    {"externalId", Str, from(228)},
    {"externalSystemCode", Str, from(228)},
    {"tableId", Id},
    {"amount", I64},
    {"skinId", Id},
    {"sessionTime", F64, {}, realBits(0.0)},
    {"standUpCause", I32, from(401)},
    {"externalSessionId", Str, from(417)},
    {"templateTableId", Id, from(461)},
    {"srcCurrencyId", Id, from(580)},
    {"profit", I64, from(580)},
    {"clubId", Id, from(634)},
    {"clubName", Str, from(634)},
};
constexpr FieldRow kPlayerSeatedDownCallback[] = {
    {"playerId", Id},
    {"externalId", Str, from(228)},
    {"externalSystemCode", Str, from(228)},
    {"tableId", Id},
    {"entryCnt", U32},
    {"skinId", Id},
    {"numActivePlayers", U32, from(285)},
    {"isTopUp", Bool8, from(285)},
    {"rakePart", F64, from(285), realBits(0.0)},
    {"rakeCap", I64, from(285)},
    {"maxPlayers", U32, from(285)},
    {"playerOnTableId", Id, from(388)},
    {"externalSessionId", Str, from(417)},
    {"seatAmount", I64, from(671)},
};
constexpr FieldRow kPlayerEntrySeatedDownCallback[] = {
    {"playerId", Id},
    {"tableId", Id},
    {"playerEntryIdx", U32},
    {"skinId", Id},
    {"externalId", Str, from(388)},
    {"externalSystemCode", Str, from(388)},
    {"playerOnTableId", Id, from(388)},
    {"externalSessionId", Str, from(417)},
    {"seatAmount", I64, from(671)},
};
constexpr FieldRow kPlayerSeatedDownNotification[] = {
    {"playerId", Id},
    {"tableId", Id},
    {"entryCnt", U32},
    {"numActivePlayers", U32, from(285)},
    {"isTopUp", Bool8, from(285)},
    {"rakePart", F64, from(285), realBits(0.0)},
    {"rakeCap", I64, from(285)},
    {"seatAmount", I64, from(671)},
};
constexpr FieldRow kPlayerEntrySeatedDownNotification[] = {
    {"playerId", Id},
    {"tableId", Id},
    {"playerEntryIdx", U32},
    {"seatAmount", I64, from(671)},
};
constexpr FieldRow kTournamentStateChanged[] = {
    {"tournamentId", Id},
    {"state", Int8},
};
constexpr FieldRow kRemoveTournament[] = {
    {"tournamentId", Id},
    {"isRegistering", Bool8, from(466)},
};
constexpr FieldRow kGetTotalBalance[] = {
    {"moneyType", I32},
};
constexpr FieldRow kTotalBalanceResult[] = {
    {"srcMsgId", Id},
    {"amount", I64},
};
constexpr FieldRow kPlayerTournaments[] = {
    {"srcMsgId", Id},
    {"playerId", Id},
    {"tournaments", Ids},
    {"registeredStamps", ListStr, from(389)},
};
constexpr FieldRow kPlayerTournamentsEx[] = {
    {"srcMsgId", Id},
    {"info", List, {}, 0, bound(RecordKind::CPlayerInTournamentCompactInfo)},
};

constexpr MessageRow kTypes[] = {
    {197, "CallbackMessagesSubscribe", kCallbackMessagesSubscribe},
    {198, "TournamentStartedCallback", kTournamentStartedCallback},
    {199, "TournamentCompletedCallback", kTournamentCompletedCallback},
    {207, "PlayerLeftTournamentCallback", kPlayerLeftTournamentCallback},
    {200, "UserLoggedInCallback", kUserLoggedInCallback, "Send after player logins to client application or casino website"},
    {249, "PlayerRegisteredCallback", kPlayerRegisteredCallback},
    {275, "ResendActivationCodeCallback", kResendActivationCodeCallback},
    {304, "PlayerRateChangedCallback", kPlayerRateChangedCallback},
    {317, "PlayerUnregisteredFromTournamentCallback", kPlayerUnregisteredFromTournamentCallback},
    {326, "emailChangedCallbackMessage", kemailChangedCallbackMessage},
    {332, "GeoIPLoginProhibitedCallback", kGeoIPLoginProhibitedCallback},
    {203, "InterserverTablePlayersListRequest", kInterserverTablePlayersListRequest},
    {204, "InterserverTablePlayersListResponse", kInterserverTablePlayersListResponse},
    {205, "InterserverTableChatHistoryRequest", kInterserverTablePlayersListRequest},
    {206, "InterserverTableChatHistoryResponse", kInterserverTableChatHistoryResponse},
    {210, "GetPlayerIdByNick", kGetPlayerIdByNick},
    {629, "GetPlayerNickById", kGetPlayerNickById},
    {371, "GetPlayerIdByEmail", kGetPlayerIdByEmail},
    {211, "CheckIfPlayerExists", kGetPlayerIdByNick},
    {216, "InterserverTableInfoRequest", kInterserverTableInfoRequest},
    {217, "InterserverTableInfoResponse", kInterserverTableInfoResponse},
    {218, "DisablePlayerChatByPlayerId", kDisablePlayerChatByPlayerId},
    {219, "EnablePlayerChatByPlayerId", kDisablePlayerChatByPlayerId},
    {224, "BanPlayerChat", kBanPlayerChat},
    {225, "UnbanPlayerChat", kUnbanPlayerChat},
    {228, "InterserverLateRegistrationRequest", kInterserverLateRegistrationRequest},
    {230, "InterserverUpdatePlayerInTournamentInfo", kInterserverUpdatePlayerInTournamentInfo},
    {231, "ClientSeatsForReplay", kClientSeatsForReplay},
    {201, "GameDoneCallback", kGameDoneCallback},
    {232, "PlayerBalanceChangedCallback", kPlayerBalanceChangedCallback},
    {960, "SkinBankLimitExceededCallback", kSkinBankLimitExceededCallback},
    {234, "PlayerLeaveTableCallback", kPlayerLeaveTableCallback},
    {269, "PlayerSeatedDownCallback", kPlayerSeatedDownCallback},
    {388, "PlayerEntrySeatedDownCallback", kPlayerEntrySeatedDownCallback},
    {271, "PlayerSeatedDownNotification", kPlayerSeatedDownNotification},
    {389, "PlayerEntrySeatedDownNotification", kPlayerEntrySeatedDownNotification},
    {235, "TournamentStateChanged", kTournamentStateChanged},
    {237, "RemoveTournament", kRemoveTournament},
    {244, "GetTotalBalance", kGetTotalBalance},
    {245, "TotalBalanceResult", kTotalBalanceResult},
    {246, "GetPlayerTournaments", kUnbanPlayerChat},
    {247, "PlayerTournaments", kPlayerTournaments},
    {827, "GetPlayerTournamentsEx", kUnbanPlayerChat},
    {828, "PlayerTournamentsEx", kPlayerTournamentsEx},
};
} // namespace

std::span<const MessageRow> webCallbackAndLookupMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
