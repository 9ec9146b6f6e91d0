#include "base/net/CSSLContext.h"

#include "base/net/CSSLBIOMem.h"
#include "base/net/SSLErrors.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace vex::base::net {

namespace {

// Keys and certificates come from texts, never from a prompt on the terminal.
int noPassword(char*, int, int, void*)
{
    return 0;
}

struct X509InfoStackFree {
    void operator()(STACK_OF(X509_INFO) * infos) const noexcept
    {
        sk_X509_INFO_pop_free(infos, X509_INFO_free);
    }
};

struct X509Free {
    void operator()(X509* certificate) const noexcept { X509_free(certificate); }
};

struct EvpKeyFree {
    void operator()(EVP_PKEY* key) const noexcept { EVP_PKEY_free(key); }
};

} // namespace

CSSLContext::CSSLContext(bool server, const CStringUtf8& protocol)
    : m_method(server ? TLS_server_method() : TLS_client_method()),
      m_context(SSL_CTX_new(m_method)),
      m_server(server)
{
    if (!m_context)
        throw sslError("CSSLContext: SSL_CTX_new() failed");
    if (protocol == "TLSv1") {
        // Old peers: TLS 1.0 and 1.1 only work at security level 0. That level is for the
        // protocol only: certificate chains are still verified at the default level, so weak
        // keys and SHA-1/MD5 signatures stay refused whatever the protocol.
        const int defaultLevel = SSL_CTX_get_security_level(m_context);
        SSL_CTX_set_min_proto_version(m_context, TLS1_VERSION);
        SSL_CTX_set_security_level(m_context, 0);
        X509_VERIFY_PARAM_set_auth_level(SSL_CTX_get0_param(m_context), defaultLevel > 0 ? defaultLevel : 1);
    } else {
        SSL_CTX_set_options(m_context, SSL_OP_NO_SSLv3 | SSL_OP_NO_TLSv1 | SSL_OP_NO_TLSv1_1);
        SSL_CTX_set_min_proto_version(m_context, TLS1_2_VERSION);
    }
    SSL_CTX_set_session_cache_mode(m_context, SSL_SESS_CACHE_OFF);
    // Non-blocking writes are retried from a buffer that may have moved in the meantime.
    SSL_CTX_set_mode(m_context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    SSL_CTX_set_default_passwd_cb(m_context, noPassword);
    if (!m_server)
        requirePeerVerification();
}

CSSLContext::~CSSLContext()
{
    SSL_CTX_free(m_context);
}

// With revocation checking on, an issuer that publishes no list is no reason to refuse its
// certificates; a certificate listed as revoked is.
static int acceptMissingRevocationList(int ok, X509_STORE_CTX* store)
{
    if (!ok && X509_STORE_CTX_get_error(store) == X509_V_ERR_UNABLE_TO_GET_CRL) {
        X509_STORE_CTX_set_error(store, X509_V_OK);
        return 1;
    }
    return ok;
}

void CSSLContext::requirePeerVerification()
{
    const int mode = m_server ? SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT : SSL_VERIFY_PEER;
    SSL_CTX_set_verify(m_context, mode, acceptMissingRevocationList);
    SSL_CTX_set_verify_depth(m_context, kVerifyDepth);
}

void CSSLContext::setCertificate(const CStringUtf8& pem)
{
    ERR_clear_error();
    CSSLBIOMem input(pem);
    const std::unique_ptr<X509, X509Free> certificate(
        PEM_read_bio_X509(input.bio(), nullptr, noPassword, nullptr));
    if (!certificate)
        throw sslError("CSSLContext: x509 is not valid");
    if (SSL_CTX_use_certificate(m_context, certificate.get()) != 1)
        throw sslError("CSSLContext: setCertificate() failed");
    ERR_clear_error();
    const std::unique_ptr<EVP_PKEY, EvpKeyFree> key(
        PEM_read_bio_PrivateKey(input.bio(), nullptr, noPassword, nullptr));
    if (!key)
        throw sslError("CSSLContext: evpKey is not valid");
    if (SSL_CTX_use_PrivateKey(m_context, key.get()) != 1)
        throw sslError("CSSLContext: SSL_CTX_use_PrivateKey() failed");
    if (SSL_CTX_check_private_key(m_context) != 1)
        throw sslError("CSSLContext: SSL_CTX_check_private_key() failed");
}

int CSSLContext::addTrustedCertificates(const CStringUtf8& pem)
{
    ERR_clear_error();
    CSSLBIOMem input(pem);
    const std::unique_ptr<STACK_OF(X509_INFO), X509InfoStackFree> infos(
        PEM_X509_INFO_read_bio(input.bio(), nullptr, noPassword, nullptr));
    if (!infos)
        throw sslError("CSSLContext: PEM_X509_INFO_read_bio() failed");
    if (m_systemStoreLoaded) {
        // Certificates of our own replace the system's store rather than join it.
        if (X509_STORE* fresh = X509_STORE_new()) {
            SSL_CTX_set_cert_store(m_context, fresh);
            m_systemStoreLoaded = false;
        }
    }
    X509_STORE* store = SSL_CTX_get_cert_store(m_context);
    if (!store || m_systemStoreLoaded)
        throw sslError("SSL_CTX_get_cert_store failed");

    int added = 0;
    int certificates = 0;
    int revocationLists = 0;
    for (int i = 0; i < sk_X509_INFO_num(infos.get()); ++i) {
        const X509_INFO* info = sk_X509_INFO_value(infos.get(), i);
        if (info->x509 && X509_STORE_add_cert(store, info->x509) == 1) {
            ++added;
            ++certificates;
        }
        if (info->crl && X509_STORE_add_crl(store, info->crl) == 1) {
            ++added;
            ++revocationLists;
        }
    }
    // A CA text that trusts nobody must not fall back to the system's store in silence.
    if (certificates == 0 && !m_trustedAdded)
        throw sslError("CSSLContext: the CA text holds no certificate");
    // Loaded revocation lists are consulted for the server's certificate.
    if (revocationLists > 0)
        X509_STORE_set_flags(store, X509_V_FLAG_CRL_CHECK);
    if (added > 0) {
        m_trustedAdded = true;
        requirePeerVerification();
    }
    return added;
}

void CSSLContext::prepareTrustStore()
{
    if (m_server || m_trustedAdded || m_systemStoreLoaded)
        return;
    ERR_clear_error();
    SSL_CTX_set_default_verify_paths(m_context);
    ERR_clear_error();
    m_systemStoreLoaded = true;
}

} // namespace vex::base::net
