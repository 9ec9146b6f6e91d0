#pragma once

#include "base/CStringUtf8.h"

namespace Poker::cdm {

// What the engine and the session senders need of the session store, named as the store
// names them. The server handle asks
// `isLoggedIn` and `hasCredentials` while it holds its own lock, so both must answer without
// taking a lock (atomic flags).
class ISessionStore {
public:
    virtual ~ISessionStore() = default;

    virtual bool isConnected() const = 0;
    virtual void setConnected(bool on) = 0;
    virtual bool isLoggedIn() const = 0;
    virtual void clearLoggedIn() = 0;
    virtual bool hasCredentials() const = 0;
    virtual bool loginFailed() const = 0;

    virtual void setLogin(const vex::base::CStringUtf8& login) = 0;
    virtual void setPassword(const vex::base::CStringUtf8& password) = 0;
    virtual void setSavedToken(const vex::base::CStringUtf8& token) = 0;
    virtual void setKeepLoggedIn(bool on) = 0;
    virtual void setAuthorizationRequiredShown(bool on) = 0;
    virtual void setLoginFailed(bool on) = 0;
    // Empties login, password and saved token.
    virtual void clearCredentials() = 0;
    // Under one lock: the session start back to the null date, the start balances emptied.
    virtual void forgetSessionStart() = 0;
    // `connected` cleared and the lobby-state copy back to its defaults.
    virtual void resetLobbyState() = 0;
};

} // namespace Poker::cdm
