#pragma once

// moc cannot parse the C++20 library headers behind these; it needs only the QObject part.
#ifndef Q_MOC_RUN
#include "base/CStringUtf8.h"
#include "base/net/ISocket.h"
#endif

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QStringList>

#include <memory>

class QWebSocket;

namespace Poker::cdm {

// A Qt WebSocket behind the base library's socket interface, so that the connection and
// the client distiller run on it unchanged. Each send is one binary message; received
// binary messages are joined into one byte stream. Lives and signals on the thread that
// steps its connection.
class CWebSocket : public QObject, public vex::base::net::ISocket {
    Q_OBJECT

public:
    // Without plain sockets configured it speaks TLS: the CA text (PEM) replaces the trusted
    // certificates (the system's store when empty; a text holding no certificate is refused),
    // and the client certificate text gives the certificate and key presented.
    CWebSocket(const QString& path, bool binary, bool secure, const vex::base::CStringUtf8& clientCertificatePem,
               const vex::base::CStringUtf8& caCertificatePem, const QString& origin, int protocolVersion);
    ~CWebSocket() override;

    std::int64_t handle() const override;
    vex::base::CStringUtf8 peerAddress() override;
    std::int32_t peerPort() override;
    vex::base::CStringUtf8 localAddress() override;
    std::int32_t localPort() override;
    bool isBound() const override { return true; }
    void bind(const vex::base::CStringUtf8&, std::int32_t) override {}
    void setLinger(bool, std::uint16_t) override {}
    void setNonBlockMode(bool) override {}
    bool connect(const vex::base::CStringUtf8& host, std::int32_t port) override;
    bool checkConnect() override;
    void disconnect() override;
    using ISocket::send;
    std::int64_t send(const void* data, std::int64_t length) override;
    std::int64_t receive(vex::base::net::CMemoryBuffer& buffer) override;
    std::int64_t recv(void*, std::int64_t) override { return 0; }
    std::int32_t lastIOReturnCode() const override;
    std::int32_t lastSSLError() const override { return 0; }
    void listen() override {}
    std::shared_ptr<ISocket> accept() override { return nullptr; }
    bool continueHandshake() override { return true; }
    std::int32_t state() const override;
    bool isIPv6() const override { return false; }
    vex::base::CStringUtf8 compression() const override { return {}; }
    bool isDataToReadAvailable() override;

    QWebSocket* webSocket() const noexcept { return m_webSocket; }

private slots:
    void onDisconnected();
    void onStateChanged(QAbstractSocket::SocketState state);
    void onBinaryMessageReceived(const QByteArray& message);
    void onTextMessageReceived(const QString& message);
    void onSslErrors(const QList<QSslError>& errors);

private:
    QString m_path;
    bool m_binary;
    bool m_secure;
    QWebSocket* m_webSocket;
    bool m_isNew = true;
    QByteArray m_binaryInput;
    QStringList m_textInput;
    qint64 m_readOffset = 0;
    vex::base::CStringUtf8 m_peerAddressText;
    vex::base::CStringUtf8 m_localAddressText;
};

} // namespace Poker::cdm
