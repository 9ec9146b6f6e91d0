// What a client context refuses besides an unknown or mismatched certificate: weak keys and
// signatures also when old protocols are allowed, revoked certificates once revocation lists
// are loaded, a CA text without certificates; and what it leaves out of the server name.
#include "TestPki.h"
#include "TlsLoopback.h"

#include "base/net/CSSLContext.h"
#include "base/net/ENetException.h"
#include "base/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <string>

using namespace vex::base;
using namespace vex::base::net;
using testpki::Certificate;
using testpki::makeCertificate;
using vex::base::test::messageOf;

namespace {

const Certificate& root()
{
    static const Certificate ca = makeCertificate({"Hardening Root", {}, {}, -3600, 86400, true});
    return ca;
}

std::string pemOf(X509* certificate, EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, certificate);
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return text;
}

// A server certificate for 127.0.0.1 with the given key and digest, signed by the root; its
// certificate-and-key PEM text.
std::string leafPem(EVP_PKEY* key, const EVP_MD* digest, long serial)
{
    X509* certificate = X509_new();
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 86400);
    X509_set_pubkey(certificate, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate, X509_get_subject_name(root().certificate.get()));
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, root().certificate.get(), certificate, nullptr, nullptr, 0);
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, names, -1);
    X509_EXTENSION_free(names);
    X509_sign(certificate, root().key.get(), digest);
    const std::string pem = pemOf(certificate, key);
    X509_free(certificate);
    return pem;
}

// A revocation list of the root naming these serial numbers.
std::string revocationListPem(const std::vector<long>& revoked)
{
    X509_CRL* list = X509_CRL_new();
    X509_CRL_set_version(list, 1);
    X509_CRL_set_issuer_name(list, X509_get_subject_name(root().certificate.get()));
    ASN1_TIME* now = ASN1_TIME_adj(nullptr, time(nullptr), 0, -60);
    ASN1_TIME* next = ASN1_TIME_adj(nullptr, time(nullptr), 1, 0);
    X509_CRL_set1_lastUpdate(list, now);
    X509_CRL_set1_nextUpdate(list, next);
    for (long serial : revoked) {
        X509_REVOKED* entry = X509_REVOKED_new();
        ASN1_INTEGER* number = ASN1_INTEGER_new();
        ASN1_INTEGER_set(number, serial);
        X509_REVOKED_set_serialNumber(entry, number);
        X509_REVOKED_set_revocationDate(entry, now);
        X509_CRL_add0_revoked(list, entry);
        ASN1_INTEGER_free(number);
    }
    X509_CRL_sort(list);
    X509_CRL_sign(list, root().key.get(), EVP_sha256());
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509_CRL(bio, list);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    ASN1_TIME_free(now);
    ASN1_TIME_free(next);
    X509_CRL_free(list);
    return text;
}

// Does a client of `protocol` trusting the root (and the extra PEM) complete a handshake
// with a server presenting `identity`?
bool accepted(const char* protocol, const std::string& identity, const std::string& extraTrusted = {})
{
    tlstest::TlsLoopback tls("TLSv1", protocol); // the server may present anything
    tls.serverContext.setCertificate(identity.c_str());
    tls.clientContext.addTrustedCertificates((root().certificatePem() + extraTrusted.c_str()).c_str());
    try {
        return tls.handshake("127.0.0.1") && tls.clientAgent->last.verified;
    } catch (const ENetException&) {
        return false;
    }
}

struct WeakCase {
    const char* name;
    EVP_PKEY* key;
    const EVP_MD* digest;
};

TEST(TlsHardening, WeakKeysAndSignaturesRefusedAlsoWithOldProtocols)
{
    EVP_PKEY* rsa1024 = EVP_RSA_gen(1024);
    EVP_PKEY* ec = EVP_EC_gen("P-256");
    const WeakCase cases[] = {{"RSA 1024-bit key", rsa1024, EVP_sha256()}, {"SHA-1 signature", ec, EVP_sha1()}};
    for (const char* protocol : {"TLSv1", "TLSv1_2"}) {
        for (const WeakCase& c : cases) {
            SCOPED_TRACE(std::string(protocol) + ": " + c.name);
            EXPECT_FALSE(accepted(protocol, leafPem(c.key, c.digest, 7)));
        }
        SCOPED_TRACE(protocol);
        EXPECT_TRUE(accepted(protocol, leafPem(ec, EVP_sha256(), 8))); // the same with a sound certificate
    }
    EVP_PKEY_free(rsa1024);
    EVP_PKEY_free(ec);
}

TEST(TlsHardening, RevocationListsAreConsulted)
{
    EVP_PKEY* ec = EVP_EC_gen("P-256");
    const std::string server = leafPem(ec, EVP_sha256(), 42);
    EXPECT_FALSE(accepted("TLSv1_2", server, revocationListPem({41, 42})));
    EXPECT_TRUE(accepted("TLSv1_2", server, revocationListPem({41})));
    // A list of another issuer only: the root publishes none, its certificates stay good.
    const Certificate other = makeCertificate({"Other Root", {}, {}, -3600, 86400, true});
    EXPECT_TRUE(accepted("TLSv1_2", server, (other.certificatePem() + testpki::makeRevocationListPem(other)).c_str()));
    EVP_PKEY_free(ec);
}

TEST(TlsHardening, CaTextWithoutCertificateIsAnError)
{
    CSSLContext context(false, "TLSv1_2");
    EXPECT_NE(messageOf<ENetException>([&] {
                  context.addTrustedCertificates(testpki::makeRevocationListPem(root()));
              }).find("CSSLContext: the CA text holds no certificate"),
              std::string::npos);
    EXPECT_FALSE(context.hasTrustedCertificates());
}

TEST(TlsHardening, ServerNameCarriesHostNamesOnly)
{
    const Certificate server = makeCertificate({"localhost", {"localhost"}, {"127.0.0.1"}}, &root());
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        tlstest::TlsLoopback tls;
        tls.serverContext.setCertificate(server.identityPem());
        tls.clientContext.addTrustedCertificates(root().certificatePem());
        ASSERT_TRUE(tls.handshake(host));
        const char* sent = SSL_get_servername(tls.client->nativeHandle(), TLSEXT_NAMETYPE_host_name);
        if (std::string(host) == "localhost")
            EXPECT_STREQ(sent, "localhost");
        else
            EXPECT_EQ(sent, nullptr);
    }
}

} // namespace
