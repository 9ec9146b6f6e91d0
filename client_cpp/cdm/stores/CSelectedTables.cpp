#include "cdm/stores/CSelectedTables.h"

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;

CSelectedTables::CSelectedTables() : m_requesters(8)
{
    m_requesters.max_load_factor(1.0f);
}

CStringUtf8 CSelectedTables::makeKey(std::uint64_t id, std::uint64_t index)
{
    CStringUtf8 key;
    key.appendUInt64(id).append('|').appendUInt64(index);
    return key;
}

bool CSelectedTables::contains(std::uint64_t id, std::uint64_t index) const
{
    if (id == 0)
        return false;
    const CStringUtf8 key = makeKey(id, index);
    CCriticalSectionLocker lock(m_lock);
    return m_requesters.contains(key);
}

void CSelectedTables::add(std::uint64_t id, std::uint64_t index, const void* requester)
{
    if (id == 0)
        return;
    const CStringUtf8 key = makeKey(id, index);
    CCriticalSectionLocker lock(m_lock);
    m_requesters[key].insert(requester);
}

void CSelectedTables::remove(std::uint64_t id, std::uint64_t index, const void* requester)
{
    if (id == 0)
        return;
    const CStringUtf8 key = makeKey(id, index);
    CCriticalSectionLocker lock(m_lock);
    const auto it = m_requesters.find(key);
    if (it == m_requesters.end())
        return;
    it->second.erase(requester);
    if (it->second.empty())
        m_requesters.erase(it);
}

void CSelectedTables::clear()
{
    CCriticalSectionLocker lock(m_lock);
    m_requesters.clear();
}

} // namespace Poker::cdm
