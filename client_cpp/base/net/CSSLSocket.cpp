#include "base/net/CSSLSocket.h"

#include "base/net/CNetUtils.h"
#include "base/net/CSSLContext.h"
#include "base/net/SSLErrors.h"

#include <openssl/err.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace vex::base::net {

namespace {

int clampLength(std::int64_t length) noexcept
{
    return static_cast<int>(std::min<std::int64_t>(length, INT_MAX));
}

CStringUtf8 compressionName(SSL* ssl)
{
    const COMP_METHOD* method = SSL_get_current_compression(ssl);
    const char* name = method ? SSL_COMP_get_name(method) : nullptr;
    try {
        return CStringUtf8(name ? name : "");
    } catch (const EException&) {
        return {};
    }
}

CStringUtf8 commonNameOf(X509* certificate)
{
    X509_NAME* subject = X509_get_subject_name(certificate);
    const int index = subject ? X509_NAME_get_index_by_NID(subject, NID_commonName, -1) : -1;
    if (index < 0)
        return {};
    const ASN1_STRING* data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index));
    unsigned char* utf8 = nullptr;
    const int length = ASN1_STRING_to_UTF8(&utf8, data);
    CStringUtf8 name;
    // A name with an embedded NUL would read as a different, shorter name.
    if (length >= 0 && std::strlen(reinterpret_cast<char*>(utf8)) == static_cast<std::size_t>(length)) {
        try {
            name = CStringUtf8(reinterpret_cast<char*>(utf8), static_cast<std::size_t>(length));
        } catch (const EException&) {
            name.clear();
        }
    }
    OPENSSL_free(utf8);
    return name;
}

} // namespace

CSSLSocket::CSSLSocket(bool ipv6, CSSLContext& context)
    : m_socket(std::make_shared<CSimpleSocket>(ipv6)), m_context(&context)
{
    m_socket->setNonBlockMode(true);
    attach();
    m_state = stNew;
}

CSSLSocket::CSSLSocket(std::shared_ptr<CSimpleSocket> accepted, CSSLContext& context)
    : m_socket(std::move(accepted)), m_context(&context)
{
    m_socket->setNonBlockMode(true);
    attach();
    SSL_set_accept_state(m_ssl.get());
    m_state = stConnecting;
}

CSSLSocket::~CSSLSocket()
{
    disconnect();
}

void CSSLSocket::attach()
{
    m_context->prepareTrustStore();
    m_ssl.reset(SSL_new(m_context->nativeHandle()));
    if (!m_ssl)
        throw sslError("CSSLSocket: SSL_new() failed");
    ERR_clear_error();
    if (SSL_set_fd(m_ssl.get(), static_cast<int>(m_socket->handle())) != 1)
        throw sslError("CSSLSocket: SSL_set_fd() failed");
}

bool CSSLSocket::isIPv6() const
{
    if (!m_socket)
        throw ENetException("CSSLSocket: a socket storage hasn't been initialized");
    return m_socket->isIPv6();
}

void CSSLSocket::expectPeerName(const CStringUtf8& host)
{
    if (m_context->isServer())
        return;
    // The certificate must name the host we asked for: its address for an address
    // literal, its DNS name otherwise.
    const bool literal = CNetUtils::hostLiteralKind(host) != CNetUtils::hkName;
    const int ok = literal ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(m_ssl.get()), host.c_str())
                           : SSL_set1_host(m_ssl.get(), host.c_str());
    if (ok != 1)
        throw sslError("CSSLSocket: SSL_set1_host() failed");
    SSL_set_hostflags(m_ssl.get(), X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
}

bool CSSLSocket::connect(const CStringUtf8& host, std::int32_t port)
{
    ERR_clear_error();
    // Server name indication carries host names only, never an address (RFC 6066).
    if (CNetUtils::hostLiteralKind(host) == CNetUtils::hkName && SSL_set_tlsext_host_name(m_ssl.get(), host.c_str()) != 1)
        throw sslError("SSL_set_tlsext_host_name failed");
    expectPeerName(host);
    m_state = stConnecting;
    SSL_set_connect_state(m_ssl.get());
    if (m_socket->connect(host, port))
        return handshakeStep(true);
    return false;
}

bool CSSLSocket::checkConnect()
{
    if (m_state != stConnecting)
        return false;
    if (m_socket->checkConnect())
        return handshakeStep(true);
    return false;
}

bool CSSLSocket::continueHandshake()
{
    if (m_state != stConnecting)
        return false;
    return handshakeStep(false);
}

std::shared_ptr<ISocket> CSSLSocket::accept()
{
    std::shared_ptr<CSimpleSocket> inner = m_socket->acceptSimple();
    if (!inner)
        return {};
    std::shared_ptr<CSSLSocket> accepted(new CSSLSocket(std::move(inner), *m_context));
    accepted->handshakeStep(false);
    return accepted;
}

bool CSSLSocket::handshakeStep(bool client)
{
    if (!client && !m_socket->isDataToReadAvailable())
        return false;
    ERR_clear_error();
    errno = 0;
    const int result = client ? SSL_connect(m_ssl.get()) : SSL_accept(m_ssl.get());
    const int systemError = errno;
    if (result > 0) {
        m_state = stConnected;
        m_compression = compressionName(m_ssl.get());
        reportPeerCertificate();
        // The agent may have closed a connection it does not accept.
        return m_state == stConnected;
    }
    if (result == 0) {
        if (client)
            throw ENetException("CSSLSocket: SSL_connect() error");
        enterFailed();
        return false;
    }
    const char* operation =
        client ? "CSSLSocket: SSL_connect() failed" : "CSSLSocket: SSL_accept() failed";
    const int errorClass = SSL_get_error(m_ssl.get(), result);
    switch (errorClass) {
    case SSL_ERROR_WANT_READ:
    case SSL_ERROR_WANT_WRITE:
        return false;
    case SSL_ERROR_SYSCALL:
        if (isRetryableSocketError(systemError))
            return false;
        [[fallthrough]];
    case SSL_ERROR_SSL: {
        ENetException failure = sslIOError(operation, result, errorClass, systemError);
        enterFailed();
        // A peer that failed verification is still reported, before the error.
        if (SSL_get_verify_result(m_ssl.get()) != X509_V_OK)
            reportPeerCertificate();
        throw failure;
    }
    default:
        throw sslIOError(operation, result, errorClass, systemError);
    }
}

std::int64_t CSSLSocket::send(const void* data, std::int64_t length)
{
    if (m_state != stConnected)
        return 0;
    if (!m_socket->isConnected())
        throw ENetException("CSSLSocket: Only connected socket can send.");
    if (length <= 0)
        return 0;
    ERR_clear_error();
    errno = 0;
    const int result = SSL_write(m_ssl.get(), data, clampLength(length));
    return finishIO("SSL_write()", result, errno);
}

std::int64_t CSSLSocket::recv(void* area, std::int64_t size)
{
    if (m_state != stConnected)
        return 0;
    if (!m_socket->isConnected())
        throw ENetException("CSSLSocket: Only connected socket can recv.");
    if (size <= 0)
        return 0;
    ERR_clear_error();
    errno = 0;
    const int result = SSL_read(m_ssl.get(), area, clampLength(size));
    return finishIO("SSL_read()", result, errno);
}

std::int64_t CSSLSocket::finishIO(const char* operation, int returnCode, int systemError)
{
    m_lastIOReturnCode = returnCode;
    m_lastSSLError = 0;
    if (returnCode > 0)
        return returnCode;
    if (returnCode == 0) {
        // The peer closed the TLS session.
        enterFailed();
        return 0;
    }
    const int errorClass = SSL_get_error(m_ssl.get(), returnCode);
    m_lastSSLError = errorClass;
    switch (errorClass) {
    case SSL_ERROR_WANT_READ:
    case SSL_ERROR_WANT_WRITE:
        return 0;
    case SSL_ERROR_SYSCALL:
        if (isRetryableSocketError(systemError))
            return 0;
        [[fallthrough]];
    case SSL_ERROR_SSL: {
        ENetException failure = sslIOError(operation, returnCode, errorClass, systemError);
        enterFailed();
        throw failure;
    }
    default:
        throw sslIOError(operation, returnCode, errorClass, systemError);
    }
}

void CSSLSocket::disconnect()
{
    try {
        if (m_state == stNew) {
            m_socket->disconnect();
        } else if (m_state == stConnecting || m_state == stConnected || m_state == stFailed) {
            // No close_notify while the handshake is unfinished or after a fatal error:
            // OpenSSL refuses it there, and the plain socket must still be closed.
            if (!m_shutdownSent && !SSL_in_init(m_ssl.get())) {
                ERR_clear_error();
                const int result = SSL_shutdown(m_ssl.get());
                if (result == 1) {
                    m_socket->markFailed();
                    m_state = stClosed;
                    return;
                }
                if (result < 0)
                    throw sslError("CSSLSocket: SSL_shutdown failed");
                m_shutdownSent = true;
            }
            m_socket->disconnect();
        }
    } catch (const ENetException&) {
    }
    m_state = stClosed;
}

void CSSLSocket::enterFailed()
{
    m_state = stFailed;
    m_compression = compressionName(m_ssl.get());
}

long CSSLSocket::verifyResult() const
{
    return SSL_get_verify_result(m_ssl.get());
}

CSSLPeerInfo CSSLSocket::peerInfo() const
{
    CSSLPeerInfo info;
    X509* certificate = SSL_get0_peer_certificate(m_ssl.get());
    if (!certificate) {
        // After a failed verification the certificate is only found in the chain.
        STACK_OF(X509)* chain = SSL_get_peer_cert_chain(m_ssl.get());
        if (chain && sk_X509_num(chain) > 0)
            certificate = sk_X509_value(chain, 0);
    }
    if (!certificate)
        return info;
    const long result = verifyResult();
    info.hasCertificate = true;
    info.verified = result == X509_V_OK;
    info.expired = result == X509_V_ERR_CERT_HAS_EXPIRED;
    info.commonName = commonNameOf(certificate);
    return info;
}

void CSSLSocket::reportPeerCertificate()
{
    if (m_certificateReported)
        return;
    m_certificateReported = true;
    if (const std::shared_ptr<ISSLAgent> agent = m_context->agent())
        agent->onPeerCertificate(*this, peerInfo());
}

} // namespace vex::base::net
