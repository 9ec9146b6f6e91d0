#include "clientcore/app/CCoreNotificationPump.h"

#include "base/logging/CLogger.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "clientcore/app/CoreTables.h"

#include <QMetaObject>

#include <exception>
#include <utility>

namespace Poker::cc {

CCoreNotificationPump::CCoreNotificationPump(cdm::CClientDataModel& model, Receiver receiver)
    : m_model(&model), m_receiver(std::move(receiver))
{
    model.setExternalWorker(this);
}

CCoreNotificationPump::~CCoreNotificationPump()
{
    detach();
}

void CCoreNotificationPump::detach()
{
    if (cdm::CClientDataModel* model = m_model.exchange(nullptr))
        model->setExternalWorker(nullptr);
}

void CCoreNotificationPump::step()
{
    cdm::CClientDataModel* model = m_model.load();
    if (!model)
        return;
    std::deque<std::unique_ptr<cdm::CNotification>> arrived = model->notifications().takeAll();
    if (arrived.empty())
        return;
    std::lock_guard guard(m_lock);
    for (auto& notification : arrived)
        m_items.push_back(std::move(notification));
    if (m_wakeUpPosted)
        return;
    m_wakeUpPosted = true;
    // Posted to this object: a wake-up still queued when the pump goes is dropped with it.
    QMetaObject::invokeMethod(this, [this] { deliverPending(); }, Qt::QueuedConnection);
}

void CCoreNotificationPump::deliverPending()
{
    std::deque<std::unique_ptr<cdm::CNotification>> items;
    {
        std::lock_guard guard(m_lock);
        items.swap(m_items);
        m_wakeUpPosted = false;
    }
    for (const auto& notification : items) {
        try {
            m_receiver(*notification);
        } catch (const std::exception& e) {
            VEX_LOG_WARN(coreLogger(CoreLog::CoreAppManager),
                         "Notification " << cdm::notificationTypeName(notification->type()) << " failed: " << e.what());
        }
    }
}

std::size_t CCoreNotificationPump::pendingCount() const
{
    std::lock_guard guard(m_lock);
    return m_items.size();
}

} // namespace Poker::cc
