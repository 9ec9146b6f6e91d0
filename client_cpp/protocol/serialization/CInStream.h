#pragma once

#include "protocol/serialization/SerializationTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>

namespace Poker {

class CMessageFactory;

// Input side of the protocol: a byte source plus the protocol version the peer speaks.
//
// Two forms: over a memory block (a frame body, read in place) and around a standard
// stream that the object does not own (copies through a string stream). The memory form
// is the hot path: a value read is one bounds check and one copy, with no call into the
// standard stream machinery.
//
// The stream never throws. A read past the end copies what is left, leaves the rest of
// the destination as it was and marks the stream failed; afterwards nothing is read.
class CInStream {
public:
    CInStream(const void* data, int size, ProtocolVersion protocolVersion) noexcept;
    CInStream(std::istream* stream, ProtocolVersion protocolVersion) noexcept;
    ~CInStream();

    CInStream(const CInStream&) = delete;
    CInStream& operator=(const CInStream&) = delete;

    ProtocolVersion protocolVersion() const noexcept { return m_protocolVersion; }
    void setProtocolVersion(ProtocolVersion protocolVersion) noexcept { m_protocolVersion = protocolVersion; }
    // Unsigned comparison: at version -1 every field is on the wire.
    bool atLeast(std::uint32_t version) const noexcept { return versionAtLeast(m_protocolVersion, version); }

    void read(void* destination, std::size_t n) noexcept
    {
        if (static_cast<std::size_t>(m_end - m_cur) >= n) {
            if (n != 0)
                std::memcpy(destination, m_cur, n);
            m_cur += n;
        } else {
            readSlow(destination, n);
        }
    }
    void readByte(void* destination) noexcept { read(destination, 1); }

    // Bytes consumed so far.
    std::uint64_t byteCount() const noexcept
    {
        return m_stream ? m_wrappedCount : static_cast<std::uint64_t>(m_cur - m_begin);
    }
    // True once any read came up short (end of data) or the wrapped stream reports an error.
    // Inline: decoders ask after every element; only the wrapping form calls out.
    bool isFailed() const noexcept { return m_failed || (m_stream && wrappedStreamFailed()); }

    // In-place access for decoders that look at several bytes at once (memory form only;
    // the wrapping form reports nothing available and decoders fall back to `read`).
    const std::uint8_t* cursor() const noexcept { return m_cur; }
    std::size_t available() const noexcept { return static_cast<std::size_t>(m_end - m_cur); }
    void advance(std::size_t n) noexcept { m_cur += n; }

    // Depth of nested messages being read from this stream; the message reader bounds it.
    int& nestingDepth() noexcept { return m_nestingDepth; }
    // The factory that makes the messages read from this stream (null: the process-wide one).
    const CMessageFactory* messageFactory() const noexcept { return m_factory; }
    void setMessageFactory(const CMessageFactory* factory) noexcept { m_factory = factory; }

private:
    void readSlow(void* destination, std::size_t n) noexcept;
    bool wrappedStreamFailed() const noexcept;

    const std::uint8_t* m_begin = nullptr;
    const std::uint8_t* m_cur = nullptr;
    const std::uint8_t* m_end = nullptr;
    std::istream* m_stream = nullptr;
    const CMessageFactory* m_factory = nullptr;
    std::uint64_t m_wrappedCount = 0;
    ProtocolVersion m_protocolVersion;
    int m_nestingDepth = 0;
    bool m_failed = false;
};

} // namespace Poker
