#pragma once

#include <cstdint>

namespace Poker::cdm {
class CNotification;
}

namespace Poker::cc {

// A receiver of data-model notifications on the GUI thread. The sink (CNotificationSinkBase) does
// the common work and calls these; `handledCategories` says which predicates and handlers of the
// receiver replace the sink's own (see CNotificationSinkBase::kSteps).
class IQueuedNotificationSink {
public:
    using Ntf = const cdm::CNotification*;
    virtual ~IQueuedNotificationSink() = default;

    virtual void handleNotification(Ntf n) = 0;
    virtual std::uint32_t handledCategories() = 0;

    virtual bool isRequestFailed(Ntf) { return false; }
    virtual bool isRequestFailedPermissionDenied(Ntf) { return false; }
    virtual bool isLoginFailed(Ntf) { return false; }
    virtual bool isLoginFailedActivationRequired(Ntf) { return false; }
    virtual bool isLoginFailedTfaRequired(Ntf) { return false; }
    virtual bool isLoginFailedPasswordResetRequired(Ntf) { return false; }
    virtual bool isLoginFailedPasswordValidityExpired(Ntf) { return false; }
    virtual bool isLoginFailedRegistrationRequired(Ntf) { return false; }
    virtual bool isLoginFailedLoginNotFound(Ntf) { return false; }
    virtual bool isAuthorizationRequired(Ntf) { return false; }
    virtual bool isRequestPending(Ntf) { return false; }

    virtual void onRequestFailed(Ntf) {}
    virtual void onRequestFailedPermissionDenied(Ntf) {}
    virtual void onLoginFailed(Ntf) {}
    virtual void onLoginFailedActivationRequired(Ntf) {}
    virtual void onLoginFailedTfaRequired(Ntf) {}
    virtual void onLoginFailedPasswordResetRequired(Ntf) {}
    virtual void onLoginFailedPasswordValidityExpired(Ntf) {}
    virtual void onLoginFailedRegistrationRequired(Ntf) {}
    virtual void onLoginFailedLoginNotFound(Ntf) {}
    virtual void onAuthorizationRequired(Ntf) {}
    virtual void onRequestPending(Ntf) {}
    virtual void onRequestsInProgressChanged(bool /*anyPending*/) {}
    virtual void showNotificationText(Ntf) {}

    // Session hooks.
    virtual void onSessionClosed() {}
    virtual bool isSessionHookEnabled() { return false; }
    virtual void onSessionDataReady() {}
    virtual void onBeforeLoginFailure() {}
};

} // namespace Poker::cc
