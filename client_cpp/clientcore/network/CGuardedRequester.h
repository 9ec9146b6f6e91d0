#pragma once

#include <QObject>
#include <QPointer>

namespace Poker::cc {

class IQueuedNotificationSink;

// A requester kept across a deferred retry. It is remembered through a guarded pointer to its
// object, never by its address alone: an object created later at the same address does not pass as
// the one that asked. Requesters that are not QObjects cannot be guarded and are not kept.
class CGuardedRequester {
public:
    CGuardedRequester() = default;
    explicit CGuardedRequester(IQueuedNotificationSink* sink);

    // The requester while it still exists, else null.
    IQueuedNotificationSink* live() const { return m_object ? m_sink : nullptr; }

private:
    QPointer<QObject> m_object;
    IQueuedNotificationSink* m_sink = nullptr;
};

} // namespace Poker::cc
