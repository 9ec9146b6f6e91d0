#include "clientcore/services/settings/CCryptContext.h"

#include "clientcore/services/settings/CCipherSecrets.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <cstring>
#include <memory>

namespace Poker::cc {

namespace {

constexpr int kIterations = 1000;
constexpr int kLegacyIterations = 10;

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

bool md5(const void* bytes, std::size_t length, unsigned char out[16])
{
    unsigned int outLength = 0;
    return EVP_Digest(bytes, length, out, &outLength, EVP_md5(), nullptr) == 1 && outLength == 16;
}

bool fitsInt(std::size_t length) { return length <= static_cast<std::size_t>(INT_MAX); }

void toHex(const unsigned char* bytes, std::size_t length, const char* digits, char* out)
{
    for (std::size_t i = 0; i < length; ++i) {
        out[2 * i] = digits[bytes[i] >> 4];
        out[2 * i + 1] = digits[bytes[i] & 0x0f];
    }
}

// The text to use: the given one, or the configured default when null or empty.
const char* orDefault(const char* text, const CryptByteArray& fallback)
{
    if (text && *text)
        return text;
    return fallback.empty() ? nullptr : fallback.chars();
}

} // namespace

CCryptContext::CCryptContext(const char* passPhrase, const char* salt, bool noLegacyFallback)
    : m_noLegacyFallback(noLegacyFallback)
{
    CryptByteArray defaultPass;
    CryptByteArray defaultSalt;
    if (!passPhrase || !*passPhrase)
        defaultPass = CCipherSecrets::defaultPassPhrase();
    if (!salt || !*salt)
        defaultSalt = CCipherSecrets::defaultSalt();
    const char* pass = orDefault(passPhrase, defaultPass);
    const char* saltText = orDefault(salt, defaultSalt);
    if (!pass || !saltText)
        return; // no default configured: this context can do nothing
    if (!md5(pass, std::strlen(pass), m_passDigest) || !md5(saltText, std::strlen(saltText), m_saltDigest))
        return;
    m_valid = PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(m_passDigest), sizeof m_passDigest,
                                     m_saltDigest, sizeof m_saltDigest, kIterations, sizeof m_key, m_key) == 1;
}

CCryptContext::~CCryptContext()
{
    OPENSSL_cleanse(m_key, sizeof m_key);
    OPENSSL_cleanse(m_iv, sizeof m_iv);
    OPENSSL_cleanse(m_passDigest, sizeof m_passDigest);
    OPENSSL_cleanse(m_saltDigest, sizeof m_saltDigest);
}

CryptByteArray CCryptContext::encipherTo(const void* bytes, std::size_t length) const
{
    if (!m_valid || !fitsInt(length) || length > SIZE_MAX - kHeaderLength)
        return {};
    CryptByteArray out(kHeaderLength + length);
    if (out.empty())
        return {};
    unsigned char* iv = out.data();
    unsigned char* tag = out.data() + kIvLength;
    unsigned char* cipherText = out.data() + kHeaderLength;
    if (RAND_bytes(iv, kIvLength) != 1)
        return {};
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int written = 0;
    int finalWritten = 0;
    bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
              && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kIvLength, nullptr) == 1
              && EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, m_key, iv) == 1;
    if (ok && length > 0)
        ok = EVP_EncryptUpdate(ctx.get(), cipherText, &written, static_cast<const unsigned char*>(bytes),
                               static_cast<int>(length))
             == 1;
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), cipherText + written, &finalWritten) == 1
         && static_cast<std::size_t>(written + finalWritten) == length
         && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagLength, tag) == 1;
    if (!ok)
        return {};
    return out;
}

CryptByteArray CCryptContext::encipherToBuffer(const char* text) const
{
    if (!text)
        return {};
    return encipherTo(text, std::strlen(text));
}

CryptByteArray CCryptContext::decipherGcm(const unsigned char* bytes, std::size_t length) const
{
    if (length < kHeaderLength || !fitsInt(length))
        return {};
    const std::size_t cipherLength = length - kHeaderLength;
    if (cipherLength == 0)
        return {}; // an empty plaintext counts as nothing deciphered
    CryptByteArray out(cipherLength);
    if (out.empty())
        return {};
    unsigned char tag[kTagLength];
    std::memcpy(tag, bytes + kIvLength, kTagLength);
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int written = 0;
    int finalWritten = 0;
    const bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
                    && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kIvLength, nullptr) == 1
                    && EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, m_key, bytes) == 1
                    && EVP_DecryptUpdate(ctx.get(), out.data(), &written, bytes + kHeaderLength,
                                         static_cast<int>(cipherLength))
                           == 1
                    && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagLength, tag) == 1
                    && EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &finalWritten) == 1;
    if (!ok)
        return {};
    out.truncate(static_cast<std::size_t>(written + finalWritten));
    return out;
}

CryptByteArray CCryptContext::decipherLegacy(const unsigned char* bytes, std::size_t length) const
{
    if (length == 0 || !fitsInt(length))
        return {};
    CryptByteArray out(length);
    if (out.empty())
        return {};
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int written = 0;
    int finalWritten = 0;
    const bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cfb128(), nullptr, m_key, m_iv) == 1
                    && EVP_DecryptUpdate(ctx.get(), out.data(), &written, bytes, static_cast<int>(length)) == 1
                    && EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &finalWritten) == 1;
    if (!ok)
        return {};
    out.truncate(static_cast<std::size_t>(written + finalWritten));
    return out;
}

CryptByteArray CCryptContext::decipherOneMode(const unsigned char* bytes, std::size_t length) const
{
    if (!m_valid)
        return {};
    return m_gcm ? decipherGcm(bytes, length) : decipherLegacy(bytes, length);
}

CCryptContext CCryptContext::legacyContext() const
{
    char data[32];
    toHex(m_passDigest, sizeof m_passDigest, "0123456789abcdef", data);
    char saltHex[32];
    toHex(m_saltDigest, sizeof m_saltDigest, "0123456789ABCDEF", saltHex);
    CCryptContext legacy;
    legacy.m_gcm = false;
    legacy.m_noLegacyFallback = true;
    legacy.m_valid = EVP_BytesToKey(EVP_aes_256_cbc(), EVP_sha1(), reinterpret_cast<const unsigned char*>(saltHex),
                                    reinterpret_cast<const unsigned char*>(data), sizeof data, kLegacyIterations,
                                    legacy.m_key, legacy.m_iv)
                     == 32;
    OPENSSL_cleanse(data, sizeof data);
    OPENSSL_cleanse(saltHex, sizeof saltHex);
    return legacy;
}

CryptByteArray CCryptContext::decipherTo(const void* bytes, std::size_t length) const
{
    const auto* input = static_cast<const unsigned char*>(bytes);
    CryptByteArray result = decipherOneMode(input, length);
    if (!result.empty() || m_noLegacyFallback || !m_valid)
        return result;
    return legacyContext().decipherOneMode(input, length);
}

CryptByteArray CCryptContext::decipherToText(const void* bytes, std::size_t length) const
{
    CryptByteArray plain = decipherTo(bytes, length);
    if (plain.empty())
        return {};
    CryptByteArray text(plain.size() + 1);
    if (text.empty())
        return {};
    std::memcpy(text.data(), plain.data(), plain.size());
    text.data()[plain.size()] = 0;
    return text;
}

CryptByteArray makeRandomKeyText()
{
    static constexpr char kAlphabet[] = "0123456789"
                                        "!#$%*+-="
                                        "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                        "abcdefghijklmnopqrstuvwxyz";
    static_assert(sizeof kAlphabet - 1 == 70);
    CryptByteArray key(33);
    if (key.empty() || RAND_priv_bytes(key.data(), 33) != 1)
        return {};
    for (std::size_t i = 0; i < 32; ++i)
        key.data()[i] = static_cast<unsigned char>(kAlphabet[key.data()[i] % 70]);
    key.data()[32] = 0;
    return key;
}

} // namespace Poker::cc
