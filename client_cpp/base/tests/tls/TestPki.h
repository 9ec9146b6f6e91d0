#pragma once

#include "base/CStringUtf8.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>
#include <vector>

// Certificates made on the fly for the TLS tests: a key pair per certificate
// (EC P-256), signed by its issuer or by itself.
namespace testpki {

struct CertificateSpec {
    std::string commonName;
    std::vector<std::string> dnsNames;
    std::vector<std::string> ipAddresses;
    long validFromSeconds = -3600; // relative to now
    long validToSeconds = 86400;
    bool authority = false;
};

struct Certificate {
    std::shared_ptr<X509> certificate;
    std::shared_ptr<EVP_PKEY> key;

    vex::base::CStringUtf8 certificatePem() const;
    vex::base::CStringUtf8 keyPem() const;
    // Certificate followed by its key, the form a context takes its own identity in.
    vex::base::CStringUtf8 identityPem() const { return certificatePem() + keyPem(); }
};

// Self-signed when `issuer` is null.
Certificate makeCertificate(const CertificateSpec& spec, const Certificate* issuer = nullptr);
// An empty revocation list of the issuer.
vex::base::CStringUtf8 makeRevocationListPem(const Certificate& issuer);

} // namespace testpki
