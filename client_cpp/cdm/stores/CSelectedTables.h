#pragma once

#include "base/CCriticalSection.h"
#include "base/CStringUtf8.h"
#include "base/CStringUtf8Hash.h"

#include <cstdint>
#include <set>
#include <unordered_map>

namespace Poker::cdm {

// Who holds an interest in an object named by a 64-bit id and a small index: the table
// entries the player selected or subscribed to, and the tournaments subscribed to (index 0).
// Senders ask it to subscribe only once per key and to unsubscribe only when the last
// interested requester leaves. Requesters are opaque and compared by address. Id 0 is never
// registered. Each operation holds the registry's lock for its whole body and takes no other.
class CSelectedTables {
public:
    CSelectedTables();

    // "id|index" in decimal: table 123 entry 0 is "123|0".
    static vex::base::CStringUtf8 makeKey(std::uint64_t id, std::uint64_t index);

    bool contains(std::uint64_t id, std::uint64_t index) const;
    void add(std::uint64_t id, std::uint64_t index, const void* requester);
    // The key goes when its last requester leaves.
    void remove(std::uint64_t id, std::uint64_t index, const void* requester);
    void clear();

private:
    mutable vex::base::CCriticalSection m_lock;
    std::unordered_map<vex::base::CStringUtf8, std::set<const void*>, vex::base::CStringUtf8Hash> m_requesters;
};

} // namespace Poker::cdm
