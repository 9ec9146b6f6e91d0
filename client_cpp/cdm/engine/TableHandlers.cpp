// What the lobby server says about tables: their seat and waiting lists, a seat kept for the
// player, the outcome of opening a table and of sitting down, events and server failures that end
// the player's stay, tables found by play-now and by a player lookup, and mixed-game changes.

#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/engine/Handlers.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/engine/TableRequestTypes.h"
#include "protocol/messages/CMessage.h"
#include "protocol/records/CTableEvent.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/records/CTablePlayerInfo.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace Poker::cdm {

using vex::base::CStringUtf8;

namespace {

constexpr int kResult = 1;
constexpr int kGoToTable = 34;
constexpr int kClientPlayNowResponse = 268;
// A refused subscription with this extended code keeps the player at the table.
constexpr int kStayAtTable = -666;
// Table events that end the player's stay at the table.
constexpr int kLeavingEvents[] = {1, 21, 26, 27};

bool isRefusal(const CMessage& response)
{
    return response.typeId() == kResult && field::int32(response, "resultCode") != 0;
}

// The player's own record with a new rate: the account follows it. True when it changed.
bool takeOwnRate(CClientDataModel& model, const CTablePlayerInfo& player)
{
    const std::uint64_t me = model.account().playerId();
    const auto rate = static_cast<std::int32_t>(player.playerRate);
    if (me == 0 || player.playerId != me || rate == model.account().playerRate())
        return false;
    model.account().setPlayerRate(rate);
    return true;
}

void post(CClientDataModel& model, int type, std::uint64_t objectId)
{
    model.pushNotification(std::make_unique<CNotification>(type, objectId));
}

} // namespace

void CClientDataModel::onTableLeft(std::uint64_t tableId, std::uint64_t entryIdx, bool tablesServerDown)
{
    IStoreLinks& tables = storeLinks();
    m_betweenHands.erase({tableId, entryIdx});
    tables.markStale(tableId);
    tables.markClosed(tableId);
    if (const std::uint64_t club = tables.releaseClubTable(tableId); club != 0)
        pushNotification(std::make_unique<CNotification>(ntClubTablesListChanged, club));
    std::uint64_t tournament = m_tournaments.releaseSeatedTable(tableId);
    if (tournament == 0)
        tournament = tables.releaseTournamentTable(tableId);
    if (tournament != 0)
        pushNotification(std::make_unique<CNotification>(ntTournamentChanged, tournament));
    auto left = std::make_unique<CNotification>(ntTableLeft, tableId);
    left->setParamUInt("playerEntryIdx", entryIdx);
    left->setParamInt("isTablesServerDownMessage", tablesServerDown ? 1 : 0);
    pushNotification(std::move(left));
    pushNotification(std::make_unique<CNotification>(ntTablesListChanged, tournament));
}

namespace handlers {

void onTableState(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const std::uint64_t tableId = field::id(*message, "tableId");
    if (tableId == 0)
        return;
    const std::vector<CTablePlayerInfo>& seats = field::list<CTablePlayerInfo>(*message, "seats");
    const std::vector<CTablePlayerInfo>& waiting = field::list<CTablePlayerInfo>(*message, "waitList");
    IStoreLinks& tables = model.storeLinks();
    CTableInfoState state = tables.getTableState(tableId);
    state.tableId = tableId;
    state.numPlayers = seats.size();
    const CTableInfoPermanent description = tables.getTableDescription(tableId);
    // A fast-fold pool's seats are a passing sample: its stack range stays the lobby's.
    if (description.tableId == tableId && !ITableStoreLinks::isFastFold(description)) {
        state.minCash = 0;
        state.maxCash = 0;
        if (!seats.empty()) {
            const auto [low, high] = std::minmax_element(seats.begin(), seats.end(),
                                                         [](const auto& a, const auto& b) { return a.cash < b.cash; });
            state.minCash = low->cash;
            state.maxCash = high->cash;
        }
    }
    bool rateChanged = false;
    for (const auto* list : {&seats, &waiting})
        for (const CTablePlayerInfo& player : *list)
            rateChanged = takeOwnRate(model, player) || rateChanged;
    if (rateChanged)
        model.pushNotification(std::make_unique<CNotification>(ntAccountChanged, CStringUtf8("tableState")));
    tables.setTableState(tableId, state);
    if (tables.getTableDescription(tableId).tournamentId == 0)
        tables.setCashAmounts(tableId, state.minCash, state.maxCash, state.avgCash);
    tables.setSeatedPlayers(tableId, seats);
    tables.setWaitingPlayers(tableId, waiting);
    post(model, ntTableChanged, tableId);
}

void onSeatReserved(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const std::uint64_t tableId = field::id(*message, "tableId");
    const int seatIdx = field::int32(*message, "seatIdx");
    const int timeout = field::int32(*message, "timeout");
    const unsigned entryIdx = field::uint32(*message, "playerEntryIdx");
    if (tableId == 0)
        return;
    model.storeLinks().removeSelfFromWaitingList(tableId);
    post(model, ntTableChanged, tableId);
    auto reserved = std::make_unique<CNotification>(ntSeatReserved, tableId);
    reserved->setIntParam(seatIdx);
    reserved->setParamUInt("playerEntryIdx", entryIdx);
    reserved->setParamInt("timeout", timeout);
    model.pushNotification(std::move(reserved));
}

void onSitDownAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                     const std::shared_ptr<CMessage>& response, const void* requester)
{
    if (!isRefusal(*response))
        return;
    const std::uint64_t tableId = field::id(*request, "tableId");
    const unsigned entryCount = field::uint32(*request, "entryCnt");
    if (tableId == 0 || field::uint32(*request, "playerEntryIdx") != 0)
        return;
    // The sender selected the extra entries; a refused seat takes them back.
    for (unsigned entry = 1; entry < entryCount; ++entry)
        model.selectedTables().remove(tableId, entry, requester);
}

void onOpenTableAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                       const std::shared_ptr<CMessage>& response, const void* requester)
{
    const bool subscribe = request->typeId() == rtSubscribeTable;
    const bool expected = response->typeId() == kResult || (!subscribe && response->typeId() == kGoToTable);
    const std::uint64_t tableId = field::id(*request, "tableId");
    if (!expected || tableId == 0)
        return;
    const unsigned entryIdx = field::uint32(*request, "playerEntryIdx");
    if (isRefusal(*response)) {
        model.selectedTables().remove(tableId, entryIdx, requester);
        if (subscribe && field::int32(*response, "resultCodeExt") != kStayAtTable)
            model.onTableLeft(tableId, entryIdx, false);
        return;
    }
    IStoreLinks& tables = model.storeLinks();
    const CStringUtf8& password = field::text(*request, "password");
    if (!password.empty())
        tables.setTablePassword(tableId, password);
    if (subscribe && ITableStoreLinks::isFastFold(tables.getTableDescription(tableId)))
        return;
    model.selectedTables().add(tableId, entryIdx, requester);
}

void onReserveSeatAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                         const std::shared_ptr<CMessage>& response, const void* requester)
{
    if (response->typeId() != kResult || field::int32(*response, "resultCode") != 0)
        return;
    auto confirmed =
        std::make_unique<CNotification>(ntSeatReservationConfirmed, field::id(*request, "tableId"), requester);
    confirmed->setIntParam(field::int32(*request, "seatIdx"));
    model.pushNotification(std::move(confirmed));
}

void onTableEvent(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const CTableEvent& event = field::record<CTableEvent>(*message, "event");
    if (event.tableId == 0)
        return;
    if (std::find(std::begin(kLeavingEvents), std::end(kLeavingEvents), event.eventType) != std::end(kLeavingEvents))
        model.onTableLeft(event.tableId, event.playerEntryIdx, false);
}

void onPlayNowAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                     const std::shared_ptr<CMessage>& response, const void*)
{
    if (response->typeId() != kClientPlayNowResponse)
        return;
    const std::string_view strategy(field::text(*request, "strategy").c_str());
    const bool stale = strategy.find("TemplateTableId") != std::string_view::npos;
    for (const CTableInfo& table : field::list<CTableInfo>(*response, "tables"))
        model.storeLinks().applyTableInfoAndMark(table, stale);
}

void onMixedGameTypeChanged(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const std::uint64_t tableId = field::id(*message, "tableId");
    if (tableId == 0)
        return;
    model.storeLinks().setMixedGameDescription(tableId, field::int32(*message, "gameType"),
                                               field::int32(*message, "potType"), field::int64(*message, "smallBlind"),
                                               field::int64(*message, "bigBlind"),
                                               field::int64(*message, "maxBetThreshold"));
    post(model, ntMixedGameTypeChanged, tableId);
}

void onTablesServerDown(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    for (const std::uint64_t tableId : field::list<std::uint64_t>(*message, "tableIds"))
        if (tableId != 0)
            model.onTableLeft(tableId, 0, true);
}

void onPlayerTables(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const std::vector<CTableInfo>& tables = field::list<CTableInfo>(*message, "tables");
    const std::vector<unsigned>& entries = field::list<unsigned>(*message, "playerEntryIdxs");
    const std::vector<std::uint64_t>& clubs = field::list<std::uint64_t>(*message, "paymentClubIds");
    if (entries.size() != tables.size() || (!clubs.empty() && clubs.size() != tables.size()))
        return;
    const std::uint64_t requestId = field::id(*message, "srcMsgId");
    const std::uint64_t playerId = field::id(*message, "playerId");
    std::vector<std::uint64_t> tableIds;
    std::set<std::uint64_t> distinct;
    for (const CTableInfo& table : tables) {
        model.storeLinks().applyTableInfo(table);
        tableIds.push_back(table.tableId);
        distinct.insert(table.tableId);
    }
    model.playerTables().setResult(requestId, playerId, tableIds,
                                   std::vector<std::uint64_t>(entries.begin(), entries.end()), clubs);
    for (const std::uint64_t tableId : distinct)
        post(model, ntTableChanged, tableId);
    auto found = std::make_unique<CNotification>(ntPlayerTables, requestId);
    found->setParamUInt("playerId", playerId);
    model.pushNotification(std::move(found));
}

} // namespace handlers
} // namespace Poker::cdm
