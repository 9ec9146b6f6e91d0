#include "clientcore/services/timers/QtCustomTimer.h"

#include "clientcore/services/timers/CTimerRecord.h"
#include "clientcore/services/timers/ITimerEvents.h"

namespace Poker::scl {

QtCustomTimer::QtCustomTimer(CTimerRecord* record) : QTimer(nullptr), m_record(record)
{
    connect(this, &QTimer::timeout, this, &QtCustomTimer::onFired);
}

QtCustomTimer::~QtCustomTimer()
{
    if (!m_stopped)
        release();
}

void QtCustomTimer::onFired()
{
    if (!m_stopped && m_record && m_record->m_owner)
        m_record->m_owner->onTimer(m_record);
}

void QtCustomTimer::release()
{
    m_stopped = true;
    stop();
    disconnect(this, nullptr, this, nullptr);
    if (m_record && m_record->m_owner)
        m_record->m_owner->onTimerReleased(m_record);
}

void QtCustomTimer::stopAndRelease()
{
    release();
    deleteLater();
}

} // namespace Poker::scl
