#pragma once

#include <string>
#include <vector>

namespace velmora::testserver {

// A certificate and its private key as PEM texts.
struct CPemPair {
    std::string certificate;
    std::string privateKey;
};

// A throw-away certificate authority made in memory for tests and the practice server:
// nothing is read from or written to disk unless the caller does it. EC P-256, SHA-256.
class CTestAuthority {
public:
    explicit CTestAuthority(const std::string& commonName = "Velmora Test CA");
    ~CTestAuthority();
    CTestAuthority(const CTestAuthority&) = delete;
    CTestAuthority& operator=(const CTestAuthority&) = delete;

    const std::string& certificatePem() const noexcept { return m_pem.certificate; }
    // A server certificate for the DNS names and IP addresses given (subject alternative names).
    CPemPair issueServerCertificate(const std::vector<std::string>& dnsNames, const std::vector<std::string>& ipAddresses,
                                    int validDays = 30) const;

private:
    struct Keys;
    Keys* m_keys;
    CPemPair m_pem;
};

} // namespace velmora::testserver
