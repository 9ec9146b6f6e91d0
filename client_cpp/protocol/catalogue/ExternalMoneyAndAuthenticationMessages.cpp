// Message types of the catalogue: external money, authentication and server-side account messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kExternalMoneyOperation[] = {
    {"transactionType", I32},
    {"moneyType", I32},
    {"playerId", Id},
    {"amount", I64},
    {"paramNotes", Str},
    {"spendingPriority", I32, from(278)},
};
constexpr FieldRow kExternalCustomMoneyOperation[] = {
    {"transactionType", I32},
    {"moneyType", I32},
    {"playerId", Id},
    {"amount", I64},
    {"paramNotes", Str},
    {"subtype", I32},
    {"transactionPendedState", I32},
    {"spendingPriority", I32, from(263)},
    {"entityType", I32, from(275)},
    {"entityId", Id, from(275)},
};
constexpr FieldRow kVerifyAuth[] = {
    {"auth", Pwd},
    {"clientChannel", Str},
};
constexpr FieldRow kAuthState[] = {
    {"srcMsgId", Id},
    {"auth", Pwd},
};
constexpr FieldRow kDeleteUserClone[] = {
    {"id", Id},
};
constexpr FieldRow kGetUsersMoneyBalance[] = {
    {"id", Id, below(204)},
    {"ids", Ids, from(204)},
    {"moneyType", I32},
};
constexpr FieldRow kSrvChangePassword[] = {
    {"playerId", Id},
    {"oldPassword", Pwd},
    {"newPassword", Pwd},
    {"playerIp", Str, from(469)},
};
constexpr FieldRow kSetPassword[] = {
    {"playerId", Id},
    {"newPassword", Pwd},
};
constexpr FieldRow kSrvChangeEmail[] = {
    {"playerId", Id},
    {"eMail", Str},
};
constexpr FieldRow kSrvChangeDetails[] = {
    {"playerId", Id},
    {"nickName", Str},
    {"firstName", Str},
    {"familyName", Str},
    {"middleName", Str},
    {"countryId", Id},
    {"state", Str},
    {"zipCode", Str},
    {"city", Str},
    {"phoneNumber", Str},
    {"address", Str},
    {"eMail", Str},
    {"gender", Int8},
    {"bonusCode", Str},
    {"referredBy", Str},
    {"tag", Str},
    {"pre", Str},
    {"dob", Str},
    {"playerLevel", Id},
    {"needApprove", Bool8},
    {"affiliate", Bool8},
    {"pro", Bool8},
    {"proColor", I32},
    {"displayName", Str},
    {"notes", Str},
    {"pendedEmail", Str},
    {"verified", Bool8},
    {"notificationLang", Str},
    {"sendInfoNotifications", Bool8},
    {"sendSystemNotifications", Bool8},
    {"playerRateFloor", U32},
    {"lobbyShopActionBlocked", Bool8},
    {"tag2", Str, below(299)},
    {"preferedCurrencyId", Id},
    {"isKYCDone", Bool8},
    {"isEmailVerified", Bool8},
    {"isPANVerified", Bool8},
    {"tfaFlags", U32},
    {"tfaType", Int8},
    {"tfaAttemptsNumber", I32},
    {"useExternalLogin", Bool8},
    {"requirePasswordReset", Bool8},
    {"passwordValidityExpired", Bool8},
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
    {"profileCompleted", Bool8, from(334)},
    {"isPhoneNumberVerified", Bool8, from(335)},
    {"verificationLevel", I32, below(414)},
    {"verificationLevelId", Id, below(421)},
    {"receivePromos", Bool8, from(373)},
    {"validationFlags", U32, from(395), 4294967295, nullptr, "Used for skip checks from WC"},
    {"cityId", Id, from(442)},
    {"stateId", Id, from(482)},
    {"primaryDocumentKey", Str, from(506)},
    {"matchScore", F64, from(525), realBits(0.0)},
    {"skillLevels", List, from(670), 0, bound(RecordKind::CPairUIntInfo)},
};
constexpr FieldRow kChangeNotificationDetails[] = {
    {"notificationLang", Str},
    {"sendInfoNotifications", Bool8},
    {"sendSystemNotifications", Bool8},
};
constexpr FieldRow kUsersMoneyBalanceResult[] = {
    {"srcMsgId", Id},
    {"amount", I64, below(204)},
    {"ids", Ids, from(204)},
    {"amounts", ListI64, from(204)},
};
constexpr FieldRow kCheckAccess[] = {
    {"playerId", Id},
    {"rightName", Str},
};
constexpr FieldRow kCheckUserInGroup[] = {
    {"userId", Id},
    {"group", Str},
};
constexpr FieldRow kGetOption[] = {
    {"optionName", Str},
};
constexpr FieldRow kTournamentManagerRegister[] = {
    {"tournamentId", Id},
    {"playerId", Id},
    {"nickName", Str},
    {"withoutPayment", Bool8, {}, 0, nullptr, "Do not take buy in & entry fee from player"},
    {"grantTicketId", Id, below(460)},
    {"grantTicketIds", Ids, from(460)},
    {"playerEntryIdx", U32, below(387)},
    {"useCurrencyConversion", Bool8, below(545)},
    {"srcCurrencyId", Id, below(545)},
    {"acceptedExchangeRate", I64, below(545)},
    {"acceptedPrecision", U32, below(545)},
    {"acceptedExchangeAmount", I64, below(545)},
    {"acceptedExchangeRates", List, from(545), 0, bound(RecordKind::CCurrencyAcceptedExchangeRateInfo), "Exchange rates accepted by player"},
    {"initialFunds", I64},
    {"numEntries", U32, from(387), 1},
    {"paymentClubId", Id, from(615)},
};
constexpr FieldRow kTournamentManagerUnregister[] = {
    {"tournamentId", Id},
    {"playerId", Id},
    {"playerEntryIdx", U32},
};
constexpr FieldRow kTournamentChangeInitialFundsForPlayer[] = {
    {"tournamentId", Id},
    {"playerId", Id},
    {"playerEntryIdx", U32},
    {"initialFunds", I64},
};
constexpr FieldRow kCompleteTransaction[] = {
    {"transactionId", Id},
    {"accepted", Bool8},
    {"notes", Str},
};
constexpr FieldRow kCompleteTransactionWithGovFee[] = {
    {"transactionId", Id},
    {"notes", Str},
};
constexpr FieldRow kManagerConfig[] = {
    {"davUser", Str},
    {"davPassword", Pwd},
};
constexpr FieldRow kStoreTableHistoryChunk[] = {
    {"tableId", Id},
    {"chunkStart", Str},
    {"events", Str},
    {"fastFoldRealTableId", Id},
    {"gameId", Id},
};

constexpr MessageRow kTypes[] = {
    {111, "ExternalMoneyOperation", kExternalMoneyOperation},
    {264, "ExternalCustomMoneyOperation", kExternalCustomMoneyOperation},
    {112, "VerifyAuth", kVerifyAuth},
    {58, "AuthState", kAuthState},
    {115, "DeleteUserClone", kDeleteUserClone},
    {116, "GetUsersMoneyBalance", kGetUsersMoneyBalance},
    {117, "SrvChangePassword", kSrvChangePassword},
    {186, "SetPassword", kSetPassword},
    {118, "SrvChangeEmail", kSrvChangeEmail},
    {119, "SrvChangeDetails", kSrvChangeDetails},
    {348, "ChangeNotificationDetails", kChangeNotificationDetails},
    {121, "UsersMoneyBalanceResult", kUsersMoneyBalanceResult},
    {122, "CheckAccess", kCheckAccess},
    {260, "CheckUserInGroup", kCheckUserInGroup},
    {123, "GetOption", kGetOption},
    {124, "TournamentManagerRegister", kTournamentManagerRegister},
    {125, "TournamentManagerUnregister", kTournamentManagerUnregister},
    {642, "TournamentChangeInitialFundsForPlayer", kTournamentChangeInitialFundsForPlayer},
    {703, "GameserverTournamentChangeInitialFundsForPlayer", kTournamentChangeInitialFundsForPlayer},
    {126, "CompleteTransaction", kCompleteTransaction},
    {630, "CompleteTransactionWithGovFee", kCompleteTransactionWithGovFee},
    {127, "ManagerConfig", kManagerConfig},
    {128, "StoreTableHistoryChunk", kStoreTableHistoryChunk},
    {129, "ConfirmDeposit", kCompleteTransactionWithGovFee},
    {299, "ConfirmCustomTransaction", kCompleteTransactionWithGovFee},
    {130, "FailTransaction", kCompleteTransactionWithGovFee},
    {131, "CancelWithdrawal", kCompleteTransactionWithGovFee},
};
} // namespace

std::span<const MessageRow> externalMoneyAndAuthenticationMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
