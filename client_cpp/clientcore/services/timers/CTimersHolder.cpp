#include "clientcore/services/timers/CTimersHolder.h"

#include <vector>

namespace Poker::scl {

CTimersHolder::~CTimersHolder() { stopAllTimers(); }

CTimerRecord* CTimersHolder::startTimer(int id, int milliseconds, bool repeat)
{
    stopTimer(id); // its release removes and deletes the old record
    auto* record = new CTimerRecord(this, id);
    m_timers[id] = record;
    record->start(milliseconds, repeat);
    return record;
}

void CTimersHolder::stopTimer(int id)
{
    if (CTimerRecord* record = findTimer(id))
        record->stop();
}

CTimerRecord* CTimersHolder::findTimer(int id) const
{
    auto it = m_timers.find(id);
    return it == m_timers.end() ? nullptr : it->second;
}

void CTimersHolder::stopAllTimers()
{
    // Emptied first: the releases that the destructions cause find nothing to erase.
    std::vector<CTimerRecord*> records;
    for (auto& [id, record] : m_timers)
        records.push_back(record);
    m_timers.clear();
    for (CTimerRecord* record : records)
        delete record;
}

void CTimersHolder::onTimer(CTimerRecord* record)
{
    if (!record->m_repeat && findTimer(record->m_id) == record)
        record->stop();
}

void CTimersHolder::onTimerReleased(CTimerRecord* record)
{
    // Only the record itself: a release of a record that is no longer the one of its id must not
    // delete the newer one.
    auto it = m_timers.find(record->m_id);
    if (it == m_timers.end() || it->second != record)
        return;
    m_timers.erase(it);
    delete record;
}

} // namespace Poker::scl
