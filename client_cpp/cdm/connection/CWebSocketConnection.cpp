#include "cdm/connection/CWebSocketConnection.h"

#include "base/logging/CLogger.h"
#include "cdm/connection/CWebSocket.h"
#include "cdm/connection/IConnectionOwner.h"

#include <QWebSocket>

namespace Poker::cdm {

namespace {
VEX_LOG_CATEGORY(s_logger, "CDM.WebSocketConnection")
}

CWebSocketConnection::CWebSocketConnection(IConnectionOwner& owner, const vex::base::CStringUtf8& name,
                                           const CHttpEndpoint& endpoint, std::vector<std::int32_t> references)
    : CConnectionBase(owner, name, endpoint, std::move(references))
{
    qRegisterMetaType<QAbstractSocket::SocketError>();
    qRegisterMetaType<QList<QSslError>>();
}

CWebSocketConnection::~CWebSocketConnection()
{
    clearQueues(false);
    m_socket.reset();
}

void CWebSocketConnection::step()
{
    m_eventLoop.processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    CConnectionBase::step();
}

void CWebSocketConnection::createSocket()
{
    const CHttpEndpoint& ep = endpoint();
    auto socket = std::make_unique<CWebSocket>(QString::fromUtf8(ep.m_path.data(), static_cast<qsizetype>(ep.m_path.size())),
                                               true, ep.m_isSecure, m_owner.clientCertificatePem(),
                                               m_owner.caCertificatePem(), QString(), 13);
    QWebSocket* webSocket = socket->webSocket();
    QObject::connect(webSocket, &QWebSocket::disconnected, this, &CWebSocketConnection::onSocketDisconnected);
    QObject::connect(webSocket, &QWebSocket::sslErrors, this, &CWebSocketConnection::onSocketSslErrors);
    // Qt 6.4 names the error signal `error` (errorOccurred came later).
    QObject::connect(webSocket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &CWebSocketConnection::onSocketErrorOccurred);
    replaceSocket(std::move(socket));
}

void CWebSocketConnection::onSocketDisconnected()
{
    auto* socket = dynamic_cast<CWebSocket*>(m_socket.get());
    if (!socket || socket->webSocket()->error() == QAbstractSocket::UnknownSocketError)
        return;
    VEX_LOG_ERROR(s_logger(), "Web Socket  sid=" << socket->handle() << " disconnected by error: "
                                               << socket->webSocket()->errorString().toStdString().c_str());
}

void CWebSocketConnection::onSocketErrorOccurred(QAbstractSocket::SocketError error)
{
    VEX_LOG_ERROR(s_logger(), "Web Socket  sid=" << (m_socket ? m_socket->handle() : 0) << " error occurred: "
                                               << static_cast<int>(error));
}

void CWebSocketConnection::onSocketSslErrors(const QList<QSslError>& errors)
{
    QString joined;
    for (const QSslError& error : errors) {
        if (error.errorString().isEmpty())
            continue;
        if (!joined.isEmpty())
            joined += "; ";
        joined += "'" + error.errorString() + "'";
    }
    if (!joined.isEmpty())
        VEX_LOG_WARN(s_logger(), "Web Socket  sid=" << (m_socket ? m_socket->handle() : 0)
                                                  << " SSL errors occurred: " << joined.toStdString().c_str());
}

} // namespace Poker::cdm
