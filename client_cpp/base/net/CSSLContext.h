#pragma once

#include "base/CStringUtf8.h"
#include "base/net/ISSLAgent.h"

#include <openssl/ssl.h>

#include <memory>

namespace vex::base::net {

// One OpenSSL context for the client or the server side. Sockets made with it keep a
// pointer to it: the owner keeps it alive longer than they live, and changes it only
// between socket creations.
//
// A client context always verifies the server: its chain against the trusted
// certificates given, or against the system's store when none were given, and the
// host name (or address) given to connect. A server context asks for and verifies a
// client certificate once trusted certificates were given.
class CSSLContext {
public:
    static constexpr int kVerifyDepth = 4;

    // `protocol` "TLSv1" explicitly admits TLS 1.0 and 1.1 (at security level 0, which
    // they need); any other text ("TLSv1_2" among them) means TLS 1.2 or newer.
    CSSLContext(bool server, const CStringUtf8& protocol);
    ~CSSLContext();
    CSSLContext(const CSSLContext&) = delete;
    CSSLContext& operator=(const CSSLContext&) = delete;

    // One PEM text: the own certificate followed by its private key.
    void setCertificate(const CStringUtf8& pem);
    // Adds every certificate and revocation list of the PEM text to the trusted
    // store; returns how many were added.
    int addTrustedCertificates(const CStringUtf8& pem);
    int addCaCertificates(const CStringUtf8& pem) { return addTrustedCertificates(pem); }

    void setSSLAgent(std::shared_ptr<ISSLAgent> agent) { m_agent = std::move(agent); }
    void setAgent(std::shared_ptr<ISSLAgent> agent) { setSSLAgent(std::move(agent)); }
    const std::shared_ptr<ISSLAgent>& agent() const noexcept { return m_agent; }

    bool isServer() const noexcept { return m_server; }
    bool hasTrustedCertificates() const noexcept { return m_trustedAdded; }
    SSL_CTX* nativeHandle() const noexcept { return m_context; }

    // Called for every new socket: a client context without trusted certificates of
    // its own falls back to the system's store.
    void prepareTrustStore();

private:
    void requirePeerVerification();

    const SSL_METHOD* m_method;
    SSL_CTX* m_context;
    bool m_server;
    std::shared_ptr<ISSLAgent> m_agent;
    bool m_trustedAdded = false;
    bool m_systemStoreLoaded = false;
};

} // namespace vex::base::net
