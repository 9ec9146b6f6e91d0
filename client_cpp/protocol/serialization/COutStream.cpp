#include "protocol/serialization/COutStream.h"

#include <cstdlib>
#include <new>
#include <ostream>

namespace Poker {

COutStream::COutStream(void* data, int capacity, ProtocolVersion protocolVersion) noexcept
    : m_begin(static_cast<std::uint8_t*>(data))
    , m_cur(m_begin)
    , m_capEnd(m_begin + (capacity > 0 ? capacity : 0))
    , m_protocolVersion(protocolVersion)
{
    if (!data)
        m_begin = m_cur = m_capEnd = nullptr;
}

COutStream::COutStream(std::ostream* stream, ProtocolVersion protocolVersion) noexcept
    : m_stream(stream)
    , m_protocolVersion(protocolVersion)
{
}

COutStream::COutStream(ProtocolVersion protocolVersion) noexcept
    : m_protocolVersion(protocolVersion)
    , m_owned(true)
{
}

COutStream::~COutStream()
{
    if (m_owned)
        std::free(m_begin);
}

void COutStream::grow(std::size_t needed)
{
    const std::size_t used = static_cast<std::size_t>(m_cur - m_begin);
    std::size_t capacity = static_cast<std::size_t>(m_capEnd - m_begin);
    capacity = capacity ? capacity * 2 : 256;
    while (capacity < used + needed)
        capacity *= 2;
    auto* block = static_cast<std::uint8_t*>(std::realloc(m_begin, capacity));
    if (!block)
        throw std::bad_alloc();
    m_begin = block;
    m_cur = block + used;
    m_capEnd = block + capacity;
}

void COutStream::writeSlow(const void* source, std::size_t n)
{
    if (m_stream) {
        if (!m_stream->good())
            return;
        try {
            m_stream->write(static_cast<const char*>(source), static_cast<std::streamsize>(n));
            if (m_stream->good())
                m_wrappedCount += n;
        } catch (...) {
            m_failed = true;
        }
        return;
    }
    if (m_owned) {
        grow(n);
        std::memcpy(m_cur, source, n);
        m_cur += n;
        return;
    }
    if (m_failed)
        return;
    const std::size_t room = static_cast<std::size_t>(m_capEnd - m_cur);
    if (room != 0)
        std::memcpy(m_cur, source, room);
    m_cur = m_capEnd;
    m_failed = true;
}

std::uint64_t COutStream::byteCount() const noexcept
{
    return m_stream ? m_wrappedCount : static_cast<std::uint64_t>(m_cur - m_begin);
}

bool COutStream::isFailed() const noexcept
{
    return m_failed || (m_stream && !m_stream->good());
}

} // namespace Poker
