#include "cdm/connection/CServerCB.h"

#include "base/Clock.h"
#include "base/logging/CLogger.h"
#include "cdm/connection/CConnection.h"
#include "cdm/connection/CDispatcher.h"
#include "cdm/connection/CWebSocketConnection.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/connection/IConnectionOwner.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CVHolder.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;

namespace {

VEX_LOG_CATEGORY(s_logger, "CDM.ServerCB")

CStringUtf8 addressText(const void* address)
{
    return CStringUtf8::fromUInt64(reinterpret_cast<std::uintptr_t>(address), 16);
}

// TLS (https, wss, a TLS socket) or this machine.
bool mayCarryToken(const CHttpEndpoint& endpoint)
{
    const CStringUtf8& host = endpoint.m_host;
    return endpoint.m_isSecure || host == "localhost" || host == "::1" || host.startsWith("127.");
}

void setText(CMessage& message, const char* field, const CStringUtf8& value)
{
    message.fieldHolder<CVHolder<CStringUtf8>>(field)->set(value);
}

} // namespace

CServerCB::CServerCB(IConnectionOwner& model, const CStringUtf8& tag)
    : m_model(model), m_tag(tag), m_lastReleased(vex::base::getTicks())
{
    VEX_LOG_INFO(s_logger(), "ServerCB created this=" << addressText(this) << " tag=" << m_tag);
}

CServerCB::~CServerCB()
{
    std::shared_ptr<CConnectionBase> connection;
    {
        CCriticalSectionLocker lock(m_lock);
        m_heldMessages.clear();
        connection = std::move(m_connection);
    }
    VEX_LOG_INFO(s_logger(), "ServerCB destroyed this=" << addressText(this) << " tag=" << m_tag);
}

void CServerCB::reconnect()
{
    // A connection made for another endpoint is closed outside the handle's lock: closing
    // reports to the data model, which takes the dispatcher's lock, and the dispatcher's lock
    // comes before the handle's.
    std::shared_ptr<CConnectionBase> stale;
    {
        CCriticalSectionLocker lock(m_lock);
        if (m_connection && (m_endpoint.isEmpty() || !(m_connection->endpoint() == m_endpoint)))
            stale = std::move(m_connection);
    }
    if (stale && stale->isConnected())
        stale->disconnect();
    stale.reset();
    CCriticalSectionLocker lock(m_lock);
    if (m_connection || m_endpoint.isEmpty())
        return;
    std::shared_ptr<CConnectionBase> connection;
    if (m_endpoint.m_enableWebSocketFrameDistiler)
        connection = std::make_shared<CWebSocketConnection>(m_model, m_tag, m_endpoint, m_references);
    else
        connection = std::make_shared<CConnection>(m_model, m_tag, m_endpoint, m_references);
    if (m_onConnectionCreated)
        m_onConnectionCreated(*connection);
    connection->initTransport();
    m_connection = std::move(connection);
}

std::shared_ptr<CConnectionBase> CServerCB::connection() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_connection;
}

void CServerCB::step()
{
    // A copy keeps the connection alive through the step even when another thread drops it.
    if (const std::shared_ptr<CConnectionBase> connection = this->connection())
        connection->step();
}

std::shared_ptr<CMessage> CServerCB::popReceived()
{
    const std::shared_ptr<CConnectionBase> connection = this->connection();
    return connection ? connection->popIncoming() : nullptr;
}

bool CServerCB::isConnected() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_connection && m_connection->isConnected();
}

bool CServerCB::isLoginInProgress() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_connection && m_connection->m_loginInProgress;
}

bool CServerCB::isServerVersionReceived() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_connection && m_connection->m_serverVersionReceived;
}

bool CServerCB::isLoggedIn() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_connection && m_connection->m_loggedIn;
}

void CServerCB::setLoginInProgress(bool on)
{
    CCriticalSectionLocker lock(m_lock);
    if (m_connection && m_connection->isConnected())
        m_connection->m_loginInProgress = on;
}

void CServerCB::setServerVersionReceived(bool on)
{
    CCriticalSectionLocker lock(m_lock);
    if (m_connection && m_connection->isConnected())
        m_connection->m_serverVersionReceived = on;
}

void CServerCB::setLoggedIn(bool on)
{
    CCriticalSectionLocker lock(m_lock);
    if (m_connection && m_connection->isConnected())
        m_connection->m_loggedIn = on;
}

CHttpEndpoint CServerCB::getEndpoint() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_endpoint;
}

void CServerCB::setEndpoint(const CHttpEndpoint& endpoint)
{
    CCriticalSectionLocker lock(m_lock);
    m_endpoint = endpoint;
}

void CServerCB::disconnect()
{
    std::shared_ptr<CConnectionBase> connection;
    {
        CCriticalSectionLocker lock(m_lock);
        if (!m_connection)
            return;
        connection = std::move(m_connection);
        m_endpoint = CHttpEndpoint();
    }
    // Outside the handle's lock, for the reason given in reconnect.
    connection->disconnect();
}

CStringUtf8 CServerCB::toString() const
{
    const std::shared_ptr<CConnectionBase> connection = this->connection();
    CStringUtf8 text("CServerCB[");
    if (connection)
        text.append(connection->toString());
    return text.append(']');
}

bool CServerCB::mustHold(const CMessage* message) const
{
    if (!m_connection || !m_connection->isConnected() || !message)
        return true;
    const int type = message->typeId();
    if (type != kClientPing && (m_connection->m_loginInProgress || !m_connection->m_serverVersionReceived))
        return true;
    if (m_connection->m_loginInProgress)
        return false;
    if (m_model.isLoggedIn() || !m_model.hasCredentials())
        return false;
    // Not logged in yet, but an automatic login will follow: seat and tournament actions wait.
    return type == kSitDown || type == kRegisterInTournament || type == kPlayerCommand ||
           type == kTournamentPlayerCommand;
}

void CServerCB::sendOrHold(std::shared_ptr<CMessage> message)
{
    CCriticalSectionLocker lock(m_lock);
    if (mustHold(message.get()))
        m_heldMessages.push_back(std::move(message));
    else
        m_connection->pushOutgoing(std::move(message));
}

void CServerCB::send(std::shared_ptr<CMessage> message)
{
    CCriticalSectionLocker lock(m_lock);
    if (m_connection && m_connection->isConnected()) {
        m_connection->pushOutgoing(std::move(message));
        return;
    }
    if (message)
        VEX_LOG_WARN(s_logger(), "Trying to send to not connected server: " << message->toShortString(677));
}

void CServerCB::flushPending()
{
    CCriticalSectionLocker lock(m_lock);
    // The hold rule is asked again for every message: seat and tournament actions held for an
    // automatic login keep waiting for it, and nothing is dropped while the connection is down.
    std::deque<std::shared_ptr<CMessage>> stillHeld;
    for (std::shared_ptr<CMessage>& message : m_heldMessages) {
        if (mustHold(message.get()))
            stillHeld.push_back(std::move(message));
        else
            m_connection->pushOutgoing(std::move(message));
    }
    m_heldMessages = std::move(stillHeld);
}

std::vector<std::uint64_t> CServerCB::takePendingIds()
{
    CCriticalSectionLocker lock(m_lock);
    std::vector<std::uint64_t> ids;
    for (const auto& message : m_heldMessages)
        ids.push_back(message->id());
    m_heldMessages.clear();
    return ids;
}

std::size_t CServerCB::heldCount() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_heldMessages.size();
}

void CServerCB::sendLogin(CDispatcher& dispatcher, const CStringUtf8& login, const CStringUtf8& password,
                          const CStringUtf8& tfaAuth, int tfaType, const CStringUtf8& oldAuth, const void* requester,
                          bool sendDirectly, bool remember)
{
    std::shared_ptr<CMessage> message = m_model.messageFactory().createInstance(kLogin);
    setText(*message, "login", login);
    setText(*message, "password", password);
    // The authentication token travels only where it cannot be read on the way.
    const CHttpEndpoint endpoint = getEndpoint();
    if (oldAuth.empty() || mayCarryToken(endpoint)) {
        setText(*message, "oldAuth", oldAuth);
    } else {
        VEX_LOG_WARN(s_logger(), "Authentication token withheld from a plain connection to " << endpoint.toString(false));
    }
    setText(*message, "tfaAuth", tfaAuth);
    message->fieldHolder<CVHolder<int>>("tfaType")->set(tfaType);
    message->fieldHolder<CVHolder<bool>>("remember")->set(remember);
    setText(*message, "timeZone", timeZoneText());
    setText(*message, "loginParam", CStringUtf8());
    dispatcher.registerRequest(this, message, requester);
    if (sendDirectly)
        send(std::move(message));
    else
        sendOrHold(std::move(message));
}

void CServerCB::sendLogout(CDispatcher& dispatcher, const void* requester)
{
    std::shared_ptr<CMessage> message = m_model.messageFactory().createInstance(kLogout);
    dispatcher.registerRequest(this, message, requester);
    sendOrHold(std::move(message));
}

CStringUtf8 CServerCB::timeZoneText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long offset = local.tm_gmtoff;
    const long absolute = offset < 0 ? -offset : offset;
    char text[48];
    std::snprintf(text, sizeof(text), "%c%02ld:%02ld", offset < 0 ? '-' : '+', absolute / 3600, absolute % 3600 / 60);
    return text;
}

void CServerCB::addReference(const CServerRef* reference)
{
    CCriticalSectionLocker lock(m_lock);
    if (std::find(m_registeredRefs.begin(), m_registeredRefs.end(), reference) == m_registeredRefs.end())
        m_registeredRefs.push_back(reference);
}

void CServerCB::removeReference(const CServerRef* reference)
{
    CCriticalSectionLocker lock(m_lock);
    const auto found = std::find(m_registeredRefs.begin(), m_registeredRefs.end(), reference);
    if (found == m_registeredRefs.end())
        return;
    m_registeredRefs.erase(found);
    if (m_registeredRefs.empty())
        m_lastReleased = vex::base::getTicks();
}

std::size_t CServerCB::referenceCount() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_registeredRefs.size();
}

} // namespace Poker::cdm
