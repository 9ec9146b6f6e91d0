#pragma once

#include "base/CCriticalSection.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Poker::cdm {

// One table at which a looked-up player sits, with the player's entries there: pairs of
// (player entry index, paying club id), no two with the same entry index.
struct CPlayerTableEntry {
    std::uint64_t tableId = 0;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> entries;
};

// The answer to one find-player question, kept under the id of the request that asked it.
struct CPlayerTablesResult {
    std::uint64_t playerId = 0; // 0 until the answer arrives
    std::vector<CPlayerTableEntry> tables; // in the order first seen
    std::uint64_t requestId = 0;
};

// The answers of the find-player questions, one per request, so that the model that asked
// finds exactly its own answer; and, for one player, the tables known from all questions.
// Every operation holds the store's lock for its whole body and copies in or out.
class CPlayerTablesStore {
public:
    // An empty result for a question just sent.
    void addPendingLookup(std::uint64_t requestId);
    // Fills the result of a question. Returns 0 when applied (or when the request id is
    // unknown, which is dropped); otherwise the length of the list that does not match the
    // table list (entry indexes first, then club ids), and nothing changes. An empty club id
    // list is allowed and means club 0 for every pair.
    std::size_t setResult(std::uint64_t requestId, std::uint64_t playerId, const std::vector<std::uint64_t>& tableIds,
                          const std::vector<std::uint64_t>& entryIndexes,
                          const std::vector<std::uint64_t>& payingClubIds);
    // A copy of the result of the request, or an empty one carrying the request id.
    CPlayerTablesResult findByRequest(std::uint64_t requestId) const;
    // The tables of every answer about the player, merged (request id 0).
    CPlayerTablesResult collectTablesOfPlayer(std::uint64_t playerId) const;

private:
    mutable vex::base::CCriticalSection m_lock;
    std::vector<CPlayerTablesResult> m_results;
};

// "true" when the low byte of the flag is not zero, else "false"; for log lines.
const char* boolToText(unsigned flag) noexcept;

} // namespace Poker::cdm
