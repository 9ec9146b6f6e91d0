#pragma once

#include "forms/IFormModelContext.h"

namespace Poker::cc {

class CCoreAppManager;

// What form models read of the running application: the core manager's data model and pump and the
// session states of its data model. Published for as long as it lives (the QML application manager
// holds one), so every form model made after start-up finds it.
class CAppFormModelContext : public Poker::models::IFormModelContext {
public:
    explicit CAppFormModelContext(CCoreAppManager& manager);
    ~CAppFormModelContext() override;

    Poker::cdm::CClientDataModel* dataModel() override;
    CNotificationPumpBase* notificationPump() override;
    bool isLobbyConnected() const override;
    bool isAuthorized() const override;
    bool isLoginRefused() const override;
    bool hasCredentials() const override;

private:
    CCoreAppManager& m_manager;
};

} // namespace Poker::cc
