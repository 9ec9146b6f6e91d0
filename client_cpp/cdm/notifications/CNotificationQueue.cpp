#include "cdm/notifications/CNotificationQueue.h"

#include "cdm/notifications/CNotification.h"

#include <utility>

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;

CNotificationQueue::~CNotificationQueue()
{
    // Destroyed outside the lock: a notification's messages may be large.
    std::deque<std::unique_ptr<CNotification>> left = takeAll();
}

void CNotificationQueue::push(std::unique_ptr<CNotification> notification)
{
    if (!notification)
        return;
    {
        CCriticalSectionLocker lock(m_lock);
        m_items.push_back(std::move(notification));
    }
    if (m_onPush)
        m_onPush();
}

std::unique_ptr<CNotification> CNotificationQueue::takeFront()
{
    CCriticalSectionLocker lock(m_lock);
    if (m_items.empty())
        return nullptr;
    std::unique_ptr<CNotification> front = std::move(m_items.front());
    m_items.pop_front();
    return front;
}

std::deque<std::unique_ptr<CNotification>> CNotificationQueue::takeAll()
{
    CCriticalSectionLocker lock(m_lock);
    return std::exchange(m_items, {});
}

std::size_t CNotificationQueue::size() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_items.size();
}

void postNotification(CNotificationQueue& queue, int type)
{
    queue.push(std::make_unique<CNotification>(type));
}

} // namespace Poker::cdm
