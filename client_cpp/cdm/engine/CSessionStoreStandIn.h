#pragma once

#include "base/CCriticalSection.h"
#include "cdm/engine/ISessionStore.h"

#include <atomic>

namespace Poker::cdm {

// STAND-IN for the session store, until it lands in cdm/stores: the credentials and the flags
// the engine and the session senders use, nothing of the lobby state or the balances. The data
// model reaches it only through ISessionStore (its member `m_session`), so replacing it is one
// line there. Its texts are never logged.
class CSessionStoreStandIn final : public ISessionStore {
public:
    bool isConnected() const override { return m_connected; }
    void setConnected(bool on) override { m_connected = on; }
    bool isLoggedIn() const override { return m_loggedIn; }
    void clearLoggedIn() override { m_loggedIn = false; }
    bool hasCredentials() const override { return m_hasCredentials; }
    bool loginFailed() const override { return m_loginFailed; }

    void setLogin(const vex::base::CStringUtf8& login) override { setText(m_login, login); }
    void setPassword(const vex::base::CStringUtf8& password) override { setText(m_password, password); }
    void setSavedToken(const vex::base::CStringUtf8& token) override { setText(m_savedToken, token); }
    void setKeepLoggedIn(bool on) override { m_keepLoggedIn = on; }
    void setAuthorizationRequiredShown(bool on) override { m_authorizationRequiredShown = on; }
    void setLoginFailed(bool on) override { m_loginFailed = on; }
    void clearCredentials() override;
    void forgetSessionStart() override {}
    void resetLobbyState() override { m_connected = false; }

    // A successful login (the login handlers); copies for the automatic login and for tests.
    void markLoggedIn() { m_loggedIn = true; m_authorizationRequiredShown = false; }
    vex::base::CStringUtf8 login() const;
    vex::base::CStringUtf8 password() const;
    bool keepLoggedIn() const { return m_keepLoggedIn; }
    bool authorizationRequiredShown() const { return m_authorizationRequiredShown; }

private:
    void setText(vex::base::CStringUtf8& field, const vex::base::CStringUtf8& value);

    mutable vex::base::CCriticalSection m_lock;
    vex::base::CStringUtf8 m_login;
    vex::base::CStringUtf8 m_password;
    vex::base::CStringUtf8 m_savedToken;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_loggedIn{false};
    std::atomic<bool> m_hasCredentials{false};
    std::atomic<bool> m_loginFailed{false};
    std::atomic<bool> m_keepLoggedIn{false};
    std::atomic<bool> m_authorizationRequiredShown{false};
};

} // namespace Poker::cdm
