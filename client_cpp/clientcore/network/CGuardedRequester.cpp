#include "CGuardedRequester.h"

#include "clientcore/services/notifications/IQueuedNotificationSink.h"

namespace Poker::cc {

CGuardedRequester::CGuardedRequester(IQueuedNotificationSink* sink)
    : m_object(dynamic_cast<QObject*>(sink)), m_sink(m_object ? sink : nullptr)
{
}

} // namespace Poker::cc
