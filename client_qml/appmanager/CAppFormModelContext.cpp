#include "appmanager/CAppFormModelContext.h"

#include "cdm/engine/CClientDataModel.h"
#include "clientcore/manager/CCoreAppManager.h"

namespace Poker::cc {

CAppFormModelContext::CAppFormModelContext(CCoreAppManager& manager)
    : m_manager(manager)
{
    setInstance(this);
}

CAppFormModelContext::~CAppFormModelContext()
{
    if (instance() == this)
        setInstance(nullptr);
}

Poker::cdm::CClientDataModel* CAppFormModelContext::dataModel()
{
    return m_manager.dataModel();
}

CNotificationPumpBase* CAppFormModelContext::notificationPump()
{
    return m_manager.notificationPump();
}

// Before the data model exists (the first moments of start-up) every state reads as false.
bool CAppFormModelContext::isLobbyConnected() const
{
    const auto* model = m_manager.dataModel();
    return model && model->session().isConnected();
}

bool CAppFormModelContext::isAuthorized() const
{
    const auto* model = m_manager.dataModel();
    return model && model->session().isLoggedIn();
}

bool CAppFormModelContext::isLoginRefused() const
{
    const auto* model = m_manager.dataModel();
    return model && model->session().loginFailed();
}

bool CAppFormModelContext::hasCredentials() const
{
    const auto* model = m_manager.dataModel();
    return model && model->session().hasCredentials();
}

} // namespace Poker::cc
