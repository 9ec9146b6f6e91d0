#include "protocol/serialization/CInStream.h"

#include <istream>

namespace Poker {

CInStream::CInStream(const void* data, int size, ProtocolVersion protocolVersion) noexcept
    : m_begin(static_cast<const std::uint8_t*>(data))
    , m_cur(m_begin)
    , m_end(m_begin + (size > 0 ? size : 0))
    , m_protocolVersion(protocolVersion)
{
    if (!data)
        m_begin = m_cur = m_end = nullptr;
}

CInStream::CInStream(std::istream* stream, ProtocolVersion protocolVersion) noexcept
    : m_stream(stream)
    , m_protocolVersion(protocolVersion)
{
}

CInStream::~CInStream() = default;

void CInStream::readSlow(void* destination, std::size_t n) noexcept
{
    if (m_stream) {
        if (!m_stream->good())
            return;
        try {
            m_stream->read(static_cast<char*>(destination), static_cast<std::streamsize>(n));
            m_wrappedCount += static_cast<std::uint64_t>(m_stream->gcount());
        } catch (...) {
            // A wrapped stream that throws is treated like one that ran dry.
            m_failed = true;
        }
        return;
    }
    if (m_failed)
        return;
    const std::size_t left = available();
    if (left != 0)
        std::memcpy(destination, m_cur, left);
    m_cur = m_end;
    m_failed = true;
}

bool CInStream::wrappedStreamFailed() const noexcept
{
    return !m_stream->good();
}

} // namespace Poker
