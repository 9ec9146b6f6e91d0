#pragma once

#include <QByteArray>

#include <filesystem>
#include <map>
#include <string>

namespace Poker::cc {

// The signed list of the files of an update: lines "<sha256 hex>  <relative path>" (the output
// of sha256sum), and a detached signature of those bytes made with the publisher's private key
// (RSA or EC with SHA-256, or Ed25519). The public key comes from the settings, never from the
// download. Without a verified manifest no downloaded code is installed.
class CUpdateManifest {
public:
    // The settings key of the PEM public key.
    static constexpr const char* kPublicKeySetting = "Update/ManifestPublicKey";

    explicit CUpdateManifest(QByteArray publicKeyPem = {});
    static CUpdateManifest fromSettings();

    bool keyConfigured() const { return !m_publicKeyPem.isEmpty(); }
    // Checks the signature of `manifest`; only then are its digests kept. False for a missing or
    // unreadable key, a bad signature or a malformed line.
    bool load(const QByteArray& manifest, const QByteArray& signature);
    bool isVerified() const { return m_verified; }
    // True when the verified manifest lists `relativePath` with the SHA-256 digest of `file`.
    bool matches(const std::string& relativePath, const std::filesystem::path& file) const;

    // The lower-case hexadecimal SHA-256 digest of a file; empty when it cannot be read.
    static std::string fileDigest(const std::filesystem::path& file);

private:
    bool verifySignature(const QByteArray& manifest, const QByteArray& signature) const;

    QByteArray m_publicKeyPem;
    bool m_verified = false;
    std::map<std::string, std::string> m_digests; // relative path -> hex digest
};

} // namespace Poker::cc
