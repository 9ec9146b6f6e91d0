#include "clientcore/services/settings/CryptByteArray.h"

#include <openssl/crypto.h>

#include <cstring>
#include <utility>

namespace Poker::cc {

CryptByteArray::CryptByteArray(std::size_t length)
{
    if (length == 0)
        return;
    m_data = static_cast<unsigned char*>(OPENSSL_malloc(length));
    if (m_data)
        m_length = length;
}

CryptByteArray::CryptByteArray(const void* bytes, std::size_t length) : CryptByteArray(length)
{
    if (m_data)
        std::memcpy(m_data, bytes, length);
}

CryptByteArray::CryptByteArray(CryptByteArray&& other) noexcept
    : m_length(std::exchange(other.m_length, 0)), m_data(std::exchange(other.m_data, nullptr))
{
}

CryptByteArray& CryptByteArray::operator=(CryptByteArray&& other) noexcept
{
    if (this != &other) {
        clear();
        m_length = std::exchange(other.m_length, 0);
        m_data = std::exchange(other.m_data, nullptr);
    }
    return *this;
}

void CryptByteArray::assign(const QByteArray& bytes)
{
    clear();
    if (!bytes.isEmpty())
        *this = CryptByteArray(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void CryptByteArray::clear() noexcept
{
    if (m_data) {
        OPENSSL_cleanse(m_data, m_length);
        OPENSSL_free(m_data);
    }
    m_data = nullptr;
    m_length = 0;
}

void CryptByteArray::truncate(std::size_t length) noexcept
{
    if (length >= m_length)
        return;
    OPENSSL_cleanse(m_data + length, m_length - length);
    m_length = length;
    if (m_length == 0)
        clear();
}

bool operator==(const CryptByteArray& a, const CryptByteArray& b) noexcept
{
    return a.m_length == b.m_length && (a.m_length == 0 || std::memcmp(a.m_data, b.m_data, a.m_length) == 0);
}

} // namespace Poker::cc
