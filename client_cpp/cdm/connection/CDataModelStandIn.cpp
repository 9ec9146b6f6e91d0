#include "cdm/connection/CDataModelStandIn.h"

#include "base/logging/CLogger.h"
#include "cdm/connection/CConnectionBase.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CVHolder.h"

namespace Poker::cdm {

using vex::base::CStringUtf8;

namespace {
VEX_LOG_CATEGORY(s_logger, "CDM.DataModel")
}

CDataModelStandIn::CDataModelStandIn(const CMessageFactory& factory)
    : m_factory(factory), m_dispatcher(*this), m_lobby(*this, "lobby")
{
}

CDataModelStandIn::~CDataModelStandIn()
{
    m_dispatcher.clearPendingRequests();
    m_lobby.disconnect();
}

void CDataModelStandIn::connectTo(const CHttpEndpoint& endpoint)
{
    m_servers.update(0, "lobby", endpoint);
    m_lobby.setEndpoint(endpoint);
}

void CDataModelStandIn::runPass()
{
    // As on the worker thread: an exception ends the pass, is logged, and the next pass goes on.
    try {
        m_lobby.reconnect();
        m_lobby.step();
    } catch (const std::exception& e) {
        m_lastError = e.what();
        VEX_LOG_ERROR(s_logger(), "Exception in a connection pass: " << e.what());
    }
    while (std::shared_ptr<CMessage> message = m_lobby.popReceived()) {
        handleLocally(message);
        if (m_onReceived)
            m_onReceived(message);
        m_dispatcher.dispatch(&m_lobby, message);
    }
    m_dispatcher.checkTimeouts();
}

void CDataModelStandIn::handleLocally(const std::shared_ptr<CMessage>& message)
{
    switch (message->typeId()) {
    case kConnectionOpened: {
        std::shared_ptr<CMessage> hello = m_factory.createInstance(kClientVersion);
        hello->fieldHolder<CVHolder<CStringUtf8>>("clientVersion")->set(m_clientVersion);
        hello->fieldHolder<CVHolder<CStringUtf8>>("locale")->set(m_locale);
        hello->fieldHolder<CVHolder<unsigned>>("protocolVersion")->set(CConnectionBase::kInitialProtocolVersion);
        m_lobby.send(hello);
        break;
    }
    case kServerVersion:
        m_lobby.setServerVersionReceived(true);
        if (!m_lobby.isLoginInProgress())
            m_lobby.flushPending();
        break;
    case kConnectionClosed:
        m_lobbyConnected = false;
        break;
    default:
        break;
    }
}

void CDataModelStandIn::onConnectionEvent(const CHttpEndpoint& endpoint, int event)
{
    m_servers.setState(endpoint, event);
    if (event == 4)
        m_lobbyConnected = true;
    if (event == 6 && !endpoint.isEmpty())
        m_dispatcher.removePendingRequests(m_dispatcher.getPendingRequestIds(endpoint));
}

void CDataModelStandIn::pushNotification(std::unique_ptr<CNotification> notification)
{
    std::lock_guard<std::mutex> guard(m_notificationsLock);
    m_notifications.push_back(std::move(notification));
}

std::deque<std::unique_ptr<CNotification>> CDataModelStandIn::takeNotifications()
{
    std::lock_guard<std::mutex> guard(m_notificationsLock);
    return std::exchange(m_notifications, {});
}

std::shared_ptr<CMessage> CDataModelStandIn::makeResultMessage(std::uint64_t srcMsgId, int resultCode,
                                                               int resultCodeExt, const CStringUtf8& text)
{
    std::shared_ptr<CMessage> result = m_factory.createInstance(kResult);
    result->fieldHolder<CIdHolder>("srcMsgId")->set(srcMsgId);
    result->fieldHolder<CVHolder<int>>("resultCode")->set(resultCode);
    result->fieldHolder<CVHolder<int>>("resultCodeExt")->set(resultCodeExt);
    result->fieldHolder<CVHolder<CStringUtf8>>("text")->set(text);
    return result;
}

} // namespace Poker::cdm
