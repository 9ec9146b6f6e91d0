#include "cdm/stores/CPlayerTablesStore.h"

#include <algorithm>

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;

namespace {

// Adds the pair to the table's entry (a new entry at the end when the table is new), unless
// the table already has a pair with that entry index.
void addPair(CPlayerTablesResult& result, std::uint64_t tableId, std::uint64_t entryIndex, std::uint64_t clubId)
{
    auto table = std::find_if(result.tables.begin(), result.tables.end(),
                              [tableId](const CPlayerTableEntry& t) { return t.tableId == tableId; });
    if (table == result.tables.end()) {
        result.tables.push_back({tableId, {}});
        table = result.tables.end() - 1;
    }
    const bool known = std::any_of(table->entries.begin(), table->entries.end(),
                                   [entryIndex](const auto& pair) { return pair.first == entryIndex; });
    if (!known)
        table->entries.emplace_back(entryIndex, clubId);
}

} // namespace

void CPlayerTablesStore::addPendingLookup(std::uint64_t requestId)
{
    CCriticalSectionLocker lock(m_lock);
    m_results.push_back({0, {}, requestId});
}

std::size_t CPlayerTablesStore::setResult(std::uint64_t requestId, std::uint64_t playerId,
                                          const std::vector<std::uint64_t>& tableIds,
                                          const std::vector<std::uint64_t>& entryIndexes,
                                          const std::vector<std::uint64_t>& payingClubIds)
{
    if (entryIndexes.size() != tableIds.size())
        return entryIndexes.size();
    if (!payingClubIds.empty() && payingClubIds.size() != tableIds.size())
        return payingClubIds.size();
    CCriticalSectionLocker lock(m_lock);
    auto result = std::find_if(m_results.begin(), m_results.end(),
                               [requestId](const CPlayerTablesResult& r) { return r.requestId == requestId; });
    if (result == m_results.end())
        return 0;
    result->playerId = playerId;
    for (std::size_t i = 0; i < tableIds.size(); ++i)
        addPair(*result, tableIds[i], entryIndexes[i], payingClubIds.empty() ? 0 : payingClubIds[i]);
    return 0;
}

CPlayerTablesResult CPlayerTablesStore::findByRequest(std::uint64_t requestId) const
{
    CCriticalSectionLocker lock(m_lock);
    for (const CPlayerTablesResult& result : m_results)
        if (result.requestId == requestId)
            return result;
    return {0, {}, requestId};
}

CPlayerTablesResult CPlayerTablesStore::collectTablesOfPlayer(std::uint64_t playerId) const
{
    CPlayerTablesResult merged{playerId, {}, 0};
    CCriticalSectionLocker lock(m_lock);
    for (const CPlayerTablesResult& result : m_results) {
        if (result.playerId != playerId)
            continue;
        for (const CPlayerTableEntry& table : result.tables)
            for (const auto& [entryIndex, clubId] : table.entries)
                addPair(merged, table.tableId, entryIndex, clubId);
    }
    return merged;
}

const char* boolToText(unsigned flag) noexcept
{
    return (flag & 0xFFu) != 0 ? "true" : "false";
}

} // namespace Poker::cdm
