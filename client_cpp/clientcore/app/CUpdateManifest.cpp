#include "clientcore/app/CUpdateManifest.h"

#include "clientcore/services/settings/CSettingsStore.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <QList>

#include <array>
#include <fstream>
#include <memory>

namespace Poker::cc {

namespace {

template <typename T, void (*Free)(T*)>
struct OpenSslDeleter {
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, OpenSslDeleter<EVP_PKEY, EVP_PKEY_free>>;
using BioPtr = std::unique_ptr<BIO, OpenSslDeleter<BIO, BIO_free_all>>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, OpenSslDeleter<EVP_MD_CTX, EVP_MD_CTX_free>>;

KeyPtr readPublicKey(const QByteArray& pem)
{
    BioPtr bio(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    if (!bio)
        return nullptr;
    return KeyPtr(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
}

bool isHexDigest(const QByteArray& text)
{
    if (text.size() != 64)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace

CUpdateManifest::CUpdateManifest(QByteArray publicKeyPem) : m_publicKeyPem(std::move(publicKeyPem)) {}

CUpdateManifest CUpdateManifest::fromSettings()
{
    const vex::base::CStringUtf8 pem = CSettingsStore().getString(kPublicKeySetting);
    return CUpdateManifest(QByteArray(pem.data(), static_cast<qsizetype>(pem.size())));
}

bool CUpdateManifest::verifySignature(const QByteArray& manifest, const QByteArray& signature) const
{
    KeyPtr key = readPublicKey(m_publicKeyPem);
    MdCtxPtr context(EVP_MD_CTX_new());
    if (!key || !context || signature.isEmpty())
        return false;
    // Ed25519 and Ed448 sign the message itself; the other key types sign its SHA-256 digest.
    const int type = EVP_PKEY_get_base_id(key.get());
    const EVP_MD* digest = (type == EVP_PKEY_ED25519 || type == EVP_PKEY_ED448) ? nullptr : EVP_sha256();
    if (EVP_DigestVerifyInit(context.get(), nullptr, digest, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(manifest.constData()),
                            static_cast<size_t>(manifest.size())) == 1;
}

bool CUpdateManifest::load(const QByteArray& manifest, const QByteArray& signature)
{
    m_verified = false;
    m_digests.clear();
    if (!verifySignature(manifest, signature))
        return false;
    std::map<std::string, std::string> digests;
    for (const QByteArray& rawLine : manifest.split('\n')) {
        const QByteArray line = rawLine.endsWith('\r') ? rawLine.chopped(1) : rawLine;
        if (line.isEmpty())
            continue;
        // "<digest>  <name>" in text mode, "<digest> *<name>" in binary mode.
        const QByteArray digest = line.left(64);
        const QByteArray separator = line.mid(64, 2);
        if (!isHexDigest(digest) || (separator != "  " && separator != " *") || line.size() <= 66)
            return false;
        digests[line.mid(66).toStdString()] = digest.toStdString();
    }
    m_digests = std::move(digests);
    m_verified = true;
    return true;
}

bool CUpdateManifest::matches(const std::string& relativePath, const std::filesystem::path& file) const
{
    if (!m_verified)
        return false;
    const auto found = m_digests.find(relativePath);
    return found != m_digests.end() && found->second == fileDigest(file);
}

std::string CUpdateManifest::fileDigest(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    MdCtxPtr context(EVP_MD_CTX_new());
    if (!in || !context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return {};
    std::array<char, 64 * 1024> buffer;
    while (in) {
        in.read(buffer.data(), buffer.size());
        if (in.gcount() > 0 && EVP_DigestUpdate(context.get(), buffer.data(), static_cast<size_t>(in.gcount())) != 1)
            return {};
    }
    if (in.bad())
        return {};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 15];
    }
    return text;
}

} // namespace Poker::cc
