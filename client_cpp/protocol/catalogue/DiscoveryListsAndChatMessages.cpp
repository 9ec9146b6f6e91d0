// Message types of the catalogue: server discovery, partial lists, lobby chat and statistics messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kInterserverLogoutConfirm[] = {
    {"internalRequestId", Id},
};
constexpr FieldRow kGetSubsribedTablesByPlayerId[] = {
    {"playerId", Id},
};
constexpr FieldRow kInterserverSubscribedTablesRequest[] = {
    {"internalRequestId", Id},
    {"playerIds", Ids},
};
constexpr FieldRow kInterserverSubscribedTablesResponse[] = {
    {"internalRequestId", Id},
    {"tables", List, {}, 0, bound(RecordKind::CTableInfo)},
    {"playerEntryIdxs", ListU32},
    {"playerIds", Ids},
};
constexpr FieldRow kPlayersOnline[] = {
    {"srcMsgId", Id},
    {"players", List, {}, 0, bound(RecordKind::CConnectedPlayerInfo)},
};
constexpr FieldRow kGetPlayersByPartOfNick[] = {
    {"pattern", Str},
};
constexpr FieldRow kPlayerInfoLightList[] = {
    {"srcMsgId", Id},
    {"players", List, {}, 0, bound(RecordKind::CPlayerInfoLight)},
};
constexpr FieldRow kLobbyChatHistory[] = {
    {"srcMsgId", Id},
    {"chatMessages", List, {}, 0, bound(RecordKind::CChatMessageInfo)},
};
constexpr FieldRow kGetFirstPartOfTablesList[] = {
    {"gameType", Int8},
    {"maxNumberOfTables", U32},
    {"filter", Str},
};
constexpr FieldRow kGetPartOfTablesList[] = {
    {"gameType", Int8},
    {"tableIndexFrom", U32},
    {"tableIndexTo", U32},
};
constexpr FieldRow kPartOfTablesList[] = {
    {"srcMsgId", Id},
    {"tableIndexFrom", U32},
    {"tableIndexTo", U32},
    {"totalSizeOfTablesList", U32},
    {"tables", List, {}, 0, bound(RecordKind::CTableInfo)},
    {"snapshotExpired", Bool8},
};
constexpr FieldRow kFrontEndServersList[] = {
    {"srcMsgId", Id},
    {"lsProxyListeners", List, {}, 0, bound(RecordKind::CListenerInfo)},
    {"gsProxyListeners", List, {}, 0, bound(RecordKind::CListenerInfo)},
};
constexpr FieldRow kSubscribeLobbyTournamentChat[] = {
    {"tournamentId", Id},
};
constexpr FieldRow kLobbyTournamentChat[] = {
    {"tournamentId", Id},
    {"chatMessages", List, {}, 0, bound(RecordKind::CChatMessageInfo)},
};
constexpr FieldRow kPlayersToWinTicketPriceInsteadOfTicket[] = {
    {"tournamentId", Id},
    {"players", Ids},
    {"playersEntryIdx", ListU32},
};
constexpr FieldRow kAccountValidationExternalServiceCallback[] = {
    {"requestId", Id},
    {"nick", Str},
    {"bonusCode", Str},
    {"callbackParam", Str},
};
constexpr FieldRow kAccountValidationExternalServiceResult[] = {
    {"requestId", Id},
    {"success", Bool8},
    {"cause", Str},
};
constexpr FieldRow kGetReadyForSynchronizedBreak[] = {
    {"tournamentIds", Ids},
};
constexpr FieldRow kUpdateWaitListSizeMessage[] = {
    {"tableId", Id},
    {"waitListSize", U32},
};
constexpr FieldRow kLevelTableNames[] = {
    {"srcMsgId", Id},
    {"list", ListStr},
};
constexpr FieldRow kPlayerStatisticRequest[] = {
    {"playerId", Id},
    {"tableId", Id, from(186)},
    {"playerStatiticType", Int8, from(457), 95},
};
constexpr FieldRow kPlayerStatisticResponse[] = {
    {"srcMsgId", Id},
    {"playerStatisticsByGameTypes", List, {}, 0, bound(RecordKind::CPlayerStatisticInfo)},
};
constexpr FieldRow kPlayersSessionStatisticRequest[] = {
    {"tableId", Id},
    {"playerIds", Ids},
};
constexpr FieldRow kPlayersSessionStatisticResponse[] = {
    {"srcMsgId", Id},
    {"playersStatistics", List, {}, 0, bound(RecordKind::CPlayerStatisticInfo)},
};

constexpr MessageRow kTypes[] = {
    {276, "ServerReadyToWork", {}},
    {278, "InterserverLogoutConfirm", kInterserverLogoutConfirm},
    {279, "GetSubsribedTablesByPlayerId", kGetSubsribedTablesByPlayerId},
    {280, "InterserverSubscribedTablesRequest", kInterserverSubscribedTablesRequest},
    {281, "InterserverSubscribedTablesResponse", kInterserverSubscribedTablesResponse},
    {286, "GetPlayersOnline", {}},
    {287, "PlayersOnline", kPlayersOnline},
    {288, "GetPlayersByPartOfNick", kGetPlayersByPartOfNick},
    {289, "PlayerInfoLightList", kPlayerInfoLightList},
    {290, "GetLobbyChatHistory", {}},
    {291, "LobbyChatHistory", kLobbyChatHistory},
    {295, "GetFirstPartOfTablesList", kGetFirstPartOfTablesList},
    {296, "GetPartOfTablesList", kGetPartOfTablesList},
    {297, "PartOfTablesList", kPartOfTablesList},
    {309, "FrontEndServersList", kFrontEndServersList},
    {308, "GetFrontEndServersList", {}},
    {310, "SubscribeLobbyTournamentChat", kSubscribeLobbyTournamentChat},
    {311, "UnsubscribeLobbyTournamentChat", kSubscribeLobbyTournamentChat},
    {312, "LobbyTournamentChat", kLobbyTournamentChat},
    {313, "ReplicatedLobbyTournamentChat", kLobbyTournamentChat},
    {314, "PlayersToWinTicketPriceInsteadOfTicket", kPlayersToWinTicketPriceInsteadOfTicket},
    {315, "AccountValidationExternalServiceCallback", kAccountValidationExternalServiceCallback},
    {316, "AccountValidationExternalServiceResult", kAccountValidationExternalServiceResult},
    {318, "GetReadyForSynchronizedBreak", kGetReadyForSynchronizedBreak},
    {319, "TournamentReadyForSynchronizedBreak", kSubscribeLobbyTournamentChat},
    {320, "StartSynchronizedBreak", kGetReadyForSynchronizedBreak},
    {322, "GetServerVersion", {}},
    {323, "UpdateWaitListSizeMessage", kUpdateWaitListSizeMessage},
    {450, "GetLevelTableNames", {}},
    {451, "LevelTableNames", kLevelTableNames},
    {324, "GetPrizeTablesMessageRequest", {}},
    {325, "GetPrizeTablesMessageResponse", kLevelTableNames},
    {572, "PlayerStatisticRequest", kPlayerStatisticRequest},
    {573, "PlayerStatisticResponse", kPlayerStatisticResponse},
    {816, "PlayersSessionStatisticRequest", kPlayersSessionStatisticRequest},
    {817, "PlayersSessionStatisticResponse", kPlayersSessionStatisticResponse},
};
} // namespace

std::span<const MessageRow> discoveryListsAndChatMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
