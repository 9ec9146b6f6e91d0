#pragma once

#include "clientcore/services/timers/CTimerRecord.h"
#include "clientcore/services/timers/ITimerEvents.h"

#include <unordered_map>

namespace Poker::scl {

// A base for owners of several timers, kept by id. A single-shot record disappears after it has
// fired; starting a running id replaces it (the owner first hears the old one's release).
// Overrides of `onTimer` handle their ids and then call the base, unless they restarted or stopped
// the id that fired (the record is gone then).
class CTimersHolder : public ITimerEvents {
public:
    CTimersHolder() = default;
    ~CTimersHolder() override;
    CTimersHolder(const CTimersHolder&) = delete;
    CTimersHolder& operator=(const CTimersHolder&) = delete;

    CTimerRecord* startTimer(int id, int milliseconds, bool repeat);
    void stopTimer(int id);
    CTimerRecord* findTimer(int id) const;
    void stopAllTimers();

    void onTimer(CTimerRecord* record) override;
    void onTimerReleased(CTimerRecord* record) override;

private:
    std::unordered_map<int, CTimerRecord*> m_timers;
};

} // namespace Poker::scl
