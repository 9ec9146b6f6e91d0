#pragma once

#include "CDeck.h"
#include "CPracticeTable.h"

#include <cstdint>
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
    };

    CPracticeLobby(const std::vector<TableConfig>& tables, std::vector<std::string> botNames, std::uint64_t seed,
                   Timing timing);

    std::size_t size() const { return m_tables.size(); }
    CPracticeTable& at(std::size_t index) { return *m_tables[index].table; }
    const CPracticeTable& at(std::size_t index) const { return *m_tables[index].table; }
    // Null for an unknown id.
    CPracticeTable* find(std::uint64_t tableId);

    // Advances every table to `nowMillis`; returns how many hands ended.
    int tick(std::int64_t nowMillis);

    static bool isBot(PlayerId player) { return player >= kFirstBotId; }

private:
    static constexpr PlayerId kFirstBotId = 0x7f00000000000000ull;

    struct Entry {
        std::unique_ptr<CPracticeTable> table;
        std::int64_t nextHandAt = 0;
        int targetBots = 0;
    };

    int tickTable(Entry& entry, std::int64_t nowMillis);
    void varyBots(Entry& entry);
    void seatBot(Entry& entry);
    int botCount(const CPracticeTable& table) const;

    std::vector<Entry> m_tables;
    std::vector<std::string> m_botNames;
    CDeck m_random;
    Timing m_timing;
    PlayerId m_nextBotId = kFirstBotId;
};

} // namespace velmora::practice
