#pragma once

#include "CPracticeTable.h"
#include "PracticeTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora::practice {

// One practice tournament: a sit-and-go that starts when its seats are full (bots fill the seats
// a person leaves empty), or a scheduled one that starts at its time and takes late entries for a
// while. It opens tables with the starting stacks, raises the blinds level by level, takes out
// the players who lost their chips (their place is the number still in, plus one), breaks a
// table when the others can seat its players, and pays the places. Driven by tick() on the
// server's thread; the tables themselves are dealt by the lobby.
class CPracticeTournament {
public:
    enum State : char { kRegistering = 'G', kRunning = 'R', kDone = 'D' };

    struct Config {
        std::uint64_t id = 0;
        std::string name;
        bool sitAndGo = true;
        int maxPlayers = 6;
        int tableSize = 6;
        int minPlayers = 2;
        Chips buyIn = 100;
        Chips startStack = 3000;
        int handsPerLevel = 3;
        std::int64_t startAtMillis = 0;  // scheduled: on the server's clock
        std::int64_t lateEntryMillis = 0; // scheduled: entries taken this long after the start
        std::int64_t botFillMillis = 500; // sit-and-go: one bot joins this long after the last entry
        std::int64_t turnMillis = 15000;
        std::vector<int> prizePercents{65, 35};
    };

    struct Entrant {
        PlayerId player = 0;
        std::string name;
        bool bot = false;
        int place = -1; // -1: still playing
        std::uint64_t tableId = 0;
        Chips stack = 0;
        Chips prize = 0;
    };

    // What the tournament asks of the server around it.
    struct Hooks {
        std::function<CPracticeTable&(const TableConfig&)> openTable;
        std::function<void(std::uint64_t tableId)> closeTable;
        std::function<CPracticeTable*(std::uint64_t tableId)> findTable;
        std::function<void(CPracticeTable&)> changed;
        std::function<void(const Entrant&)> seated;
        std::function<void(const Entrant&)> finished; // out, or the winner
        std::function<void()> levelChanged;
        std::function<PlayerId()> nextBotId;
    };

    enum class EntryError { kNone, kClosed, kFull, kAlready, kNotEntered, kStarted };
    static const char* errorText(EntryError error);

    CPracticeTournament(Config config, std::vector<std::string> botNames, Hooks hooks);

    EntryError enter(PlayerId player, const std::string& name, bool bot, std::int64_t nowMillis);
    EntryError withdraw(PlayerId player);
    void tick(std::int64_t nowMillis);

    const Config& config() const { return m_config; }
    State state() const { return m_state; }
    const std::vector<Entrant>& entrants() const { return m_entrants; }
    const Entrant* entrant(PlayerId player) const;
    int remaining() const;
    int level() const { return m_level; } // 0-based
    Chips smallBlind() const { return blindsAt(m_level).first; }
    Chips bigBlind() const { return blindsAt(m_level).second; }
    Chips ante() const;
    Chips prizePool() const { return m_config.buyIn * static_cast<Chips>(m_entrants.size()); }
    std::vector<std::uint64_t> tableIds() const { return m_tables; }
    bool lateEntryOpen(std::int64_t nowMillis) const;

private:
    std::pair<Chips, Chips> blindsAt(int level) const;
    void start(std::int64_t nowMillis);
    void fillWithBots(std::int64_t nowMillis);
    void seat(Entrant& entrant, std::int64_t nowMillis);
    CPracticeTable* emptiestTable();
    void betweenHands(CPracticeTable& table, std::int64_t nowMillis);
    void takeOutBroke(CPracticeTable& table, std::int64_t nowMillis);
    void breakTableIfPossible(std::int64_t nowMillis);
    void finish(Entrant& entrant, int place);
    Entrant* find(PlayerId player);

    Config m_config;
    std::vector<std::string> m_botNames;
    Hooks m_hooks;
    State m_state = kRegistering;
    std::vector<Entrant> m_entrants;
    std::vector<std::uint64_t> m_tables;
    std::int64_t m_lastEntryAt = 0;
    int m_level = 0;
    std::uint64_t m_handsClosed = 0; // hands dealt at tables already broken
};

} // namespace velmora::practice
