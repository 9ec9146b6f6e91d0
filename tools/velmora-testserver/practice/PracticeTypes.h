#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::practice {

using Chips = std::int64_t;
using PlayerId = std::uint64_t;

constexpr int kNoSeat = -1;

// Betting structures the practice tables deal.
enum class Limit { kNoLimit, kPotLimit };

// One cash table as the lobby file describes it.
struct TableConfig {
    std::uint64_t id = 0;
    std::string name;
    int gameType = 'H'; // 'H' hold'em, 'O' Omaha (four hole cards)
    Limit limit = Limit::kNoLimit;
    Chips smallBlind = 1;
    Chips bigBlind = 2;
    int seats = 6;
    Chips minBuyIn = 40;
    Chips maxBuyIn = 200;
    std::int64_t turnMillis = 15000; // a player who has not acted by then is timed out
    int bots = 3;                    // bots seated when the lobby opens the table
    std::uint64_t tournamentId = 0;  // a tournament's table: not listed, no cash sit-downs
};

enum class ActionKind { kFold, kCheck, kCall, kRaise };

// A player's decision. For kRaise, `amount` is the total the player's bet in this round is
// raised to (a first bet of the round is a raise from 0).
struct PlayerAction {
    ActionKind kind = ActionKind::kFold;
    Chips amount = 0;
};

// Why an action or a seat request was refused; text() gives the message sent back.
enum class TableError {
    kNone,
    kNoHandInProgress,
    kUnknownPlayer,
    kNotYourTurn,
    kCannotCheck,
    kNothingToCall,
    kBelowMinimum,
    kAboveMaximum,
    kRaiseNotAllowed,
    kSeatTaken,
    kNoSuchSeat,
    kAlreadySeated,
    kBadBuyIn,
    kHandInProgress,
};
const char* errorText(TableError error);

// What happened during a hand, in order; the server turns these into game states and events,
// and a log reader into readable lines.
enum class EventKind {
    kHandStart,   // amount: hand number
    kBlind,       // seat posts `amount`
    kHoleCards,   // cards dealt to seat
    kBoard,       // cards added to the board
    kAction,      // seat did `action` (amount: its bet after the action)
    kTimedOut,    // seat ran out of time; a kAction follows
    kUncalled,    // `amount` returned to seat
    kShowdown,    // seat shows `cards`; `combinationKind` is the best hand's kind
    kPotWon,      // seat wins `amount` from pot number `pot`
    kHandEnd,
};

struct TableEvent {
    EventKind kind = EventKind::kHandStart;
    int seat = kNoSeat;
    Chips amount = 0;
    ActionKind action = ActionKind::kFold;
    std::vector<int> cards;
    int pot = 0;
    std::int32_t combinationKind = 0;
};

} // namespace velmora::practice
