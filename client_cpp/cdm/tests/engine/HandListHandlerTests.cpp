// The player's hand lists (HandsHistory, HandsListForReplay) reaching the tables store and the
// data model's own games store, message by message on a model without a worker.

#include "OfflineModel.h"
#include "cdm/games/CGamesStore.h"
#include "protocol/gamestates/CClientGameStateBase.h"
#include "protocol/records/CGameInfo.h"
#include "protocol/records/CHandHistoryRec.h"
#include "protocol/records/CParticipationInfoDataBase.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <gtest/gtest.h>

namespace Poker::cdm {
namespace {

using test::Offline;
using vex::base::CStringUtf8;

// Card codes are rank * 4 + suit, ranks from 2 (0) to ace (12), suits c d h s.
constexpr int kAceHearts = 50, kKingDiamonds = 45, kTwoClubs = 0, kSevenDiamonds = 21, kTenSpades = 35;

template <class T> void add(CMessage& message, const char* field, const T& item)
{
    message.fieldHolder<CVecHolder<T>>(field)->add(item);
}

Poker::CGameInfo game(std::uint64_t gameId, std::uint64_t tableId)
{
    Poker::CGameInfo g;
    g.gameId = gameId;
    g.tableId = tableId;
    g.gameType = 'H';
    g.start = "2026-03-01 10:00:00";
    g.end = "2026-03-01 10:02:30";
    g.tableCards = {kTwoClubs, kSevenDiamonds, kTenSpades};
    return g;
}

CParticipationInfoDataBase participation(std::uint64_t gameId, const char* cards, Funds pot)
{
    CParticipationInfoDataBase p;
    p.gameId = gameId;
    p.cards = cards;
    p.pot = pot;
    return p;
}

// Two games with their pots, the player's part in each, and a third part whose game is missing.
std::shared_ptr<CMessage> handsList(std::size_t pots)
{
    auto message = Offline::make("HandsListForReplay");
    add(*message, "games", game(501, 1234));
    add(*message, "games", game(502, 77));
    for (std::size_t i = 0; i < pots; ++i)
        add<::Poker::int64>(*message, "gamePots", 300 + static_cast<::Poker::int64>(i));
    add(*message, "participations", participation(501, "Ah;Kd", 120));
    add(*message, "participations", participation(502, "not cards", 40));
    add(*message, "participations", participation(999, "Ah;Kd", 5));
    for (const char* name : {"1234 High Roller 1", "Lobby 77", "77"})
        add(*message, "tableNames", CStringUtf8(name));
    return message;
}

TEST(HandListHandlers, HandsListForReplayStoresEachPlayedHandWithItsTable)
{
    Offline offline;
    offline.receive(handsList(2));
    CGamesStore& games = offline.model.games();
    CTablesStore& tables = offline.model.tables();

    const CGameInfo first = games.getGameInfo(501);
    ASSERT_EQ(first.m_gameId, 501u);
    EXPECT_TRUE(first.m_replayReady);
    EXPECT_TRUE(first.m_played);
    EXPECT_EQ(first.m_start.text(), "2026-03-01 10:00:00");
    EXPECT_EQ(first.m_lastUpdate.text(), "2026-03-01 10:02:30");
    EXPECT_EQ(first.m_playerPot, 120);
    EXPECT_EQ(first.m_tablePot, 300);
    EXPECT_EQ(first.m_tableCards.cards(), (CCardsSet::CardList{kTwoClubs, kSevenDiamonds, kTenSpades}));
    EXPECT_EQ(first.m_handCards.cards(), (CCardsSet::CardList{kAceHearts, kKingDiamonds}));
    EXPECT_EQ(tables.getTableDescription(1234).name, "High Roller 1");
    EXPECT_TRUE(tables.isTableStale(1234));
    EXPECT_EQ(tables.findLastGameId(1234, 0, false), 501u);

    // A cards text that is no card list costs that hand its cards only; a table named by neither
    // "Lobby 77" nor "77" stays without a name.
    const CGameInfo second = games.getGameInfo(502);
    ASSERT_EQ(second.m_gameId, 502u);
    EXPECT_EQ(second.m_tablePot, 301);
    EXPECT_EQ(second.m_handCards.size(), 0u);
    EXPECT_TRUE(tables.isKnown(77));
    EXPECT_EQ(tables.getTableDescription(77).name, "");
    EXPECT_FALSE(games.hasGame(999));
}

TEST(HandListHandlers, HandsListWhoseGamesAndPotsDoNotPairIsIgnored)
{
    Offline offline;
    offline.receive(handsList(1));
    EXPECT_EQ(offline.model.games().gameCount(), 0u);
    EXPECT_FALSE(offline.model.tables().isKnown(1234));
}

TEST(HandListHandlers, HandsHistoryGivesEachHandTheSeatsOfItsTable)
{
    Offline offline;
    CTableInfoPermanent nineMax;
    nineMax.tableId = 40;
    nineMax.gameType = 'H';
    nineMax.maxPlayers = 9;
    offline.model.tables().setTableDescription(nineMax);

    auto message = Offline::make("HandsHistory");
    for (std::uint64_t tableId : {40u, 41u}) {
        CHandHistoryRec rec;
        rec.gameId = 700 + tableId;
        rec.tableId = tableId;
        rec.tableName = "Known or not";
        rec.gameType = 'H';
        rec.gameStart = "2026-03-02 08:00:00";
        rec.gameEnd = "2026-03-02 08:01:00";
        rec.replayReady = true;
        rec.winners = {"ann", "ann"};
        add(*message, "recs", rec);
    }
    CHandHistoryRec noGame;
    noGame.tableId = 42;
    add(*message, "recs", noGame);
    offline.receive(message);

    CGamesStore& games = offline.model.games();
    const auto seatsOf = [&](std::uint64_t gameId) {
        CClientGameStateBase state;
        std::int64_t tick = 0;
        EXPECT_TRUE(games.getLastGameState(gameId, state, tick, false));
        return state.m_seats.size();
    };
    // Table 41 is known from the list itself, with a default description's six seats.
    EXPECT_EQ(seatsOf(740), 9u);
    EXPECT_EQ(seatsOf(741), 6u);
    // The list's winners are taken as they come.
    EXPECT_EQ(games.getGameInfo(741).m_winners.size(), 2u);
    EXPECT_EQ(offline.model.tables().getTableDescription(41).name, "Known or not");
    EXPECT_EQ(offline.model.tables().getTableDescription(40).maxPlayers, 9u); // described before: kept
    EXPECT_FALSE(offline.model.tables().isKnown(42));
    EXPECT_EQ(games.gameCount(), 2u);
}

TEST(HandListHandlers, AReplayIsAskedForWithTheConfiguredFlags)
{
    Offline offline;
    CClientDataModel::LobbySettings settings = offline.model.lobbySettings();
    settings.replayRequestFlags = 5;
    offline.model.setLobbySettings(settings);
    offline.model.requestGameReplay(77, nullptr);
    const auto pending = offline.pending(457); // GetGameReplay
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]->fieldHolder<CIdHolder>("gameId")->value(), 77u);
    EXPECT_EQ(pending[0]->fieldHolder<CVHolder<unsigned>>("flags")->value(), 5u);
    EXPECT_EQ(pending[0]->fieldHolder<CVHolder<CStringUtf8>>("gameShareId")->value(), "");
}

} // namespace
} // namespace Poker::cdm
