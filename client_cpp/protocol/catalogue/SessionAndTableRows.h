#pragma once

// The fields of the session and table messages, visible to the code that reads them so that
// it can name fields by compile-time index (catalogue::fieldRef).

#include "protocol/catalogue/RecordKinds.h"

namespace Poker::catalogue::session {

using enum FieldKind;

inline constexpr FieldRow kResult[] = {
    {"srcMsgId", Id},
    {"resultCode", Int8},
    {"resultCodeExt", I32, from(233), -1},
    {"text", Str},
};
inline constexpr FieldRow kServer_Result[] = {
    {"srcMsgId", Id},
    {"success", Bool8},
    {"objectId", Id},
    {"text", Str},
    {"errorCode", I32},
};
inline constexpr FieldRow kChat[] = {
    {"tableId", Id, {}, 0, nullptr, "table where chat message occurs, NO_OBJECT_ID for lobby chat"},
    {"chatMessage", List, {}, 0, bound(RecordKind::CChatMessageInfo)},
    {"history", Bool8},
    {"playerEntryIdx", U32},
};
inline constexpr FieldRow kInterserverChat[] = {
    {"tableId", Id},
    {"chatMessage", List, {}, 0, bound(RecordKind::CChatMessageInfo)},
    {"history", Bool8},
    {"playerEntryIdx", U32},
    {"playerId", Id},
};
inline constexpr FieldRow kWebApiTableChat[] = {
    {"tableId", Id},
    {"chatMessage", List, {}, 0, bound(RecordKind::CChatMessageInfo)},
    {"playerEntryIdx", U32},
    {"playerId", Id},
};
inline constexpr FieldRow kPlay[] = {
    {"tableId", Id, {}, 0, nullptr, "table where chat message occurs"},
    {"action", Int8},
    {"funds", I64, {}, 0, nullptr, "funds for unlimited games"},
    {"playerEntryIdx", U32},
};
inline constexpr FieldRow kPlayEx[] = {
    {"tableId", Id, {}, 0, nullptr, "table where chat message occurs"},
    {"action", Int8},
    {"funds", I64, {}, 0, nullptr, "funds for unlimited games"},
    {"cardIndexes", ListI32, {}, 0, nullptr, "card indexes to discard"},
    {"playerEntryIdx", U32},
    {"subAction", U32, from(508), 0, nullptr, "Action details param"},
};
inline constexpr FieldRow kSelectTable[] = {
    {"tableId", Id},
    {"password", Pwd},
    {"playerEntryIdx", U32},
};
inline constexpr FieldRow kSubscribeTable[] = {
    {"tableId", Id},
    {"password", Pwd},
    {"playerEntryIdx", U32},
};
inline constexpr FieldRow kLeaveTable[] = {
    {"tableId", Id},
    {"playerEntryIdx", U32},
    {"tbtLeaveMethod", Int8, {}, 95},
};
inline constexpr FieldRow kLeaveTableWithoutUnsubsribe[] = {
    {"tableId", Id},
    {"playerEntryIdx", U32},
    {"tbtLeaveMethod", Int8, {}, 95},
};
inline constexpr FieldRow kGameState[] = {
    {"gameState", Rec, {}, 0, bound(RecordKind::CClientGameState)},
    {"events", List, {}, 0, bound(RecordKind::CAnimationEvent)},
    {"fastFoldRealTableId", Id},
};
inline constexpr FieldRow kConnectionOpened[] = {
    {"ip", Str},
    {"realIp", Str},
};
inline constexpr FieldRow kConnectionClosed[] = {
    {"disconnectReason", I32},
};
inline constexpr FieldRow kLogin[] = {
    {"login", Str},
    {"password", Pwd},
    {"oldAuth", Pwd},
    {"tfaAuth", Pwd},
    {"tfaType", Int8},
    {"secondary", Bool8, below(450)},
    {"remember", Bool8, from(339)},
    {"timeZone", Str, from(450), 0, nullptr, "Client time zone name"},
    {"loginParam", Str, from(470)},
};
inline constexpr FieldRow kSitDown[] = {
    {"tableId", Id},
    {"seatIdx", I32},
    {"cash", I64},
    {"password", Pwd},
    {"entryCnt", U32},
    {"playerEntryIdx", U32},
    {"useCurrencyConversion", Bool8, below(545)},
    {"srcCurrencyId", Id, below(545)},
    {"acceptedExchangeRate", I64, below(545)},
    {"acceptedPrecision", U32, below(545)},
    {"acceptedExchangeAmount", I64, below(545)},
    {"acceptedExchangeRates", List, from(545), 0, bound(RecordKind::CCurrencyAcceptedExchangeRateInfo), "Exchange rates accepted by player"},
    {"paymentClubId", Id},
    {"returnAfterLeaveWithoutCalculation", Bool8},
    {"playerCommands", ListU32, from(229)},
    {"externalParams", Str, from(383), 0, nullptr, "send to external service"},
};
inline constexpr FieldRow kJoinWaitList[] = {
    {"tableId", Id},
    {"join", Bool8},
    {"password", Pwd},
};
inline constexpr FieldRow kGetTableState[] = {
    {"tableId", Id},
    {"playerEntryIdx", U32},
    {"isRealTable", Bool8},
};
inline constexpr FieldRow kTableState[] = {
    {"srcMsgId", Id},
    {"tableId", Id},
    {"seats", List, {}, 0, bound(RecordKind::CTablePlayerInfo)},
    {"waitList", List, {}, 0, bound(RecordKind::CTablePlayerInfo)},
    {"playerEntryIdx", U32},
    {"isRealTable", Bool8},
    {"summaryState", U32},
};
inline constexpr FieldRow kGetTablesList[] = {
    {"gameType", Int8, below(621)},
    {"showPlayNowChildTables", Bool8, from(236)},
    {"gameTypes", ListI32, from(621)},
};
inline constexpr FieldRow kTablesList[] = {
    {"srcMsgId", Id},
    {"tables", List, {}, 0, bound(RecordKind::CTableInfo)},
};
inline constexpr FieldRow kGameServer[] = {
    {"srcMsgId", Id},
    {"info", Rec, {}, 0, bound(RecordKind::CServerInfo)},
};
inline constexpr FieldRow kCheckLoginNonStrict[] = {
    {"login", Str},
    {"password", Pwd},
    {"clientSkin", Str},
};
inline constexpr FieldRow kVerifyLogin[] = {
    {"clientMsgId", Id},
    {"clientSessionId", Id},
    {"clientChannel", Str},
    {"clientAuth", Pwd},
    {"login", Str},
    {"password", Pwd},
    {"oldAuth", Pwd},
    {"clientSkin", Str},
};
inline constexpr FieldRow kLoginVerified[] = {
    {"srcMsgId", Id},
    {"clientMsgId", Id},
    {"clientSessionId", Id},
    {"clientChannel", Str},
    {"clientAuth", Pwd},
    {"info", Rec, {}, 0, bound(RecordKind::CPlayerInfo)},
    {"reconnect", Bool8},
    {"sessionCapabilities", U32},
};
inline constexpr FieldRow kLoginFailed[] = {
    {"srcMsgId", Id},
    {"clientMsgId", Id},
    {"clientSessionId", Id},
    {"clientChannel", Str},
    {"clientAuth", Pwd},
    {"info", Rec, {}, 0, bound(RecordKind::CPlayerInfo)},
    {"login", Str},
    {"message", Str},
    {"errorCode", I32},
};
inline constexpr FieldRow kGoToAway[] = {
    {"tableId", Id},
    {"playerEntryIdx", U32},
};
inline constexpr FieldRow kReturnFromAway[] = {
    {"tableId", Id},
    {"playerEntryIdx", U32},
};

} // namespace Poker::catalogue::session
