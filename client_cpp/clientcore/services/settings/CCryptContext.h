#pragma once

#include "clientcore/services/settings/CryptByteArray.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace Poker::cc {

// The value cipher of enciphered settings. The key is PBKDF2-HMAC-SHA1 (1000 iterations, 32 bytes)
// over the MD5 digests of a pass phrase and a salt. Values are written as AES-256-GCM:
//
//   offset 0  12 bytes  random initialisation vector
//   offset 12 16 bytes  authentication tag
//   offset 28 n bytes   ciphertext, as long as the plaintext (no additional authenticated data)
//
// Reading tries GCM first and then, unless the context forbids it, the older layout: the whole
// value is AES-256-CFB128 ciphertext under a key and vector from EVP_BytesToKey (AES-256-CBC
// parameters, SHA-1, 10 iterations) over the hex texts of the two digests. That layout has no
// integrity check, so a wrong key "succeeds" with garbage: callers that need certainty switch
// the fallback off.
//
// A null or empty pass phrase or salt selects the product's default (CCipherSecrets); when the
// installation provides none, the context is invalid and every operation fails.
// Inputs of any length are handled (the working buffer is sized to the input).
class CCryptContext {
public:
    // Both texts zero-terminated UTF-8, or null.
    CCryptContext(const char* passPhrase, const char* salt, bool noLegacyFallback);

    bool isValid() const noexcept { return m_valid; }

    // The stored layout above; empty on failure.
    CryptByteArray encipherTo(const void* bytes, std::size_t length) const;
    // The bytes of a zero-terminated text without the zero; empty on failure.
    CryptByteArray encipherToBuffer(const char* text) const;
    // The plaintext; empty on failure (an empty plaintext counts as a failure).
    CryptByteArray decipherTo(const void* bytes, std::size_t length) const;
    // The plaintext followed by one zero byte; empty on failure.
    CryptByteArray decipherToText(const void* bytes, std::size_t length) const;

    static constexpr std::size_t kIvLength = 12;
    static constexpr std::size_t kTagLength = 16;
    static constexpr std::size_t kHeaderLength = kIvLength + kTagLength;

private:
    CCryptContext() = default; // the legacy context, built by legacyContext()
    CryptByteArray decipherOneMode(const unsigned char* bytes, std::size_t length) const;
    CryptByteArray decipherGcm(const unsigned char* bytes, std::size_t length) const;
    CryptByteArray decipherLegacy(const unsigned char* bytes, std::size_t length) const;
    CCryptContext legacyContext() const;

    bool m_valid = false;
    bool m_noLegacyFallback = false;
    bool m_gcm = true;
    unsigned char m_key[32] = {};
    unsigned char m_iv[16] = {};
    unsigned char m_passDigest[16] = {};
    unsigned char m_saltDigest[16] = {};

public:
    ~CCryptContext();
    CCryptContext(const CCryptContext& other) = default;
};

// A 32-character random text from a 70-character set, followed by a zero byte (33 bytes);
// empty when the random generator fails. Used as the PIN key.
CryptByteArray makeRandomKeyText();

} // namespace Poker::cc
