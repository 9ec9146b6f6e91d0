// Message types of the catalogue: club union, session capability, insurance, other games, external deck and referral messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kClubFeatureControl[] = {
    {"clubId", Id},
    {"featureType", Int8},
    {"action", U32},
    {"expiration_date", Str},
    {"expiration_cnt", U32},
    {"level_value", U32},
    {"level_club_max_managers", U32},
    {"level_club_max_members", U32},
    {"level_ability_to_create_unions", Bool8},
    {"level_ability_to_join_unions", Bool8},
};
constexpr FieldRow kClubUnionCreate[] = {
    {"name", Str},
    {"unionOwnerPlayerId", Id},
    {"unionOwnerClubId", Id},
};
constexpr FieldRow kClubUnionCreateValidation[] = {
    {"unionOwnerPlayerId", Id},
    {"unionOwnerClubId", Id},
};
constexpr FieldRow kClubUnionDestroy[] = {
    {"unionOwnerPlayerId", Id},
    {"unionId", Id},
};
constexpr FieldRow kClubUnionUpdate[] = {
    {"unionOwnerPlayerId", Id},
    {"union", Rec, {}, 0, bound(RecordKind::CClubUnionInfo)},
};
constexpr FieldRow kClubUnionMembershipRequest[] = {
    {"requestedPlayerId", Id},
    {"requestedClubId", Id},
    {"unionId", Id},
    {"requestText", Str},
};
constexpr FieldRow kClubUnionMembershipRequestValidation[] = {
    {"requestedPlayerId", Id},
    {"requestedClubId", Id},
};
constexpr FieldRow kclubUnionMembershipRequestStatus[] = {
    {"requestedPlayerId", Id},
    {"requestedClubId", Id},
    {"unionId", Id},
};
constexpr FieldRow kdecisionForClubUnionMembershipRequest[] = {
    {"unionOwnerPlayerId", Id},
    {"unionId", Id},
    {"requestedClubId", Id},
    {"decision", Bool8},
    {"decisionComment", Str},
};
constexpr FieldRow kclubUnionMembershipRequestList[] = {
    {"srcMsgId", Id},
    {"unionId", Id},
    {"membershipRequests", List, {}, 0, bound(RecordKind::CClubUnionMembershipRequestInfo)},
};
constexpr FieldRow kdelClubUnionMember[] = {
    {"unionId", Id},
    {"unionOwnerPlayerId", Id},
    {"clubId", Id},
};
constexpr FieldRow kgetClubUnionMembersList[] = {
    {"unionId", Id},
    {"unionOwnerPlayerId", Id},
};
constexpr FieldRow kclubUnionMembersList[] = {
    {"srcMsgId", Id},
    {"unionId", Id},
    {"localNow", Str, from(205)},
    {"members", List, {}, 0, bound(RecordKind::CClubInfo)},
};
constexpr FieldRow kclubUnionList[] = {
    {"srcMsgId", Id},
    {"unions", List, {}, 0, bound(RecordKind::CClubUnionInfo)},
};
constexpr FieldRow ksearchClubUnion[] = {
    {"srcMsgId", Id},
    {"searchId", Id},
};
constexpr FieldRow kClubFeaturesList[] = {
    {"srcMsgId", Id},
    {"clubFeatures", List, {}, 0, bound(RecordKind::CClubFeatureInfo)},
};
constexpr FieldRow kGetClubFeaturesList[] = {
    {"clubId", Id},
};
constexpr FieldRow kCheckSessionCapability[] = {
    {"auth", Pwd},
    {"clientChannel", Str},
    {"capability", I32},
};
constexpr FieldRow kSetSessionCapability[] = {
    {"auth", Pwd},
    {"clientChannel", Str},
    {"capability", I32},
    {"active", Bool8},
};
constexpr FieldRow kCreateClubGameValidation[] = {
    {"clubId", Id},
    {"creatorPlayerId", Id},
};
constexpr FieldRow kInsuranceOffer[] = {
    {"tableId", Id},
    {"offer", Rec, {}, 0, bound(RecordKind::CInsuranceOffer)},
};
constexpr FieldRow kInsuranceDecision[] = {
    {"tableId", Id},
    {"potIdx", U32},
    {"insuranceAmount", I64},
    {"subAmount", I64},
    {"outs", ListU32},
};
constexpr FieldRow kclubUnionMembershipRequestDecisionNotify[] = {
    {"unionId", Id},
    {"clubId", Id},
    {"unionMembershipRequests", List, {}, 0, bound(RecordKind::CClubUnionMembershipRequestInfo)},
};
constexpr FieldRow kRummyGameState[] = {
    {"gameState", Rec, {}, 0, bound(RecordKind::CRummyClientGameState)},
    {"events", List, {}, 0, bound(RecordKind::CAnimationEvent)},
};
constexpr FieldRow kCallBreakGameState[] = {
    {"gameState", Rec, {}, 0, bound(RecordKind::CallBreakClientGameState)},
    {"events", List, {}, 0, bound(RecordKind::CAnimationEvent)},
};
constexpr FieldRow kBig2GameState[] = {
    {"gameState", Rec, {}, 0, bound(RecordKind::CBig2ClientGameState)},
    {"events", List, {}, 0, bound(RecordKind::CAnimationEvent)},
};
constexpr FieldRow kCallBreakGameResultRequest[] = {
    {"tableId", Id},
};
constexpr FieldRow kCallBreakGameResultResponse[] = {
    {"srcMsgId", Id},
    {"tableId", Id},
    {"gameResults", Rec, {}, 0, bound(RecordKind::CallBreakGameResults)},
};
constexpr FieldRow kGSExternalDeckRequest[] = {
    {"numberOfDecks", U32},
    {"gameIdStartNumber", U32},
    {"deckType", U32},
};
constexpr FieldRow kGSExternalDeckResponse[] = {
    {"deckType", U32},
    {"deckId", Str},
    {"gameId", Id},
    {"cardsSet", Cards, {}, 0, bound(RecordKind::CCardsSet)},
};
constexpr FieldRow kExternalDeckRequestCallback[] = {
    {"requestId", Id},
    {"numberOfDecks", U32},
    {"gameIdStartNumber", Id},
    {"deckType", U32},
};
constexpr FieldRow kExternalDeckResponse[] = {
    {"requestId", Id},
    {"deckType", U32},
    {"gameId", Id},
    {"deckId", Str},
    {"cardsSet", Cards, {}, 0, bound(RecordKind::CCardsSet)},
};
constexpr FieldRow kInterserverTableSitDownBuyInRangeRequest[] = {
    {"tableId", Id},
    {"playerId", Id},
    {"playerEntryIdx", U32},
    {"clientMsgId", Id},
    {"clientSessionId", Id},
    {"locale", Str},
};
constexpr FieldRow kInterserverTableSitDownBuyInRangeResponse[] = {
    {"tableId", Id},
    {"playerId", Id},
    {"playerEntryIdx", U32},
    {"clientMsgId", Id},
    {"clientSessionId", Id},
    {"status", I32},
    {"buyIn", I64},
    {"errorStr", Str},
};
constexpr FieldRow kGetTablesHistory[] = {
    {"tableId", Id},
    {"dateFrom", Str},
    {"dateTo", Str},
    {"onlySessionPlayerHistory", Bool8},
    {"onlyClosedTableHistory", Bool8},
    {"onlyActivePlayersAndExactList", Bool8, from(294)},
    {"exactPlayerIdsList", Ids, from(294)},
    {"exactPlayerOnTableIdsList", Ids, from(294)},
};
constexpr FieldRow kTablesHistory[] = {
    {"srcMsgId", Id},
    {"tables", List, {}, 0, bound(RecordKind::CTableInfoForTableHistory)},
};
constexpr FieldRow kClubGameDoneNotification[] = {
    {"clubId", Id},
    {"unionId", Id},
    {"tableId", Id},
};
constexpr FieldRow kReferalControl[] = {
    {"refererPlayerId", Id},
    {"referalPlayerId", Id},
    {"initiatorPlayerId", Id},
    {"action", U32},
};
constexpr FieldRow kgetReferalsList[] = {
    {"playerId", Id},
};
constexpr FieldRow kreferalsList[] = {
    {"srcMsgId", Id},
    {"playerId", Id},
    {"referals", List, {}, 0, bound(RecordKind::CReferalInfo)},
    {"referrers", List, {}, 0, bound(RecordKind::CReferalInfo)},
};

constexpr MessageRow kTypes[] = {
    {583, "ClubFeatureControl", kClubFeatureControl},
    {584, "ClubUnionCreate", kClubUnionCreate},
    {609, "ClubUnionCreateValidation", kClubUnionCreateValidation},
    {585, "ClubUnionDestroy", kClubUnionDestroy},
    {586, "ClubUnionUpdate", kClubUnionUpdate},
    {587, "ClubUnionMembershipRequest", kClubUnionMembershipRequest},
    {610, "ClubUnionMembershipRequestValidation", kClubUnionMembershipRequestValidation},
    {588, "clubUnionMembershipRequestStatus", kclubUnionMembershipRequestStatus},
    {589, "decisionForClubUnionMembershipRequest", kdecisionForClubUnionMembershipRequest},
    {590, "getClubUnionMembershipRequestList", kClubUnionDestroy},
    {591, "clubUnionMembershipRequestList", kclubUnionMembershipRequestList},
    {592, "delClubUnionMember", kdelClubUnionMember},
    {593, "getClubUnionMembersList", kgetClubUnionMembersList},
    {594, "clubUnionMembersList", kclubUnionMembersList},
    {595, "getClubUnionInfo", kgetClubUnionMembersList},
    {598, "clubUnionList", kclubUnionList},
    {596, "searchClubUnion", ksearchClubUnion},
    {600, "ClubFeaturesList", kClubFeaturesList},
    {599, "GetClubFeaturesList", kGetClubFeaturesList},
    {601, "CheckSessionCapability", kCheckSessionCapability},
    {634, "SetSessionCapability", kSetSessionCapability},
    {603, "CreateClubGameValidation", kCreateClubGameValidation},
    {604, "InsuranceOffer", kInsuranceOffer},
    {605, "InsuranceDecision", kInsuranceDecision},
    {608, "clubUnionMembershipRequestDecisionNotify", kclubUnionMembershipRequestDecisionNotify},
    {611, "RummyGameState", kRummyGameState},
    {730, "CallBreakGameState", kCallBreakGameState},
    {769, "Big2GameState", kBig2GameState},
    {731, "CallBreakGameResultRequest", kCallBreakGameResultRequest},
    {732, "CallBreakGameResultResponse", kCallBreakGameResultResponse},
    {612, "GSExternalDeckRequest", kGSExternalDeckRequest},
    {613, "GSExternalDeckResponse", kGSExternalDeckResponse},
    {614, "ExternalDeckRequestCallback", kExternalDeckRequestCallback},
    {615, "ExternalDeckResponse", kExternalDeckResponse},
    {618, "InterserverTableSitDownBuyInRangeRequest", kInterserverTableSitDownBuyInRangeRequest},
    {619, "InterserverTableSitDownBuyInRangeResponse", kInterserverTableSitDownBuyInRangeResponse},
    {620, "GetTablesHistory", kGetTablesHistory},
    {621, "TablesHistory", kTablesHistory},
    {622, "ClubGameDoneNotification", kClubGameDoneNotification},
    {623, "ClubCashToTableNotification", kClubGameDoneNotification},
    {624, "ClubCashFromTableNotification", kClubGameDoneNotification},
    {626, "ReferalControl", kReferalControl},
    {627, "getReferalsList", kgetReferalsList},
    {628, "referalsList", kreferalsList},
};
} // namespace

std::span<const MessageRow> clubUnionAndOtherGamesMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
