// Message types of the catalogue: cache, currency, money-to-table, replay, translation, skin and country messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kInterserverTournamentsCacheTournamentsReload[] = {
    {"tournaments", List, {}, 0, bound(RecordKind::CInterserverTournamentsCacheTournamentInfoEx)},
    {"blockNumber", U32},
    {"blocksTotal", U32},
};
constexpr FieldRow kInterserverTournamentsCachePlayersInTournamentsReload[] = {
    {"playersInTournaments", List, {}, 0, bound(RecordKind::CPlayerInTournamentInfo)},
    {"blockNumber", U32},
    {"blocksTotal", U32},
};
constexpr FieldRow kInterserverTournamentsCacheTournamentGroupActivityAssignementsReload[] = {
    {"tournamentGroupActivityAssignements", List, {}, 0, bound(RecordKind::CTournamentGroupActivityAssignementInfo)},
    {"blockNumber", U32},
    {"blocksTotal", U32},
};
constexpr FieldRow kInterserverTournamentsCacheTournamentsModify[] = {
    {"operation", Int8},
    {"tournament", Rec, {}, 0, bound(RecordKind::CInterserverTournamentsCacheTournamentInfoEx)},
};
constexpr FieldRow kInterserverTournamentsCachePlayersInTournamentsModify[] = {
    {"operation", Int8},
    {"playerInTournament", Rec, {}, 0, bound(RecordKind::CPlayerInTournamentInfo)},
};
constexpr FieldRow kInterserverTournamentsCacheTournamentGroupActivityAssignementsModify[] = {
    {"operation", Int8},
    {"tournamentGroupActivityAssignement", Rec, {}, 0, bound(RecordKind::CTournamentGroupActivityAssignementInfo)},
};
constexpr FieldRow kInterserverTournamentsCachePlayerGroupActivityAssignementsModify[] = {
    {"playerId", Id},
    {"playerGroupActivityAssignements", Ids},
};
constexpr FieldRow kInterserverCurrencyCacheCurrencyReload[] = {
    {"currencies", List, {}, 0, bound(RecordKind::CInterserverCurrencyCacheCurrencyInfo)},
    {"version", I64},
};
constexpr FieldRow kInterserverCurrencyCacheCurrencyModify[] = {
    {"operation", Int8},
    {"currency", Rec, {}, 0, bound(RecordKind::CInterserverCurrencyCacheCurrencyInfo)},
    {"version", I64},
};
constexpr FieldRow kCurrencyListManagement[] = {
    {"operation", I32},
    {"currency", Rec, {}, 0, bound(RecordKind::CCurrencyInfo)},
};
constexpr FieldRow kCurrencyList[] = {
    {"srcMsgId", Id},
    {"version", I64, from(256)},
    {"currencies", List, {}, 0, bound(RecordKind::CCurrencyInfo)},
};
constexpr FieldRow kGetCurrencyList[] = {
    {"version", I64, from(256)},
};
constexpr FieldRow kCurrencyExchangeRateListManagement[] = {
    {"operation", I32},
    {"rate", Rec, {}, 0, bound(RecordKind::CCurrencyExchangeRateInfo)},
};
constexpr FieldRow kCurrencyExchangeRateList[] = {
    {"srcMsgId", Id},
    {"currencyExchangeRates", List, {}, 0, bound(RecordKind::CCurrencyExchangeRateInfo)},
};
constexpr FieldRow kCurrencyExchange[] = {
    {"playerId", Id},
    {"currencyFromId", Id},
    {"currencyToId", Id},
    {"exchangeAmount", I64},
    {"acceptExchangeRate", I64},
    {"acceptPrecision", U32},
    {"commission", F64, from(419), realBits(0.0)},
    {"ignoreRateCheck", Bool8, from(425)},
    {"forceRateUse", Bool8, from(434)},
    {"acceptExchangeRateId", Id, from(434)},
};
constexpr FieldRow kCurrencyExchangeProbe[] = {
    {"playerId", Id},
    {"currencyFromId", Id},
    {"currencyToId", Id},
    {"exchangeAmount", I64},
    {"acceptExchangeRate", I64},
    {"acceptPrecision", U32},
    {"commission", F64, {}, realBits(0.0)},
    {"ignoreRateCheck", Bool8},
    {"forceRateUse", Bool8, from(438)},
    {"acceptExchangeRateId", Id, from(438)},
};
constexpr FieldRow kCurrencyExchangeProbeResult[] = {
    {"srcMsgId", Id},
    {"exchangeAmountTo", I64},
    {"commissionAmount", I64},
    {"exchangeRate", I64},
    {"exchangeRatePrecision", U32},
    {"conversionDone", Bool8},
    {"conversionErrorAsStr", Str},
    {"exchangeRateId", Id, from(434)},
};
constexpr FieldRow kStartTableFormManualTemplate[] = {
    {"tableId", Id},
    {"tableName", Str},
};
constexpr FieldRow kUpdatePlayerInTournamentInfo[] = {
    {"playerInTournament", Rec, {}, 0, bound(RecordKind::CPlayerInTournamentInfo)},
};
constexpr FieldRow kSetPersonalGroupActivity[] = {
    {"name", Str},
};
constexpr FieldRow kPlayerAddedMoneyToTableInterserver[] = {
    {"playerId", Id},
    {"tableId", Id},
    {"amount", I64},
};
constexpr FieldRow kPlayerAddedMoneyToTableCallback[] = {
    {"playerId", Id},
    {"tableId", Id},
    {"amount", I64},
    {"skinId", Id},
};
constexpr FieldRow kUserLoggedOutCallback[] = {
    {"playerId", Id},
    {"externalId", Str},
    {"externalSystemCode", Str},
    {"nick", Str},
    {"clientVersion", Str},
    {"skin", Str},
    {"deviceId", Id},
    {"deviceUniqueId", Str},
    {"platform", Str},
    {"osName", Str},
    {"osVersion", Str},
    {"motherboardId", Str, from(349)},
    {"cpuId", Str, from(349)},
    {"appVersion", Str, from(381)},
    {"monitorSerialNumber", Str, from(544)},
    {"ip", Str},
    {"latitude", F64, {}, realBits(0.0)},
    {"longitude", F64, {}, realBits(0.0)},
    {"skinId", Id, {}, 0, nullptr, "playerSkinId"},
    {"cityId", Id, from(413)},
    {"sessionRecordId", Id, from(413)},
    {"externalSessionId", Str, from(417)},
};
constexpr FieldRow kLobbySessionDisconnectedCallback[] = {
    {"playerId", Id},
    {"auth", Pwd},
    {"clientVersion", Str},
    {"skinId", Id},
};
constexpr FieldRow kGetGameReplay[] = {
    {"gameId", Id},
    {"gameShareId", Str, from(478)},
    {"flags", U32, from(296)},
};
constexpr FieldRow kGetGameShare[] = {
    {"gameId", Id},
};
constexpr FieldRow kGameReplay[] = {
    {"srcMsgId", Id},
    {"replay", Rec, {}, 0, bound(RecordKind::CGameReplayInfo)},
};
constexpr FieldRow kInterserverTableMoneyOperation[] = {
    {"tableMoneyOperationType", Int8},
    {"tableId", Id},
    {"playerId", Id},
    {"amount", I64},
};
constexpr FieldRow kTableMoneyReturn[] = {
    {"tableId", Id},
    {"playerId", Id},
    {"amount", I64},
};
constexpr FieldRow kNickOrEmailPresenceRequest[] = {
    {"name", Str},
    {"findNick", Bool8},
    {"findEmail", Bool8},
};
constexpr FieldRow kNickOrEmailPresenceResponse[] = {
    {"srcMsgId", Id},
    {"name", Str},
    {"foundNick", Bool8},
    {"foundEmail", Bool8},
    {"playerId", Id},
};
constexpr FieldRow kDeleteTable[] = {
    {"tableId", Id},
};
constexpr FieldRow kDeleteUser[] = {
    {"playerId", Id},
};
constexpr FieldRow kChangeNameTranslation[] = {
    {"type", I32},
    {"objectId", Id},
    {"skin", Str},
    {"locale", Str},
    {"text", Str},
};
constexpr FieldRow kDeleteNameTranslation[] = {
    {"type", I32},
    {"objectId", Id},
    {"skin", Str},
    {"locale", Str},
};
constexpr FieldRow kGetNameTranslations[] = {
    {"type", I32},
    {"objectId", Id},
};
constexpr FieldRow kNameTranslations[] = {
    {"srcMsgId", Id},
    {"type", I32},
    {"objectId", Id},
    {"localNames", List, {}, 0, bound(RecordKind::CNameTranslation)},
};
constexpr FieldRow kModifyClientSkin[] = {
    {"operationType", Int8},
    {"skinKey", Str},
    {"skinName", Str},
    {"useExternalLogin", Bool8},
    {"enabled", Bool8},
    {"disableMoneyOperations", Bool8},
};
constexpr FieldRow kModifyCountry[] = {
    {"operationType", Int8},
    {"info", Rec, {}, 0, bound(RecordKind::CCountryInfo)},
    {"version", I64, from(370)},
};
constexpr FieldRow kGetCountries[] = {
    {"skin", Str},
    {"locale", Str},
    {"version", I64, from(256)},
};
constexpr FieldRow kCountries[] = {
    {"srcMsgId", Id},
    {"version", I64, from(256)},
    {"countries", List, {}, 0, bound(RecordKind::CCountryInfo)},
};
constexpr FieldRow kGetStates[] = {
    {"countryId", Id},
};
constexpr FieldRow kModifyState[] = {
    {"operationType", Int8},
    {"info", Rec, {}, 0, bound(RecordKind::CStateInfo)},
    {"version", I64},
};
constexpr FieldRow kStates[] = {
    {"srcMsgId", Id},
    {"version", I64},
    {"states", List, {}, 0, bound(RecordKind::CStateInfo)},
};
constexpr FieldRow kStoreTournamentHistoryChunk[] = {
    {"tournamentId", Id},
    {"chunkStart", Str},
    {"events", Str},
};

constexpr MessageRow kTypes[] = {
    {430, "InterserverTournamentsCacheTournamentsReload", kInterserverTournamentsCacheTournamentsReload},
    {431, "InterserverTournamentsCachePlayersInTournamentsReload", kInterserverTournamentsCachePlayersInTournamentsReload},
    {432, "InterserverTournamentsCacheTournamentGroupActivityAssignementsReload", kInterserverTournamentsCacheTournamentGroupActivityAssignementsReload},
    {433, "InterserverTournamentsCacheTournamentsModify", kInterserverTournamentsCacheTournamentsModify},
    {434, "InterserverTournamentsCachePlayersInTournamentsModify", kInterserverTournamentsCachePlayersInTournamentsModify},
    {435, "InterserverTournamentsCacheTournamentGroupActivityAssignementsModify", kInterserverTournamentsCacheTournamentGroupActivityAssignementsModify},
    {436, "InterserverTournamentsCachePlayerGroupActivityAssignementsModify", kInterserverTournamentsCachePlayerGroupActivityAssignementsModify},
    {437, "InterserverCurrencyCacheCurrencyReload", kInterserverCurrencyCacheCurrencyReload},
    {438, "InterserverCurrencyCacheCurrencyModify", kInterserverCurrencyCacheCurrencyModify},
    {442, "CurrencyListManagement", kCurrencyListManagement},
    {444, "CurrencyList", kCurrencyList},
    {443, "GetCurrencyList", kGetCurrencyList},
    {445, "CurrencyExchangeRateListManagement", kCurrencyExchangeRateListManagement},
    {447, "CurrencyExchangeRateList", kCurrencyExchangeRateList},
    {446, "GetCurrencyExchangeRateList", {}},
    {448, "CurrencyExchange", kCurrencyExchange},
    {848, "CurrencyExchangeProbe", kCurrencyExchangeProbe},
    {849, "CurrencyExchangeProbeResult", kCurrencyExchangeProbeResult},
    {441, "StartTableFormManualTemplate", kStartTableFormManualTemplate},
    {449, "UpdatePlayerInTournamentInfo", kUpdatePlayerInTournamentInfo},
    {452, "SetPersonalGroupActivity", kSetPersonalGroupActivity},
    {453, "PlayerAddedMoneyToTableInterserver", kPlayerAddedMoneyToTableInterserver},
    {454, "PlayerAddedMoneyToTableCallback", kPlayerAddedMoneyToTableCallback},
    {455, "UserLoggedOutCallback", kUserLoggedOutCallback},
    {456, "LobbySessionDisconnectedCallback", kLobbySessionDisconnectedCallback},
    {457, "GetGameReplay", kGetGameReplay},
    {872, "GetGameShare", kGetGameShare},
    {458, "GameReplay", kGameReplay},
    {459, "InterserverTableMoneyOperation", kInterserverTableMoneyOperation},
    {460, "TableMoneyReturn", kTableMoneyReturn},
    {461, "NickOrEmailPresenceRequest", kNickOrEmailPresenceRequest},
    {462, "NickOrEmailPresenceResponse", kNickOrEmailPresenceResponse},
    {464, "DeleteTable", kDeleteTable},
    {465, "DeleteUser", kDeleteUser},
    {856, "RestoreUser", kDeleteUser},
    {466, "ChangeNameTranslation", kChangeNameTranslation},
    {467, "DeleteNameTranslation", kDeleteNameTranslation},
    {468, "GetNameTranslations", kGetNameTranslations},
    {469, "NameTranslations", kNameTranslations},
    {470, "ModifyClientSkin", kModifyClientSkin},
    {473, "ModifyCountry", kModifyCountry},
    {474, "GetCountries", kGetCountries},
    {475, "Countries", kCountries},
    {874, "GetStates", kGetStates},
    {876, "ModifyState", kModifyState},
    {875, "States", kStates},
    {476, "StoreTournamentHistoryChunk", kStoreTournamentHistoryChunk},
};
} // namespace

std::span<const MessageRow> cacheCurrencyAndTranslationMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
