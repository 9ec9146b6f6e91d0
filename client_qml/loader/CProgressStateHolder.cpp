#include "loader/CProgressStateHolder.h"

namespace Poker::cc {

using vex::base::CCriticalSectionLocker;

CProgressEntry CProgressStateHolder::entry(std::size_t index) const
{
    CCriticalSectionLocker locker(m_lock);
    return index < m_entries.size() ? m_entries[index] : CProgressEntry{};
}

void CProgressStateHolder::setEntry(std::size_t index, const CProgressEntry& value)
{
    CCriticalSectionLocker locker(m_lock);
    if (index >= m_entries.size())
        m_entries.resize(index + 1);
    CProgressEntry& slot = m_entries[index];
    if (value.stage == kDownloadingStage) {
        // A smaller count for the same file (a restarted download) must not wrap the total.
        const bool sameFile = slot.itemText == value.itemText;
        if (!sameFile)
            m_counters.bytesReceived += value.step;
        else if (value.step > slot.step)
            m_counters.bytesReceived += value.step - slot.step;
    }
    slot = value;
}

void CProgressStateHolder::clear()
{
    CCriticalSectionLocker locker(m_lock);
    m_entries.clear();
    m_counters = {};
}

void CProgressStateHolder::setFilesTotal(std::uint64_t total)
{
    CCriticalSectionLocker locker(m_lock);
    m_counters.filesTotal = total;
}

void CProgressStateHolder::setFilesDone(std::uint64_t done, std::uint64_t total)
{
    CCriticalSectionLocker locker(m_lock);
    m_counters.filesDone = done;
    m_counters.filesTotal = total;
}

CProgressStateHolder::Counters CProgressStateHolder::counters() const
{
    CCriticalSectionLocker locker(m_lock);
    return m_counters;
}

} // namespace Poker::cc
