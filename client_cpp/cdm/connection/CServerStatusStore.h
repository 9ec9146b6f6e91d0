#pragma once

#include "base/CCriticalSection.h"
#include "base/CDateTime.h"
#include "base/CStringUtf8.h"
#include "protocol/config/CHttpEndpoint.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::cdm {

// One known server: its id, when the entry was refreshed, the handle's name ("lobby" for
// the lobby server), where it is reached and the last connection event (3 connecting,
// 4 connected, 6 disconnected; 0 in a new entry).
struct CServerStatusEntry {
    std::uint64_t m_serverId = 0; // the server record's id (the whole record joins when it exists)
    vex::base::CDateTime m_updated;
    vex::base::CStringUtf8 m_name;
    CHttpEndpoint m_endpoint;
    std::int32_t m_state = 0;
};

// The data model's list of known servers with their endpoints and connection states.
// Every operation holds the store's lock; copies leave it, entries never do.
class CServerStatusStore {
public:
    // Finds the entry of the server id (appends one when none) and refreshes it; the state stays.
    void update(std::uint64_t serverId, const vex::base::CStringUtf8& name, const CHttpEndpoint& endpoint);
    // A copy of the first entry at that endpoint, or a default entry (id 0).
    CServerStatusEntry findByEndpoint(const CHttpEndpoint& endpoint) const;
    // Records the event in the first entry at that endpoint; nothing when none.
    void setState(const CHttpEndpoint& endpoint, std::int32_t event);
    // Keeps only the last "lobby" entry (or nothing).
    void keepOnlyLobby();
    std::size_t size() const;

private:
    mutable vex::base::CCriticalSection m_lock;
    std::vector<std::unique_ptr<CServerStatusEntry>> m_entries;
};

} // namespace Poker::cdm
