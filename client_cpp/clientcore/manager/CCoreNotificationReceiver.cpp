#include "clientcore/manager/CCoreNotificationReceiver.h"

#include "clientcore/manager/CCoreAppManager.h"

namespace Poker::cc {

void CCoreNotificationReceiver::handleNotification(Ntf n)
{
    m_manager.handleNotification(*n);
}

bool CCoreNotificationReceiver::is(Ntf n, LoginFailure failure) const
{
    return m_manager.loginFailureOf(*n) == failure;
}

} // namespace Poker::cc
