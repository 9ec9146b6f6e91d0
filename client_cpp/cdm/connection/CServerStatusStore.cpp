#include "cdm/connection/CServerStatusStore.h"

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;

void CServerStatusStore::update(std::uint64_t serverId, const vex::base::CStringUtf8& name,
                                const CHttpEndpoint& endpoint)
{
    CCriticalSectionLocker lock(m_lock);
    CServerStatusEntry* entry = nullptr;
    for (const auto& e : m_entries)
        if (e->m_serverId == serverId) {
            entry = e.get();
            break;
        }
    if (!entry)
        entry = m_entries.emplace_back(std::make_unique<CServerStatusEntry>()).get();
    entry->m_serverId = serverId;
    entry->m_updated = vex::base::CDateTime::now();
    entry->m_name = name;
    entry->m_endpoint = endpoint;
}

CServerStatusEntry CServerStatusStore::findByEndpoint(const CHttpEndpoint& endpoint) const
{
    CCriticalSectionLocker lock(m_lock);
    for (const auto& e : m_entries)
        if (e->m_endpoint == endpoint)
            return *e;
    return {};
}

void CServerStatusStore::setState(const CHttpEndpoint& endpoint, std::int32_t event)
{
    CCriticalSectionLocker lock(m_lock);
    for (const auto& e : m_entries)
        if (e->m_endpoint == endpoint) {
            e->m_state = event;
            return;
        }
}

void CServerStatusStore::keepOnlyLobby()
{
    CCriticalSectionLocker lock(m_lock);
    std::unique_ptr<CServerStatusEntry> lobby;
    for (auto& e : m_entries)
        if (e->m_name == "lobby")
            lobby = std::move(e);
    m_entries.clear();
    if (lobby)
        m_entries.push_back(std::move(lobby));
}

std::size_t CServerStatusStore::size() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_entries.size();
}

} // namespace Poker::cdm
