#pragma once

#include "CDeck.h"
#include "CPracticeTable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::practice {

// The practice server's cash tables and the bots on them. tick() runs the tables: it starts
// hands, lets the bots act after a short pause, times out players who do not act, and between
// hands lets bots come and go so the lobby's player counts change.
class CPracticeLobby {
public:
    struct Timing {
        std::int64_t botMillis = 800;          // a bot's thinking time
        std::int64_t betweenHandsMillis = 3000; // pause after a hand before the next deal
        bool varyBots = true;                    // bots come and go between hands
    };

    CPracticeLobby(const std::vector<TableConfig>& tables, std::vector<std::string> botNames, std::uint64_t seed,
                   Timing timing);

    std::size_t size() const { return m_tables.size(); }
    CPracticeTable& at(std::size_t index) { return *m_tables[index].table; }
    const CPracticeTable& at(std::size_t index) const { return *m_tables[index].table; }
    // Null for an unknown id.
    CPracticeTable* find(std::uint64_t tableId);
    // A table of a tournament, dealt at its own pace; no bots come or go.
    CPracticeTable& addTable(const TableConfig& config, const Timing& timing);
    void removeTable(std::uint64_t tableId);

    // Advances every table to `nowMillis`; returns how many hands ended.
    int tick(std::int64_t nowMillis);
    // Called after every step tick() takes at a table (a deal, an action, a time-out, seats
    // changed between hands), so that a server can tell the table's watchers step by step.
    void setOnChange(std::function<void(CPracticeTable&)> onChange) { m_onChange = std::move(onChange); }

    static bool isBot(PlayerId player) { return player >= kFirstBotId; }

private:
    static constexpr PlayerId kFirstBotId = 0x7f00000000000000ull;

    struct Entry {
        std::unique_ptr<CPracticeTable> table;
        std::int64_t nextHandAt = 0;
        int targetBots = 0;
        bool dealing = false; // a hand tick() started has not been seen to end yet
        Timing timing;
        bool steady = false; // its players are kept as they are (a tournament's)
    };

    int tickTable(Entry& entry, std::int64_t nowMillis);
    void varyBots(Entry& entry);
    void seatBot(Entry& entry);
    int botCount(const CPracticeTable& table) const;
    void changed(CPracticeTable& table);

    std::vector<Entry> m_tables;
    std::vector<std::string> m_botNames;
    CDeck m_random;
    Timing m_timing;
    PlayerId m_nextBotId = kFirstBotId;
    std::function<void(CPracticeTable&)> m_onChange;
};

} // namespace velmora::practice
