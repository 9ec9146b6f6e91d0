#pragma once

namespace Poker::cdm {
class CClientDataModel;
}

namespace Poker::cc {
class CNotificationPumpBase;
}

namespace Poker::models {

// What form models read of the application core: its data model, notification pump and the few
// session states every screen asks about. Start-up publishes it before the first model exists.
class IFormModelContext {
public:
    virtual ~IFormModelContext() = default;

    virtual Poker::cdm::CClientDataModel* dataModel() = 0;
    virtual Poker::cc::CNotificationPumpBase* notificationPump() = 0;
    virtual bool isLobbyConnected() const = 0;
    virtual bool isAuthorized() const = 0;
    virtual bool isLoginRefused() const = 0;
    // Login, password or saved login token present: an automatic login can be expected.
    virtual bool hasCredentials() const = 0;

    static IFormModelContext* instance() noexcept;
    static void setInstance(IFormModelContext* context) noexcept;
};

} // namespace Poker::models
