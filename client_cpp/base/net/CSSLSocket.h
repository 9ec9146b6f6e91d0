#pragma once

#include "base/NoCopy.h"
#include "base/net/CSimpleSocket.h"
#include "base/net/CSSLPeerInfo.h"

#include <openssl/ssl.h>

#include <memory>

namespace vex::base::net {

class CSSLContext;

// A TLS connection over an owned plain socket. The handshake advances one step per
// connect / checkConnect / accept / continueHandshake call; reads and writes that
// must be retried later give 0.
class CSSLSocket : public ISocket, public NoCopy {
public:
    CSSLSocket(bool ipv6, CSSLContext& context);
    ~CSSLSocket() override;

    using ISocket::send;

    std::int64_t handle() const override { return m_socket->handle(); }
    CStringUtf8 peerAddress() override { return m_socket->peerAddress(); }
    std::int32_t peerPort() override { return m_socket->peerPort(); }
    CStringUtf8 localAddress() override { return m_socket->localAddress(); }
    std::int32_t localPort() override { return m_socket->localPort(); }
    bool isBound() const override { return m_socket->isBound(); }
    void bind(const CStringUtf8& host, std::int32_t port) override { m_socket->bind(host, port); }
    void setLinger(bool on, std::uint16_t seconds) override { m_socket->setLinger(on, seconds); }
    void setNonBlockMode(bool on) override { m_socket->setNonBlockMode(on); }
    void listen() override { m_socket->listen(); }
    bool isDataToReadAvailable() override { return m_socket->isDataToReadAvailable(); }

    bool connect(const CStringUtf8& host, std::int32_t port) override;
    bool checkConnect() override;
    void disconnect() override;
    std::int64_t send(const void* data, std::int64_t length) override;
    std::int64_t recv(void* area, std::int64_t size) override;
    std::int32_t lastIOReturnCode() const override { return m_lastIOReturnCode; }
    std::int32_t lastSSLError() const override { return m_lastSSLError; }
    std::shared_ptr<ISocket> accept() override;
    bool continueHandshake() override;
    std::int32_t state() const override { return m_state; }
    bool isIPv6() const override;
    CStringUtf8 compression() const override { return m_compression; }

    // OpenSSL's verification result of the peer (X509_V_OK when it verified).
    long verifyResult() const;
    // What the agent hears about the peer's certificate.
    CSSLPeerInfo peerInfo() const;
    SSL* nativeHandle() const noexcept { return m_ssl.get(); }

private:
    struct SslFree {
        void operator()(SSL* ssl) const noexcept { SSL_free(ssl); }
    };

    CSSLSocket(std::shared_ptr<CSimpleSocket> accepted, CSSLContext& context);
    void attach();
    void expectPeerName(const CStringUtf8& host);
    bool handshakeStep(bool client);
    std::int64_t finishIO(const char* operation, int returnCode, int systemError);
    void enterFailed();
    void reportPeerCertificate();

    std::shared_ptr<CSimpleSocket> m_socket;
    CSSLContext* m_context;
    std::unique_ptr<SSL, SslFree> m_ssl;
    bool m_shutdownSent = false;
    bool m_certificateReported = false;
    std::int32_t m_lastIOReturnCode = 0;
    std::int32_t m_lastSSLError = 0;
    std::int32_t m_state = stUninitialized;
    CStringUtf8 m_compression;
};

} // namespace vex::base::net
