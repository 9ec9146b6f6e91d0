// Senders that act inside a game at an open table: betting actions, player commands (the
// table's auto top-up among them), the commands allowed now, insurance and the cut of the deck.

#include "base/logging/CLogger.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/RequestLog.h"
#include "cdm/requests/TableRequestTypes.h"
#include "protocol/messages/CMessage.h"
#include "protocol/serialization/CVecHolder.h"

namespace Poker::cdm {

using vex::base::CStringUtf8;
using namespace request;

namespace {

VEX_LOG_CATEGORY(s_logger, "ClientDM.Requests")

constexpr int kAutoTopUpEnable = 39;  // "pc.table-auto-top-up.enable"
constexpr int kAutoTopUpDisable = 40; // "pc.table-auto-top-up.disable"

template <class T>
void appendAll(CMessage& message, const char* field, const std::vector<T>& values)
{
    auto* list = message.fieldHolder<CVecHolder<T>>(field);
    for (const T& value : values)
        list->add(value);
}

} // namespace

void CClientDataModel::requestPlayAction(std::uint64_t tableId, unsigned entryIdx, int action, std::int64_t funds,
                                         const std::vector<int>& cardIndexes, const void* requester)
{
    runLogged(senderPrefix("requestPlayAction", {tableId}), [&] {
        std::shared_ptr<CMessage> message = newRequest(rtPlayEx);
        setId(*message, "tableId", tableId);
        setUInt(*message, "playerEntryIdx", entryIdx);
        setInt(*message, "action", action);
        setInt64(*message, "funds", funds);
        appendAll(*message, "cardIndexes", cardIndexes);
        setUInt(*message, "subAction", 0);
        registerAndSend(message, requester);
    });
}

// Commands go only to a table the player still has open, for an entry that is selected; a
// closed table or a foreign entry gets nothing, not even a log line.
void CClientDataModel::sendPlayerCommand(const char* sender, const PlayerCommandFields& fields, const void* requester)
{
    if (storeLinks().isTableClosed(fields.tableId) || !m_selectedTables.contains(fields.tableId, fields.entryIdx))
        return;
    runLogged(senderPrefix(sender, {fields.tableId}), [&] {
        std::shared_ptr<CMessage> message = newRequest(rtPlayerCommand);
        setId(*message, "tableId", fields.tableId);
        setInt(*message, "command", fields.command);
        setUInt(*message, "playerEntryIdx", fields.entryIdx);
        appendAll(*message, "cardIndexes", fields.cardIndexes);
        setInt64(*message, "amount1", fields.amount1);
        setInt64(*message, "amount2", fields.amount2);
        registerAndSend(message, requester);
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
    runLogged(senderPrefix("requestActivePlayerCommands", {tableId, entryIdx}), [&] {
        std::shared_ptr<CMessage> message = newRequest(rtActivePlayerCommands);
        setId(*message, "tableId", tableId);
        setUInt(*message, "playerEntryIdx", entryIdx);
        registerAndSend(message, requester);
    });
}

void CClientDataModel::requestInsuranceDecision(std::uint64_t tableId, std::uint32_t potIdx,
                                                std::int64_t insuranceAmount, std::int64_t subAmount,
                                                const std::vector<unsigned>& outs, const void* requester)
{
    runLogged(senderPrefix("requestInsuranceDecision", {tableId}), [&] {
        std::shared_ptr<CMessage> message = newRequest(rtInsuranceDecision);
        setId(*message, "tableId", tableId);
        setUInt(*message, "potIdx", potIdx);
        setInt64(*message, "insuranceAmount", insuranceAmount);
        setInt64(*message, "subAmount", subAmount);
        appendAll(*message, "outs", outs);
        registerAndSend(message, requester);
    });
}

void CClientDataModel::requestSetCutDeckPositionForSeat(std::uint64_t tableId, unsigned cutPosition,
                                                        const void* requester)
{
    runLogged(senderPrefix("requestSetCutDeckPositionForSeat", {tableId}), [&] {
        std::shared_ptr<CMessage> message = newRequest(rtSetCutDeckPositionForSeat);
        setId(*message, "tableId", tableId);
        setUInt(*message, "cutDeckPosition", cutPosition);
        registerAndSend(message, requester);
    });
}

// ---- paid extras, stored cards, jackpot rules and hand replays ---------------------------------

void CClientDataModel::requestActivateInsuranceTimeBank(std::uint64_t tableId, std::uint64_t productId, int time,
                                                        const void* requester)
{
    runLogged(senderPrefix("requestActivateInsuranceTimeBank", {tableId, productId, static_cast<std::uint64_t>(time)}),
              [&] {
                  std::shared_ptr<CMessage> message = newRequest(rtActivateInsuranceTimeBank);
                  setId(*message, "tableId", tableId);
                  setId(*message, "productId", productId);
                  setInt(*message, "time", time);
                  registerAndSend(message, requester);
              });
}

void CClientDataModel::requestActivateRabbitHunting(std::uint64_t tableId, unsigned entryIdx, std::uint64_t productId,
                                                    const void* requester)
{
    runLogged(senderPrefix("requestActivateRabbitHunting", {tableId, productId}), [&] {
        std::shared_ptr<CMessage> message = newRequest(rtActivateRabbitHunting);
        setId(*message, "tableId", tableId);
        setUInt(*message, "playerEntryIdx", entryIdx);
        setId(*message, "productId", productId);
        registerAndSend(message, requester);
    });
}

void CClientDataModel::requestActivateTableTimeBank(std::uint64_t tableId, unsigned entryIdx,
                                                    std::uint64_t fastPurchaseProductId, bool usePackage,
                                                    unsigned additionalSeconds, const void* requester)
{
    runLogged(senderPrefix("requestActivateTableTimeBank", {tableId, fastPurchaseProductId, usePackage ? 1u : 0u}),
              [&] {
                  std::shared_ptr<CMessage> message = newRequest(rtActivateTableTimeBank);
                  setId(*message, "tableId", tableId);
                  setUInt(*message, "playerEntryIdx", entryIdx);
                  setId(*message, "fastPurchaseProductId", fastPurchaseProductId);
                  setBool(*message, "usePackage", usePackage);
                  setUInt(*message, "additionalTimeBankInSeconds", additionalSeconds);
                  registerAndSend(message, requester);
              });
}

void CClientDataModel::requestThrowEmoji(std::uint64_t tableId, unsigned entryIdx, std::uint64_t targetPlayerId,
                                         std::uint64_t productId, const CStringUtf8& emojiCode, const void* requester)
{
    runLogged("CClientDataModel::requestThrowEmoji: ", [&] {
        std::shared_ptr<CMessage> message = newRequest(rtThrowEmoji);
        setId(*message, "tableId", tableId);
        setId(*message, "playerId", targetPlayerId);
        setId(*message, "productId", productId);
        setText(*message, "emojiCode", emojiCode);
        setUInt(*message, "playerEntryIdx", entryIdx);
        registerAndSend(message, requester);
    });
}

void CClientDataModel::requestGetStoredOnTablePlayerCards(std::uint64_t tournamentId, std::uint64_t tableId,
                                                          unsigned entryIdx, const void* requester)
{
    runLogged(senderPrefix("requestGetStoredOnTablePlayerCards", {tableId, entryIdx}), [&] {
        std::shared_ptr<CMessage> message = newRequest(rtGetStoredOnTablePlayerCards);
        setId(*message, "tournamentId", tournamentId);
        setId(*message, "tableId", tableId);
        setUInt(*message, "playerEntryIdx", entryIdx);
        registerAndSend(message, requester);
    });
}

void CClientDataModel::requestJackpotRules(std::uint64_t tableId, int jackpotType, int jackpotMoneyType,
                                           const void* requester)
{
    runLogged("CClientDataModel::requestJackpotRules: ", [&] {
        std::shared_ptr<CMessage> message = newRequest(rtGetJackpotRules);
        setId(*message, "tableId", tableId);
        setInt(*message, "jackpotType", jackpotType);
        setInt(*message, "jackpotMoneyType", jackpotMoneyType);
        registerAndSend(message, requester);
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
    return runLogged(prefix, [&] {
        std::shared_ptr<CMessage> message = newRequest(rtGetHandsListForReplay);
        setId(*message, "tableId", tableId);
        setId(*message, "playerId", m_account.playerId());
        setInt(*message, "recordsLimit", recordsLimit);
        setInt(*message, "recordsOffset", recordsOffset);
        registerAndSend(message, requester);
    });
}

} // namespace Poker::cdm
