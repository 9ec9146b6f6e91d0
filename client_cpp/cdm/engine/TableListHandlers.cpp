// The tables store in step with the server's answers about tables: the lobby's table list, a
// table's state asked for and not given, the waiting list, and the server sending the player
// to a table; the player's hand lists and the replay of a past game.

#include "cdm/engine/Handlers.h"

#include "base/Exceptions.h"
#include "base/logging/CLogger.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/games/CGamesStore.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/cards/CardText.h"
#include "protocol/gamestates/CGameReplayInfo.h"
#include "protocol/records/CGameInfo.h"
#include "protocol/records/CHandHistoryRec.h"
#include "protocol/records/CParticipationInfoDataBase.h"
#include "protocol/records/CTableInfo.h"

#include <charconv>
#include <map>

namespace Poker::cdm::handlers {

using vex::base::CStringUtf8;

namespace {

VEX_LOG_CATEGORY(s_logger, "CDM.Handlers")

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

// A table known from a hand list: its id and name, nothing else.
CTableInfo historyTable(std::uint64_t tableId, const CStringUtf8& name)
{
    CTableInfo info;
    info.tableId = tableId;
    info.name = name;
    info.gameType = 0;
    return info;
}

void storeHand(CClientDataModel& model, const CHandHistoryRec& rec, const CStringUtf8& tableName)
{
    if (rec.tableId != 0)
        model.tables().applyHistoryTableInfo(rec.gameId, historyTable(rec.tableId, tableName));
    if (CGamesStore* games = model.gamesStore())
        games->mergeHandHistory(rec);
}

// "1234 High Roller 1" names table 1234 "High Roller 1"; an entry without a space or without a
// number before it names nothing.
std::map<std::uint64_t, CStringUtf8> tableNames(const std::vector<CStringUtf8>& entries)
{
    std::map<std::uint64_t, CStringUtf8> names;
    for (const CStringUtf8& entry : entries) {
        const std::string_view text = entry.view();
        const std::size_t space = text.find(' ');
        if (space == std::string_view::npos || space == 0)
            continue;
        std::uint64_t tableId = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + space, tableId);
        if (error != std::errc() || end != text.data() + space)
            continue;
        const std::string_view name = text.substr(space + 1);
        names[tableId] = CStringUtf8(name.data(), name.size());
    }
    return names;
}

// The player's cards as the hand list writes them ("Ah;Kd"). A text that is not a card list
// costs that hand its cards, not the rest of the list.
CCardsSet participationCards(const CParticipationInfoDataBase& participation)
{
    CCardsSet cards;
    try {
        readCardsFromText(participation.cards, cards);
    } catch (const vex::base::ELogicError& e) {
        VEX_LOG_WARN(s_logger(), "HandsListForReplay: cards of game " << participation.gameId << " not read: "
                                                                      << e.what());
        cards.clear();
    }
    return cards;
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

void onHandsHistory(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    for (const CHandHistoryRec& rec : field::list<CHandHistoryRec>(*message, "recs"))
        if (rec.gameId != 0)
            storeHand(model, rec, rec.tableName);
}

// Each participation of the player is one hand: the game's row gives its table, times, board
// and pot. Lists whose games and pots do not pair up are ignored whole.
void onHandsListForReplay(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const auto& participations = field::list<CParticipationInfoDataBase>(*message, "participations");
    const auto& gameRows = field::list<::Poker::CGameInfo>(*message, "games");
    const auto& pots = field::list<::Poker::int64>(*message, "gamePots");
    const auto& names = tableNames(field::list<CStringUtf8>(*message, "tableNames"));
    if (gameRows.size() != pots.size())
        return;
    std::map<std::uint64_t, std::pair<const ::Poker::CGameInfo*, std::int64_t>> games;
    for (std::size_t i = 0; i < gameRows.size(); ++i)
        games[gameRows[i].gameId] = {&gameRows[i], pots[i]};
    for (const CParticipationInfoDataBase& participation : participations) {
        const auto found = games.find(participation.gameId);
        if (participation.gameId == 0 || found == games.end())
            continue;
        const ::Poker::CGameInfo& game = *found->second.first;
        CHandHistoryRec rec;
        rec.gameId = game.gameId;
        rec.tableId = game.tableId;
        rec.gameType = game.gameType;
        rec.gameStart = game.start;
        rec.gameEnd = game.end;
        rec.tableCards = CCardsSet(CCardsSet::CardList(game.tableCards.begin(), game.tableCards.end()));
        rec.handCards = participationCards(participation);
        rec.playerPot = participation.pot;
        rec.tablePot = found->second.second;
        rec.replayReady = true;
        const auto name = names.find(game.tableId);
        storeHand(model, rec, name == names.end() ? CStringUtf8() : name->second);
    }
}

void onClientSeatsForReplay(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const std::uint64_t gameId = field::id(*message, "gameId");
    const std::vector<CClientSeat>& seats = field::list<CClientSeat>(*message, "seats");
    if (CGamesStore* games = model.gamesStore())
        games->setReplaySeats(gameId, seats);
}

} // namespace Poker::cdm::handlers
