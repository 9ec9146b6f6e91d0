#pragma once

#include "clientcore/app/CoreNotificationRoutes.h"
#include "clientcore/services/notifications/IQueuedNotificationSink.h"

#include <cstdint>

namespace Poker::cc {

class CCoreAppManager;

// The core manager's face towards its notification sink. Every notification goes on to the
// manager's routing. The manager answers the login-failure questions with its own rules (so the
// sink shows no text of its own for them) and reacts to a failed login in its routing, which also
// sees the notification; the sink's own handlers report the manager's other failed requests.
class CCoreNotificationReceiver : public IQueuedNotificationSink {
public:
    // Login failed (ask and handler), activation, two-factor, password reset and expiry,
    // registration required (ask only).
    static constexpr std::uint32_t kCategories = 0xAA046;

    explicit CCoreNotificationReceiver(CCoreAppManager& manager) : m_manager(manager) {}

    void handleNotification(Ntf n) override;
    std::uint32_t handledCategories() override { return kCategories; }
    bool isLoginFailed(Ntf n) override { return is(n, LoginFailure::Failed); }
    bool isLoginFailedActivationRequired(Ntf n) override { return is(n, LoginFailure::ActivationRequired); }
    bool isLoginFailedTfaRequired(Ntf n) override { return is(n, LoginFailure::TfaRequired); }
    bool isLoginFailedPasswordResetRequired(Ntf n) override { return is(n, LoginFailure::PasswordResetRequired); }
    bool isLoginFailedPasswordValidityExpired(Ntf n) override { return is(n, LoginFailure::PasswordValidityExpired); }
    bool isLoginFailedRegistrationRequired(Ntf n) override { return is(n, LoginFailure::RegistrationRequired); }
    // The retry with the phone prefix runs in the manager's routing.
    void onLoginFailed(Ntf) override {}

private:
    bool is(Ntf n, LoginFailure failure) const;

    CCoreAppManager& m_manager;
};

} // namespace Poker::cc
