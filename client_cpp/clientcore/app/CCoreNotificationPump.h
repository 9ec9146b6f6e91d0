#pragma once

#include "cdm/engine/IExternalWorker.h"

#include <QObject>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace Poker::cdm {
class CClientDataModel;
class CNotification;
} // namespace Poker::cdm

namespace Poker::cc {

// Carries the data model's notifications to the core manager on the GUI thread. It runs as the
// data model's external worker: each pass of the worker thread moves the model's queue into this
// pump's own and posts one wake-up to the GUI thread while none is outstanding; the GUI thread then
// hands the notifications, oldest first, to the receiver. A receiver's exception is logged and
// never leaves the event loop's call.
class CCoreNotificationPump : public QObject, public cdm::IExternalWorker {
    Q_OBJECT
public:
    using Receiver = std::function<void(const cdm::CNotification&)>;

    // Registers itself as the model's external worker.
    CCoreNotificationPump(cdm::CClientDataModel& model, Receiver receiver);
    ~CCoreNotificationPump() override;
    CCoreNotificationPump(const CCoreNotificationPump&) = delete;
    CCoreNotificationPump& operator=(const CCoreNotificationPump&) = delete;

    // Worker thread.
    void step() override;
    // GUI thread: hands over what has arrived (the posted wake-up calls it too).
    void deliverPending();
    // Leaves the model: no later pass steps this pump. A pass already inside `step` may still
    // finish, so the owner destroys the model (which joins its worker) before the pump.
    void detach();
    std::size_t pendingCount() const;

private:
    std::atomic<cdm::CClientDataModel*> m_model;
    Receiver m_receiver;
    mutable std::mutex m_lock;
    std::deque<std::unique_ptr<cdm::CNotification>> m_items;
    bool m_wakeUpPosted = false;
};

} // namespace Poker::cc
