// Message types of the catalogue: account details, table events, administration and chat control messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kUserDetails[] = {
    {"srcMsgId", Id},
    {"nickName", Str},
    {"firstName", Str},
    {"familyName", Str},
    {"middleName", Str},
    {"countryId", Id},
    {"state", Str},
    {"zipCode", Str},
    {"city", Str},
    {"phoneNumber", Str},
    {"eMail", Str},
    {"address", Str},
    {"gender", Int8},
    {"avatar", Id},
    {"bonusCode", Str},
    {"referredBy", Str},
    {"tag", Str},
    {"pre", Str},
    {"dob", Str},
    {"playerLevel", Id},
    {"needApprove", Bool8},
    {"playerRate", U32},
    {"blocked", Bool8},
    {"affiliate", Bool8},
    {"pro", Bool8},
    {"proColor", I32},
    {"active", Bool8},
    {"activationCode", Str, {}, 0, nullptr, "", true},
    {"chatBanned", Bool8},
    {"blockingLimit", Str},
    {"chatBanningLimit", Str},
    {"displayName", Str},
    {"notes", Str},
    {"pendedEmail", Str},
    {"verified", Bool8},
    {"notificationLang", Str},
    {"sendInfoNotifications", Bool8},
    {"sendSystemNotifications", Bool8},
    {"playerRateFloor", U32},
    {"lobbyShopActionBlocked", Bool8},
    {"blockingReason", Int8},
    {"tag2", Str, below(299)},
    {"cashInfoList", List, {}, 0, bound(RecordKind::CCashInfo)},
    {"financialLimitsInfoList", List, {}, 0, bound(RecordKind::CFinancialLimitsInfo)},
    {"preferedCurrencyId", Id},
    {"isKYCDone", Bool8},
    {"isEmailVerified", Bool8},
    {"isPANVerified", Bool8},
    {"isGroupActivityAssigned", Bool8},
    {"registerStamp", Str},
    {"tfaFlags", U32},
    {"tfaType", Int8},
    {"tfaAttemptsNumber", I32},
    {"isClubPlayer", Bool8},
    {"clubId", Id},
    {"maxClubsPerUser", U32},
    {"useExternalLogin", Bool8},
    {"requirePasswordReset", Bool8},
    {"passwordValidityExpired", Bool8},
    {"playerStatisticsByGameTypes", List, {}, 0, bound(RecordKind::CPlayerStatisticInfo)},
    {"playerFeatures", List, {}, 0, bound(RecordKind::CPlayerFeatureInfo)},
    {"skinKey", Str},
    {"numRemainingRegistrationSteps", U32},
    {"legalCountryId", Id},
    {"legalState", Str},
    {"legalZipCode", Str},
    {"legalCity", Str},
    {"legalAddress", Str},
    {"externalId", Str, from(208)},
    {"externalSCode", Str, from(208)},
    {"attributes", Rec, from(299), 0, bound(RecordKind::CAttributesInfo)},
    {"firstLoginDate", Str, from(328)},
    {"lastLoginDate", Str, from(328)},
    {"profileCompleted", Bool8, from(334)},
    {"isPhoneNumberVerified", Bool8, from(335)},
    {"verificationLevel", I32, below(414)},
    {"verificationLevelId", Id, below(421)},
    {"receivePromos", Bool8, from(373)},
    {"cityId", Id, from(442)},
    {"stateId", Id, from(482)},
    {"primaryDocumentKey", Str, from(506)},
    {"matchScore", F64, from(525), realBits(0.0)},
    {"skillLevels", List, from(670), 0, bound(RecordKind::CPairUIntInfo)},
};
constexpr FieldRow kAddPlayMoney[] = {
    {"moneyType", I32},
};
constexpr FieldRow kTableClosed[] = {
    {"tableId", Id},
    {"byPlayTimeLimit", Bool8},
    {"byDisbandCommand", Bool8},
    {"chatLog", List, {}, 0, bound(RecordKind::CChatMessageInfo)},
    {"recoveryServerId", Id},
    {"recoverySlotId", Str, from(218)},
};
constexpr FieldRow kTableEvent[] = {
    {"event", Rec, {}, 0, bound(RecordKind::CTableEvent)},
};
constexpr FieldRow kCreateTable[] = {
    {"info", Rec, {}, 0, bound(RecordKind::CTableInfo)},
    {"password", Pwd},
    {"mixedGameGameTypes", ListU32, from(322)},
    {"mixedGamePotTypes", ListU32, from(322)},
    {"mixedGameLowBets", ListI64, from(322)},
    {"mixedGameAntesInBB", ListF64, from(412)},
};
constexpr FieldRow kUpdateEntityAttributes[] = {
    {"itemType", I32},
    {"itemId", Id},
    {"attrs", Rec, {}, 0, bound(RecordKind::CAttributesInfo)},
};
constexpr FieldRow kGetEntityAttributes[] = {
    {"itemType", I32},
    {"itemId", Id},
    {"skinKey", Str, from(376)},
    {"locale", Str, from(376)},
};
constexpr FieldRow kEntityAttributes[] = {
    {"srcMsgId", Id},
    {"attrs", Rec, {}, 0, bound(RecordKind::CAttributesInfo)},
};
constexpr FieldRow kChangePassword[] = {
    {"oldPassword", Pwd},
    {"newPassword", Pwd},
};
constexpr FieldRow kChangeMailingAddress[] = {
    {"firstName", Str},
    {"lastName", Str},
    {"countryId", Id},
    {"state", Str},
    {"zipCode", Str},
    {"city", Str},
    {"address", Str},
    {"phoneNumber", Str},
    {"stateId", Id, from(482)},
};
constexpr FieldRow kChangePreferredCurrency[] = {
    {"preferredCurrencyId", Id},
};
constexpr FieldRow kChangeEMail[] = {
    {"eMail", Str},
};
constexpr FieldRow kBlockPlayer[] = {
    {"playerId", Id},
    {"clockLimit", I32, {}, 0, nullptr, "Expiration of blocking"},
    {"reason", Int8},
    {"notes", Str},
};
constexpr FieldRow kUnblockPlayer[] = {
    {"playerId", Id},
};
constexpr FieldRow kStopGameServer[] = {
    {"serverId", Id},
};
constexpr FieldRow kStopTable[] = {
    {"serverId", Id},
    {"tableId", Id},
    {"byClubClose", Bool8, from(632)},
};
constexpr FieldRow kKickPlayer[] = {
    {"playerId", Id},
    {"tableId", Id},
    {"shouldLogOut", Bool8, from(361), 1},
    {"instantSitOut", Bool8, from(361), 1},
    {"displacingLogin", Bool8, from(446)},
};
constexpr FieldRow kGetPlayersList[] = {
    {"pattern", Str},
    {"unapprovedOnly", Bool8},
};
constexpr FieldRow kPlayersList[] = {
    {"srcMsgId", Id},
    {"players", List, {}, 0, bound(RecordKind::CPlayerInfo)},
};
constexpr FieldRow kGetKeysBlock[] = {
    {"preferCount", U32},
    {"tableName", Str},
};
constexpr FieldRow kKeysBlock[] = {
    {"srcMsgId", Id},
    {"tableName", Str},
    {"firstId", Id},
    {"count", U32},
};
constexpr FieldRow kTableCreated[] = {
    {"info", Rec, {}, 0, bound(RecordKind::CTableInfo)},
    {"creatorId", Id},
    {"password", Pwd},
};
constexpr FieldRow kGameDone[] = {
    {"game", Rec, {}, 0, bound(RecordKind::CGameInfo)},
    {"participations", List, {}, 0, bound(RecordKind::CParticipationInfo)},
    {"chatLog", List, {}, 0, bound(RecordKind::CChatMessageInfo)},
    {"jackpotGameInfo", Rec, {}, 0, bound(RecordKind::CJackpotGameInfo)},
    {"insurances", List, {}, 0, bound(RecordKind::CInsuranceHistoryInfo)},
    {"recoveryServerId", Id},
    {"recoverySlotId", Str, from(218)},
};
constexpr FieldRow kEnableTableChat[] = {
    {"serverId", Id},
    {"tableId", Id},
};
constexpr FieldRow kDisablePlayerChat[] = {
    {"serverId", Id},
    {"tableId", Id},
    {"seatIdx", I32},
};
constexpr FieldRow kSubscribeRealTimeBets[] = {
    {"historySize", I32},
};
constexpr FieldRow kCasinoBetNotification[] = {
    {"info", Rec, {}, 0, bound(RecordKind::CCasinoBetNotification)},
};
constexpr FieldRow kLastCasinoBets[] = {
    {"srcMsgId", Id},
    {"infos", List, {}, 0, bound(RecordKind::CCasinoBetNotification)},
};

constexpr MessageRow kTypes[] = {
    {51, "UserDetails", kUserDetails},
    {38, "AddPlayMoney", kAddPlayMoney},
    {551, "ClientAddMoney", kAddPlayMoney},
    {62, "TableClosed", kTableClosed},
    {26, "TableEvent", kTableEvent},
    {18, "CreateTable", kCreateTable},
    {718, "UpdateEntityAttributes", kUpdateEntityAttributes},
    {719, "InterserverUpdateEntityAttributes", kUpdateEntityAttributes},
    {806, "GetEntityAttributes", kGetEntityAttributes},
    {807, "EntityAttributes", kEntityAttributes},
    {39, "ChangePassword", kChangePassword},
    {40, "ChangeMailingAddress", kChangeMailingAddress},
    {728, "ChangePreferredCurrency", kChangePreferredCurrency},
    {41, "ChangeEMail", kChangeEMail},
    {85, "BlockPlayer", kBlockPlayer},
    {86, "UnblockPlayer", kUnblockPlayer},
    {87, "StopServer", {}},
    {88, "StopGameServer", kStopGameServer},
    {89, "ServerDown", {}},
    {90, "StopTable", kStopTable},
    {91, "KickPlayer", kKickPlayer},
    {96, "GetPlayersList", kGetPlayersList},
    {109, "PlayersList", kPlayersList},
    {97, "GetPlayerBalance", kUnblockPlayer},
    {64, "GetKeysBlock", kGetKeysBlock},
    {75, "KeysBlock", kKeysBlock},
    {65, "TableCreated", kTableCreated},
    {63, "GameDone", kGameDone},
    {95, "EnableTableChat", kEnableTableChat},
    {94, "DisableTableChat", kEnableTableChat},
    {98, "UpdateConfiguration", {}},
    {321, "ServerConfigurationRequest", {}},
    {92, "DisablePlayerChat", kDisablePlayerChat},
    {93, "EnablePlayerChat", kDisablePlayerChat},
    {99, "SubscribeToLobbyChat", {}},
    {100, "UnsubscribeFromLobbyChat", {}},
    {867, "SubscribeRealTimeBets", kSubscribeRealTimeBets},
    {868, "UnsubscribeRealTimeBets", {}},
    {870, "CasinoBetNotification", kCasinoBetNotification},
    {869, "LastCasinoBets", kLastCasinoBets},
};
} // namespace

std::span<const MessageRow> accountAndAdministrationMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
