#pragma once

#include "base/CStringUtf8.h"

#include "clientcore/services/timers/QtCustomTimer.h"

#include <QPointer>

namespace Poker::scl {

class ITimerEvents;

// One timer of an owner: `start` runs a new Qt timer (replacing a running one), `stop` lets it go.
// The owner hears `onTimer` on firing and `onTimerReleased` when the timer is stopped or replaced.
// Fires on the thread that started it, which must run an event loop.
class CTimerRecord {
public:
    CTimerRecord(ITimerEvents* owner, int id) : m_id(id), m_owner(owner) {}
    ~CTimerRecord();
    CTimerRecord(const CTimerRecord&) = delete;
    CTimerRecord& operator=(const CTimerRecord&) = delete;

    void start(int milliseconds, bool repeat);
    void stop();
    bool isRunning() const { return !m_timer.isNull(); }

    int m_id;
    vex::base::CStringUtf8 m_name; // a tag for the owner; the timers never read it
    QPointer<QtCustomTimer> m_timer;
    bool m_repeat = false;
    ITimerEvents* m_owner;
};

} // namespace Poker::scl
