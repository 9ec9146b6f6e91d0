#include "TestPki.h"

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <stdexcept>

namespace testpki {

namespace {

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("test PKI: ") + what);
}

template <class Write>
vex::base::CStringUtf8 pemOf(Write write)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    check(bio && write(bio.get()) == 1, "PEM write");
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return vex::base::CStringUtf8(data, static_cast<std::size_t>(length));
}

void addExtension(X509* certificate, X509* issuer, int nid, const std::string& value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    check(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

std::string subjectAltNames(const CertificateSpec& spec)
{
    std::string names;
    for (const auto& name : spec.dnsNames)
        names += (names.empty() ? "DNS:" : ",DNS:") + name;
    for (const auto& address : spec.ipAddresses)
        names += (names.empty() ? "IP:" : ",IP:") + address;
    return names;
}

std::atomic<long> g_serial{1};

} // namespace

vex::base::CStringUtf8 Certificate::certificatePem() const
{
    return pemOf([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); });
}

vex::base::CStringUtf8 Certificate::keyPem() const
{
    return pemOf([&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

Certificate makeCertificate(const CertificateSpec& spec, const Certificate* issuer)
{
    Certificate out;
    out.key.reset(EVP_EC_gen("P-256"), EVP_PKEY_free);
    check(out.key != nullptr, "key");
    out.certificate.reset(X509_new(), X509_free);
    X509* certificate = out.certificate.get();
    check(certificate != nullptr, "certificate");

    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), g_serial++);
    X509_gmtime_adj(X509_getm_notBefore(certificate), spec.validFromSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), spec.validToSeconds);
    X509_set_pubkey(certificate, out.key.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(spec.commonName.c_str()), -1, -1, 0);
    X509* signer = issuer ? issuer->certificate.get() : certificate;
    X509_set_issuer_name(certificate, X509_get_subject_name(signer));

    if (spec.authority) {
        addExtension(certificate, signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(certificate, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(certificate, signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(certificate, signer, NID_ext_key_usage, "serverAuth,clientAuth");
    }
    addExtension(certificate, signer, NID_subject_key_identifier, "hash");
    const std::string names = subjectAltNames(spec);
    if (!names.empty())
        addExtension(certificate, signer, NID_subject_alt_name, names);

    EVP_PKEY* signingKey = issuer ? issuer->key.get() : out.key.get();
    check(X509_sign(certificate, signingKey, EVP_sha256()) > 0, "sign");
    return out;
}

vex::base::CStringUtf8 makeRevocationListPem(const Certificate& issuer)
{
    const std::unique_ptr<X509_CRL, decltype(&X509_CRL_free)> crl(X509_CRL_new(), X509_CRL_free);
    check(crl != nullptr, "CRL");
    X509_CRL_set_version(crl.get(), 1);
    X509_CRL_set_issuer_name(crl.get(), X509_get_subject_name(issuer.certificate.get()));
    const std::unique_ptr<ASN1_TIME, decltype(&ASN1_TIME_free)> now(X509_gmtime_adj(nullptr, 0), ASN1_TIME_free);
    const std::unique_ptr<ASN1_TIME, decltype(&ASN1_TIME_free)> next(X509_gmtime_adj(nullptr, 86400), ASN1_TIME_free);
    X509_CRL_set1_lastUpdate(crl.get(), now.get());
    X509_CRL_set1_nextUpdate(crl.get(), next.get());
    check(X509_CRL_sign(crl.get(), issuer.key.get(), EVP_sha256()) > 0, "CRL sign");
    return pemOf([&](BIO* bio) { return PEM_write_bio_X509_CRL(bio, crl.get()); });
}

} // namespace testpki
