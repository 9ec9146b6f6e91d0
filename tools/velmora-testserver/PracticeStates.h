#pragma once

#include "CPracticeTable.h"

#include "protocol/gamestates/CClientGameState.h"
#include "protocol/records/CAnimationEvent.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/records/CTablePlayerInfo.h"

#include <cstdint>
#include <vector>

// How the practice server shows its engine's tables in the protocol's records: the table
// descriptor of the lobby, the seated players, and per hand the client game states with the
// animation events that lead from one state to the next.
namespace velmora::testserver {

// Player action values of the protocol that the practice tables use.
enum PracticeActionValue : int {
    kActionFold = 1,
    kActionCheck = 2,
    kActionCall = 3,
    kActionShowCards = 10,
    kActionSmallBlind = 6,
    kActionBigBlind = 7,
    kActionBet = 8,
    kActionRaise = 9,
    kActionAllIn = 28,
};

// Table states of a client game state.
enum PracticeTableState : std::int32_t { kWaitStart = 0, kDealing = 1, kShowDown = 2, kShowResults = 3 };

// The practice money type: play chips.
constexpr int kPracticeMoneyType = 'P';

// The game id of a table's hand: unique over the server's tables, rising with each hand.
std::uint64_t practiceGameId(std::uint64_t tableId, std::uint64_t handNumber);

Poker::CTableInfo practiceTableInfo(const practice::CPracticeTable& table);
std::vector<Poker::CTablePlayerInfo> practiceSeatedPlayers(const practice::CPracticeTable& table);

// The state one viewer may see. Hole cards are the viewer's own only; others' cards travel as
// hidden cards (-1) until the show results, and then only those shown down. `viewer` 0 is a
// spectator. `tableState` kDealing while a hand runs, kShowResults for the state that ends a
// hand (the table then still holds that hand's cards and board), kWaitStart between hands.
Poker::CClientGameState practiceClientState(const practice::CPracticeTable& table, std::int32_t tableState,
                                            practice::PlayerId viewer, std::int64_t nowMillis);

// The state between a hand's last action and its results, sent before the show-results state:
// the board, the viewer's own cards and the pots as they stood before they were paid (what the
// hand paid out and returned, per pot).
Poker::CClientGameState practiceShowDownState(const practice::CPracticeTable& table, practice::PlayerId viewer,
                                              std::int64_t nowMillis);

// A finished hand's events split for its two closing states, as at a real table (hand histories
// need both): the show-down state ends the betting and pauses before the cards turn; the results
// show the cards and pay the pots.
struct ClosingEvents {
    std::vector<Poker::CAnimationEvent> showDown;
    std::vector<Poker::CAnimationEvent> results;
};
ClosingEvents splitClosingEvents(const std::vector<Poker::CAnimationEvent>& events);

// Turns the engine's events of one table into the animation events a client plays, in steps:
// each call covers what happened since the previous call. The events carry no card faces (the
// states do, filtered per viewer), so one list serves every viewer.
class CHandNarrator {
public:
    std::vector<Poker::CAnimationEvent> narrate(const practice::CPracticeTable& table);
    // True when the last narrate() told the end of the hand.
    bool handEnded() const { return m_ended; }

private:
    void start(const practice::CPracticeTable& table);
    void collectBets(std::vector<Poker::CAnimationEvent>& out);
    void narrateOne(const practice::CPracticeTable& table, const practice::TableEvent& e,
                    std::vector<Poker::CAnimationEvent>& out);
    void dealHoleCards(const practice::CPracticeTable& table, std::size_t first, std::size_t last,
                       std::vector<Poker::CAnimationEvent>& out);

    std::uint64_t m_hand = 0;
    std::size_t m_told = 0;             // engine events of the hand already narrated
    std::vector<practice::Chips> m_bets; // each seat's bet in the round, as the client sees it
    practice::Chips m_roundBet = 0;
    int m_blinds = 0;
    bool m_timedOut = false;
    bool m_ended = false;
    int m_active = practice::kNoSeat;
};

} // namespace velmora::testserver
