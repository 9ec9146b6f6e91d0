// Senders that open, follow and leave tables and seats: selection and subscription, the table's
// state and lists around it, reserving and taking a seat, adding cash, returning to a seat,
// standing up and the waiting list.

#include "cdm/connection/CServerCB.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/RequestLog.h"
#include "cdm/engine/TableRequestTypes.h"
#include "protocol/messages/CMessage.h"
#include "protocol/records/CCurrencyAcceptedExchangeRateInfo.h"
#include "protocol/serialization/CVecHolder.h"

namespace Poker::cdm {

using vex::base::CStringUtf8;
using namespace request;

namespace {

// What every seat request carries besides its table and seat: the SitDown fields in wire order.
struct SeatFields {
    std::uint64_t tableId = 0;
    int seatIdx = 0;
    std::int64_t cash = 0;
    CStringUtf8 password;
    unsigned entryCount = 1;
    unsigned entryIdx = 0;
    const CClientDataModel::ExchangeRates* rates = nullptr;
    std::uint64_t paymentClubId = 0;
    bool returnWithoutCalculation = false;
    const std::vector<unsigned>* playerCommands = nullptr;
};

void fillSitDown(CMessage& message, const SeatFields& seat)
{
    setId(message, "tableId", seat.tableId);
    setInt(message, "seatIdx", seat.seatIdx);
    setInt64(message, "cash", seat.cash);
    setText(message, "password", seat.password);
    setUInt(message, "entryCnt", seat.entryCount);
    setUInt(message, "playerEntryIdx", seat.entryIdx);
    if (seat.rates) {
        auto* rates = message.fieldHolder<CVecHolder<CCurrencyAcceptedExchangeRateInfo>>("acceptedExchangeRates");
        for (const CCurrencyAcceptedExchangeRateInfo& rate : *seat.rates)
            rates->add(rate);
    }
    setId(message, "paymentClubId", seat.paymentClubId);
    setBool(message, "returnAfterLeaveWithoutCalculation", seat.returnWithoutCalculation);
    if (seat.playerCommands) {
        auto* commands = message.fieldHolder<CVecHolder<unsigned>>("playerCommands");
        for (const unsigned command : *seat.playerCommands)
            commands->add(command);
    }
    setText(message, "externalParams", CStringUtf8());
}

// The table and entry pair most table requests begin with.
void fillTableEntry(CMessage& message, std::uint64_t tableId, unsigned entryIdx)
{
    setId(message, "tableId", tableId);
    setUInt(message, "playerEntryIdx", entryIdx);
}

CClientDataModel::ExchangeRates oneRateOrNone(bool useRate, std::uint64_t srcCurrencyId, std::int64_t rate,
                                              std::uint32_t precision)
{
    CClientDataModel::ExchangeRates rates;
    if (useRate)
        rates.emplace_back(srcCurrencyId, rate, static_cast<std::int32_t>(precision), 0);
    return rates;
}

} // namespace

// ---- selection and subscription -------------------------------------------------------------

void CClientDataModel::requestSelectTable(std::uint64_t tableId, unsigned entryIdx, const CStringUtf8& password,
                                          const void* requester)
{
    openTable(rtSelectTable, "requestSelectTable", tableId, entryIdx, password, requester);
}

void CClientDataModel::requestSubscribeTable(std::uint64_t tableId, unsigned entryIdx, const CStringUtf8& password,
                                             const void* requester)
{
    openTable(rtSubscribeTable, "requestSubscribeTable", tableId, entryIdx, password, requester);
}

void CClientDataModel::openTable(int type, const char* sender, std::uint64_t tableId, unsigned entryIdx,
                                 const CStringUtf8& password, const void* requester)
{
    if (storeLinks().isTableClosed(tableId))
        return;
    runLogged(senderPrefix(sender, {tableId}), [&] {
        if (!m_selectedTables.contains(tableId, entryIdx)) {
            std::shared_ptr<CMessage> message = newRequest(type);
            setId(*message, "tableId", tableId);
            setUInt(*message, "playerEntryIdx", entryIdx);
            setText(*message, "password", password);
            registerAndSend(message, requester);
            requestTableState(tableId, requester);
        }
        // A subscribed fast-fold pool is never kept as selected: its tables change from hand to
        // hand, so every subscription goes out again.
        if (type == rtSelectTable || !ITableStoreLinks::isFastFold(storeLinks().getTableDescription(tableId)))
            m_selectedTables.add(tableId, entryIdx, requester);
    });
}

void CClientDataModel::requestUnsubscribeTable(std::uint64_t tableId, unsigned entryIdx, int leaveMethod,
                                               const void* requester)
{
    if (!m_selectedTables.contains(tableId, entryIdx))
        return;
    m_selectedTables.remove(tableId, entryIdx, requester);
    if (m_selectedTables.contains(tableId, entryIdx) || !m_lobby.isConnected() || storeLinks().isTableClosed(tableId))
        return;
    sendLogged(*this, senderPrefix("requestUnsubscribeTable", {tableId}), rtLeaveTable, requester, [&](CMessage& m) {
        fillTableEntry(m, tableId, entryIdx);
        setInt(m, "tbtLeaveMethod", leaveMethod);
    });
}

// ---- table information ----------------------------------------------------------------------

void CClientDataModel::requestTableState(std::uint64_t tableId, const void* requester)
{
    if (isTableRequestPending(rtGetTableState, tableId))
        return;
    const CTableInfoPermanent description = storeLinks().getTableDescription(tableId);
    const bool fastFold = description.tableId == tableId && ITableStoreLinks::isFastFold(description);
    sendLogged(*this, senderPrefix("requestTableState", {tableId}), rtGetTableState, requester, [&](CMessage& m) {
        fillTableEntry(m, tableId, 0);
        setBool(m, "isRealTable", !fastFold);
    });
}

void CClientDataModel::requestTableSpectators(std::uint64_t tableId, const void* requester)
{
    sendLogged(*this, senderPrefix("requestTableSpectators", {tableId}), rtGetTableSpectators, requester,
               [&](CMessage& m) { setId(m, "tableId", tableId); });
}

void CClientDataModel::requestTableSitDownBuyInRange(std::uint64_t tableId, unsigned entryIdx, const void* requester)
{
    sendLogged(*this, senderPrefix("requestTableSitDownBuyInRange", {tableId}), rtTableSitDownBuyInRange, requester,
               [&](CMessage& m) { fillTableEntry(m, tableId, entryIdx); });
}

std::uint64_t CClientDataModel::requestPlayerTablesByPlayerId(const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtGetPlayerTablesByPlayerId);
    setId(*message, "playerId", m_account.playerId());
    setBool(*message, "synchronous", true);
    setId(*message, "tournamentId", 0);
    registerAndSend(message, requester);
    m_playerTables.addPendingLookup(message->id());
    return message->id();
}

std::uint64_t CClientDataModel::requestPlayerTablesByNick(const CStringUtf8& nick, const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtGetPlayerTablesByNick);
    setText(*message, "nick", nick);
    setBool(*message, "synchronous", false);
    registerAndSend(message, requester);
    m_playerTables.addPendingLookup(message->id());
    return message->id();
}

void CClientDataModel::requestPlayNow(const CStringUtf8& strategy, bool withSitDown, const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtClientPlayNow);
    setText(*message, "strategy", strategy);
    setBool(*message, "withSitdown", withSitDown);
    setText(*message, "externalParams", CStringUtf8());
    registerAndSend(message, requester);
}

// ---- seats ----------------------------------------------------------------------------------

void CClientDataModel::requestReserveSeat(std::uint64_t tableId, int seatIdx, const void* requester)
{
    sendLogged(*this, senderPrefix("requestReserveSeat", {tableId}), rtReserveSeat, requester, [&](CMessage& m) {
        setId(m, "tableId", tableId);
        setInt(m, "seatIdx", seatIdx);
    });
}

void CClientDataModel::requestUnreserve(std::uint64_t tableId, const void* requester)
{
    sendLogged(*this, senderPrefix("requestUnreserve", {tableId}), rtUnreserveSeat, requester,
               [&](CMessage& m) { setId(m, "tableId", tableId); });
}

void CClientDataModel::requestSitDown(std::uint64_t tableId, unsigned entryCount, int seatIdx, std::int64_t cash,
                                      const CStringUtf8& password, const ExchangeRates& rates,
                                      bool returnWithoutCalculation, std::uint64_t paymentClubId,
                                      const std::vector<unsigned>& playerCommands, const void* requester)
{
    sendGpsCoordinatesForTable(tableId);
    runLogged(senderPrefix("requestSitDown", {tableId}), [&] {
        std::shared_ptr<CMessage> message = newRequest(rtSitDown);
        fillSitDown(*message, {tableId, seatIdx, cash, password, entryCount, 0, &rates, paymentClubId,
                               returnWithoutCalculation, &playerCommands});
        registerAndSend(message, requester);
        if (entryCount <= 1)
            return;
        // The extra entries are the player's too: remember how they were paid and let the game
        // action senders act for them. Entry 0 is selected by opening the table.
        for (const CCurrencyAcceptedExchangeRateInfo& rate : rates)
            storeLinks().setAcceptedExchangeRate(tableId, {true, rate.srcCurrencyId, rate.acceptedExchangeRate,
                                                           static_cast<std::uint32_t>(rate.acceptedPrecision)});
        for (unsigned entry = 1; entry < entryCount; ++entry)
            if (!m_selectedTables.contains(tableId, entry))
                m_selectedTables.add(tableId, entry, requester);
    });
}

void CClientDataModel::requestSitDownWithRate(std::uint64_t tableId, unsigned entryCount, int seatIdx,
                                              std::int64_t cash, const CStringUtf8& password, bool useRate,
                                              std::uint64_t srcCurrencyId, std::int64_t rate, std::uint32_t precision,
                                              bool returnWithoutCalculation, std::uint64_t paymentClubId,
                                              const std::vector<unsigned>& playerCommands, const void* requester)
{
    if (!useRate && entryCount > 1)
        storeLinks().setAcceptedExchangeRate(tableId, {false, srcCurrencyId, rate, precision});
    requestSitDown(tableId, entryCount, seatIdx, cash, password, oneRateOrNone(useRate, srcCurrencyId, rate, precision),
                   returnWithoutCalculation, paymentClubId, playerCommands, requester);
}

void CClientDataModel::requestAddSeatCash(std::uint64_t tableId, unsigned entryIdx, int seatIdx, std::int64_t cash,
                                          const ExchangeRates& rates, const void* requester)
{
    sendGpsCoordinatesForTable(tableId);
    sendLogged(*this, senderPrefix("requestAddSeatCash", {tableId}), rtSitDown, requester, [&](CMessage& m) {
        fillSitDown(m, {tableId, seatIdx, cash, {}, 1, entryIdx, &rates});
    });
}

void CClientDataModel::requestAddSeatCashWithRate(std::uint64_t tableId, unsigned entryIdx, int seatIdx,
                                                  std::int64_t cash, bool useRate, std::uint64_t srcCurrencyId,
                                                  std::int64_t rate, std::uint32_t precision, const void* requester)
{
    requestAddSeatCash(tableId, entryIdx, seatIdx, cash, oneRateOrNone(useRate, srcCurrencyId, rate, precision),
                       requester);
}

void CClientDataModel::requestSeatReconnect(std::uint64_t tableId, unsigned entryIdx, int seatIdx,
                                            const CStringUtf8& password, const void* requester)
{
    sendGpsCoordinatesForTable(tableId);
    const ITableStoreLinks::AcceptedRate remembered = storeLinks().getAcceptedExchangeRate(tableId);
    const ExchangeRates rates =
        oneRateOrNone(remembered.present, remembered.srcCurrencyId, remembered.rate, remembered.precision);
    sendLogged(*this, senderPrefix("requestSeatReconnect", {tableId}), rtSitDown, requester, [&](CMessage& m) {
        fillSitDown(m, {tableId, seatIdx, 0, password, 1, entryIdx, &rates});
    });
}

void CClientDataModel::requestSeatReconnect(std::uint64_t tableId, unsigned entryIdx, int seatIdx,
                                            const CStringUtf8& password, const std::vector<unsigned>& playerCommands,
                                            const void* requester)
{
    sendGpsCoordinatesForTable(tableId);
    sendLogged(*this, senderPrefix("requestSeatReconnect", {tableId}), rtSitDown, requester, [&](CMessage& m) {
        fillSitDown(m, {tableId, seatIdx, 0, password, 1, entryIdx, nullptr, 0, false, &playerCommands});
    });
}

void CClientDataModel::requestStandUpFromTable(std::uint64_t tableId, unsigned entryIdx, int leaveMethod,
                                               const void* requester)
{
    sendLogged(*this, senderPrefix("requestStandUpFromTable", {tableId}), rtLeaveTableWithoutUnsubscribe, requester,
               [&](CMessage& m) {
                   fillTableEntry(m, tableId, entryIdx);
                   setInt(m, "tbtLeaveMethod", leaveMethod);
               });
}

void CClientDataModel::requestReturnFromAway(std::uint64_t tableId, unsigned entryIdx, const void* requester)
{
    sendLogged(*this, senderPrefix("requestReturnFromAway", {tableId}), rtReturnFromAway, requester,
               [&](CMessage& m) { fillTableEntry(m, tableId, entryIdx); });
}

void CClientDataModel::requestTableMoneyReturn(std::uint64_t playerId, std::uint64_t tableId, std::int64_t amount,
                                               const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtTableMoneyReturn);
    setId(*message, "tableId", tableId);
    setId(*message, "playerId", playerId);
    setInt64(*message, "amount", amount);
    registerAndSend(message, requester);
}

// ---- waiting list ---------------------------------------------------------------------------

void CClientDataModel::requestJoinWaitList(std::uint64_t tableId, const CStringUtf8& password, const void* requester)
{
    sendLogged(*this, senderPrefix("requestJoinWaitList", {tableId}), rtJoinWaitList, requester, [&](CMessage& m) {
        setId(m, "tableId", tableId);
        setBool(m, "join", true);
        setText(m, "password", password);
    });
}

void CClientDataModel::requestLeaveWaitList(std::uint64_t tableId, const void* requester)
{
    sendLogged(*this, senderPrefix("requestLeaveWaitList", {tableId}), rtJoinWaitList, requester, [&](CMessage& m) {
        setId(m, "tableId", tableId);
        setBool(m, "join", false);
        setText(m, "password", CStringUtf8());
    });
}

} // namespace Poker::cdm
