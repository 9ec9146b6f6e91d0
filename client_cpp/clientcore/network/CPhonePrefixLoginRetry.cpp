#include "CPhonePrefixLoginRetry.h"

#include <QTimer>

#include <algorithm>

namespace Poker::cc {

CPhonePrefixLoginRetry::CPhonePrefixLoginRetry(Login login) : m_login(std::move(login)) {}

CPhonePrefixLoginRetry::~CPhonePrefixLoginRetry() = default;

std::optional<std::string> CPhonePrefixLoginRetry::prefixedLogin(const std::string& prefix, const std::string& login)
{
    if (!std::all_of(login.begin(), login.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return login.empty() ? login : prefix + login;
}

bool CPhonePrefixLoginRetry::schedule(const std::string& prefix, const std::string& login,
                                      IQueuedNotificationSink* requester)
{
    const auto text = prefixedLogin(prefix, login);
    if (!text)
        return false;
    cancel();
    m_pendingLogin = *text;
    m_requester = CGuardedRequester(requester);
    m_timer = std::make_unique<QTimer>();
    m_timer->setSingleShot(true);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { fire(); });
    m_timer->start(0);
    return true;
}

void CPhonePrefixLoginRetry::cancel()
{
    m_timer.reset();
    m_pendingLogin.clear();
    m_requester = {};
}

bool CPhonePrefixLoginRetry::isWaiting() const { return m_timer != nullptr; }

void CPhonePrefixLoginRetry::fire()
{
    // The timer is deleted later: this runs inside its own signal.
    m_timer.release()->deleteLater();
    std::string login;
    std::remove_copy_if(m_pendingLogin.begin(), m_pendingLogin.end(), std::back_inserter(login),
                        [](char c) { return c == ' ' || c == '\t'; });
    IQueuedNotificationSink* requester = m_requester.live();
    m_pendingLogin.clear();
    m_requester = {};
    if (!login.empty() && m_login)
        m_login(login, requester);
}

} // namespace Poker::cc
