#pragma once

#include "CGuardedRequester.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QTimer;

namespace Poker::cc {

// A login refused for its phone number is tried once more with the operator's prefix in front of
// the digits. The retry runs from the event loop (a zero-delay timer) and carries its requester
// as a guarded pointer, so a requester destroyed meanwhile is not handed on.
class CPhonePrefixLoginRetry {
public:
    // Receives the login to send (blanks removed) and the requester, null when it is gone.
    using Login = std::function<void(const std::string& login, IQueuedNotificationSink* requester)>;

    explicit CPhonePrefixLoginRetry(Login login);
    ~CPhonePrefixLoginRetry();

    // The login text to retry: the prefix before a login of digits only; empty stays empty; none
    // when the login holds anything but digits.
    static std::optional<std::string> prefixedLogin(const std::string& prefix, const std::string& login);

    // Replaces any waiting retry; false when the login is not one to retry.
    bool schedule(const std::string& prefix, const std::string& login, IQueuedNotificationSink* requester);
    void cancel();
    bool isWaiting() const;

private:
    void fire();

    Login m_login;
    std::unique_ptr<QTimer> m_timer;
    std::string m_pendingLogin;
    CGuardedRequester m_requester;
};

} // namespace Poker::cc
