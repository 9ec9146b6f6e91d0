// Message types of the catalogue: club callbacks, jackpot, level, fast message, club tournament, feature and login-result messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kcreateClubCallback[] = {
    {"clubId", Id},
};
constexpr FieldRow kclubMembershipRequestCallback[] = {
    {"clubId", Id},
    {"playerId", Id},
};
constexpr FieldRow kcreateTableForClubCallback[] = {
    {"clubId", Id},
    {"tableId", Id},
};
constexpr FieldRow kclubTableParticipationRequestCallback[] = {
    {"clubId", Id},
    {"tableId", Id},
    {"playerId", Id},
};
constexpr FieldRow kInterserverJackpotPlayersOnTablesRequest[] = {
    {"internalRequestId", Id},
    {"jackpotType", Int8},
    {"jackpotMoneyType", Int8},
    {"initialTableId", Id},
};
constexpr FieldRow kInterserverJackpotPlayersOnTablesResponse[] = {
    {"internalRequestId", Id},
    {"candidates", List, {}, 0, bound(RecordKind::CJackpotCandidateInfo)},
};
constexpr FieldRow kInterserverJackpotPlayersAwarded[] = {
    {"jackpotType", Int8},
    {"jackpotMoneyType", Int8},
    {"jackpotAmount", I64},
    {"personalAmount", I64},
    {"candidates", List, {}, 0, bound(RecordKind::CJackpotCandidateInfo)},
    {"winnersAndLosers", List, {}, 0, bound(RecordKind::CPersonalJackpot)},
};
constexpr FieldRow kInterserverJackpotNotifyAboutWinners[] = {
    {"jackpotType", Int8},
    {"jackpotMoneyType", Int8},
    {"jackpotAmount", I64},
    {"winners", List, {}, 0, bound(RecordKind::CPersonalJackpot)},
    {"winTableInfo", Rec, {}, 0, bound(RecordKind::CTableInfo)},
};
constexpr FieldRow kPlayerGroupActivitiesList[] = {
    {"groupActivities", Ids},
};
constexpr FieldRow kJackpotAwardedCallbacke[] = {
    {"jackpotType", Int8},
    {"playerId", Id},
    {"gameId", Id},
    {"tableId", Id},
    {"nickOrDisplayName", Str},
    {"amount", I64},
    {"dateStamp", Str},
    {"combination", Str},
    {"skinId", Id},
};
constexpr FieldRow kSetDeviceGPSCoordinates[] = {
    {"latitude", F64, {}, realBits(0.0)},
    {"longitude", F64, {}, realBits(0.0)},
};
constexpr FieldRow kInterserverUpdateTranslations[] = {
    {"changedTranslations", List, {}, 0, bound(RecordKind::CTranslation)},
    {"removedTranslations", List, {}, 0, bound(RecordKind::CTranslation)},
};
constexpr FieldRow kPlayerLevels[] = {
    {"srcMsgId", Id},
    {"levels", List, {}, 0, bound(RecordKind::CPlayerLevelInfo)},
};
constexpr FieldRow kFastMessages[] = {
    {"srcMsgId", Id},
    {"messages", List, {}, 0, bound(RecordKind::CFastMessageInfo)},
};
constexpr FieldRow kPlayerLevelOperation[] = {
    {"operation", I32},
    {"info", Rec, {}, 0, bound(RecordKind::CPlayerLevelInfo)},
};
constexpr FieldRow kBatchPlayerLevelForPlayerUpdate[] = {
    {"playerIds", Ids},
    {"playerLevelIds", Ids},
};
constexpr FieldRow kFastMessageOperation[] = {
    {"operation", I32},
    {"info", Rec, {}, 0, bound(RecordKind::CFastMessageInfo)},
};
constexpr FieldRow kCreateTournamentForClub[] = {
    {"tournament", Rec, {}, 0, bound(RecordKind::CTournamentInfoEx)},
    {"password", Pwd},
    {"clubId", Id},
    {"creatorPlayerId", Id},
};
constexpr FieldRow kClubTournamentsList[] = {
    {"srcMsgId", Id},
    {"clubId", Id},
    {"tournaments", List, {}, 0, bound(RecordKind::CTournamentInfo)},
    {"tournamentsEx", List, from(565), 0, bound(RecordKind::CTournamentInfoEx)},
};
constexpr FieldRow kActivePlayerCommandsRequest[] = {
    {"tableId", Id},
    {"playerEntryIdx", U32},
};
constexpr FieldRow kActivePlayerCommandsResponse[] = {
    {"srcMsgId", Id},
    {"commands", ListI32},
};
constexpr FieldRow kActiveTournamentPlayerCommandsRequest[] = {
    {"tournamentId", Id},
    {"playerEntryIdx", U32},
};
constexpr FieldRow kGetClubTournamentRegistrationRequestList[] = {
    {"clubId", Id},
    {"tournamentId", Id},
};
constexpr FieldRow kClubTournamentRegistrationRequestList[] = {
    {"srcMsgId", Id},
    {"clubId", Id},
    {"tournamentId", Id},
    {"requests", List, {}, 0, bound(RecordKind::CClubTournamentRegistrationRequestInfo)},
};
constexpr FieldRow kDecisionForClubTournamentRegistrationRequest[] = {
    {"clubId", Id},
    {"tournamentId", Id},
    {"playerId", Id},
    {"decision", Bool8},
};
constexpr FieldRow kPlayerFeatureControl[] = {
    {"playerId", Id},
    {"featureType", Int8},
    {"action", U32},
    {"expiration_date", Str},
    {"expiration_cnt", U32},
    {"icon_url", Str},
    {"param", Id},
};
constexpr FieldRow kInterserverPlayerFeatureCounterDecrement[] = {
    {"clientSessionId", Id},
    {"clientMsgId", Id},
    {"playerId", Id},
    {"tableId", Id},
    {"featureType", Int8},
};
constexpr FieldRow kInterserverPlayerFeatureCounterDecrementResponse[] = {
    {"clientSessionId", Id},
    {"clientMsgId", Id},
    {"playerId", Id},
    {"tableId", Id},
    {"paramId", Id},
    {"success", Bool8},
    {"errorCode", U32},
    {"errorStr", Str},
};
constexpr FieldRow kClubOwnerTableHistory[] = {
    {"srcMsgId", Id},
    {"table", Rec, {}, 0, bound(RecordKind::CClubOwnerHistoryInfoForTable)},
};
constexpr FieldRow kClubBalance[] = {
    {"clubId", Id},
    {"mt", Int8},
    {"mtAmount", I64},
    {"mtUnionAmount", I64},
};
constexpr FieldRow kClubUnionJackpotBalance[] = {
    {"unionId", Id},
    {"mt", Int8},
    {"mtAmount", I64},
};
constexpr FieldRow kClubPlayerBalance[] = {
    {"clubId", Id},
    {"playerId", Id},
    {"mt", Int8},
    {"mtAmount", I64},
    {"cmt", Int8},
    {"cmtAmount", I64},
};
constexpr FieldRow kPlayerFeaturesList[] = {
    {"srcMsgId", Id},
    {"playerFeatures", List, {}, 0, bound(RecordKind::CPlayerFeatureInfo)},
};
constexpr FieldRow kGetPlayerFeaturesList[] = {
    {"playerId", Id},
};
constexpr FieldRow kPlayerFeatureStatus[] = {
    {"playerFeature", Rec, {}, 0, bound(RecordKind::CPlayerFeatureInfo)},
};
constexpr FieldRow kAccountActivatedCallback[] = {
    {"playerId", Id},
    {"skinId", Id},
};
constexpr FieldRow kExternalLoginValidationCallback[] = {
    {"auth", Pwd},
    {"login", Str},
    {"password", Pwd},
    {"skinKey", Str},
    {"ip", Str},
};
constexpr FieldRow kExternalLoginValidationResult[] = {
    {"auth", Pwd},
    {"success", Bool8},
    {"text", Str},
    {"playerId", Id},
    {"data", Str, from(408)},
};
constexpr FieldRow kLoginResult[] = {
    {"resultCode", I32},
    {"resultCodeExt", I32},
    {"text", Str},
    {"data", Str},
    {"playerId", Id},
    {"srcMsgId", Id},
};
constexpr FieldRow kLoginResultNeedAcceptTermsOfUse[] = {
    {"resultCode", I32},
    {"resultCodeExt", I32},
    {"contentRef", Str},
    {"version", Str},
    {"playerId", Id},
    {"srcMsgId", Id},
    {"termsId", Id},
    {"majorChanges", Str},
};

constexpr MessageRow kTypes[] = {
    {523, "createClubCallback", kcreateClubCallback},
    {524, "updateClubCallback", kcreateClubCallback},
    {525, "destroyClubCallback", kcreateClubCallback},
    {978, "closeClubCallback", kcreateClubCallback},
    {526, "clubMembershipRequestCallback", kclubMembershipRequestCallback},
    {527, "decisionForClubMembershipRequestCallback", kclubMembershipRequestCallback},
    {528, "addClubMemberCallback", kclubMembershipRequestCallback},
    {529, "delClubMemberCallback", kclubMembershipRequestCallback},
    {530, "createTableForClubCallback", kcreateTableForClubCallback},
    {531, "destroyTableForClubCallback", kcreateTableForClubCallback},
    {532, "clubTableParticipationRequestCallback", kclubTableParticipationRequestCallback},
    {533, "decisionForClubTableParticipationRequestCallback", kclubTableParticipationRequestCallback},
    {546, "InterserverJackpotPlayersOnTablesRequest", kInterserverJackpotPlayersOnTablesRequest},
    {547, "InterserverJackpotPlayersOnTablesResponse", kInterserverJackpotPlayersOnTablesResponse},
    {548, "InterserverJackpotPlayersAwarded", kInterserverJackpotPlayersAwarded},
    {763, "InterserverJackpotNotifyAboutWinners", kInterserverJackpotNotifyAboutWinners},
    {549, "PlayerGroupActivitiesList", kPlayerGroupActivitiesList},
    {550, "InvalidateTranslationsCache", {}},
    {554, "JackpotAwardedCallbacke", kJackpotAwardedCallbacke},
    {555, "SetDeviceGPSCoordinates", kSetDeviceGPSCoordinates},
    {556, "InterserverUpdateTranslations", kInterserverUpdateTranslations},
    {557, "PlayerLevels", kPlayerLevels},
    {814, "GetPlayerLevels", {}},
    {649, "FastMessages", kFastMessages},
    {815, "GetFastMessages", {}},
    {558, "PlayerLevelOperation", kPlayerLevelOperation},
    {937, "BatchPlayerLevelForPlayerUpdate", kBatchPlayerLevelForPlayerUpdate},
    {648, "FastMessageOperation", kFastMessageOperation},
    {559, "CreateTournamentForClub", kCreateTournamentForClub},
    {560, "GetClubTournamentsList", kcreateClubCallback},
    {561, "ClubTournamentsList", kClubTournamentsList},
    {562, "ActivePlayerCommandsRequest", kActivePlayerCommandsRequest},
    {563, "ActivePlayerCommandsResponse", kActivePlayerCommandsResponse},
    {564, "ActiveTournamentPlayerCommandsRequest", kActiveTournamentPlayerCommandsRequest},
    {565, "ActiveTournamentPlayerCommandsResponse", kActivePlayerCommandsResponse},
    {568, "GetClubTournamentRegistrationRequestList", kGetClubTournamentRegistrationRequestList},
    {569, "ClubTournamentRegistrationRequestList", kClubTournamentRegistrationRequestList},
    {570, "DecisionForClubTournamentRegistrationRequest", kDecisionForClubTournamentRegistrationRequest},
    {571, "PlayerFeatureControl", kPlayerFeatureControl},
    {822, "InterserverPlayerFeatureCounterDecrement", kInterserverPlayerFeatureCounterDecrement},
    {823, "InterserverPlayerFeatureCounterDecrementResponse", kInterserverPlayerFeatureCounterDecrementResponse},
    {574, "GetClubOwnerTableHistory", kcreateTableForClubCallback},
    {575, "ClubOwnerTableHistory", kClubOwnerTableHistory},
    {576, "ClubBalance", kClubBalance},
    {660, "ClubUnionJackpotBalance", kClubUnionJackpotBalance},
    {577, "ClubPlayerBalance", kClubPlayerBalance},
    {625, "ClubUnionBalance", kClubUnionJackpotBalance},
    {579, "PlayerFeaturesList", kPlayerFeaturesList},
    {578, "GetPlayerFeaturesList", kGetPlayerFeaturesList},
    {851, "PlayerFeatureStatus", kPlayerFeatureStatus},
    {580, "AccountActivatedCallback", kAccountActivatedCallback},
    {581, "ExternalLoginValidationCallback", kExternalLoginValidationCallback},
    {582, "ExternalLoginValidationResult", kExternalLoginValidationResult},
    {829, "LoginResult", kLoginResult},
    {965, "LoginResultNeedAcceptTermsOfUse", kLoginResultNeedAcceptTermsOfUse},
};
} // namespace

std::span<const MessageRow> clubCallbackAndLoginResultMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
