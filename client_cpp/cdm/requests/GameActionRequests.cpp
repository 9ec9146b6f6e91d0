// Senders that act inside a game at an open table: betting actions, player commands (the
// table's auto top-up among them), the commands allowed now, insurance and the cut of the deck.

#include "base/logging/CLogger.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/RequestLog.h"
#include "cdm/engine/TableRequestTypes.h"
#include "protocol/messages/CMessage.h"
#include "protocol/serialization/CVecHolder.h"

namespace Poker::cdm {

using vex::base::CStringUtf8;
using namespace request;

namespace {

VEX_LOG_CATEGORY(s_logger, "ClientDM.Requests")

constexpr int kAutoTopUpEnable = 39;  // "pc.table-auto-top-up.enable"
constexpr int kAutoTopUpDisable = 40; // "pc.table-auto-top-up.disable"

template <class T> void appendAll(CMessage& message, const char* field, const std::vector<T>& values)
{
    auto* list = message.fieldHolder<CVecHolder<T>>(field);
    for (const T& value : values)
        list->add(value);
}

} // namespace

void CClientDataModel::requestPlayAction(std::uint64_t tableId, unsigned entryIdx, int action, std::int64_t funds,
                                         const std::vector<int>& cardIndexes, const void* requester)
{
    sendLogged(*this, senderPrefix("requestPlayAction", {tableId}), rtPlayEx, requester, [&](CMessage& m) {
        setId(m, "tableId", tableId);
        setUInt(m, "playerEntryIdx", entryIdx);
        setInt(m, "action", action);
        setInt64(m, "funds", funds);
        appendAll(m, "cardIndexes", cardIndexes);
        setUInt(m, "subAction", 0);
    });
}

// Commands go only to a table the player still has open, for an entry that is selected; a
// closed table or a foreign entry gets nothing, not even a log line.
void CClientDataModel::sendPlayerCommand(const char* sender, const PlayerCommandFields& fields, const void* requester)
{
    if (storeLinks().isTableClosed(fields.tableId) || !m_selectedTables.contains(fields.tableId, fields.entryIdx))
        return;
    sendLogged(*this, senderPrefix(sender, {fields.tableId}), rtPlayerCommand, requester, [&](CMessage& m) {
        setId(m, "tableId", fields.tableId);
        setInt(m, "command", fields.command);
        setUInt(m, "playerEntryIdx", fields.entryIdx);
        appendAll(m, "cardIndexes", fields.cardIndexes);
        setInt64(m, "amount1", fields.amount1);
        setInt64(m, "amount2", fields.amount2);
    });
}

void CClientDataModel::requestPlayerGameCommand(std::uint64_t tableId, unsigned entryIdx, int command,
                                                const std::vector<int>& cardIndexes, const void* requester)
{
    sendPlayerCommand("requestPlayerGameCommand", {tableId, command, entryIdx, cardIndexes, 0, 0}, requester);
}

void CClientDataModel::requestPlayerGameCommand(std::uint64_t tableId, unsigned entryIdx, int command,
                                                const void* requester)
{
    sendPlayerCommand("requestPlayerGameCommand", {tableId, command, entryIdx, {}, 0, 0}, requester);
}

void CClientDataModel::requestPlayerGameCommand(std::uint64_t tableId, unsigned entryIdx, int command,
                                                std::uint32_t amount, const void* requester)
{
    // Widened without sign: 4294967295 stays that amount, never -1.
    sendPlayerCommand("requestPlayerGameCommand",
                      {tableId, command, entryIdx, {}, static_cast<std::int64_t>(std::uint64_t{amount}), 0}, requester);
}

void CClientDataModel::requestTableAutoTopUpEnable(std::uint64_t tableId, unsigned entryIdx, std::int64_t amount1,
                                                   std::int64_t amount2, const void* requester)
{
    sendPlayerCommand("requestTableAutoTopUpEnable", {tableId, kAutoTopUpEnable, entryIdx, {}, amount1, amount2},
                      requester);
}

void CClientDataModel::requestTableAutoTopUpDisable(std::uint64_t tableId, unsigned entryIdx, const void* requester)
{
    sendPlayerCommand("requestTableAutoTopUpDisable", {tableId, kAutoTopUpDisable, entryIdx, {}, 0, 0}, requester);
}

void CClientDataModel::requestActivePlayerCommands(std::uint64_t tableId, unsigned entryIdx, const void* requester)
{
    sendLogged(*this, senderPrefix("requestActivePlayerCommands", {tableId, entryIdx}), rtActivePlayerCommands,
               requester, [&](CMessage& m) {
                   setId(m, "tableId", tableId);
                   setUInt(m, "playerEntryIdx", entryIdx);
               });
}

void CClientDataModel::requestInsuranceDecision(std::uint64_t tableId, std::uint32_t potIdx,
                                                std::int64_t insuranceAmount, std::int64_t subAmount,
                                                const std::vector<unsigned>& outs, const void* requester)
{
    sendLogged(*this, senderPrefix("requestInsuranceDecision", {tableId}), rtInsuranceDecision, requester,
               [&](CMessage& m) {
                   setId(m, "tableId", tableId);
                   setUInt(m, "potIdx", potIdx);
                   setInt64(m, "insuranceAmount", insuranceAmount);
                   setInt64(m, "subAmount", subAmount);
                   appendAll(m, "outs", outs);
               });
}

void CClientDataModel::requestSetCutDeckPositionForSeat(std::uint64_t tableId, unsigned cutPosition,
                                                        const void* requester)
{
    sendLogged(*this, senderPrefix("requestSetCutDeckPositionForSeat", {tableId}), rtSetCutDeckPositionForSeat,
               requester, [&](CMessage& m) {
                   setId(m, "tableId", tableId);
                   setUInt(m, "cutDeckPosition", cutPosition);
               });
}

// ---- paid extras, stored cards, jackpot rules and hand replays ---------------------------------

void CClientDataModel::requestActivateInsuranceTimeBank(std::uint64_t tableId, std::uint64_t productId, int time,
                                                        const void* requester)
{
    sendLogged(*this,
               senderPrefix("requestActivateInsuranceTimeBank", {tableId, productId, static_cast<std::uint64_t>(time)}),
               rtActivateInsuranceTimeBank, requester, [&](CMessage& m) {
                   setId(m, "tableId", tableId);
                   setId(m, "productId", productId);
                   setInt(m, "time", time);
               });
}

void CClientDataModel::requestActivateRabbitHunting(std::uint64_t tableId, unsigned entryIdx, std::uint64_t productId,
                                                    const void* requester)
{
    sendLogged(*this, senderPrefix("requestActivateRabbitHunting", {tableId, productId}), rtActivateRabbitHunting,
               requester, [&](CMessage& m) {
                   setId(m, "tableId", tableId);
                   setUInt(m, "playerEntryIdx", entryIdx);
                   setId(m, "productId", productId);
               });
}

void CClientDataModel::requestActivateTableTimeBank(std::uint64_t tableId, unsigned entryIdx,
                                                    std::uint64_t fastPurchaseProductId, bool usePackage,
                                                    unsigned additionalSeconds, const void* requester)
{
    sendLogged(*this,
               senderPrefix("requestActivateTableTimeBank", {tableId, fastPurchaseProductId, usePackage ? 1u : 0u}),
               rtActivateTableTimeBank, requester, [&](CMessage& m) {
                   setId(m, "tableId", tableId);
                   setUInt(m, "playerEntryIdx", entryIdx);
                   setId(m, "fastPurchaseProductId", fastPurchaseProductId);
                   setBool(m, "usePackage", usePackage);
                   setUInt(m, "additionalTimeBankInSeconds", additionalSeconds);
               });
}

void CClientDataModel::requestThrowEmoji(std::uint64_t tableId, unsigned entryIdx, std::uint64_t targetPlayerId,
                                         std::uint64_t productId, const CStringUtf8& emojiCode, const void* requester)
{
    sendLogged(*this, "CClientDataModel::requestThrowEmoji: ", rtThrowEmoji, requester, [&](CMessage& m) {
        setId(m, "tableId", tableId);
        setId(m, "playerId", targetPlayerId);
        setId(m, "productId", productId);
        setText(m, "emojiCode", emojiCode);
        setUInt(m, "playerEntryIdx", entryIdx);
    });
}

void CClientDataModel::requestGetStoredOnTablePlayerCards(std::uint64_t tournamentId, std::uint64_t tableId,
                                                          unsigned entryIdx, const void* requester)
{
    sendLogged(*this, senderPrefix("requestGetStoredOnTablePlayerCards", {tableId, entryIdx}),
               rtGetStoredOnTablePlayerCards, requester, [&](CMessage& m) {
                   setId(m, "tournamentId", tournamentId);
                   setId(m, "tableId", tableId);
                   setUInt(m, "playerEntryIdx", entryIdx);
               });
}

void CClientDataModel::requestJackpotRules(std::uint64_t tableId, int jackpotType, int jackpotMoneyType,
                                           const void* requester)
{
    sendLogged(*this, "CClientDataModel::requestJackpotRules: ", rtGetJackpotRules, requester, [&](CMessage& m) {
        setId(m, "tableId", tableId);
        setInt(m, "jackpotType", jackpotType);
        setInt(m, "jackpotMoneyType", jackpotMoneyType);
    });
}

bool CClientDataModel::requestHandsListForReplay(std::uint64_t tableId, int recordsLimit, int recordsOffset,
                                                 const void* requester)
{
    const CStringUtf8 prefix("CClientDataModel::requestHandsListForReplay : ");
    VEX_LOG_INFO(s_logger(), prefix << tableId);
    // One list at a time, whatever the table: the replay form pages through a single list.
    if (isRequestPending(rtGetHandsListForReplay))
        return false;
    return sendLogged(*this, prefix, rtGetHandsListForReplay, requester, [&](CMessage& m) {
        setId(m, "tableId", tableId);
        setId(m, "playerId", m_account.playerId());
        setInt(m, "recordsLimit", recordsLimit);
        setInt(m, "recordsOffset", recordsOffset);
    });
}

void CClientDataModel::requestGameReplay(std::uint64_t gameId, const void* requester)
{
    auto message = newRequest(rtGetGameReplay);
    setId(*message, "gameId", gameId);
    setText(*message, "gameShareId", CStringUtf8());
    setUInt(*message, "flags", lobbySettings().replayRequestFlags);
    registerAndSend(message, requester);
}

} // namespace Poker::cdm
