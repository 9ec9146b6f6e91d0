#include "cdm/connection/CConnectionBase.h"

#include "base/Clock.h"
#include "base/logging/CLogger.h"
#include "base/net/CNetUtils.h"
#include "base/net/ENetException.h"
#include "base/net/ISocket.h"
#include "cdm/connection/CBaseClientDistiler.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/connection/CRawDistiler.h"
#include "cdm/connection/CServerStatusStore.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/connection/IConnectionOwner.h"
#include "cdm/connection/Random.h"
#include "protocol/config/CLocalConnectionSettings.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CVHolder.h"

#include <chrono>
#include <cmath>
#include <mutex>

namespace Poker::cdm {

using vex::base::CStringUtf8;
using vex::base::getTicks;
using vex::base::net::ISocket;

namespace {

VEX_LOG_CATEGORY(s_logger, "CDM.ConnectionBase")

constexpr std::int64_t kNotifyRepeatNs = 5'000'000'000;

std::int64_t steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct AddressFamilies {
    bool hasIPv4;
    bool hasIPv6;
};

// Which families reach a host and port, looked up once per process. A host that did not
// resolve is looked up again next time, so one failed lookup does not stick for good.
AddressFamilies addressFamilies(const CHttpEndpoint& endpoint)
{
    static std::mutex lock;
    static std::vector<std::pair<CHttpEndpoint, AddressFamilies>> cache;
    {
        std::lock_guard<std::mutex> guard(lock);
        for (const auto& [cached, families] : cache)
            if (cached.m_host == endpoint.m_host && cached.m_port == endpoint.m_port)
                return families;
    }
    AddressFamilies families{vex::base::net::isIPv4Reachable(endpoint.m_host, endpoint.m_port),
                             vex::base::net::isIPv6Reachable(endpoint.m_host, endpoint.m_port)};
    if (families.hasIPv4 || families.hasIPv6) {
        std::lock_guard<std::mutex> guard(lock);
        cache.emplace_back(endpoint, families);
    }
    return families;
}

bool hasUnreadInput(ISocket& socket)
{
    try {
        return socket.isDataToReadAvailable();
    } catch (const std::exception&) {
        return false; // a closed descriptor has nothing left
    }
}

} // namespace

CConnectionBase::CConnectionBase(IConnectionOwner& owner, const CStringUtf8& name, const CHttpEndpoint& endpoint,
                                 std::vector<std::int32_t> references)
    : m_owner(owner), m_endpoint(endpoint), m_name(name), m_references(std::move(references))
{
    const AddressFamilies families = addressFamilies(endpoint);
    m_hasIPv4 = families.hasIPv4;
    m_hasIPv6 = families.hasIPv6;
    m_useIPv6 = m_hasIPv4 ? false : m_hasIPv6;
}

CConnectionBase::~CConnectionBase()
{
    clearQueues(false);
}

void CConnectionBase::initTransport()
{
    createDistiler();
    createSocket();
    m_reconnectDelay = static_cast<int>(std::lround(randomBetween(m_reconnectDelay, m_reconnectDelay + 5)));
}

void CConnectionBase::setTimings(int connectTimeoutMs, int fastRetryMs, int reconnectDelaySeconds)
{
    m_connectTimeoutMs = connectTimeoutMs;
    m_fastRetryMs = fastRetryMs;
    m_reconnectDelay = reconnectDelaySeconds;
}

void CConnectionBase::createDistiler()
{
    m_distiler = std::make_unique<CRawClientDistiler>(&m_owner.messageFactory());
}

void CConnectionBase::replaceSocket(std::unique_ptr<ISocket> socket)
{
    socket->setNonBlockMode(true);
    m_socket = std::move(socket);
}

std::int32_t CConnectionBase::connectPort() const
{
    if (m_endpoint.m_port != 0)
        return m_endpoint.m_port;
    return CLocalConnectionSettings::instance().enableSimpleSocket ? 80 : 443;
}

bool CConnectionBase::isConnected() const
{
    return m_socket && m_socket->state() == ISocket::stConnected;
}

void CConnectionBase::pushOutgoing(std::shared_ptr<CMessage> message)
{
    {
        vex::base::CCriticalSectionLocker lock(m_lock);
        m_outQueue.push(std::move(message));
    }
    m_owner.onOutgoingQueued();
}

bool CConnectionBase::isQuiet() const
{
    if (!m_socket || m_socket->state() != ISocket::stConnected || !m_openReported)
        return false;
    if (m_distiler->hasPendingWrite() || m_distiler->parsedCount() != 0 || m_distiler->hasLostFraming())
        return false;
    vex::base::CCriticalSectionLocker lock(m_lock);
    return m_outQueue.isEmpty() && m_inQueue.isEmpty();
}

void CConnectionBase::clearQueues(bool keepIncoming)
{
    vex::base::CCriticalSectionLocker lock(m_lock);
    m_outQueue.clear();
    if (!keepIncoming)
        m_inQueue.clear();
}

void CConnectionBase::step()
{
    if (!m_socket)
        return;
    switch (m_socket->state()) {
    case ISocket::stNew:
        connect();
        m_closed = false;
        break;
    case ISocket::stConnecting:
        pollConnecting();
        m_closed = false;
        break;
    case ISocket::stConnected:
        // Only until this connection has reported itself open: an open connection is never
        // put back under the connect time-out.
        if (!m_openReported)
            pollConnecting();
        pump();
        m_closed = false;
        break;
    case ISocket::stFailed:
        close();
        break;
    case ISocket::stClosed:
        if (!m_closed)
            close();
        checkReconnect();
        break;
    default:
        m_closed = false;
        break;
    }
}

void CConnectionBase::connect()
{
    const std::int64_t now = getTicks();
    if (!m_disconnected && m_connectStart != 0 && now - m_connectStart <= std::int64_t{m_reconnectDelay} * 1000)
        return;
    VEX_LOG_INFO(s_logger(), "Connecting to [INIT] " << m_endpoint.toString(false));
    m_disconnected = false;
    m_openReported = false;
    m_distiler->resetReadBuffer();
    m_distiler->resetWriteBuffer();
    // Every connection starts its handshake at the initial version.
    m_distiler->setProtocolVersion(kInitialProtocolVersion);
    m_protocolVersion = kInitialProtocolVersion;
    m_owner.onConnectionEvent(m_endpoint, 3);
    notifyState(ntConnecting, false);
    try {
        m_socket->connect(m_endpoint.m_host, connectPort());
    } catch (...) {
        VEX_LOG_INFO(s_logger(), "Init connect exception ");
        m_socket->disconnect();
        throw;
    }
    m_connectStart = now;
}

void CConnectionBase::pollConnecting()
{
    const std::int64_t now = getTicks();
    if (now - m_connectStart >= m_connectTimeoutMs) {
        VEX_LOG_INFO(s_logger(), "Connecting timeout exceeded  " << m_endpoint.toString(false));
        m_socket->disconnect();
        notifyState(ntDisconnected, false);
        notifyState(ntConnecting, false);
        m_connectStart = now;
        return;
    }
    try {
        if (m_socket->checkConnect())
            onConnected();
        return;
    } catch (const vex::base::net::ENetException& e) {
        VEX_LOG_INFO(s_logger(), "Retry connect exception  " << m_endpoint.toString(false) << ", " << e.what());
    } catch (const std::exception&) {
        VEX_LOG_INFO(s_logger(), "Retry connect exception  " << m_endpoint.toString(false));
    }
    m_socket->disconnect();
    if (++m_fastRetries >= 5)
        m_fastRetries = 0;
}

void CConnectionBase::pump()
{
    m_fastRetries = 0;
    receiveMessages();
    transportOutMessages();
}

void CConnectionBase::close()
{
    receiveMessages();
    m_socket->disconnect();
    m_closed = true;
}

void CConnectionBase::checkReconnect()
{
    const std::int64_t now = getTicks();
    if (m_disconnected) {
        const std::int64_t elapsed = now - m_disconnectTime;
        if ((m_fastRetries > 0 && elapsed >= m_fastRetryMs) || elapsed >= std::int64_t{m_reconnectDelay} * 1000) {
            VEX_LOG_INFO(s_logger(), "Try reconnect again " << m_endpoint.toString(false));
            if (m_useIPv6 && m_hasIPv4)
                m_useIPv6 = false;
            else if (!m_useIPv6 && m_hasIPv6)
                m_useIPv6 = true;
            createSocket();
        }
        return;
    }
    const bool first = m_disconnectTime == 0;
    m_disconnectTime = now;
    onDisconnected(first);
    VEX_LOG_INFO(s_logger(), "Cannot connect to " << m_endpoint.toString(false));
    if (first)
        m_fastRetries = 5;
}

void CConnectionBase::onConnected()
{
    m_disconnected = false;
    m_disconnectTime = 0;
    m_openReported = true;
    m_loginInProgress = false;
    m_serverVersionReceived = false;
    m_loggedIn = false;
    VEX_LOG_INFO(s_logger(), "Connected to " << m_endpoint.toString(false) << " sid=" << socketHandle());
    const CStringUtf8 peer = m_socket->peerAddress();
    std::shared_ptr<CMessage> opened = m_owner.messageFactory().createInstance(kConnectionOpened);
    opened->fieldHolder<CVHolder<CStringUtf8>>("ip")->set(peer);
    opened->fieldHolder<CVHolder<CStringUtf8>>("realIp")->set(peer);
    m_inQueue.push(std::move(opened));
    m_owner.onConnectionEvent(m_endpoint, 4);
    notifyState(ntConnected, false);
}

void CConnectionBase::onDisconnected(bool first)
{
    m_disconnected = true;
    m_openReported = false;
    m_loginInProgress = false;
    m_serverVersionReceived = false;
    m_loggedIn = false;
    {
        vex::base::CCriticalSectionLocker lock(m_lock);
        m_outQueue.clear();
    }
    std::shared_ptr<CMessage> closed = m_owner.messageFactory().createInstance(kConnectionClosed);
    closed->fieldHolder<CVHolder<int>>("disconnectReason")->set(0);
    m_inQueue.push(std::move(closed));
    m_owner.onConnectionEvent(m_endpoint, 6);
    notifyState(ntDisconnected, first);
    VEX_LOG_INFO(s_logger(), "Disconnected connection " << m_endpoint.toString(false) << " sid=" << socketHandle());
}

void CConnectionBase::disconnect()
{
    if (m_socket) {
        const int state = m_socket->state();
        if (state != ISocket::stNew && state != ISocket::stClosed)
            m_socket->disconnect();
    }
    if (!m_disconnected) {
        if (!m_closed && m_socket)
            close();
        checkReconnect();
        return;
    }
    const bool first = m_disconnectTime == 0;
    m_disconnectTime = getTicks();
    onDisconnected(first);
}

void CConnectionBase::reconnect()
{
    disconnect();
    m_disconnected = false;
    // Back by the whole seconds of three quarters of the delay: the next attempt comes
    // about a quarter of the delay from now.
    m_connectStart = getTicks() - static_cast<std::int64_t>(0.75 * m_reconnectDelay) * 1000;
    createSocket();
    VEX_LOG_INFO(s_logger(), "Reconnecting to [INIT] " << m_endpoint.toString(false));
}

void CConnectionBase::receiveMessages()
{
    for (;;) {
        // A closed socket still gives what it received before closing (a WebSocket keeps
        // the messages that came with the close).
        const int state = m_socket->state();
        if (state != ISocket::stConnected && state != ISocket::stFailed && m_distiler->parsedCount() == 0 &&
            !m_distiler->hasLostFraming() && !hasUnreadInput(*m_socket))
            return;
        std::shared_ptr<CMessage> message;
        try {
            message = m_distiler->receive(*m_socket);
        } catch (const EFramingLost& e) {
            dropOnLostFraming(e.what());
            return;
        } catch (const std::exception& e) {
            VEX_LOG_ERROR(s_logger(), e.what());
            return;
        }
        if (!message)
            return;
        m_lastReceived = getTicks();
        logMessage("RECEIVED from ", *message);
        if (message->typeId() == kServerVersion) {
            try {
                m_protocolVersion = static_cast<int>(
                    message->fieldHolder<CVHolder<unsigned>>("protocolVersion")->value());
                m_distiler->setProtocolVersion(m_protocolVersion);
            } catch (const std::exception& e) {
                VEX_LOG_ERROR(s_logger(), e.what());
            }
        }
        m_inQueue.push(message);
        m_owner.onMessageReceived(*message);
    }
}

void CConnectionBase::dropOnLostFraming(const char* what)
{
    VEX_LOG_ERROR(s_logger(), "Framing lost, connection dropped: " << m_endpoint.toString(false)
                                                                  << " sid=" << socketHandle() << ": " << what);
    m_distiler->resetReadBuffer();
    m_socket->disconnect();
}

void CConnectionBase::transportOutMessages()
{
    try {
        for (;;) {
            if (m_distiler->hasPendingWrite()) {
                m_distiler->flush(*m_socket);
                if (m_distiler->hasPendingWrite())
                    return; // the socket takes no more now
            }
            if (m_outQueue.isEmpty())
                return;
            // Frames go into the write buffer until it is full, then out in one send.
            while (std::shared_ptr<CMessage> message = m_outQueue.front()) {
                const auto result = m_distiler->encode(*message);
                if (result == CBaseClientDistiler::EncodeResult::NoRoom)
                    break;
                m_outQueue.popFront();
                if (result == CBaseClientDistiler::EncodeResult::Written) {
                    m_lastSent = getTicks();
                    logMessage("SENT to ", *message);
                    m_owner.onMessageSent(*message);
                }
                if (oneFramePerSend())
                    break;
            }
        }
    } catch (const std::exception& e) {
        // The message being written is lost; the next pass goes on with the next one.
        m_outQueue.popFront();
        m_distiler->resetWriteBuffer();
        VEX_LOG_ERROR(s_logger(), "CConnectionBase::transportOutMessages(): " << e.what());
    }
}

void CConnectionBase::logMessage(const char* prefix, const CMessage& message)
{
    VEX_LOG_INFO(s_logger(), prefix << m_socket->peerAddress() << ":" << m_socket->peerPort() << " "
                                  << message.toShortString(677) << " sid=" << socketHandle());
}

std::int64_t CConnectionBase::socketHandle() const
{
    return m_socket ? m_socket->handle() : 0;
}

void CConnectionBase::notifyState(int state, bool firstDisconnect)
{
    const std::int64_t now = steadyNanoseconds();
    if (state == m_lastNotifiedState && now - m_lastNotifiedAt < kNotifyRepeatNs)
        return;
    m_lastNotifiedState = state;
    m_lastNotifiedAt = now;
    const bool markFirst = state == ntDisconnected && firstDisconnect;
    auto notification = std::make_unique<CNotification>(state);
    notification->setParam("address", m_endpoint.toString(false));
    notification->setTag(m_name);
    notification->m_values = m_references;
    notification->setParamInt("referenceCount", 0);
    if (markFirst)
        notification->setParamInt("firstDisconnect", 1);
    m_owner.pushNotification(std::move(notification));

    const CServerStatusEntry entry = m_owner.serverStatusStore().findByEndpoint(m_endpoint);
    if (entry.m_serverId == 0)
        return;
    for (std::uint64_t tournament : m_owner.tournamentsOnServer(entry.m_serverId)) {
        auto copy = std::make_unique<CNotification>(state);
        copy->setObjectId(tournament);
        copy->setTag(m_name);
        if (markFirst)
            copy->setParamInt("firstDisconnect", 1);
        m_owner.pushNotification(std::move(copy));
    }
}

CStringUtf8 CConnectionBase::toString() const
{
    CStringUtf8 text("CConnectionBase[");
    if (m_socket)
        text.append("a=")
            .append(m_socket->peerAddress())
            .append(':')
            .append(m_socket->peerPort())
            .append(";lp=")
            .append(m_socket->localPort())
            .append(";sid=")
            .append(m_socket->handle());
    return text.append(']');
}

} // namespace Poker::cdm
