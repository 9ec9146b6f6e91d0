// The games store: records and their eviction, storing received states, and playback.
#include "cdm/games/CGamesStore.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/CNotificationQueue.h"
#include "protocol/gamestates/CClientGameState.h"
#include "protocol/records/CHandHistoryRec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Poker;
using namespace Poker::cdm;

namespace {

struct Links : IGamesStoreLinks {
    std::uint64_t me = 0;
    bool hideRake = false;
    std::uint64_t loggedInPlayerId() const override { return me; }
    bool hideRakeInPots() const override { return hideRake; }
};

struct Store {
    CNotificationQueue queue;
    Links links;
    CGamesStore games;
    explicit Store(std::size_t capacity = 500) : games(queue, links, capacity) {}

    std::vector<int> takeTypes()
    {
        std::vector<int> types;
        for (auto& n : queue.takeAll())
            types.push_back(n->type());
        return types;
    }
};

// A three-seat hold'em state: seats 0..2 hold players 10, 20, 30 with 100 chips each.
CClientGameState state(std::uint64_t gameId, std::uint64_t tableId, std::int32_t tableState)
{
    CClientGameState s(3);
    s.m_gameId = gameId;
    s.m_tableId = tableId;
    s.m_tableState = tableState;
    for (std::size_t i = 0; i < 3; ++i) {
        s.m_seats[i].m_playerId = 10 * (i + 1);
        s.m_seats[i].m_displayName = ("player" + std::to_string(i)).c_str();
        s.m_seats[i].m_cashAmount = 100;
    }
    return s;
}

CAnimationEvent event(std::int32_t type, std::uint32_t seat, Funds funds = 0, std::int32_t action = 0)
{
    CAnimationEvent e(type);
    e.m_seatIndex = seat;
    e.m_funds = funds;
    e.m_action = action;
    return e;
}

void store(CGamesStore& games, std::uint64_t gameId, std::uint64_t tableId, std::int32_t tableState = 1,
           const CGamesStore::Events& events = {})
{
    CClientGameState s = state(gameId, tableId, tableState);
    games.addReceivedState(events, s);
}

std::vector<std::uint64_t> present(const CGamesStore& games, std::uint64_t last)
{
    std::vector<std::uint64_t> ids;
    for (std::uint64_t id = 1; id <= last; ++id)
        if (games.hasGame(id))
            ids.push_back(id);
    return ids;
}

} // namespace

TEST(GamesStore, EvictsFinishedGamesOldestFirstButNeverALiveOne)
{
    // Capacity 8: past it, a new game evicts up to 8 / 4 = 2 finished games.
    Store s(8);
    s.games.storeReplay(1, {});   // a record without states: last update still null
    store(s.games, 2, 200);       // the newest game of table 200: live
    for (std::uint64_t id = 3; id <= 9; ++id)
        store(s.games, id, 100); // 9 is the newest of table 100
    ASSERT_EQ(s.games.gameCount(), 9u);
    store(s.games, 10, 100);
    EXPECT_EQ(present(s.games, 10), (std::vector<std::uint64_t>{1, 2, 5, 6, 7, 8, 9, 10}));

    // With nothing that may go, the new game is added all the same.
    Store few(2);
    few.games.storeReplay(1, {});
    store(few.games, 2, 200);
    store(few.games, 3, 300);
    store(few.games, 4, 400);
    EXPECT_EQ(present(few.games, 4), (std::vector<std::uint64_t>{1, 2, 3, 4}));
}

TEST(GamesStore, UnknownGamesGiveEmptyAnswers)
{
    Store s;
    const CGameInfo info = s.games.getGameInfo(77);
    EXPECT_EQ(info.m_gameId, 0u);
    EXPECT_EQ(info.m_lastUpdate.text(), vex::base::CDateTime::nullDateTime());
    EXPECT_TRUE(s.games.isGameMissing(77));
    EXPECT_FALSE(s.games.isReplayReady(77));
    CClientGameStateBase out;
    std::int64_t tick = 0;
    EXPECT_FALSE(s.games.getLastGameState(77, out, tick, false));
    CGamePlaybackCursor end = s.games.makeEndCursor(77, false);
    EXPECT_EQ(end.m_gameId, 0u);
    CGamePlaybackStep step;
    EXPECT_FALSE(s.games.nextPlaybackStep(end, step, false));
    s.games.setReplaySeats(77, {CClientSeat{}});
    s.games.revealMuckedCards(77);
    EXPECT_FALSE(s.games.hasGame(77));
}

TEST(GamesStore, SummaryFollowsTheStoredStates)
{
    Store s;
    s.links.me = 10; // the client sits on seat 0
    CClientGameState first = state(5, 100, 1);
    first.m_clientIdx = 0;
    first.m_seats[0].m_cards = CCardsSet({48, 49});
    first.m_desk.m_pot = 30;
    s.games.addReceivedState({}, first);
    EXPECT_FALSE(s.games.isGameMissing(5));

    CClientGameState results = state(5, 100, 3);
    results.m_clientIdx = 0;
    results.m_desk.m_boardCards = {0, 1, 2, 3, 4};
    results.m_desk.m_pot = 40;
    results.m_highCName = "a pair of Aces";
    // Seat 0 (the client) and seat 2 win; seat 2 twice, listed once; seat 2's 15 are not the client's.
    s.games.addReceivedState({event(10, 0, 25), event(10, 2, 10), event(10, 2, 5)}, results);

    const CGameInfo info = s.games.getGameInfo(5);
    EXPECT_EQ(info.m_gameId, 5u);
    EXPECT_EQ(info.m_clientPlayerId, 10u);
    EXPECT_EQ(info.m_handCards.cards(), (std::vector<int>{48, 49}));
    EXPECT_EQ(info.m_tableCards.cards(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(info.m_winners, (std::vector<vex::base::CStringUtf8>{"player0", "player2"}));
    EXPECT_EQ(info.m_playerPot, 40 - 15);
    EXPECT_TRUE(info.m_replayReady && info.m_played);
    EXPECT_EQ(info.m_highCombinationName, "a pair of Aces");
    EXPECT_TRUE(info.m_states.empty()) << "readers get the summary only";
}

TEST(GamesStore, StoringFillsPlaceholderSeatsAndOrdersActionsBeforeBets)
{
    Store s;
    // The first state of a hand already under way keeps no events.
    CClientGameState first = state(5, 100, 1);
    first.m_roundN = 1;
    s.games.addReceivedState({event(4, 0, 2)}, first);
    CClientGameState second = state(5, 100, 1);
    second.m_seats[1].m_playerId = CClientSeat::kUnchangedPlayerId;
    second.m_seats[1].m_displayName = "";
    // The bets to pot end seat 1's group of bets, so seat 2's bet plays on its own.
    s.games.addReceivedState({event(4, 1, 6), event(3, 255), event(4, 2, 6), event(9, 2, 6, 3)}, second);
    EXPECT_EQ(second.m_seats[1].m_displayName, "player1") << "the caller sees the filled seat too";

    CGamePlaybackCursor cursor(5, false);
    cursor.m_notify = false;
    CGamePlaybackStep step;
    ASSERT_TRUE(s.games.nextPlaybackStep(cursor, step, false)); // state 0: its events are never shown
    EXPECT_EQ(step.m_event.m_type, CGamePlaybackStep::kEndState);
    std::vector<std::pair<int, std::uint32_t>> shown;
    while (s.games.nextPlaybackStep(cursor, step, false) && step.m_event.m_type != CGamePlaybackStep::kEndState)
        shown.emplace_back(step.m_event.m_type, step.m_event.m_seatIndex);
    EXPECT_EQ(shown, (std::vector<std::pair<int, std::uint32_t>>{{4, 1}, {3, 255}, {9, 2}, {4, 2}}));
    EXPECT_EQ(step.m_after->m_seats[1].m_playerId, 20u);
}

TEST(GamesStore, PlaybackStepsThroughEventsAndStates)
{
    Store s;
    store(s.games, 5, 100, 0);
    CClientGameState dealt = state(5, 100, 1);
    dealt.m_seats[0].m_cashAmount = 90;
    dealt.m_seats[0].m_betAmount = 4;
    dealt.m_seats[1].m_cashAmount = 94;
    dealt.m_seats[1].m_betAmount = 6;
    s.games.addReceivedState({event(4, 0, 4), event(4, 1, 6)}, dealt);
    s.takeTypes();

    CGamePlaybackCursor cursor(5, true);
    CGamePlaybackStep step;
    // First step: the full refresh, then stored state 0 as it is.
    ASSERT_TRUE(s.games.nextPlaybackStep(cursor, step, false));
    EXPECT_EQ(s.takeTypes(), (std::vector<int>{ntGameFullRefresh, ntNewRound, ntGameActionsChanged, ntSeatChanged,
                                               ntSeatChanged, ntSeatChanged, ntTableStateWaitStart}));
    EXPECT_EQ(step.m_event.m_type, CGamePlaybackStep::kEndState);

    // The two bets of one betting round play as one event: during it the chips have left both
    // stacks but not reached the bets; after it is the stored state itself.
    ASSERT_TRUE(s.games.nextPlaybackStep(cursor, step, false));
    EXPECT_EQ(step.m_event.m_seatIndex, 0u);
    EXPECT_EQ(step.m_before->m_seats[0].m_cashAmount, 100);
    EXPECT_EQ(step.m_during->m_seats[0].m_cashAmount, 96);
    EXPECT_EQ(step.m_during->m_seats[1].m_cashAmount, 94);
    EXPECT_EQ(step.m_during->m_seats[0].m_betAmount, 0);
    EXPECT_EQ(step.m_after->m_seats[0].m_betAmount, 4);
    EXPECT_EQ(step.m_after->m_seats[1].m_betAmount, 6);
    CClientGameStateBase last;
    std::int64_t tick = 0;
    ASSERT_TRUE(s.games.getLastGameState(5, last, tick, false));
    const auto shared = step.m_after;
    EXPECT_TRUE(s.takeTypes().empty());
    // Then the stored state, with what changed since the one before: the table state.
    ASSERT_TRUE(s.games.nextPlaybackStep(cursor, step, false));
    EXPECT_EQ(step.m_event.m_type, CGamePlaybackStep::kEndState);
    EXPECT_EQ(step.m_after, shared);
    EXPECT_EQ(s.takeTypes(), (std::vector<int>{ntTableStateDeal}));
    // Past the newest state: end data, again and again, without moving.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(s.games.nextPlaybackStep(cursor, step, false));
        EXPECT_EQ(step.m_event.m_type, CGamePlaybackStep::kEndData);
        EXPECT_EQ(step.m_after, shared);
        EXPECT_EQ(cursor.m_stateIndex, 2u);
    }

    // Backwards from the last event: whole states.
    CGamePlaybackCursor back = s.games.makeEndCursor(5, false);
    EXPECT_EQ((std::pair{back.m_stateIndex, back.m_eventIndex}), (std::pair<std::uint64_t, std::uint64_t>{1, 0}));
    ASSERT_TRUE(s.games.previousPlaybackStep(back, step, false));
    EXPECT_EQ(step.m_event.m_type, CGamePlaybackStep::kEndState);
    ASSERT_TRUE(s.games.previousPlaybackStep(back, step, false));
    EXPECT_EQ(step.m_event.m_type, CGamePlaybackStep::kEndData);
    EXPECT_EQ(step.m_after->m_tableState, 0);
    EXPECT_TRUE(s.takeTypes().empty()) << "backward steps post nothing";
}

TEST(GamesStore, ANewCursorWithoutNotifyPostsNothing)
{
    Store s;
    store(s.games, 5, 100, 0);
    store(s.games, 5, 100, 1, {event(4, 0, 4)});
    s.takeTypes();
    CGamePlaybackCursor cursor(5, false);
    cursor.m_notify = false;
    CGamePlaybackStep step;
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(s.games.nextPlaybackStep(cursor, step, false));
    EXPECT_TRUE(s.takeTypes().empty());
}

TEST(GamesStore, MuckedCardsShowFromTheMuckOn)
{
    Store s;
    for (int n = 0; n < 5; ++n)
        store(s.games, 5, 100, 1, n == 2 ? CGamesStore::Events{event(9, 1, 0, 11)} : CGamesStore::Events{});
    CClientSeat kept;
    kept.m_cards = CCardsSet({50, 51});
    s.games.setReplaySeats(5, {CClientSeat{}, kept});
    s.games.revealMuckedCards(5);

    CGamePlaybackCursor cursor(5, false);
    cursor.m_notify = false;
    CGamePlaybackStep step;
    std::vector<std::size_t> cardsShown;
    while (s.games.nextPlaybackStep(cursor, step, true) && step.m_event.m_type != CGamePlaybackStep::kEndData)
        if (step.m_event.m_type == CGamePlaybackStep::kEndState)
            cardsShown.push_back(step.m_after->m_seats[1].m_cards.cards().size());
    EXPECT_EQ(cardsShown, (std::vector<std::size_t>{0, 0, 2, 2, 2}));
    // The seats are used once: a second reveal adds nothing.
    s.games.revealMuckedCards(5);
    CClientGameStateBase last;
    std::int64_t tick = 0;
    ASSERT_TRUE(s.games.getLastGameState(5, last, tick, true));
    EXPECT_EQ(last.m_seats[1].m_cards.cards().size(), 2u);
}

// A hand-list row of game 5: pots 80 / 200, board 2c 3c 4c, hand Ac Ad.
CHandHistoryRec handRow(bool replayReady)
{
    CHandHistoryRec rec;
    rec.gameId = 5;
    rec.tableId = 100;
    rec.gameStart = "2026-01-01 12:00:00";
    rec.gameEnd = "2026-01-01 12:05:00";
    rec.playerPot = 80;
    rec.tablePot = 200;
    rec.tableCards = CCardsSet({0, 4, 8});
    rec.handCards = CCardsSet({48, 49});
    rec.replayReady = replayReady;
    return rec;
}

TEST(GamesStore, AHandListRowFillsOnlyWhatNoDealtStateSaid)
{
    struct Case {
        const char* what;
        int storedTableState; // -1: no record before the row
        bool replayReady;
        bool taken;      // the row's totals and start are in the summary afterwards
        bool ready;      // replay ready afterwards
        bool rowEndTime; // last update is the row's end
    };
    const Case cases[] = {
        {"an unknown game", -1, true, true, true, true},
        {"an unknown game not ready", -1, false, true, false, true},
        {"a game dealt here", 1, true, false, true, false},
        {"a game only waiting here", 0, true, true, true, false},
        {"a game waiting here, row not ready", 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        Store s;
        if (c.storedTableState >= 0)
            store(s.games, 5, 100, c.storedTableState);
        const vex::base::CStringUtf8 lastUpdateBefore = s.games.getGameInfo(5).m_lastUpdate.text();
        s.games.mergeHandHistory(handRow(c.replayReady));
        const CGameInfo info = s.games.getGameInfo(5);
        ASSERT_EQ(info.m_gameId, 5u) << c.what;
        EXPECT_EQ(info.m_replayReady, c.ready) << c.what;
        EXPECT_EQ(info.m_playerPot == 80 && info.m_tablePot == 200, c.taken) << c.what;
        EXPECT_EQ(info.m_handCards.cards() == (std::vector<int>{48, 49}), c.taken) << c.what;
        EXPECT_EQ(info.m_start.text() == "2026-01-01 12:00:00", c.taken) << c.what;
        EXPECT_EQ(info.m_lastUpdate.text(), c.rowEndTime ? vex::base::CStringUtf8("2026-01-01 12:05:00") : lastUpdateBefore)
            << c.what;
        // A table the tables store does not know gives a game without seats.
        CClientGameStateBase last;
        std::int64_t tick = 0;
        ASSERT_TRUE(s.games.getLastGameState(5, last, tick, false)) << c.what;
        EXPECT_EQ(last.m_seats.size(), c.storedTableState < 0 ? 0u : 3u) << c.what;
    }
}

TEST(GamesStore, AReplayReplacesWaitingStatesAndSaysHowManyCame)
{
    Store s;
    store(s.games, 5, 100, 0);
    auto replayState = [](std::int32_t tableState) {
        return std::shared_ptr<const CClientGameStateBase>(std::make_shared<CClientGameState>(state(5, 100, tableState)));
    };
    CGamesStore::ReplayList replay = {{replayState(1), {}}, {replayState(3), {event(10, 0, 7)}}};
    s.takeTypes();
    s.games.storeReplay(5, replay);
    // Two replayed states plus the waiting state kept last, against the one there was.
    auto notes = s.queue.takeAll();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]->type(), ntGameReplayStored);
    EXPECT_EQ(notes[0]->intParam(), 2);
    EXPECT_EQ(notes[0]->getUInt64Param("gameId"), 5u);
    EXPECT_TRUE(s.games.isReplayReady(5));

    // A game that had started is replaced silently.
    s.games.storeReplay(5, replay);
    EXPECT_TRUE(s.queue.takeAll().empty());
}

TEST(GamesStore, AHiddenRakeStaysOutOfTheGamesPot)
{
    // The board holds 100 with 5 of rake; the pot paid to seat 0 is 95 plus the 5 of rake.
    for (const bool hidden : {false, true}) {
        Store s;
        s.links.hideRake = hidden;
        store(s.games, 5, 100, 1);
        CClientGameState paid = state(5, 100, 1);
        paid.m_desk.m_pot = 100;
        paid.m_desk.m_rake = 5;
        CAnimationEvent pot = event(7, 0, 95);
        pot.m_extraFunds = 5;
        s.games.addReceivedState({pot}, paid);
        EXPECT_EQ(s.games.getGameInfo(5).m_playerPot, hidden ? 95 : 100) << hidden;
    }
}
