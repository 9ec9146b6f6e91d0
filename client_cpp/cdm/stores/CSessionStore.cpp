#include "cdm/stores/CSessionStore.h"

#include <charconv>

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;
using vex::base::CDateTime;
using vex::base::CStringUtf8;

std::optional<CLoginAcceptance> CLoginAcceptance::fromResult(std::int32_t resultCode, const CStringUtf8& text)
{
    if (resultCode != kLoginAccepted || text.empty())
        return std::nullopt;
    const std::string_view digits = text.view();
    // from_chars alone would accept a leading '-' for signed types and stop at junk; the
    // whole text has to be the number.
    if (digits.front() < '0' || digits.front() > '9')
        return std::nullopt;
    std::uint64_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (error != std::errc() || end != digits.data() + digits.size() || id == 0)
        return std::nullopt;
    return CLoginAcceptance(id);
}

CSessionStore::CSessionStore() = default;

void CSessionStore::setLogin(const CStringUtf8& login)
{
    setCredentialText(&CSessionStore::m_login, login);
}

void CSessionStore::setPassword(const CStringUtf8& password)
{
    setCredentialText(&CSessionStore::m_password, password);
}

void CSessionStore::setSavedToken(const CStringUtf8& token)
{
    setCredentialText(&CSessionStore::m_savedToken, token);
}

// One lock for the text and the flag that says whether any credential is known, so a reader
// of the flag never sees it disagree with the texts.
void CSessionStore::setCredentialText(CStringUtf8 CSessionStore::*field, const CStringUtf8& value)
{
    CCriticalSectionLocker lock(m_lock);
    this->*field = value;
    updateHasCredentialsLocked();
}

void CSessionStore::setKeepLoggedIn(bool keep)
{
    CCriticalSectionLocker lock(m_lock);
    m_keepLoggedIn = keep;
}

bool CSessionStore::keepLoggedIn() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_keepLoggedIn;
}

CStringUtf8 CSessionStore::login() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_login;
}

CStringUtf8 CSessionStore::password() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_password;
}

CStringUtf8 CSessionStore::savedToken() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_savedToken;
}

CSessionCredentials CSessionStore::credentials() const
{
    CCriticalSectionLocker lock(m_lock);
    return {m_login, m_password, m_savedToken, m_keepLoggedIn};
}

void CSessionStore::updateHasCredentialsLocked() noexcept
{
    m_hasCredentials.store(!m_login.empty() || !m_password.empty() || !m_savedToken.empty());
}

void CSessionStore::clearCredentials()
{
    CCriticalSectionLocker lock(m_lock);
    m_login.clear();
    m_password.clear();
    m_savedToken.clear();
    updateHasCredentialsLocked();
}

void CSessionStore::markLoggedIn(const CLoginAcceptance&)
{
    CCriticalSectionLocker lock(m_lock);
    m_loggedIn.store(true);
    m_authorizationRequiredShown = false;
    if (m_sessionStart.text() == CDateTime::nullDateTime())
        m_sessionStart = CDateTime::now();
}

void CSessionStore::setAuthorizationRequiredShown(bool shown)
{
    CCriticalSectionLocker lock(m_lock);
    m_authorizationRequiredShown = shown;
}

bool CSessionStore::authorizationRequiredShown() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_authorizationRequiredShown;
}

CDateTime CSessionStore::sessionStart() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_sessionStart;
}

void CSessionStore::forgetSessionStart()
{
    CCriticalSectionLocker lock(m_lock);
    m_sessionStart = CDateTime();
    m_startBalances.clear();
}

bool CSessionStore::hasStartBalance(std::int32_t moneyType) const
{
    CCriticalSectionLocker lock(m_lock);
    return m_startBalances.contains(moneyType);
}

void CSessionStore::setStartBalance(std::int32_t moneyType, std::int64_t amount)
{
    CCriticalSectionLocker lock(m_lock);
    m_startBalances[moneyType] = amount;
}

std::int64_t CSessionStore::startBalance(std::int32_t moneyType) const
{
    CCriticalSectionLocker lock(m_lock);
    const auto it = m_startBalances.find(moneyType);
    return it == m_startBalances.end() ? 0 : it->second;
}

std::map<std::int32_t, std::int64_t> CSessionStore::startBalances() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_startBalances;
}

void CSessionStore::applyLobbyState(const CLobbyStateInfo& state)
{
    CCriticalSectionLocker lock(m_lock);
    m_lobbyState.chatDisabled = state.chatDisabled;
    m_lobbyState.softPaused = state.softPaused;
    m_lobbyState.upTime = state.upTime;
    m_lobbyState.numSessions = state.numSessions;
    m_lobbyState.loggedInSessions = state.loggedInSessions;
    m_lobbyState.activePlayers = state.activePlayers;
    m_lobbyState.activeTables = state.activeTables;
    m_lobbyState.activeTournaments = state.activeTournaments;
    m_lobbyState.tablesEffective = state.tablesEffective;
    m_lobbyState.tablesNonEmpty = state.tablesNonEmpty;
    m_lobbyState.sessionsEffective = state.sessionsEffective;
    m_lobbyState.playingPlayersEffective = state.playingPlayersEffective;
    if (&state != &m_lobbyState)
        m_lobbyState.jackpots = state.jackpots;
    m_lobbyState.nonSeatedPlayers = state.nonSeatedPlayers;
    m_lobbyStateTime = CDateTime::now();
}

void CSessionStore::resetLobbyState()
{
    CCriticalSectionLocker lock(m_lock);
    m_connected.store(false);
    m_lobbyState = CLobbyStateInfo();
}

CLobbyStateInfo CSessionStore::lobbyState() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_lobbyState;
}

CDateTime CSessionStore::lobbyStateTime() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_lobbyStateTime;
}

} // namespace Poker::cdm
