#include "clientcore/services/notifications/CNotificationPumpBase.h"

#include "base/system/CThread.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"

#include <QObject>

#include <algorithm>
#include <thread>

namespace Poker::cc {

using vex::base::CCriticalSectionLocker;

CNotificationPumpBase::CNotificationPumpBase(cdm::CClientDataModel* dataModel, bool ownThread)
    : m_dataModel(dataModel), m_ownThread(ownThread)
{
    if (m_ownThread) {
        m_running = true;
        vex::base::system::CThread thread(this); // the thread outlives the object; `run` signals its end
        try {
            thread.start();
        } catch (...) {
            m_running = false;
            throw;
        }
    } else if (m_dataModel) {
        m_dataModel->setExternalWorker(this);
    }
}

CNotificationPumpBase::~CNotificationPumpBase()
{
    m_stopRequested = true;
    if (m_ownThread) {
        std::unique_lock lock(m_runLock);
        m_runChanged.wait(lock, [this] { return !m_running; });
    } else if (m_dataModel) {
        m_dataModel->setExternalWorker(nullptr); // waits for a pass that is inside step
    }
    CCriticalSectionLocker locker(m_lock);
    m_sinks.clear();
    m_queues.clear();
}

void CNotificationPumpBase::run()
{
    while (!m_stopRequested) {
        pumpOnce();
        if (m_stopRequested)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::lock_guard lock(m_runLock);
    m_running = false;
    m_runChanged.notify_all();
}

std::unique_ptr<cdm::CNotification> CNotificationPumpBase::nextNotification()
{
    if (std::unique_ptr<cdm::CNotification> fetched = fetchNotification())
        return fetched;
    if (!m_dataModel)
        return nullptr;
    for (;;) {
        std::unique_ptr<cdm::CNotification> taken = m_dataModel->notifications().takeFront();
        if (!taken || !skipNotification(*taken))
            return taken;
    }
}

void CNotificationPumpBase::pumpOnce()
{
    while (!m_stopRequested && !m_paused) {
        std::shared_ptr<const cdm::CNotification> notification = nextNotification();
        if (!notification)
            return;
        distribute(notification);
    }
}

void CNotificationPumpBase::distribute(const std::shared_ptr<const cdm::CNotification>& notification)
{
    // The wake-ups are posted under the lock: a sink unregisters under this lock from its
    // destructor, so no sink can be destroyed between its liveness test and its wake-up. Posting
    // only queues an event; no sink code runs here.
    CCriticalSectionLocker locker(m_lock);
    for (std::size_t i = 0; i < m_sinks.size();) {
        SinkEntry& entry = m_sinks[i];
        QObject* object = entry.object.data();
        Queue& queue = m_queues[entry.address];
        queue.items.push_back(notification);
        if (object && (queue.wakeUpPosted || entry.wakeUp.invoke(object, Qt::QueuedConnection))) {
            queue.wakeUpPosted = true;
            ++i;
            continue;
        }
        // Gone or refusing: drop the sink together with its queue.
        QObject* address = entry.address;
        m_sinks.erase(m_sinks.begin() + static_cast<std::ptrdiff_t>(i));
        if (std::none_of(m_sinks.begin(), m_sinks.end(), [&](const SinkEntry& e) { return e.address == address; }))
            m_queues.erase(address);
    }
}

void CNotificationPumpBase::registerSink(QObject* sink)
{
    if (!sink)
        return;
    const QMetaObject* meta = sink->metaObject();
    const int index = meta->indexOfMethod("handleCdmNotification()");
    CCriticalSectionLocker locker(m_lock);
    m_sinks.push_back({sink, sink, index >= 0 ? meta->method(index) : QMetaMethod()});
}

void CNotificationPumpBase::unregisterSink(QObject* sink)
{
    CCriticalSectionLocker locker(m_lock);
    auto it = std::find_if(m_sinks.begin(), m_sinks.end(),
                           [sink](const SinkEntry& e) { return e.address == sink && e.object; });
    if (it != m_sinks.end())
        m_sinks.erase(it);
    m_queues.erase(sink);
}

std::shared_ptr<const cdm::CNotification> CNotificationPumpBase::takePendingFor(QObject* sink)
{
    CCriticalSectionLocker locker(m_lock);
    auto it = m_queues.find(sink);
    if (it == m_queues.end())
        return nullptr;
    std::shared_ptr<const cdm::CNotification> oldest = std::move(it->second.items.front());
    it->second.items.pop_front();
    if (it->second.items.empty())
        m_queues.erase(it); // with its wake-up mark: the next notification wakes the sink again
    return oldest;
}

bool CNotificationPumpBase::hasPendingFor(QObject* sink, int type)
{
    CCriticalSectionLocker locker(m_lock);
    auto it = m_queues.find(sink);
    if (it == m_queues.end())
        return false;
    return std::any_of(it->second.items.begin(), it->second.items.end(),
                       [type](const std::shared_ptr<const cdm::CNotification>& n) { return n->type() == type; });
}

void CNotificationPumpBase::releasePause()
{
    CCriticalSectionLocker locker(m_lock);
    if (--m_pauseCount <= 0) {
        m_pauseCount = 0;
        m_paused = false;
    }
}

int CNotificationPumpBase::pauseCount()
{
    CCriticalSectionLocker locker(m_lock);
    return m_pauseCount;
}

} // namespace Poker::cc
