#pragma once

#include "CDeck.h"
#include "CHandRanker.h"
#include "PracticeTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::practice {

// One cash table of the practice server: seats, the button, blinds, a seeded shuffle, the
// betting rounds with the checks a real server makes, side pots and the show-down. It keeps no
// clock of its own: every call that can start a turn takes the current time, so tests drive
// time-outs directly. Not thread-safe; the server calls it from one thread.
class CPracticeTable {
public:
    struct Seat {
        PlayerId player = 0; // 0: the seat is empty
        std::string name;
        bool bot = false;
        Chips stack = 0;
        Chips bet = 0;       // put in during the current betting round
        Chips committed = 0; // put in during the whole hand
        std::vector<int> cards;
        bool inHand = false;
        bool folded = false;
        bool acted = false;   // acted since the last full raise
        bool leaving = false; // stood up during the hand; the seat is freed when it ends

        bool empty() const { return player == 0; }
        bool live() const { return inHand && !folded; }
        bool canAct() const { return live() && stack > 0; }
    };

    // What the player to act may do.
    struct Choices {
        bool canCheck = false;
        Chips toCall = 0; // chips a call puts in (less than the bet when it is an all-in call)
        bool canRaise = false;
        Chips minRaiseTo = 0; // an all-in below this is allowed as well
        Chips maxRaiseTo = 0;
    };

    enum class Street { kPreflop, kFlop, kTurn, kRiver };

    CPracticeTable(TableConfig config, std::uint64_t seed);

    const TableConfig& config() const { return m_config; }
    void setBlinds(Chips small, Chips big) { m_config.smallBlind = small, m_config.bigBlind = big; }

    TableError sit(int seat, PlayerId player, std::string name, Chips buyIn, bool bot);
    // Frees the player's seat and gives back the stack it takes away; during a hand the player
    // folds at once and the seat is freed when the hand ends (the stack then is what is left).
    TableError leave(PlayerId player, std::int64_t nowMillis, Chips* cashOut = nullptr);
    int seatOf(PlayerId player) const;
    int seatedCount() const;

    // Deals the next hand when two or more seated players have chips.
    bool startHand(std::int64_t nowMillis);
    // The next hand deals these cards first, in dealing order (one card a player a round from
    // the button's left, then a burn card before each board street); for scripted scenarios.
    void presetDeck(std::vector<int> cards) { m_preset = std::move(cards); }
    TableError act(PlayerId player, PlayerAction action, std::int64_t nowMillis);
    // Acts for the player whose time ran out (check when free, otherwise fold); true if it did.
    bool expire(std::int64_t nowMillis);

    bool handInProgress() const { return m_handInProgress; }
    int toAct() const { return m_toAct; }
    Choices choices() const;
    std::int64_t deadline() const { return m_deadline; }
    Street street() const { return m_street; }
    int button() const { return m_button; }
    std::uint64_t handNumber() const { return m_handNumber; }
    const std::vector<Seat>& seats() const { return m_seats; }
    const std::vector<int>& board() const { return m_board; }
    // Everything on the table: stacks plus what is in the pot.
    Chips totalChips() const;
    Chips potTotal() const;
    // The events of the current hand, or of the last one once it has ended.
    const std::vector<TableEvent>& events() const { return m_events; }
    const CHandRanker& ranker() const { return m_ranker; }

private:
    template <class Wanted>
    int nextSeat(int from, Wanted wanted) const;
    int liveCount() const;
    int actorCount() const;
    bool needsToAct(const Seat& seat) const;
    void post(int seat, Chips amount);
    void dealHoleCards();
    TableError apply(int seat, PlayerAction action);
    TableError applyRaise(int seat, Chips raiseTo);
    void advance(std::int64_t nowMillis);
    void startTurn(int seat, std::int64_t nowMillis);
    void closeRound();
    void dealBoard(std::size_t count);
    void finishHand();
    void returnUncalled();
    void awardPots();
    void event(EventKind kind, int seat, Chips amount = 0);

    TableConfig m_config;
    CDeck m_deck;
    CHandRanker m_ranker;
    std::vector<Seat> m_seats;
    std::vector<int> m_board;
    std::vector<int> m_preset;
    std::vector<TableEvent> m_events;
    std::uint64_t m_handNumber = 0;
    bool m_handInProgress = false;
    Street m_street = Street::kPreflop;
    int m_button = kNoSeat;
    int m_toAct = kNoSeat;
    std::int64_t m_deadline = 0;
    Chips m_currentBet = 0;
    Chips m_lastRaise = 0;
};

} // namespace velmora::practice
