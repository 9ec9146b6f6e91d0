#include "clientcore/services/timers/CTimerRecord.h"

#include "clientcore/services/timers/QtCustomTimer.h"

namespace Poker::scl {

CTimerRecord::~CTimerRecord()
{
    stop();
    m_owner = nullptr;
}

void CTimerRecord::start(int milliseconds, bool repeat)
{
    stop();
    m_repeat = repeat;
    auto* timer = new QtCustomTimer(this);
    m_timer = timer;
    timer->setSingleShot(!repeat);
    timer->start(milliseconds);
}

void CTimerRecord::stop()
{
    QtCustomTimer* timer = m_timer.data();
    if (!timer)
        return;
    m_timer.clear(); // first, so that the release report finds this record idle
    timer->stopAndRelease();
}

} // namespace Poker::scl
