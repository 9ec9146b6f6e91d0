#pragma once

#include "protocol/gamestates/CClientGameState.h"
#include "protocol/records/CAnimationEvent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora::cli {

// The hands one player sees at one table as readable lines: the deal, every action with its
// amount, the board, the cards shown, the pots paid and the winners. Fed with each game state
// and its events as they arrive.
class CHandLog {
public:
    explicit CHandLog(std::function<void(const std::string&)> write) : m_write(std::move(write)) {}

    void add(const Poker::CClientGameState& state, const std::vector<Poker::CAnimationEvent>& events);
    // Hands the player was dealt into, seen from their deal to their end.
    int handsEnded() const { return m_ended; }
    std::uint64_t gameId() const { return m_gameId; }

private:
    void startHand(const Poker::CClientGameState& state);
    void tellEvent(const Poker::CClientGameState& state, const Poker::CAnimationEvent& event);
    void endHand(const Poker::CClientGameState& state);
    std::string nameOf(const Poker::CClientGameState& state, std::uint64_t seat) const;
    std::string stacks(const Poker::CClientGameState& state, bool withBets) const;

    std::function<void(const std::string&)> m_write;
    std::uint64_t m_gameId = 0;
    bool m_dealt = false;  // the hand was seen from its deal
    bool m_toldOwnCards = false;
    std::size_t m_boardShown = 0;
    std::vector<std::int64_t> m_bets; // each seat's bet in the betting round
    std::vector<std::string> m_winners;
    int m_ended = 0;
};

} // namespace velmora::cli
