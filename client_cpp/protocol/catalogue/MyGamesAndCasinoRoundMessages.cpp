// Message types of the catalogue: my Games, wallet, casino round, captcha and message restriction messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue {

namespace {
using enum FieldKind;

constexpr FieldRow kGetMyGamesMyBets[] = {
    {"providers", ListStr},
    {"gameTypes", ListI32, below(538)},
    {"moneyTypes", ListI32},
    {"dateFrom", Str},
    {"dateTo", Str},
    {"playerId", Id},
    {"resultType", I32},
    {"recordsLimit", I32},
    {"recordsOffset", I32},
    {"sortBy", Str, from(538)},
};
constexpr FieldRow kMyGamesMyBets[] = {
    {"srcMsgId", Id},
    {"rounds", List, {}, 0, bound(RecordKind::CCasinoBetNotification)},
};
constexpr FieldRow kGetMyGamesMyResults[] = {
    {"dateFrom", Str},
    {"dateTo", Str},
    {"playerId", Id},
    {"gameTypes", ListI32},
    {"numSeats", ListI32},
    {"moneyTypes", ListI32},
    {"potTypes", ListI32},
    {"resultType", I32},
    {"stakesTypes", ListI32},
    {"recordsLimit", I32},
    {"recordsOffset", I32},
    {"tableNameFilter", Str, from(424)},
    {"allowClubGames", Bool8, from(642)},
};
constexpr FieldRow kMyGamesMyResults[] = {
    {"srcMsgId", Id},
    {"playersOnTables", List, {}, 0, bound(RecordKind::CPlayerOnTableInfoDataBase)},
    {"tables", List, {}, 0, bound(RecordKind::CTableInfo)},
};
constexpr FieldRow kGetMyGamesMyResultsDetails[] = {
    {"playerOnTableIds", Ids},
    {"recordsLimit", I32},
    {"recordsOffset", I32},
};
constexpr FieldRow kMyGamesMyResultsDetails[] = {
    {"srcMsgId", Id},
    {"participations", List, {}, 0, bound(RecordKind::CParticipationInfoDataBase)},
    {"games", List, {}, 0, bound(RecordKind::CGameInfo)},
    {"gamePots", ListI64, from(312)},
    {"tableNames", ListStr, from(312)},
};
constexpr FieldRow kGetMyGamesTournaments[] = {
    {"dateFrom", Str},
    {"dateTo", Str},
    {"playerId", Id},
    {"scheduledTypes", ListI32},
    {"gameTypes", ListI32},
    {"moneyTypes", ListI32},
    {"resultType", I32},
    {"entryFeeTypes", ListI32, from(382)},
    {"recordsLimit", I32},
    {"recordsOffset", I32},
    {"tournamentNameFilter", Str, from(424)},
    {"allowClubGames", Bool8, from(642)},
    {"spinMultiplierFrom", U32, below(663)},
    {"spinMultiplierTo", U32, below(663)},
    {"places", ListI32, from(647)},
    {"spinMultipliers", ListI32, from(663)},
};
constexpr FieldRow kMyGamesTournaments[] = {
    {"srcMsgId", Id},
    {"playersInTournaments", List, {}, 0, bound(RecordKind::CPlayerInTournamentInfo)},
    {"tournaments", List, {}, 0, bound(RecordKind::CTournamentInfoEx)},
};
constexpr FieldRow kGetMyGamesTournamentsDetails[] = {
    {"playerInTournamentsIds", Ids},
    {"recordsLimit", I32},
    {"recordsOffset", I32},
};
constexpr FieldRow kGetMyGamesCashHands[] = {
    {"dateFrom", Str},
    {"dateTo", Str},
    {"playerId", Id},
    {"gameTypes", ListI32},
    {"numSeats", ListI32},
    {"moneyTypes", ListI32},
    {"potTypes", ListI32},
    {"resultType", I32},
    {"stakesTypes", ListI32},
    {"recordsLimit", I32},
    {"recordsOffset", I32},
    {"gameId", Id, from(424)},
};
constexpr FieldRow kGetMyGamesMyStatistics[] = {
    {"dateFrom", Str},
    {"dateTo", Str},
    {"playerId", Id},
    {"gameTypes", ListI32},
    {"statisticsType", I32},
};
constexpr FieldRow kMyGamesMyStatistics[] = {
    {"srcMsgId", Id},
    {"vpip", F64, {}, realBits(0.0)},
    {"wsd", F64, {}, realBits(0.0)},
    {"pfr", F64, {}, realBits(0.0)},
    {"cbet", F64, {}, realBits(0.0)},
    {"wtsd", F64, {}, realBits(0.0)},
    {"3bet", F64, {}, realBits(0.0)},
    {"gameCnt", U32},
};
constexpr FieldRow kInterserverSetSessionContext[] = {
    {"locale", Str, below(471)},
    {"skinKey", Str, below(471)},
    {"context", Rec, from(471), 0, bound(RecordKind::CInterserverSessionContext)},
};
constexpr FieldRow kInterserverCashRecoveryRemoveRecords[] = {
    {"recordIds", Ids},
};
constexpr FieldRow kWalletControl[] = {
    {"playerId", Id},
    {"currencyId", Id},
    {"action", U32},
};
constexpr FieldRow kgetWalletsList[] = {
    {"playerId", Id},
};
constexpr FieldRow kwalletsList[] = {
    {"srcMsgId", Id},
    {"playerId", Id},
    {"currencyIds", Ids},
};
constexpr FieldRow kUpdateLoginToken[] = {
    {"srcMsgId", Id},
    {"loginToken", Pwd},
};
constexpr FieldRow kSendCustomNotification[] = {
    {"event", Str},
    {"id", Str},
    {"params", Str},
};
constexpr FieldRow kGetHandsListForReplay[] = {
    {"tableId", Id},
    {"playerId", Id},
    {"recordsLimit", I32},
    {"recordsOffset", I32},
};
constexpr FieldRow kHandsListForReplay[] = {
    {"srcMsgId", Id},
    {"participations", List, {}, 0, bound(RecordKind::CParticipationInfoDataBase)},
    {"games", List, {}, 0, bound(RecordKind::CGameInfo)},
    {"gamePots", ListI64, from(306)},
    {"tableNames", ListStr, from(306)},
};
constexpr FieldRow kInterserverSkinOperation[] = {
    {"operationType", I32},
    {"skin", Rec, {}, 0, bound(RecordKind::CSkinInfo)},
};
constexpr FieldRow kmtUserDeletedCallbackMessage[] = {
    {"playerId", Id},
    {"channel", Str},
};
constexpr FieldRow kMixedGameTypeChanged[] = {
    {"tableId", Id},
    {"gameType", Int8},
    {"potType", Int8},
    {"smallBlind", I64},
    {"bigBlind", I64},
    {"maxBetThreshold", I64, from(337)},
};
constexpr FieldRow kInterserverP2PGameStatisticUpdate[] = {
    {"statistics", List, {}, 0, bound(RecordKind::CPlayerStatisticBaseInfo)},
};
constexpr FieldRow kCasinoRoundCreate[] = {
    {"provider", Str},
    {"externalRoundId", Str},
    {"playerId", Id, from(342)},
    {"hasTransaction", Bool8, from(313)},
    {"transaction", Rec, {}, 0, bound(RecordKind::CBatchTransactionItem)},
    {"hasRoundExtInfo", Bool8, from(332)},
    {"creditBalancePriority", I32, from(332)},
    {"betMultiplier", F64, from(332), realBits(0.0)},
    {"betType", I32, from(332)},
    {"gameId", Id, from(481)},
    {"autoCloseTimeoutInSecs", U32, from(555)},
};
constexpr FieldRow kCasinoRoundClose[] = {
    {"provider", Str, from(313)},
    {"externalRoundId", Str, from(313)},
    {"playerId", Id, from(342)},
    {"closeMethod", Int8},
    {"closedByPlayerId", Id},
    {"hasTransaction", Bool8, from(313)},
    {"transaction", Rec, {}, 0, bound(RecordKind::CBatchTransactionItem)},
    {"hasRoundExtInfo", Bool8, from(332)},
    {"creditBalancePriority", I32, from(332)},
    {"betMultiplier", F64, from(332), realBits(0.0)},
    {"betType", I32, from(332)},
    {"oldRoundCloseMethod", I32, from(336)},
    {"gameId", Id, from(481)},
    {"autoCloseTimeoutInSecs", U32, from(555)},
    {"skinId", Id, from(660)},
    {"externalId", Str, from(660)},
    {"externalSystemCode", Str, from(660)},
};
constexpr FieldRow kCasinoRoundGetRoundExtInfo[] = {
    {"provider", Str},
    {"externalRoundId", Str},
    {"playerId", Id, from(342)},
};
constexpr FieldRow kCasinoRoundRoundExtInfo[] = {
    {"srcMsgId", Id},
    {"roundId", Id},
    {"creditBalancePriority", I32},
    {"betMultiplier", F64, {}, realBits(0.0)},
    {"betType", I32},
    {"gameId", Id, from(481)},
};
constexpr FieldRow kCasinoRoundSetRoundExtInfo[] = {
    {"provider", Str, from(313)},
    {"externalRoundId", Str, from(313)},
    {"playerId", Id, from(342)},
    {"creditBalancePriority", I32, from(332)},
    {"betMultiplier", F64, from(332), realBits(0.0)},
    {"betType", I32, from(332)},
    {"gameId", Id, from(481)},
    {"autoCloseTimeoutInSecs", U32, from(555)},
};
constexpr FieldRow kCasinoRoundGetStatForOpenRounds[] = {
    {"playerId", Id},
    {"moneyType", Int8},
};
constexpr FieldRow kCasinoRoundStatForOpenRounds[] = {
    {"srcMsgId", Id},
    {"numRounds", U32},
    {"sumBets", I64},
    {"sumWons", I64},
    {"sumBonusBets", I64, from(371)},
    {"sumBonusWons", I64, from(371)},
};
constexpr FieldRow kRealTimeRebuyAddonReentryCounters[] = {
    {"tournamentId", Id},
    {"numberOfRebuyMade", U32},
    {"numberOfAddonMade", U32},
    {"numPlayersReEntry", U32},
};
constexpr FieldRow kInterserverSystemLoadingScore[] = {
    {"serverType", Int8},
    {"slotId", Str},
    {"score", F64, {}, realBits(0.0)},
};
constexpr FieldRow kInterserverCaptchaRequired[] = {
    {"auth", Pwd},
    {"frontEndClientSessionId", Id},
    {"reason", Str},
};
constexpr FieldRow kCaptchaRequired[] = {
    {"timeout", I32},
    {"reason", Str},
};
constexpr FieldRow kCaptchaVerificationResult[] = {
    {"auth", Pwd},
    {"frontEndClientSessionId", Id},
    {"playerId", Id},
    {"success", Bool8},
    {"action", Str},
    {"score", F64, {}, realBits(0.0)},
};
constexpr FieldRow kSetLanguageActiveFlag[] = {
    {"lang", Str},
    {"active", Bool8},
};
constexpr FieldRow kMessageRestrictionViolatedByPlayerNotify[] = {
    {"playerId", Id},
    {"messageType", I32},
    {"numMessages", U32},
    {"maxMessages", U32},
    {"periodSeconds", U32},
};
constexpr FieldRow kMessageRestrictionViolatedByIPNotify[] = {
    {"ip", Str},
    {"messageType", I32},
    {"numMessages", U32},
    {"maxMessages", U32},
    {"periodSeconds", U32},
};

constexpr MessageRow kTypes[] = {
    {938, "GetMyGamesMyBets", kGetMyGamesMyBets},
    {939, "MyGamesMyBets", kMyGamesMyBets},
    {746, "GetMyGamesMyResults", kGetMyGamesMyResults},
    {747, "MyGamesMyResults", kMyGamesMyResults},
    {748, "GetMyGamesMyResultsDetails", kGetMyGamesMyResultsDetails},
    {749, "MyGamesMyResultsDetails", kMyGamesMyResultsDetails},
    {750, "GetMyGamesTournaments", kGetMyGamesTournaments},
    {751, "MyGamesTournaments", kMyGamesTournaments},
    {752, "GetMyGamesTournamentsDetails", kGetMyGamesTournamentsDetails},
    {753, "MyGamesTournamentsDetails", kMyGamesMyResultsDetails},
    {754, "GetMyGamesCashHands", kGetMyGamesCashHands},
    {755, "MyGamesCashHands", kMyGamesMyResultsDetails},
    {756, "GetMyGamesMyStatistics", kGetMyGamesMyStatistics},
    {757, "MyGamesMyStatistics", kMyGamesMyStatistics},
    {760, "InterserverSetSessionContext", kInterserverSetSessionContext},
    {761, "InterserverCashRecoveryRemoveRecords", kInterserverCashRecoveryRemoveRecords},
    {762, "InterserverCashRecoveryRefundRecords", kInterserverCashRecoveryRemoveRecords},
    {764, "WalletControl", kWalletControl},
    {765, "getWalletsList", kgetWalletsList},
    {766, "walletsList", kwalletsList},
    {767, "UpdateLoginToken", kUpdateLoginToken},
    {768, "SendCustomNotification", kSendCustomNotification},
    {771, "GetHandsListForReplay", kGetHandsListForReplay},
    {772, "HandsListForReplay", kHandsListForReplay},
    {773, "InterserverSkinOperation", kInterserverSkinOperation},
    {774, "mtUserDeletedCallbackMessage", kmtUserDeletedCallbackMessage},
    {775, "MixedGameTypeChanged", kMixedGameTypeChanged},
    {776, "InterserverP2PGameStatisticUpdate", kInterserverP2PGameStatisticUpdate},
    {777, "CasinoRoundCreate", kCasinoRoundCreate},
    {779, "CasinoRoundClose", kCasinoRoundClose},
    {789, "CasinoRoundGetRoundExtInfo", kCasinoRoundGetRoundExtInfo},
    {790, "CasinoRoundRoundExtInfo", kCasinoRoundRoundExtInfo},
    {791, "CasinoRoundSetRoundExtInfo", kCasinoRoundSetRoundExtInfo},
    {797, "CasinoRoundGetStatForOpenRounds", kCasinoRoundGetStatForOpenRounds},
    {798, "CasinoRoundStatForOpenRounds", kCasinoRoundStatForOpenRounds},
    {780, "RealTimeRebuyAddonReentryCounters", kRealTimeRebuyAddonReentryCounters},
    {782, "InterserverSystemLoadingScore", kInterserverSystemLoadingScore},
    {783, "InterserverCaptchaRequired", kInterserverCaptchaRequired},
    {784, "CaptchaRequired", kCaptchaRequired},
    {785, "CaptchaVerificationResult", kCaptchaVerificationResult},
    {786, "SetLanguageActiveFlag", kSetLanguageActiveFlag},
    {787, "MessageRestrictionViolatedByPlayerNotify", kMessageRestrictionViolatedByPlayerNotify},
    {788, "MessageRestrictionViolatedByIPNotify", kMessageRestrictionViolatedByIPNotify},
};
} // namespace

std::span<const MessageRow> myGamesAndCasinoRoundMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
