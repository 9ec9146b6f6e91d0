// The tables store in step with the server's answers about tables: the lobby's table list, a
// table's state asked for and not given, the waiting list, and the server sending the player
// to a table; and the replay of a past game.

#include "cdm/engine/Handlers.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/games/CGamesStore.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/gamestates/CGameReplayInfo.h"
#include "protocol/records/CTableInfo.h"

namespace Poker::cdm::handlers {

using vex::base::CStringUtf8;

namespace {

constexpr int kResult = 1;
constexpr int kTableState = 23;
constexpr int kTablesList = 24;
// GetTablesList names its game types in a list from this protocol version on.
constexpr int kGameTypesListVersion = 621;

// The one game type a GetTablesList asked for (0: all).
std::int32_t requestedGameType(const CClientDataModel& model, const CMessage& request)
{
    if (model.serverProtocolVersion() < kGameTypesListVersion)
        return field::int32(request, "gameType");
    const std::vector<int>& types = field::list<int>(request, "gameTypes");
    return types.size() == 1 ? types.front() : 0;
}

} // namespace

// Any answer but the table's state or the dispatcher's own time-out means the table is gone
// for this client: it leaves the lists until a later list brings it back.
void onTableStateAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                        const std::shared_ptr<CMessage>& response, const void*)
{
    if (response->typeId() == kTableState)
        return;
    if (response->typeId() == kResult &&
        field::text(*response, "text") == model.localizedText("error-message.request-timeout-expired"))
        return;
    const std::uint64_t tableId = field::id(*request, "tableId");
    if (tableId == 0)
        return;
    const CTableInfoPermanent description = model.tables().getTableDescription(tableId);
    if (description.tableId != tableId)
        return;
    model.tables().markStale(tableId);
    auto changed = std::make_unique<CNotification>(ntTablesListChanged, 0);
    changed->setIntParam(description.gameType);
    model.pushNotification(std::move(changed));
}

void onTablesListAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                        const std::shared_ptr<CMessage>& response, const void*)
{
    if (response->typeId() != kTablesList)
        return;
    const std::int32_t gameType = requestedGameType(model, *request);
    model.tables().applyTablesList(field::list<CTableInfo>(*response, "tables"), gameType, false);
    auto changed = std::make_unique<CNotification>(ntTablesListChanged, 0);
    changed->setIntParam(gameType);
    model.pushNotification(std::move(changed));
}

void onJoinWaitListAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                          const std::shared_ptr<CMessage>& response, const void* requester)
{
    if (response->typeId() != kResult || field::int32(*response, "resultCode") != 0)
        return;
    const std::uint64_t tableId = field::id(*request, "tableId");
    if (tableId == 0)
        return;
    const CStringUtf8& password = field::text(*request, "password");
    if (!password.empty())
        model.tables().setTablePassword(tableId, password);
    if (field::flag(*request, "join"))
        model.tables().addSelfToWaitingList(tableId);
    else
        model.tables().removeSelfFromWaitingList(tableId);
    model.pushNotification(std::make_unique<CNotification>(ntTableChanged, tableId, requester));
}

void onGoToTable(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const CTableInfo& info = field::record<CTableInfo>(*message, "info");
    const auto entryIdx = field::uint32(*message, "playerEntryIdx");
    const auto seatIdx = field::int32(*message, "seatIdx");
    if (info.tableId == 0)
        return;
    model.tables().applyTableInfo(info);
    model.pushNotification(std::make_unique<CNotification>(ntTableChanged, info.tableId));
    auto go = std::make_unique<CNotification>(ntGoToTable, info.tableId);
    go->setUIntParam(entryIdx);
    go->setIntParam(seatIdx);
    model.pushNotification(std::move(go));
}

void onGameReplay(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const CGameReplayInfo& replay = field::record<CGameReplayInfo>(*message, "replay");
    if (replay.snapshots.empty())
        return;
    model.tables().applyHistoryTableInfo(replay.gameId, replay.tableInfo);
    if (CGamesStore* games = model.gamesStore()) {
        CGamesStore::ReplayList states;
        for (const CGameReplayInfo::Snapshot& snapshot : replay.snapshots)
            if (snapshot.gameState)
                states.emplace_back(std::shared_ptr<const CClientGameStateBase>(snapshot.gameState->clone()),
                                    snapshot.animations);
        games->storeReplay(replay.gameId, states);
    }
    auto received = std::make_unique<CNotification>(ntGameReplayReceived, replay.gameId);
    received->setTag(CStringUtf8().append(replay.tableInfo.tableId));
    model.pushNotification(std::move(received));
}

void onClientSeatsForReplay(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const std::uint64_t gameId = field::id(*message, "gameId");
    const std::vector<CClientSeat>& seats = field::list<CClientSeat>(*message, "seats");
    if (CGamesStore* games = model.gamesStore())
        games->setReplaySeats(gameId, seats);
}

} // namespace Poker::cdm::handlers
