// Message types of the catalogue: lobby state, game report and tournament messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kLobbyState[] = {
    {"srcMsgId", Id},
    {"lobbyState", Rec, from(370), 0, bound(RecordKind::CLobbyStateInfo)},
    {"chatDisabled", Bool8, below(370)},
    {"softPaused", Bool8, below(370)},
    {"upTime", I32, below(370)},
    {"sessions", I32, below(370)},
    {"loggedInSessions", I32, below(370)},
    {"activePlayers", I32, below(370)},
    {"activeTables", I32, below(370)},
    {"activeTournaments", I32, below(370)},
    {"badBeatJackpot", I64, below(370)},
    {"monteCarloBoardJackpot", I64, below(370)},
    {"monteCarloBoardJackpotAllInOrFold", I64, below(370)},
    {"smartJackpot", I64, below(370)},
    {"betdealJackpot_micro", I64, below(370)},
    {"betdealJackpot_low", I64, below(370)},
    {"betdealJackpot_middle", I64, below(370)},
    {"betdealJackpot_high", I64, below(370)},
    {"betdealJackpot_vip", I64, below(370)},
    {"tablesEffective", I32, below(370)},
    {"tablesNonEmpty", I32, below(370)},
    {"sessionsEffective", I32, below(370)},
    {"playingPlayersEffective", I32, below(370)},
    {"lobbyStatDetails", List, below(370), 0, bound(RecordKind::CLobbyStatDetail)},
};
constexpr FieldRow kGetGameReport[] = {
    {"gameId", Id},
};
constexpr FieldRow kGameReport[] = {
    {"srcMsgId", Id},
    {"html", Str},
};
constexpr FieldRow kCreateTournament[] = {
    {"tournament", Rec, {}, 0, bound(RecordKind::CTournamentInfoEx)},
    {"password", Pwd},
};
constexpr FieldRow kRegisterInTournament[] = {
    {"tournamentId", Id},
    {"password", Pwd},
    {"grantTicketId", Id, below(460)},
    {"grantTicketIds", Ids, from(460)},
    {"playerEntryIdx", U32, below(387)},
    {"useCurrencyConversion", Bool8, below(545)},
    {"srcCurrencyId", Id, below(545)},
    {"acceptedExchangeRate", I64, below(545)},
    {"acceptedPrecision", U32, below(545)},
    {"acceptedExchangeAmount", I64, below(545)},
    {"acceptedExchangeRates", List, from(545), 0, bound(RecordKind::CCurrencyAcceptedExchangeRateInfo), "Exchange rates accepted by player"},
    {"paymentClubId", Id},
    {"externalParams", Str, from(383), 0, nullptr, "send to external service"},
    {"numEntries", U32, from(387), 1},
};
constexpr FieldRow kUnregisterInTournament[] = {
    {"tournamentId", Id},
    {"playerEntryIdx", U32},
};
constexpr FieldRow kGetTournamentsList[] = {
    {"tournamentType", Int8},
};
constexpr FieldRow kTournamentsList[] = {
    {"srcMsgId", Id},
    {"tournaments", List, {}, 0, bound(RecordKind::CTournamentInfo)},
};
constexpr FieldRow kGetTournamentTables[] = {
    {"tournamentId", Id},
};
constexpr FieldRow kTournamentTables[] = {
    {"srcMsgId", Id},
    {"tournamentId", Id},
    {"tables", List, {}, 0, bound(RecordKind::CTableInfo)},
};
constexpr FieldRow kTournamentTablesByBlocks[] = {
    {"srcMsgId", Id},
    {"blockNumber", U32},
    {"blocksTotal", U32},
    {"tournamentId", Id},
    {"tables", List, {}, 0, bound(RecordKind::CTableInfo)},
};
constexpr FieldRow kGetTournamentPlayers[] = {
    {"tournamentId", Id},
    {"offset", I32, from(230)},
    {"amount", I32, from(230), -1},
    {"sortBy", Str, from(230)},
    {"isAscSort", Bool8, from(437), 1},
};
constexpr FieldRow kTournamentPlayers[] = {
    {"srcMsgId", Id},
    {"tournamentId", Id},
    {"players", List, {}, 0, bound(RecordKind::CPlayerInTournamentInfo)},
    {"offset", I32, from(230)},
    {"totalAmount", I32, from(230)},
    {"ownPlayers", List, from(230), 0, bound(RecordKind::CPlayerInTournamentInfo)},
};
constexpr FieldRow kTournamentPlayersByBlocks[] = {
    {"srcMsgId", Id},
    {"blockNumber", U32},
    {"blocksTotal", U32},
    {"tournamentId", Id},
    {"players", List, {}, 0, bound(RecordKind::CPlayerInTournamentInfo)},
};
constexpr FieldRow kUpdateActiveTournament[] = {
    {"info", Rec, {}, 0, bound(RecordKind::CTournamentInfoEx)},
    {"recoveryServerId", Id, from(537)},
    {"recoverySlotId", Str, from(537)},
};
constexpr FieldRow kStartTournament[] = {
    {"info", Rec, {}, 0, bound(RecordKind::CTournamentInfoEx)},
    {"players", List, {}, 0, bound(RecordKind::CPlayerInTournamentInfo)},
};
constexpr FieldRow kTournamentCompleted[] = {
    {"tournamentId", Id},
    {"players", List, {}, 0, bound(RecordKind::CPlayerInTournamentInfo)},
    {"info", Rec, below(456), 0, bound(RecordKind::CTournamentInfoEx)},
    {"info_v2", Rec, from(456), 0, bound(RecordKind::CCompleteTournamentInfoEx)},
    {"recoveryServerId", Id, from(537)},
    {"recoverySlotId", Str, from(537)},
};
constexpr FieldRow kLobbyTournamentInfo[] = {
    {"srcMsgId", Id},
    {"info", Rec, {}, 0, bound(RecordKind::CTournamentInfoEx)},
    {"tables", List, below(403), 0, bound(RecordKind::CTableInfo)},
    {"players", List, below(403), 0, bound(RecordKind::CPlayerInTournamentInfo)},
    {"rounds", List, {}, 0, bound(RecordKind::CTournamentShootoutRoundInfo)},
};
constexpr FieldRow kTournamentInvite[] = {
    {"info", Rec, {}, 0, bound(RecordKind::CTournamentInfoEx)},
    {"address", Str},
    {"port", U32},
    {"wsURI", Str, from(246)},
    {"playerEntryIdx", U32},
};
constexpr FieldRow kTournamentSeatedDown[] = {
    {"tournamentId", Id},
    {"playerEntryIdx", U32},
    {"info", Rec, {}, 0, bound(RecordKind::CTableInfo)},
    {"prevTableId", Id, from(346)},
};
constexpr FieldRow kBreakTable[] = {
    {"serverId", Id},
    {"tableId", Id},
    {"pauseType", I32, from(468), 65},
};
constexpr FieldRow kResumeTable[] = {
    {"serverId", Id},
    {"tableId", Id},
    {"resumeByClubOwner", Bool8},
    {"resumeByMaintenanceMode2", Bool8, from(480)},
};
constexpr FieldRow kUpdateTournament[] = {
    {"info", Rec, {}, 0, bound(RecordKind::CTournamentInfoEx)},
    {"password", Pwd},
};
constexpr FieldRow kUpdateTournamentAfterRegistration[] = {
    {"info", Rec, {}, 0, bound(RecordKind::CTournamentInfoEx)},
    {"playerId", Id},
};
constexpr FieldRow kCancelTournament[] = {
    {"tournamentId", Id},
    {"terminatePlanType", I32},
};
constexpr FieldRow kLateTournamentUnregister[] = {
    {"tournamentId", Id},
    {"playerId", Id},
    {"playerEntryIdx", U32},
    {"force", Bool8},
};

constexpr MessageRow kTypes[] = {
    {42, "GetLobbyState", {}},
    {52, "LobbyState", kLobbyState},
    {43, "GetGameReport", kGetGameReport},
    {53, "GameReport", kGameReport},
    {101, "CreateTournament", kCreateTournament},
    {45, "RegisterInTournament", kRegisterInTournament},
    {46, "UnregisterInTournament", kUnregisterInTournament},
    {44, "GetTournamentsList", kGetTournamentsList},
    {54, "TournamentsList", kTournamentsList},
    {19, "GetTournamentTables", kGetTournamentTables},
    {27, "TournamentTables", kTournamentTables},
    {694, "TournamentTablesByBlocks", kTournamentTablesByBlocks},
    {20, "GetTournamentPlayers", kGetTournamentPlayers},
    {28, "TournamentPlayers", kTournamentPlayers},
    {695, "TournamentPlayersByBlocks", kTournamentPlayersByBlocks},
    {66, "UpdateActiveTournament", kUpdateActiveTournament},
    {76, "StartTournament", kStartTournament},
    {67, "TournamentCompleted", kTournamentCompleted},
    {48, "GetLobbyTournamentInfo", kGetTournamentTables},
    {57, "LobbyTournamentInfo", kLobbyTournamentInfo},
    {30, "TournamentInvite", kTournamentInvite},
    {21, "TournamentConfirm", kUnregisterInTournament},
    {31, "TournamentSeatedDown", kTournamentSeatedDown},
    {105, "BreakTable", kBreakTable},
    {106, "ResumeTable", kResumeTable},
    {102, "UpdateTournament", kUpdateTournament},
    {340, "UpdateTournamentAfterRegistration", kUpdateTournamentAfterRegistration},
    {103, "DeleteTournament", kGetTournamentTables},
    {104, "CancelTournament", kCancelTournament},
    {679, "TournamentForceReturnPlayersSpendings", kGetTournamentTables},
    {78, "LateTournamentUnregister", kLateTournamentUnregister},
    {79, "DestroyActiveTournament", kCancelTournament},
};
} // namespace

std::span<const MessageRow> lobbyAndTournamentMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
