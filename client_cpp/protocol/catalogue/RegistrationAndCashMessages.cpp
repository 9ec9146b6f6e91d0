// Message types of the catalogue: registration, activation, cash and balance messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kRegister[] = {
    {"nickName", Str},
    {"password", Pwd},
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
    {"gender", Int8, {}, 32},
    {"bonusCode", Str},
    {"referredBy", Str},
    {"tag", Str},
    {"pre", Str},
    {"dob", Str},
    {"pro", Bool8},
    {"proColor", I32},
    {"displayName", Str},
    {"notificationLang", Str},
    {"sendInfoNotifications", Bool8},
    {"sendSystemNotifications", Bool8},
    {"tag2", Str, below(299)},
    {"tfaFlags", U32},
    {"tfaType", Int8, {}, 95},
    {"skinKey", Str},
    {"referrerPlayerId", Id},
    {"callbackParam", Str},
    {"numRemainingRegistrationSteps", U32},
    {"legalCountryId", Id},
    {"legalState", Str},
    {"legalZipCode", Str},
    {"legalCity", Str},
    {"legalAddress", Str},
    {"attributes", Rec, from(299), 0, bound(RecordKind::CAttributesInfo)},
    {"playerLevel", Id, from(330)},
    {"needApprove", Bool8, from(330), 1},
    {"affiliate", Bool8, from(330)},
    {"notes", Str, from(330)},
    {"pendedEmail", Str, from(330)},
    {"verified", Bool8, from(330)},
    {"playerRateFloor", U32, from(330)},
    {"lobbyShopActionBlocked", Bool8, from(330)},
    {"preferedCurrencyId", Id, from(330)},
    {"isKYCDone", Bool8, from(330)},
    {"isEmailVerified", Bool8, from(330)},
    {"isPANVerified", Bool8, from(330)},
    {"tfaAttemptsNumber", I32, from(330)},
    {"useExternalLogin", Bool8, from(330)},
    {"requirePasswordReset", Bool8, from(330)},
    {"passwordValidityExpired", Bool8, from(330)},
    {"externalId", Str, from(330)},
    {"externalSCode", Str, from(330)},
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
constexpr FieldRow kCreateUser[] = {
    {"id", Id},
    {"nickName", Str},
    {"password", Pwd},
    {"city", Str},
};
constexpr FieldRow kActivateUser[] = {
    {"id", Id},
    {"activationCode", Str, {}, 0, nullptr, "", true},
};
constexpr FieldRow kActivateAccountByNick[] = {
    {"nick", Str},
    {"activationCode", Str, {}, 0, nullptr, "", true},
};
constexpr FieldRow kResendActivationCode[] = {
    {"nick", Str},
    {"password", Pwd},
};
constexpr FieldRow kGetCash[] = {
    {"clientMsgId", Id},
    {"clientSessionId", Id},
    {"clientLocale", Str},
    {"clientSkin", Str},
    {"tableId", Id},
    {"requestedFunds", I64},
    {"moneyType", Int8},
    {"playerId", Id},
    {"reasonType", I32},
    {"playerEntryIdx", U32},
    {"playNowRequestId", Id},
    {"useCurrencyConversion", Bool8, below(545)},
    {"srcCurrencyId", Id, below(545)},
    {"acceptedExchangeRate", I64, below(545)},
    {"acceptedPrecision", U32, below(545)},
    {"acceptedExchangeAmount", I64, below(545)},
    {"acceptedExchangeRates", List, from(545), 0, bound(RecordKind::CCurrencyAcceptedExchangeRateInfo), "Exchange rates accepted by player"},
    {"lobbyDecisionCurrencyConversion", Bool8},
    {"deadlineDate", Str, below(572)},
    {"externalParams", Str, from(383), 0, nullptr, "send to external service"},
    {"sentryTrackId", Str, from(406)},
    {"onTableFunds", I64, from(505)},
    {"paymentClubId", Id, from(513)},
};
constexpr FieldRow kCashDrawn[] = {
    {"srcMsgId", Id},
    {"success", Bool8},
    {"clientMsgId", Id},
    {"clientSessionId", Id},
    {"tableId", Id},
    {"drawnFunds", I64},
    {"moneyType", Int8},
    {"playerId", Id},
    {"cause", Str},
    {"reasonType", I32},
    {"playerEntryIdx", U32},
    {"playNowRequestId", Id},
    {"causeCode", I32},
    {"playerOnTableId", Id, from(405)},
    {"sentryTrackId", Str, from(406)},
    {"externalWalletGetCashTransactionId", Id, from(423)},
};
constexpr FieldRow kReturnCash[] = {
    {"tableId", Id},
    {"returnFunds", I64},
    {"moneyType", Int8},
    {"playerId", Id},
    {"reasonType", I32},
    {"playerEntryIdx", U32},
    {"tbtLeaveMethod", Int8},
    {"recoveryServerId", Id},
    {"recoverySlotId", Str, from(218)},
    {"sumBetAmount", I64, from(227)},
    {"numHandsPlayed", U32, from(394)},
    {"standUpCause", I32, from(401)},
    {"rollbackTransactionId", Id, from(423)},
    {"totalRake", I64, from(527)},
    {"totalJackpotPotAmountX100", I64, from(527)},
    {"totalJackpotRakeAmountX100", I64, from(527)},
    {"totalJackpotFeeFromWinningAmount", I64, from(527)},
    {"totalInsuranceFee", I64, from(527)},
    {"totalSubInsuranceFee", I64, from(527)},
    {"totalInsuranceClaim", I64, from(527)},
    {"maxPot", I64, from(527)},
    {"totalVpip", U32, from(527)},
};
constexpr FieldRow kBalancesUpdate[] = {
    {"srcMsgId", Id},
    {"cashInfoList", List, {}, 0, bound(RecordKind::CCashInfo)},
};

constexpr MessageRow kTypes[] = {
    {36, "Register", kRegister},
    {113, "CreateUser", kCreateUser},
    {114, "ActivateUser", kActivateUser},
    {248, "ActivateAccountByNick", kActivateAccountByNick},
    {274, "ResendActivationCode", kResendActivationCode},
    {60, "GetCash", kGetCash},
    {73, "CashDrawn", kCashDrawn},
    {61, "ReturnCash", kReturnCash},
    {37, "GetBalance", {}},
    {858, "BalancesUpdate", kBalancesUpdate},
};
} // namespace

std::span<const MessageRow> registrationAndCashMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
