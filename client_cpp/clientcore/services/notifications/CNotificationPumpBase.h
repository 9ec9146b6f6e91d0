#pragma once

#include "base/CCriticalSection.h"
#include "base/system/IRunnable.h"
#include "cdm/engine/IExternalWorker.h"
#include "cdm/notifications/CNotification.h"

#include <QMetaMethod>
#include <QPointer>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

class QObject;

namespace Poker::cdm {
class CClientDataModel;
}

namespace Poker::cc {

// Moves notifications from the data model's queue to one queue per registered sink and wakes each
// sink with a queued call of its slot "handleCdmNotification()", which then runs on the sink's
// (GUI) thread and takes notifications from its own queue, oldest first. One notification object
// is shared by every sink that receives it.
//
// A sink has at most one wake-up outstanding: the pump posts one when it queues for a sink whose
// queue holds no wake-up yet, and the queue (with its mark) goes when the sink empties it. So a
// woken sink takes notifications until `takePendingFor` gives none; it may stop early and post
// itself another wake-up. (Posting one event per notification costs a wake-up of the GUI
// thread's event dispatcher each time, which capped delivery below 200,000 per second.)
//
// The pump starts paused (notifications wait in the data model's queue) until `releasePause`.
// It runs either as the data model's external worker (stepped once per pass of the data model's
// worker thread, which a push to the model's queue wakes) or on an own thread that pumps every
// 20 ms.
class CNotificationPumpBase : public vex::base::system::IRunnable, public cdm::IExternalWorker {
public:
    CNotificationPumpBase(cdm::CClientDataModel* dataModel, bool ownThread);
    // Stops pumping; in the external-worker mode the worker pointer is cleared under the data
    // model's worker lock, so when the destructor goes on no pass is (or can get) inside the pump.
    ~CNotificationPumpBase() override;
    CNotificationPumpBase(const CNotificationPumpBase&) = delete;
    CNotificationPumpBase& operator=(const CNotificationPumpBase&) = delete;

    void run() override;
    // One pass: everything the data model has queued, unless paused or stopping.
    void pumpOnce();
    void step() override { pumpOnce(); }

    // GUI thread.
    void registerSink(QObject* sink);
    void unregisterSink(QObject* sink);
    std::shared_ptr<const cdm::CNotification> takePendingFor(QObject* sink);
    bool hasPendingFor(QObject* sink, int type);
    void releasePause();

    bool isPaused() const noexcept { return m_paused.load(); }
    int pauseCount();

protected:
    // Another source of notifications tried before the data model's queue; none here.
    virtual std::unique_ptr<cdm::CNotification> fetchNotification() { return nullptr; }
    // True drops the notification.
    virtual bool skipNotification(const cdm::CNotification&) { return false; }

private:
    struct SinkEntry {
        QPointer<QObject> object;
        QObject* address; // the key of its queue, also after the object is gone
        QMetaMethod wakeUp;
    };
    struct Queue {
        std::deque<std::shared_ptr<const cdm::CNotification>> items;
        bool wakeUpPosted = false;
    };

    std::unique_ptr<cdm::CNotification> nextNotification();
    void distribute(const std::shared_ptr<const cdm::CNotification>& notification);

    vex::base::CCriticalSection m_lock;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_paused{true};
    int m_pauseCount = 1;
    cdm::CClientDataModel* m_dataModel;
    std::vector<SinkEntry> m_sinks;
    std::unordered_map<QObject*, Queue> m_queues;

    // Own-thread mode only.
    bool m_ownThread;
    std::mutex m_runLock;
    std::condition_variable m_runChanged;
    bool m_running = false;
};

} // namespace Poker::cc
