#include "cdm/connection/CWebSocket.h"

#include "base/net/CMemoryBuffer.h"
#include "base/net/ENetException.h"
#include "protocol/config/CLocalConnectionSettings.h"

#include <QHostAddress>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QUrl>
#include <QWebSocket>

namespace Poker::cdm {

using vex::base::CStringUtf8;

namespace {

constexpr qint64 kMaxMessageSize = 0x800000;

QByteArray bytesOf(const CStringUtf8& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

CStringUtf8 textOf(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return CStringUtf8(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

QSslConfiguration tlsConfiguration(const CStringUtf8& clientCertificatePem, const CStringUtf8& caCertificatePem)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!clientCertificatePem.empty()) {
        configuration.setLocalCertificateChain(QSslCertificate::fromData(bytesOf(clientCertificatePem), QSsl::Pem));
        configuration.setPrivateKey(QSslKey(bytesOf(clientCertificatePem), QSsl::Rsa, QSsl::Pem));
    }
    if (!caCertificatePem.empty()) {
        const QList<QSslCertificate> authorities = QSslCertificate::fromData(bytesOf(caCertificatePem), QSsl::Pem);
        if (authorities.isEmpty())
            throw vex::base::net::ENetException("CWebSocket: the CA text holds no certificate");
        configuration.setCaCertificates(authorities);
    }
    return configuration;
}

} // namespace

CWebSocket::CWebSocket(const QString& path, bool binary, bool secure, const CStringUtf8& clientCertificatePem,
                       const CStringUtf8& caCertificatePem, const QString& origin, int protocolVersion)
    : m_path(path), m_binary(binary), m_secure(secure),
      m_webSocket(new QWebSocket(origin, static_cast<QWebSocketProtocol::Version>(protocolVersion), this))
{
    QObject::connect(m_webSocket, &QWebSocket::disconnected, this, &CWebSocket::onDisconnected);
    QObject::connect(m_webSocket, &QWebSocket::stateChanged, this, &CWebSocket::onStateChanged);
    QObject::connect(m_webSocket, &QWebSocket::binaryMessageReceived, this, &CWebSocket::onBinaryMessageReceived);
    QObject::connect(m_webSocket, &QWebSocket::textMessageReceived, this, &CWebSocket::onTextMessageReceived);
    QObject::connect(m_webSocket, &QWebSocket::sslErrors, this, &CWebSocket::onSslErrors);
    m_webSocket->setReadBufferSize(kMaxMessageSize);
    m_webSocket->setMaxAllowedIncomingMessageSize(kMaxMessageSize);
    if (!CLocalConnectionSettings::instance().enableSimpleSocket)
        m_webSocket->setSslConfiguration(tlsConfiguration(clientCertificatePem, caCertificatePem));
}

CWebSocket::~CWebSocket()
{
    m_webSocket->disconnect(this);
    m_webSocket->abort();
}

std::int64_t CWebSocket::handle() const
{
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(m_webSocket));
}

CStringUtf8 CWebSocket::peerAddress()
{
    if (m_peerAddressText.empty()) {
        m_peerAddressText = textOf(m_webSocket->peerAddress().toString());
        if (m_peerAddressText.empty())
            m_peerAddressText = textOf(m_webSocket->requestUrl().host());
    }
    return m_peerAddressText;
}

std::int32_t CWebSocket::peerPort()
{
    return m_webSocket->peerPort();
}

CStringUtf8 CWebSocket::localAddress()
{
    if (m_localAddressText.empty())
        m_localAddressText = textOf(m_webSocket->localAddress().toString());
    return m_localAddressText;
}

std::int32_t CWebSocket::localPort()
{
    return m_webSocket->localPort();
}

bool CWebSocket::connect(const CStringUtf8& host, std::int32_t port)
{
    QUrl url;
    url.setScheme(m_secure ? "wss" : "ws");
    url.setHost(QString::fromUtf8(host.data(), static_cast<qsizetype>(host.size())));
    url.setPort(port);
    url.setPath(m_path);
    QNetworkRequest request(url);
    const CStringUtf8& agent = CLocalConnectionSettings::instance().wsUserAgent;
    if (!agent.empty())
        request.setHeader(QNetworkRequest::UserAgentHeader, bytesOf(agent));
    request.setTransferTimeout(30000);
    m_webSocket->open(request);
    return true;
}

bool CWebSocket::checkConnect()
{
    return m_webSocket->state() == QAbstractSocket::ConnectedState;
}

void CWebSocket::disconnect()
{
    m_webSocket->close(QWebSocketProtocol::CloseCodeNormal, QString());
}

std::int64_t CWebSocket::send(const void* data, std::int64_t length)
{
    if (state() != stConnected)
        throw vex::base::net::ENetException("CWebSocket::send only connected socket can send");
    if (!data || length <= 0)
        return 0;
    const QByteArray bytes(static_cast<const char*>(data), static_cast<qsizetype>(length));
    return m_binary ? m_webSocket->sendBinaryMessage(bytes) : m_webSocket->sendTextMessage(QString::fromUtf8(bytes));
}

std::int64_t CWebSocket::receive(vex::base::net::CMemoryBuffer& buffer)
{
    if (!isDataToReadAvailable())
        return 0;
    if (m_binary) {
        // Never more than the buffer can take: the rest waits for the next call.
        const qint64 room = static_cast<qint64>(buffer.isBig() ? buffer.freeSpace()
                                                                : vex::base::net::CMemoryBuffer::kBigCapacity -
                                                                      buffer.unreadSize());
        const qint64 count = std::min<qint64>(m_binaryInput.size() - m_readOffset, room);
        buffer.append(m_binaryInput.constData() + m_readOffset, static_cast<std::size_t>(count));
        m_readOffset += count;
        if (m_readOffset >= m_binaryInput.size()) {
            m_binaryInput.clear();
            m_readOffset = 0;
        }
        return count;
    }
    const QByteArray utf8 = m_textInput.at(m_readOffset++).toUtf8();
    buffer.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    if (m_readOffset >= m_textInput.size()) {
        m_textInput.clear();
        m_readOffset = 0;
    }
    return utf8.size();
}

std::int32_t CWebSocket::lastIOReturnCode() const
{
    return m_webSocket->error();
}

std::int32_t CWebSocket::state() const
{
    if (m_isNew)
        return stNew;
    switch (m_webSocket->state()) {
    case QAbstractSocket::UnconnectedState: return stClosed;
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
    case QAbstractSocket::BoundState: return stConnecting;
    case QAbstractSocket::ConnectedState: return stConnected;
    case QAbstractSocket::ClosingState: return stListening;
    case QAbstractSocket::ListeningState: return stFailed;
    }
    return stUninitialized;
}

bool CWebSocket::isDataToReadAvailable()
{
    return m_binary ? m_readOffset < m_binaryInput.size() : m_readOffset < m_textInput.size();
}

void CWebSocket::onDisconnected()
{
    m_peerAddressText.clear();
    m_localAddressText.clear();
}

void CWebSocket::onStateChanged(QAbstractSocket::SocketState state)
{
    m_isNew = false;
    if (state == QAbstractSocket::ConnectingState || state == QAbstractSocket::ConnectedState) {
        m_readOffset = 0;
        m_binaryInput.clear();
        m_textInput.clear();
    }
}

void CWebSocket::onBinaryMessageReceived(const QByteArray& message)
{
    if (m_binary)
        m_binaryInput.append(message);
}

void CWebSocket::onTextMessageReceived(const QString& message)
{
    if (!m_binary)
        m_textInput.append(message);
}

void CWebSocket::onSslErrors(const QList<QSslError>&)
{
    // Verification stays in force: the handshake fails and the connection retries.
}

} // namespace Poker::cdm
