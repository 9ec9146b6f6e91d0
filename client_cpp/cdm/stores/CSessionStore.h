#pragma once

#include "base/CCriticalSection.h"
#include "base/CDateTime.h"
#include "base/CStringUtf8.h"
#include "protocol/records/CLobbyStateInfo.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>

namespace Poker::cdm {

// Proof that a login answer was checked: only `fromResult` makes one, and only for an
// accepted login whose text is the player's id. The session is marked logged in with it,
// so no code path can mark a session logged in from an unchecked answer.
class CLoginAcceptance {
public:
    static constexpr std::int32_t kLoginAccepted = 2;

    // An acceptance for result code 2 with a text that is a whole decimal player id above 0
    // (digits only, no sign, no blanks, within 64 bits); none for anything else.
    static std::optional<CLoginAcceptance> fromResult(std::int32_t resultCode, const vex::base::CStringUtf8& text);

    std::uint64_t playerId() const noexcept { return m_playerId; }

private:
    explicit CLoginAcceptance(std::uint64_t playerId) : m_playerId(playerId) {}
    std::uint64_t m_playerId;
};

// The credentials of the session, copied out in one hold of the lock.
struct CSessionCredentials {
    vex::base::CStringUtf8 login;
    vex::base::CStringUtf8 password;
    vex::base::CStringUtf8 savedToken;
    bool keepLoggedIn = false;
};

// The data model's record of the player's session: the credentials used to log in, whether
// the lobby connection is up and the session logged in (and since when), the balances the
// session started with and a copy of the last lobby statistics.
//
// Every operation holds the store's lock for its whole body and calls nothing outside the
// store. The three flags `connected`, `loggedIn` and `loginFailed` are atomics as well, so the
// user interface may read them without the lock (a reader may see a value one step old).
// The store never logs and never prints its texts: they hold the password and the token.
class CSessionStore {
public:
    CSessionStore();

    // --- credentials -----------------------------------------------------------------
    void setLogin(const vex::base::CStringUtf8& login);
    void setPassword(const vex::base::CStringUtf8& password);
    void setSavedToken(const vex::base::CStringUtf8& token);
    void setKeepLoggedIn(bool keep);
    bool keepLoggedIn() const;
    vex::base::CStringUtf8 login() const;
    vex::base::CStringUtf8 password() const;
    vex::base::CStringUtf8 savedToken() const;
    CSessionCredentials credentials() const;
    // True unless login, password and saved token are all empty. Lock-free (an atomic kept
    // with the texts), so the server handle may ask while it holds its own lock.
    bool hasCredentials() const noexcept { return m_hasCredentials.load(); }
    // Empties login, password and saved token; keepLoggedIn stays.
    void clearCredentials();

    // --- session state -----------------------------------------------------------------
    // Logged in; the first login of the session stamps `sessionStart` (a re-login after a
    // reconnection keeps it); `authorizationRequiredShown` is cleared.
    void markLoggedIn(const CLoginAcceptance& acceptance);
    // The session reset: logged out, credentials and session start kept.
    void clearLoggedIn() noexcept { m_loggedIn.store(false); }
    bool isLoggedIn() const noexcept { return m_loggedIn.load(); }
    void setConnected(bool connected) noexcept { m_connected.store(connected); }
    bool isConnected() const noexcept { return m_connected.load(); }
    void setLoginFailed(bool failed) noexcept { m_loginFailed.store(failed); }
    bool loginFailed() const noexcept { return m_loginFailed.load(); }
    void setAuthorizationRequiredShown(bool shown);
    bool authorizationRequiredShown() const;
    vex::base::CDateTime sessionStart() const;
    // Logout: the session start becomes the null date and the start balances are forgotten.
    void forgetSessionStart();

    // --- start balances ------------------------------------------------------------------
    bool hasStartBalance(std::int32_t moneyType) const;
    // Inserts or overwrites; callers that keep the first value ask hasStartBalance first.
    void setStartBalance(std::int32_t moneyType, std::int64_t amount);
    // The amount, or 0 for a money type without one.
    std::int64_t startBalance(std::int32_t moneyType) const;
    std::map<std::int32_t, std::int64_t> startBalances() const;

    // --- lobby statistics ----------------------------------------------------------------
    // Copies the flags, the counters, the jackpots and the non-seated count; stamps the time.
    void applyLobbyState(const CLobbyStateInfo& state);
    // Not connected, the lobby copy back to defaults; the stamp of the last state stays.
    void resetLobbyState();
    CLobbyStateInfo lobbyState() const;
    vex::base::CDateTime lobbyStateTime() const;

private:
    void setCredentialText(vex::base::CStringUtf8 CSessionStore::*field, const vex::base::CStringUtf8& value);
    void updateHasCredentialsLocked() noexcept;

    mutable vex::base::CCriticalSection m_lock;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_loggedIn{false};
    vex::base::CDateTime m_sessionStart;
    std::map<std::int32_t, std::int64_t> m_startBalances;
    vex::base::CStringUtf8 m_login;
    vex::base::CStringUtf8 m_password;
    CLobbyStateInfo m_lobbyState;
    vex::base::CDateTime m_lobbyStateTime;
    bool m_authorizationRequiredShown = false;
    vex::base::CStringUtf8 m_savedToken;
    bool m_keepLoggedIn = false;
    std::atomic<bool> m_loginFailed{false};
    std::atomic<bool> m_hasCredentials{false};
};

} // namespace Poker::cdm
