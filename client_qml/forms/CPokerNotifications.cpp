#include "forms/CPokerNotifications.h"

#include "clientcore/services/notifications/CNotificationPumpBase.h"

#include <atomic>

namespace Poker::models {

namespace {

std::atomic<IFormModelContext*> g_context{nullptr};

IFormModelContext& requireContext()
{
    IFormModelContext* context = g_context.load();
    if (!context)
        qFatal("A form model was built before the application core published its context");
    return *context;
}

} // namespace

IFormModelContext* IFormModelContext::instance() noexcept
{
    return g_context.load();
}

void IFormModelContext::setInstance(IFormModelContext* context) noexcept
{
    g_context.store(context);
}

CPokerNotifications::CPokerNotifications()
    : m_context(requireContext()),
      m_sink(m_context.dataModel(), m_context.notificationPump(), false),
      m_lobbyConnected(m_context.isLobbyConnected())
{
    m_sink.subscribe(this);
}

CPokerNotifications::~CPokerNotifications()
{
    m_sink.unsubscribe();
}

bool CPokerNotifications::isAuthorized() const
{
    return m_lobbyConnected && m_context.isAuthorized();
}

bool CPokerNotifications::isNotAuthorized() const
{
    return m_lobbyConnected && !m_context.isAuthorized() && (!m_context.hasCredentials() || m_context.isLoginRefused());
}

bool CPokerNotifications::hasPendingNotification(int type)
{
    Poker::cc::CNotificationPumpBase* pump = m_context.notificationPump();
    return pump && pump->hasPendingFor(&m_sink, type);
}

} // namespace Poker::models
