#pragma once

#include <QByteArray>

#include <cstddef>

namespace Poker::cc {

// A buffer of secret bytes (keys, deciphered passwords and tokens). It can be moved but not
// copied by accident, and every release wipes the bytes before they are freed, so a secret
// does not linger in freed memory.
class CryptByteArray {
public:
    CryptByteArray() noexcept = default;
    // Allocates `length` bytes (not initialised); a failed allocation leaves the buffer empty.
    explicit CryptByteArray(std::size_t length);
    CryptByteArray(const void* bytes, std::size_t length);
    ~CryptByteArray() { clear(); }

    CryptByteArray(CryptByteArray&& other) noexcept;
    CryptByteArray& operator=(CryptByteArray&& other) noexcept;
    CryptByteArray(const CryptByteArray&) = delete;
    CryptByteArray& operator=(const CryptByteArray&) = delete;

    CryptByteArray copy() const { return CryptByteArray(m_data, m_length); }
    // Wipes the held bytes, then takes a copy of the array's bytes.
    void assign(const QByteArray& bytes);
    // Wipes and frees the held bytes.
    void clear() noexcept;

    unsigned char* data() noexcept { return m_data; }
    const unsigned char* data() const noexcept { return m_data; }
    const char* chars() const noexcept { return reinterpret_cast<const char*>(m_data); }
    std::size_t size() const noexcept { return m_length; }
    bool empty() const noexcept { return m_length == 0; }
    // Shortens the held length without reallocating (the tail is wiped).
    void truncate(std::size_t length) noexcept;

    friend bool operator==(const CryptByteArray& a, const CryptByteArray& b) noexcept;

private:
    std::size_t m_length = 0;
    unsigned char* m_data = nullptr;
};

} // namespace Poker::cc
