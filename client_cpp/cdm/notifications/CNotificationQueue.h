#pragma once

#include "base/CCriticalSection.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

namespace Poker::cdm {

class CNotification;

// The data model's outgoing notifications, oldest first. Any thread pushes; the notification
// pump takes from the front on the worker thread. The lock is held only for one append or one
// removal, never while a notification is built or handled, so it is always the innermost lock.
// The queue has no limit.
class CNotificationQueue {
public:
    CNotificationQueue() = default;
    ~CNotificationQueue();
    CNotificationQueue(const CNotificationQueue&) = delete;
    CNotificationQueue& operator=(const CNotificationQueue&) = delete;

    // The queue owns the notification from now on (a null one is ignored).
    void push(std::unique_ptr<CNotification> notification);
    // The front notification, or null when the queue is empty.
    std::unique_ptr<CNotification> takeFront();
    // Everything queued, in push order.
    std::deque<std::unique_ptr<CNotification>> takeAll();
    std::size_t size() const;
    // Called after every push, outside the lock: the data model wakes its worker with it, so
    // whatever thread pushes, the pump sees the notification without waiting out a sleep.
    // Set once, before any other thread pushes.
    void setOnPush(std::function<void()> onPush) { m_onPush = std::move(onPush); }

private:
    std::function<void()> m_onPush;
    mutable vex::base::CCriticalSection m_lock;
    std::deque<std::unique_ptr<CNotification>> m_items;
};

// A new notification of the type without parameters, pushed.
void postNotification(CNotificationQueue& queue, int type);

} // namespace Poker::cdm
