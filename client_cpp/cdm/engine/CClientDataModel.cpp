#include "cdm/engine/CClientDataModel.h"

#include "base/Clock.h"
#include "base/Exceptions.h"
#include "base/logging/CLogger.h"
#include "base/system/CThread.h"
#include "cdm/connection/CConnectionBase.h"
#include "cdm/connection/CDispatcher.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/connection/Random.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/engine/CurrencyServices.h"
#include "cdm/engine/IExternalWorker.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/money/CCurrencyInfoSourceRef.h"
#include "protocol/strings/CStringBundle.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;

namespace {

VEX_LOG_CATEGORY(s_logger, "CDM")

constexpr int kDisconnectedState = 6;
constexpr int kConnectedState = 4;

} // namespace

CClientDataModel::CClientDataModel(const CMessageFactory& factory, const CStringUtf8& clientCertificate,
                                   const CStringUtf8& caCertificate)
    : CClientDataModel(factory, Options{}, clientCertificate, caCertificate)
{
}

CClientDataModel::CClientDataModel(const CMessageFactory& factory, const Options& options,
                                   const CStringUtf8& clientCertificate, const CStringUtf8& caCertificate)
    : m_factory(factory),
      m_options(options),
      m_miniConfig(std::make_unique<CMiniConfig>()),
      m_lobby(*this, "lobby"),
      m_clientCertificate(clientCertificate),
      m_caCertificate(caCertificate)
{
    // The thread exists (suspended) before anything it could see; it runs only once the whole
    // object is built.
    if (m_options.startWorker) {
        m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        // The external worker (the notification pump) passes on what any thread queues.
        m_notifications.setOnPush([this] { wakeWorker(); });
        m_thread = std::make_unique<vex::base::system::CThread>(this);
    }
    initDispatcher();
    // A club tournament that needs the owner's confirmation: the player's first unreviewed request
    // decides (the clubs store is asked after the tournaments store has released its lock).
    m_tournaments.setClubRequestQuery([this](std::uint64_t clubId, std::uint64_t tournamentId) -> std::optional<bool> {
        const auto requests = m_clubs.pendingTournamentRegistrationRequests(clubId, tournamentId);
        const std::uint64_t me = m_account.playerId();
        for (const CClubTournamentRegistrationRequestInfo& request : requests)
            if (request.playerId == me)
                return request.accepted;
        return std::nullopt;
    });
    m_currencySource = std::make_unique<CCClientDataModelCurrencySource>(*this);
    CCurrencyInfoSourceRef::setSource(m_currencySource.get());
    if (m_thread)
        m_thread->start();
}

CClientDataModel::~CClientDataModel()
{
    CCurrencyInfoSourceRef::resetSource(m_currencySource.get());
    {
        std::lock_guard<std::mutex> guard(m_wakeLock);
        m_stopRequested = true;
    }
    m_wake.notify_all();
    if (m_wakeFd >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof(one));
    }
    if (m_thread && m_thread->isStarted()) {
        std::unique_lock<std::mutex> guard(m_wakeLock);
        m_wake.wait(guard, [this] { return m_finished; });
    }
    m_thread.reset();
    if (m_dispatcher)
        m_dispatcher->clearPendingRequests();
    if (!m_options.startWorker)
        disconnectLobby();
    m_notifications.setOnPush(nullptr);
    if (m_wakeFd >= 0)
        ::close(std::exchange(m_wakeFd, -1));
}

void CClientDataModel::setPingInterval(int seconds)
{
    m_pingTimeout = jitteredPingInterval(seconds);
}

int CClientDataModel::jitteredPingInterval(int base) const
{
    return static_cast<int>(std::lround(randomBetween(base, base * 1.25)));
}

void CClientDataModel::run()
{
    m_workerThread = std::this_thread::get_id();
    try {
        while (!m_stopRequested) {
            const bool ok = runPass();
            sleepAfterPass(!ok);
        }
        disconnectLobby();
    } catch (...) {
        // Nothing may keep the destructor waiting for a loop that has ended.
    }
    // The thread is detached and may still be ending after the destructor has returned, even
    // after the process has begun to exit and OpenSSL to clean up: its per-thread OpenSSL
    // state (random generators, error queue) is released here, while the owner still waits.
    OPENSSL_thread_stop();
    // Notified under the lock: the destructor cannot pass its wait, and destroy the condition,
    // before the notification is done.
    std::lock_guard<std::mutex> guard(m_wakeLock);
    m_finished = true;
    m_wake.notify_all();
}

void CClientDataModel::sleepAfterPass(bool passFailed)
{
    const bool spuriousWake = m_lastWaitWokeEarly && m_receivedInPass == 0;
    m_lastWaitWokeEarly = false;
    const std::shared_ptr<CConnectionBase> connection = m_lobby.connection();
    const std::int64_t socket = connection ? connection->readableHandle() : -1;
    const bool noEndpoint = !connection && !hasLobbyEndpoint();
    if (!passFailed && !spuriousWake && m_wakeFd >= 0 && (socket >= 0 || noEndpoint)) {
        pollWakeAndSocket(socket, nextWait(connection.get()));
        return;
    }
    std::unique_lock<std::mutex> guard(m_wakeLock);
    m_wake.wait_for(guard, m_options.passSleep, [this] { return m_stopRequested.load(); });
}

std::chrono::milliseconds CClientDataModel::nextWait(const CConnectionBase* connection) const
{
    using std::chrono::milliseconds;
    if (connection && !connection->isQuiet())
        return m_options.passSleep;
    const std::int64_t now = vex::base::getTicks();
    std::int64_t due = now + m_options.maxIdleWait.count();
    if (connection) {
        due = std::min(due, m_dispatcher->nextTimeoutDue());
        // keepAlive pings once a whole interval has passed since the last message either way.
        if (m_keepAliveEnabled && !m_dispatcher->isPingPending(&m_lobby)) {
            const std::int64_t interval = std::int64_t{m_pingTimeout} * 1000;
            for (const std::int64_t stamp : {connection->lastReceivedTicks(), connection->lastSentTicks()}) {
                if (stamp != 0)
                    due = std::min(due, stamp + interval);
            }
        }
    }
    // At least a millisecond: a due time that a pass fails to move costs a slow loop, never a
    // spinning one.
    return milliseconds(std::clamp<std::int64_t>(due - now, 1, m_options.maxIdleWait.count()));
}

void CClientDataModel::pollWakeAndSocket(std::int64_t socket, std::chrono::milliseconds wait)
{
    pollfd waits[2] = {{m_wakeFd, POLLIN, 0}, {static_cast<int>(socket), POLLIN, 0}};
    const int ready = ::poll(waits, socket >= 0 ? 2 : 1, static_cast<int>(wait.count()));
    m_lastWaitWokeEarly = ready > 0 && socket >= 0 && waits[1].revents != 0;
    if (ready > 0 && waits[0].revents != 0) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t read = ::read(m_wakeFd, &count, sizeof(count));
    }
}

void CClientDataModel::setExternalWorker(IExternalWorker* worker)
{
    {
        std::lock_guard<std::recursive_mutex> guard(m_externalWorkerLock);
        m_externalWorker = worker;
    }
    wakeWorker();
}

void CClientDataModel::stepExternalWorker()
{
    std::lock_guard<std::recursive_mutex> guard(m_externalWorkerLock);
    if (IExternalWorker* worker = m_externalWorker.load())
        worker->step();
}

void CClientDataModel::wakeWorker()
{
    // The worker notices its own work at the end of its pass; only other threads need the
    // event, and one write is enough however many are made before the worker reads it.
    if (m_wakeFd < 0 || onWorkerThread())
        return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof(one));
}

bool CClientDataModel::runPass()
{
    ++m_passCount;
    m_receivedInPass = 0;
    try {
        m_lobby.reconnect();
        if (m_dropRequested.exchange(false) && m_lobby.isConnected()) {
            if (const std::shared_ptr<CConnectionBase> connection = m_lobby.connection())
                connection->reconnect();
        }
        if (m_keepAliveEnabled)
            keepAlive(false);
        m_lobby.step();
        processReceivedMessages();
        m_dispatcher->checkTimeouts();
        stepExternalWorker();
        return true;
    } catch (const std::exception& e) {
        logPassFailure("", CStringUtf8(" Exception ").append(typeid(e).name()).append(" caught. Message: ").append(e.what()),
                       true);
    } catch (...) {
        logPassFailure("", " Unknown exception caught.", true);
    }
    return false;
}

void CClientDataModel::logPassFailure(const char* prefix, const CStringUtf8& text, bool error)
{
    {
        std::lock_guard<std::mutex> guard(m_wakeLock);
        m_lastPassError = text;
    }
    if (error)
        VEX_LOG_ERROR(s_logger(), prefix << text);
    else
        VEX_LOG_WARN(s_logger(), prefix << text);
}

CStringUtf8 CClientDataModel::lastPassError() const
{
    std::lock_guard<std::mutex> guard(const_cast<std::mutex&>(m_wakeLock));
    return m_lastPassError;
}

void CClientDataModel::disconnectLobby()
{
    try {
        m_lobby.disconnect();
    } catch (const std::exception& e) {
        logPassFailure("Termination:",
                       CStringUtf8(" Exception ").append(typeid(e).name()).append(" caught. Message: ").append(e.what()),
                       false);
    } catch (...) {
        logPassFailure("Termination:", " Unknown exception caught.", false);
    }
}

void CClientDataModel::keepAlive(bool force)
{
    if (!m_lobby.isConnected())
        return;
    if (!force && m_dispatcher->isPingPending(&m_lobby))
        return;
    const std::shared_ptr<CConnectionBase> connection = m_lobby.connection();
    if (!connection)
        return;
    // A time stamp of 0 means nothing was received (or sent) yet: no ping for it.
    const std::int64_t now = vex::base::getTicks();
    const auto due = [&](std::int64_t stamp) {
        return force || (stamp != 0 && (now - stamp) / 1000 >= m_pingTimeout);
    };
    if (due(connection->lastReceivedTicks()) || due(connection->lastSentTicks()))
        requestClientPing(&m_lobby, *m_dispatcher, force);
}

void CClientDataModel::sendPingIfDue(bool force)
{
    keepAlive(force);
}

void CClientDataModel::connectToLobby(const CHttpEndpoint& endpoint)
{
    if (m_session.isConnected()) {
        // No lock of the model is held here: closing the connection reports to the dispatcher,
        // whose lock comes first.
        m_lobby.disconnect();
        if (m_session.isConnected())
            m_session.resetLobbyState();
    }
    m_servers.update(0, "lobby", endpoint);
    m_lobby.setEndpoint(endpoint);
    wakeWorker();
}

void CClientDataModel::dropLobbyConnection()
{
    // The connection's state machine belongs to the worker: the drop happens in its next pass.
    if (m_lobby.isConnected()) {
        m_dropRequested = true;
        wakeWorker();
    }
}

void CClientDataModel::resetLobbyEndpoint()
{
    m_lobby.setEndpoint(CHttpEndpoint());
    m_servers.keepOnlyLobby();
    wakeWorker();
}

CHttpEndpoint CClientDataModel::lobbyEndpoint() const
{
    return m_lobby.getEndpoint();
}

bool CClientDataModel::hasLobbyEndpoint() const
{
    return !m_lobby.getEndpoint().m_host.empty();
}

void CClientDataModel::onConnectionEvent(const CHttpEndpoint& endpoint, int event)
{
    m_servers.setState(endpoint, event);
    if (event == kConnectedState)
        m_session.setConnected(true);
    if (event == kDisconnectedState && !endpoint.m_host.empty())
        m_dispatcher->removePendingRequests(m_dispatcher->getPendingRequestIds(endpoint));
}

void CClientDataModel::pushNotification(std::unique_ptr<CNotification> notification)
{
    m_notifications.push(std::move(notification));
}

void CClientDataModel::onConnectionClosed()
{
    // The server forgot the lobby chat subscription with the connection: the next permissions
    // answer subscribes again, and no unsubscribe is held for the next connection.
    m_lobbyChatSubscribed = false;
    resetSession(false);
    m_session.resetLobbyState();
    IStoreLinks& stores = *m_stores.load();
    stores.resetTournamentsSession();
    stores.clearSelections();
    m_selectedTables.clear();
    m_tournaments.clearOnDisconnect();
    m_tournamentSubscriptions.clear();
}

void CClientDataModel::resetSession(bool full)
{
    if (m_lobby.isLoginInProgress()) {
        m_lobby.takePendingIds();
        m_lobby.setLoginInProgress(false);
        m_lobby.setLoggedIn(false);
    }
    IStoreLinks& stores = *m_stores.load();
    if (m_session.isLoggedIn()) {
        const CStringUtf8 lastAuth = sessionAuth();
        {
            CCriticalSectionLocker lock(m_lock);
            m_oldAuth = lastAuth;
        }
        const CAccountStore::OAuthIdentity identity = m_account.oauthIdentity();
        // Only a live subscription is cancelled; the request is never held for a later session.
        if (m_lobbyChatSubscribed.exchange(false) && m_lobby.isConnected())
            registerAndSend(newRequest(100), nullptr); // UnsubscribeFromLobbyChat
        m_session.clearLoggedIn();
        m_account.reset(full);
        {
            CCriticalSectionLocker lock(m_lock);
            m_rematchOffers.clear();
        }
        if (full) {
            m_userDetailsReceived = false;
            m_prevUserDetailsReceived = false;
            m_session.clearCredentials();
            m_session.forgetSessionStart();
            requestCurrencyList(nullptr);
        }
        auto changed = std::make_unique<CNotification>(ntLoginStateChanged);
        if (!identity.accessToken.empty() && !identity.identityProvider.empty()) {
            changed->setParam("oauth_access_token", identity.accessToken);
            changed->setParam("oauth_identity_provider", identity.identityProvider);
        }
        pushNotification(std::move(changed));
    }
    m_clubs.clear();
    stores.resetClubsSession();
}

void CClientDataModel::setDisplayMoneyType(int type)
{
    {
        CCriticalSectionLocker lock(m_lock);
        m_displayMoneyType = type;
    }
    // Sent after the lock is released: the handle takes its own lock and the connection's.
    sendDisplayMoneyTypeToLobby();
}

void CClientDataModel::setGpsCoordinates(double latitude, double longitude)
{
    CCriticalSectionLocker lock(m_lock);
    m_latitude = latitude;
    m_longitude = longitude;
    m_gpsKnown = true;
}

void CClientDataModel::setSavedLoginToken(const CStringUtf8& token, bool keepLoggedIn)
{
    m_session.setSavedToken(token);
    m_session.setKeepLoggedIn(keepLoggedIn);
}

void CClientDataModel::setClientIdentity(const CStringUtf8& version, const CStringUtf8& locale,
                                         const CStringUtf8& skinKey)
{
    CCriticalSectionLocker lock(m_lock);
    m_clientVersionText = version;
    m_locale = locale;
    m_skinKey = skinKey;
}

CStringUtf8 CClientDataModel::oldAuth() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_oldAuth;
}

CStringUtf8 CClientDataModel::sessionAuth() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_sessionAuth;
}

void CClientDataModel::setSessionAuth(const CStringUtf8& auth)
{
    CCriticalSectionLocker lock(m_lock);
    m_sessionAuth = auth;
}

std::map<std::uint64_t, CPlayerLevelInfo> CClientDataModel::playerLevels() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_playerLevels;
}

// Sorted by their order, then numbered 1, 2, ... in that order; a later level of the same id
// replaces an earlier one.
void CClientDataModel::replacePlayerLevels(std::vector<CPlayerLevelInfo> levels)
{
    std::sort(levels.begin(), levels.end(),
              [](const CPlayerLevelInfo& a, const CPlayerLevelInfo& b) { return a.order < b.order; });
    CCriticalSectionLocker lock(m_lock);
    m_playerLevels.clear();
    std::uint32_t position = 0;
    for (CPlayerLevelInfo& level : levels) {
        level.order = ++position;
        m_playerLevels[level.id] = std::move(level);
    }
}

void CClientDataModel::notifyAddressResolver(bool isLobby, const CStringUtf8& auth)
{
    if (m_miniConfig->getCustomOptionString("AddressResolverURL").empty())
        return;
    auto available = std::make_unique<CNotification>(ntSessionAuthAvailable);
    available->setIntParam(isLobby ? 1 : 0);
    available->setTag(auth);
    pushNotification(std::move(available));
}

std::uint64_t CClientDataModel::GamesLinks::loggedInPlayerId() const
{
    return m_model.m_account.playerId();
}

std::uint32_t CClientDataModel::GamesLinks::lowerRowsNumber(std::uint64_t tableId) const
{
    // An unknown table's default description announces a row it does not have.
    const CTableInfoPermanent description = m_model.storeLinks().getTableDescription(tableId);
    return description.tableId == tableId ? static_cast<std::uint32_t>(description.lowerRowsNumber) : 0;
}

// The hand lists describe their tables in the tables store before they reach the games store.
bool CClientDataModel::GamesLinks::tableSeatCount(std::uint64_t tableId, std::uint64_t& seats) const
{
    const CTableInfoPermanent description = m_model.m_tables.getTableDescription(tableId);
    if (tableId == 0 || description.tableId != tableId)
        return false;
    seats = description.maxPlayers;
    return true;
}

bool CClientDataModel::GamesLinks::hideRakeInPots() const
{
    const auto on = [&](const char* option) {
        const CStringUtf8 value = m_model.miniConfig().getCustomOptionString(option);
        return value == "1" || value == "true";
    };
    return on("HideRakeAtTable") && !on("ForceSubtractRakeFromPotState");
}

void CClientDataModel::setStoreLinks(IStoreLinks* links)
{
    m_stores = links ? links : &m_noStores;
}


void CClientDataModel::onMessageSent(const CMessage& message)
{
    m_connectionQuality.onMessageSent(message);
}

void CClientDataModel::onMessageReceived(const CMessage& message)
{
    // A malformed answer id costs the meter one measurement, not the connection its message.
    try {
        m_connectionQuality.onMessageReceived(message);
    } catch (const vex::base::ELogicError&) {
    }
}

CStringUtf8 CClientDataModel::localizedText(const CStringUtf8& key) const
{
    const CStringBundle* strings = m_strings.load();
    if (!strings)
        return key;
    CStringUtf8 language;
    {
        CCriticalSectionLocker lock(m_lock);
        language = m_locale;
    }
    return strings->translate(key, language, CStringUtf8());
}

bool CClientDataModel::sendAutomaticLogin(CServerCB& server, const CStringUtf8& oldAuth, bool sendDirectly)
{
    CSessionCredentials credentials = m_session.credentials();
    if (!credentials.savedToken.empty()) {
        credentials.login.clear();
        credentials.password = credentials.savedToken;
    }
    if (credentials.password.empty() || server.isLoginInProgress() || isRequestPending(kLogin))
        return false;
    m_session.setLoginFailed(false);
    server.sendLogin(*m_dispatcher, credentials.login, credentials.password, CStringUtf8(), '_', oldAuth, nullptr,
                     sendDirectly, credentials.keepLoggedIn);
    server.setLoginInProgress(true);
    return true;
}

} // namespace Poker::cdm
