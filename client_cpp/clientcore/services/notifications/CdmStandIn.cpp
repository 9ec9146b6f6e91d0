#include "clientcore/services/notifications/CdmStandIn.h"

#include "base/Exceptions.h"
#include "base/logging/CLogger.h"
#include "base/system/exceptionText.h"

#include <charconv>

namespace Poker::cc::standin {

namespace {
VEX_LOG_CATEGORY(logger, "CDM.StandIn")
}

std::int64_t CMessageView::intField(const std::string& name) const
{
    if (auto it = intFields.find(name); it != intFields.end())
        return it->second;
    throw vex::base::ELogicError(("Wrong holder type for field '" + name + "'").c_str());
}

std::string CMessageView::textField(const std::string& name) const
{
    if (auto it = textFields.find(name); it != textFields.end())
        return it->second;
    throw vex::base::ELogicError(("Wrong holder type for field '" + name + "'").c_str());
}

std::string CNotification::param(const std::string& name) const
{
    auto it = m_params.find(name);
    return it == m_params.end() ? std::string() : it->second;
}

std::int64_t CNotification::getIntParam(const std::string& name) const
{
    const std::string text = param(name);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void CNotificationQueue::push(std::unique_ptr<CNotification> notification)
{
    std::lock_guard guard(m_lock);
    m_items.push_back(std::move(notification));
}

std::unique_ptr<CNotification> CNotificationQueue::takeFront()
{
    std::lock_guard guard(m_lock);
    if (m_items.empty())
        return nullptr;
    std::unique_ptr<CNotification> front = std::move(m_items.front());
    m_items.pop_front();
    return front;
}

std::size_t CNotificationQueue::size() const
{
    std::lock_guard guard(m_lock);
    return m_items.size();
}

void CClientDataModel::setExternalWorker(IExternalWorker* worker)
{
    std::lock_guard guard(m_workerLock);
    m_externalWorker = worker;
}

void CClientDataModel::runExternalWorker()
{
    std::lock_guard guard(m_workerLock);
    if (!m_externalWorker)
        return;
    try {
        m_externalWorker->pumpOnce();
    } catch (...) {
        VEX_LOG_ERROR(logger(), vex::base::system::currentExceptionText());
    }
}

void CClientDataModel::startWorker(std::chrono::microseconds sleep)
{
    stopWorker();
    m_stop = false;
    m_thread = std::thread([this, sleep] {
        while (!m_stop.load()) {
            runExternalWorker();
            std::this_thread::sleep_for(sleep);
        }
    });
}

void CClientDataModel::stopWorker()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace Poker::cc::standin
