// Message types of the catalogue: bounty, interserver play-now and two-factor login messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kBountyPlayersListManagement[] = {
    {"tournamentId", Id},
    {"playerId", Id},
    {"operation", I32},
};
constexpr FieldRow kbountyPlayersList[] = {
    {"srcMsgId", Id},
    {"tournamentId", Id},
    {"bountyPlayers", List, {}, 0, bound(RecordKind::CBountyPlayerInfo)},
};
constexpr FieldRow kGetBountyPlayersList[] = {
    {"tournamentId", Id},
};
constexpr FieldRow kPlayerMakeBountyKnockout[] = {
    {"tournamentOwnerId", Id},
    {"tournamentType", Int8},
    {"tournamentId", Id},
    {"tableId", Id},
    {"winnerPlayerId", Id},
    {"winnerPlayerEntryIdx", U32},
    {"looserPlayerId", Id},
    {"looserPlayerEntryIdx", U32},
    {"prizeKind", I32},
    {"prizeFunds", I64},
    {"winnerBountyGain", I64},
    {"moneyType", Int8},
};
constexpr FieldRow kbountyKnockoutList[] = {
    {"srcMsgId", Id},
    {"tournamentId", Id},
    {"playerId", Id},
    {"bountyKnockouts", List, {}, 0, bound(RecordKind::CBountyKnockoutInfo)},
};
constexpr FieldRow kGetBountyKnockoutList[] = {
    {"tournamentId", Id},
    {"playerId", Id},
};
constexpr FieldRow kInterserverPlayNowRequest[] = {
    {"strategy", Str},
    {"withSitdown", Bool8},
    {"useRummyStrategy", Bool8},
    {"playerInfo", Rec, {}, 0, bound(RecordKind::CPlayerInfo)},
    {"playerIgnoreDuplicateIP", Bool8},
    {"playerIP", Str},
    {"playerLatitude", F64, {}, realBits(0.0)},
    {"playerLongitude", F64, {}, realBits(0.0)},
    {"deadlineDate", Str, below(572)},
    {"sentryTrackId", Str, from(406)},
    {"requestClientLocale", Str, from(407)},
    {"requestClientSkin", Str, from(407)},
    {"externalParams", Str, from(407), 0, nullptr, "send to external service"},
    {"tableFilterStrategyKey", I32, from(458)},
    {"acceptedExchangeRates", List, from(565), 0, bound(RecordKind::CCurrencyAcceptedExchangeRateInfo), "Exchange rates accepted by player"},
};
constexpr FieldRow kInterserverPlayNowResponse[] = {
    {"srcMsgId", Id},
    {"lowCashCounter", I32},
    {"fullSeatsCounter", I32},
    {"rejoinLimitCounter", I32},
    {"gameTypeCounter", I32},
    {"moneyTypeCounter", I32},
    {"alreadySeatCounter", I32},
    {"duplicateIPCounter", I32},
    {"duplicateGPSCounter", I32},
    {"tables", List, {}, 0, bound(RecordKind::CTableInfo)},
    {"usedSeatIdx", U32},
    {"passwordInvalidCounter", I32},
    {"p2pStatLimitCounter", I32},
    {"permissionCounter", I32},
    {"sentryTrackId", Str, from(406)},
};
constexpr FieldRow kInterserverPlayNowSitDownRequest[] = {
    {"tableId", Id},
    {"withSitdown", Bool8},
    {"fixedBuyInAmount", I64},
    {"buyInBBMultiplier", U32},
    {"requestClientLocale", Str},
    {"requestClientSkin", Str},
    {"playerInfo", Rec, {}, 0, bound(RecordKind::CPlayerInfo)},
    {"playerIgnoreDuplicateIP", Bool8},
    {"playerIP", Str},
    {"playerLatitude", F64, {}, realBits(0.0)},
    {"playerLongitude", F64, {}, realBits(0.0)},
    {"deadlineDate", Str, below(572)},
    {"externalParams", Str, from(383), 0, nullptr, "send to external service"},
    {"sentryTrackId", Str, from(406)},
    {"useCurrencyConversion", Bool8, below(545)},
    {"srcCurrencyId", Id, below(545)},
    {"acceptedExchangeRate", I64, below(545)},
    {"acceptedPrecision", U32, below(545)},
    {"acceptedExchangeRates", List, from(545), 0, bound(RecordKind::CCurrencyAcceptedExchangeRateInfo), "Exchange rates accepted by player"},
};
constexpr FieldRow kInterserverPlayNowSitDownResponse[] = {
    {"srcMsgId", Id},
    {"tableId", Id},
    {"seatIdx", U32},
    {"getCashProblemCause", Str},
    {"getCashProblemCauseCode", I32},
    {"sitDownErrorCode", I32, from(540)},
    {"sentryTrackId", Str, from(406)},
};
constexpr FieldRow kInterserverPlayNowCreateTableRequest[] = {
    {"templateTableId", Id},
    {"deadlineDate", Str, below(572)},
    {"sentryTrackId", Str, from(406)},
};
constexpr FieldRow kInterserverPlayNowCreateTableResponse[] = {
    {"srcMsgId", Id},
    {"table", Rec, {}, 0, bound(RecordKind::CTableInfo)},
    {"sentryTrackId", Str, from(406)},
};
constexpr FieldRow kTFAPreLoginCallback[] = {
    {"playerId", Id},
    {"tfaType", Int8},
    {"skinId", Id},
    {"login", Str},
};
constexpr FieldRow kTFALoginCallback[] = {
    {"playerId", Id},
    {"auth", Pwd},
    {"tfaType", Int8},
    {"skinId", Id},
    {"login", Str},
};
constexpr FieldRow kTFALoginResult[] = {
    {"playerId", Id},
    {"tfaType", Int8},
    {"success", Bool8},
    {"message", Str},
};
constexpr FieldRow kTFALoginResultWCode[] = {
    {"playerId", Id},
    {"tfaType", Int8},
    {"resultCode", Int8},
};
constexpr FieldRow kTFALoginDetailsMD[] = {
    {"tfaType", Int8},
    {"email", Str},
    {"phone", Str},
    {"playerId", Id, from(503)},
};
constexpr FieldRow kTFAClientFlags[] = {
    {"tfaFlags", U32},
    {"tfaType", Int8},
};

constexpr MessageRow kTypes[] = {
    {397, "BountyPlayersListManagement", kBountyPlayersListManagement},
    {399, "bountyPlayersList", kbountyPlayersList},
    {398, "GetBountyPlayersList", kGetBountyPlayersList},
    {402, "PlayerMakeBountyKnockout", kPlayerMakeBountyKnockout},
    {401, "bountyKnockoutList", kbountyKnockoutList},
    {400, "GetBountyKnockoutList", kGetBountyKnockoutList},
    {403, "ControlBountyNotification", kBountyPlayersListManagement},
    {479, "InterserverPlayNowRequest", kInterserverPlayNowRequest},
    {480, "InterserverPlayNowResponse", kInterserverPlayNowResponse},
    {664, "InterserverPlayNowSitDownRequest", kInterserverPlayNowSitDownRequest},
    {665, "InterserverPlayNowSitDownResponse", kInterserverPlayNowSitDownResponse},
    {666, "InterserverPlayNowCreateTableRequest", kInterserverPlayNowCreateTableRequest},
    {667, "InterserverPlayNowCreateTableResponse", kInterserverPlayNowCreateTableResponse},
    {481, "TFAPreLoginCallback", kTFAPreLoginCallback},
    {482, "TFALoginCallback", kTFALoginCallback},
    {483, "TFALoginResult", kTFALoginResult},
    {850, "TFALoginResultWCode", kTFALoginResultWCode},
    {484, "TFALoginDetailsMD", kTFALoginDetailsMD},
    {485, "TFAClientFlags", kTFAClientFlags},
};
} // namespace

std::span<const MessageRow> bountyAndTwoFactorMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
