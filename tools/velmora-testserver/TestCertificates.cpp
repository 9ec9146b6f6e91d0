#include "TestCertificates.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <memory>
#include <stdexcept>

namespace velmora::testserver {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + what);
}

KeyPtr newKey()
{
    KeyPtr key(EVP_EC_gen("P-256"));
    check(key != nullptr, "EVP_EC_gen");
    return key;
}

void addExtension(X509* cert, X509* issuer, int nid, const std::string& value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    check(extension != nullptr, "extension");
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

CertPtr newCertificate(EVP_PKEY* key, const std::string& commonName, int validDays)
{
    static std::atomic<long> serial{1000};
    CertPtr cert(X509_new());
    check(cert != nullptr, "X509_new");
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial++);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 60L * 60 * 24 * validDays);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    return cert;
}

std::string certificateText(X509* cert)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return text;
}

std::string keyText(EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return text;
}

} // namespace

struct CTestAuthority::Keys {
    KeyPtr key;
    CertPtr cert;
};

CTestAuthority::CTestAuthority(const std::string& commonName) : m_keys(new Keys)
{
    m_keys->key = newKey();
    m_keys->cert = newCertificate(m_keys->key.get(), commonName, 365);
    X509_set_issuer_name(m_keys->cert.get(), X509_get_subject_name(m_keys->cert.get()));
    addExtension(m_keys->cert.get(), m_keys->cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(m_keys->cert.get(), m_keys->cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    addExtension(m_keys->cert.get(), m_keys->cert.get(), NID_subject_key_identifier, "hash");
    check(X509_sign(m_keys->cert.get(), m_keys->key.get(), EVP_sha256()) > 0, "sign CA");
    m_pem = {certificateText(m_keys->cert.get()), keyText(m_keys->key.get())};
}

CTestAuthority::~CTestAuthority()
{
    delete m_keys;
}

CPemPair CTestAuthority::issueServerCertificate(const std::vector<std::string>& dnsNames,
                                                const std::vector<std::string>& ipAddresses, int validDays) const
{
    KeyPtr key = newKey();
    const std::string commonName = dnsNames.empty() ? (ipAddresses.empty() ? "server" : ipAddresses[0]) : dnsNames[0];
    CertPtr cert = newCertificate(key.get(), commonName, validDays);
    X509_set_issuer_name(cert.get(), X509_get_subject_name(m_keys->cert.get()));
    std::string names;
    for (const std::string& dns : dnsNames)
        names += (names.empty() ? "DNS:" : ",DNS:") + dns;
    for (const std::string& ip : ipAddresses)
        names += (names.empty() ? "IP:" : ",IP:") + ip;
    if (!names.empty())
        addExtension(cert.get(), m_keys->cert.get(), NID_subject_alt_name, names);
    addExtension(cert.get(), m_keys->cert.get(), NID_basic_constraints, "critical,CA:FALSE");
    addExtension(cert.get(), m_keys->cert.get(), NID_ext_key_usage, "serverAuth");
    addExtension(cert.get(), m_keys->cert.get(), NID_authority_key_identifier, "keyid:always");
    check(X509_sign(cert.get(), m_keys->key.get(), EVP_sha256()) > 0, "sign server");
    return {certificateText(cert.get()), keyText(key.get())};
}

} // namespace velmora::testserver
