#pragma once

#include "base/CCriticalSection.h"
#include "cdm/games/CGameInfo.h"
#include "cdm/games/CGamePlaybackCursor.h"
#include "cdm/games/CGamePlaybackStep.h"
#include "cdm/games/IGamesStoreLinks.h"
#include "protocol/gamestates/CClientSeat.h"
#include "protocol/records/CHandHistoryRec.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Poker::cdm {

class CNotificationQueue;

// Per game (hand) id, everything the client received about the game: its states in order,
// each with the events that led to it, and a summary. The worker thread stores states; table
// models, replay models and the hand-history writer read and play them back from the GUI
// thread. Every operation holds the store's lock for its whole run; the lock is re-entrant.
//
// The store keeps about `capacity` games: when a new game would pass it, up to a quarter of
// that many finished games go, oldest first. A game still live at its table (the newest game
// stored for that table and player entry) and a game that never received a state are never
// evicted.
class CGamesStore {
public:
    using Events = std::vector<CAnimationEvent>;
    using ReplayList = std::vector<std::pair<std::shared_ptr<const CClientGameStateBase>, Events>>;

    CGamesStore(CNotificationQueue& queue, const IGamesStoreLinks& links, std::size_t capacity = 500);

    // --- readers (never fail: an unknown game gives the empty answer) -----------------------------
    CGameInfo getGameInfo(std::uint64_t gameId) const;
    bool getLastGameState(std::uint64_t gameId, CClientGameStateBase& state, std::int64_t& tick,
                          bool useAlternate) const;
    bool isGameMissing(std::uint64_t gameId) const;
    bool isReplayReady(std::uint64_t gameId) const;
    std::size_t gameCount() const;
    bool hasGame(std::uint64_t gameId) const;
    // How many states the game holds (its opening states included); 0 for an unknown game.
    std::size_t stateCount(std::uint64_t gameId) const;
    // The game's stored entries, oldest first; entries never change once stored, so they are
    // shared rather than copied.
    std::vector<std::shared_ptr<const CReceivedGameState>> storedStates(std::uint64_t gameId) const;
    // The newest game stored for a table's player entry; 0 when none.
    std::uint64_t newestGameId(std::uint64_t tableId, std::uint64_t entryIdx) const;
    // Whether a state of a game, received for a table's player entry, may be stored: not when the
    // game is stored as another table's, nor when a later game of that entry has begun since
    // (a stale state). Game ids grow, so a game no longer stored is stale when its id is below
    // the newest one's.
    enum class Arrival { Fits, OtherTable, Superseded };
    Arrival checkArrival(std::uint64_t tableId, std::uint64_t entryIdx, std::uint64_t gameId) const;

    // --- writers -------------------------------------------------------------------------------
    void markHandHistoryWritten(std::uint64_t gameId);
    void setHandHistoryFile(std::uint64_t gameId, const vex::base::CStringUtf8& path);
    // Stores one received state with the events that led to it. The state is changed in place
    // (placeholder seats filled) before its copy is stored, so the caller sees the same seats.
    void addReceivedState(const Events& events, CClientGameStateBase& state);
    // Replaces a game's stored states with a replay's; the live state seen before stays last.
    void storeReplay(std::uint64_t gameId, const ReplayList& replay);
    // A hand of the player's hand lists: fills an unknown game's summary, and a known game's
    // when the hand is ready for replay and no state of it was dealt here.
    void mergeHandHistory(const CHandHistoryRec& rec);
    // Seats of a replay answer, kept to reveal mucked cards (only for a game with states).
    void setReplaySeats(std::uint64_t gameId, const std::vector<CClientSeat>& seats);
    void revealMuckedCards(std::uint64_t gameId);

    // --- playback -------------------------------------------------------------------------------
    CGamePlaybackCursor makeEndCursor(std::uint64_t gameId, bool liveGame) const;
    bool nextPlaybackStep(CGamePlaybackCursor& cursor, CGamePlaybackStep& step, bool useAlternates);
    bool previousPlaybackStep(CGamePlaybackCursor& cursor, CGamePlaybackStep& step, bool useAlternates) const;
    bool isShowResultsAtCursor(const CGamePlaybackCursor& cursor) const;
    // The client configuration's `useParallelAnimations`, with which playback applies events.
    bool useParallelAnimations() const { return m_links.useParallelAnimations(); }
    // The client configuration hides the rake at the table (and keeps it in the pots' states).
    bool hideRakeInPots() const { return m_links.hideRakeInPots(); }

private:
    using StatePtr = CReceivedGameState::StatePtr;
    using TableKey = std::pair<std::uint64_t, std::uint64_t>; // table id, player entry index

    CGameInfo& findOrCreateGameInfo(std::uint64_t gameId, const CClientGameStateBase* state);
    void evictFinishedGames();
    // The state a game known only from a hand list starts from: the table's game family and seat
    // count when the tables store knows the table, else no seats.
    std::unique_ptr<CClientGameStateBase> emptyStateForTable(const CHandHistoryRec& rec) const;
    const CGameInfo* find(std::uint64_t gameId) const;
    // The record when it holds at least one state (what playback needs), else null.
    const CGameInfo* playable(std::uint64_t gameId) const;
    CGameInfo* find(std::uint64_t gameId);
    std::int64_t now() const;

    // addReceivedState, in steps.
    StatePtr previousState(const CGameInfo& record, const CClientGameStateBase& state) const;
    void takeClientSeat(CGameInfo& record, const CClientGameStateBase& state) const;
    void takeBoards(CGameInfo& record, const CClientGameStateBase& state) const;
    void addEntry(CGameInfo& record, const Events& events, const CClientGameStateBase& state,
                  const CClientGameStateBase& previous);
    // The first state of a hand gets two states before it, two and one seconds earlier: the table
    // waiting, then dealing, both before the hand's events. Returns the dealing one, which the
    // hand's events start from.
    std::unique_ptr<CClientGameStateBase> addOpeningStates(CGameInfo& record, const CReceivedGameState& entry,
                                                           const Events& events, const CClientGameStateBase& previous);
    // The record's last update: its start for its first state, else when the state at `tick` came.
    void touch(CGameInfo& record, std::int64_t tick) const;
    void updatePots(CGameInfo& record, const Events& events, const CClientGameStateBase& state) const;
    void updateWinners(CGameInfo& record, const Events& events, const CClientGameStateBase& state) const;

    // Playback.
    // Applies events [from, to) fully (begin, then end phase).
    void applyEvents(CClientGameStateBase& state, const Events& events, std::size_t from, std::size_t to,
                     const CClientGameStateBase& target) const;
    void presentEvent(const CGameInfo& record, std::uint64_t n, std::uint64_t e, bool shareLast,
                      CGamePlaybackStep& step, bool useAlternates) const;
    static void presentState(const CReceivedGameState& entry, std::int32_t marker, CGamePlaybackStep& step,
                             bool useAlternates);
    void postFullRefresh(CGamePlaybackCursor& cursor, const CClientGameStateBase& state);
    void postStateDifferences(const CGamePlaybackCursor& cursor, const CClientGameStateBase& newer,
                              const CClientGameStateBase& older);
    void postTableStateNotification(const CGamePlaybackCursor& cursor, const CClientGameStateBase& state);
    void postNewRound(const CGamePlaybackCursor& cursor, const CClientGameStateBase& state);
    void postSeatChanged(const CGamePlaybackCursor& cursor, const CClientGameStateBase& state, std::size_t seat);
    void postActionsChanged(const CGamePlaybackCursor& cursor, const CClientGameStateBase& state);
    void post(int type, const CGamePlaybackCursor& cursor, const CClientGameStateBase& state, bool withGameId);

    mutable vex::base::CCriticalSection m_lock;
    CNotificationQueue& m_queue;
    const IGamesStoreLinks& m_links;
    std::size_t m_capacity;
    std::unordered_map<std::uint64_t, std::shared_ptr<CGameInfo>> m_games;
    std::deque<std::uint64_t> m_insertionOrder;
    std::unordered_map<std::uint64_t, std::vector<CClientSeat>> m_replaySeats;
    std::map<TableKey, std::uint64_t> m_newestGame;
    std::uint64_t m_nextSequence = 1;
};

} // namespace Poker::cdm
