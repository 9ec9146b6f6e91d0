#pragma once

#include "protocol/serialization/SerializationTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string_view>

namespace Poker {

// Output side of the protocol: a byte sink plus the protocol version the peer speaks.
//
// Three forms: over a caller's memory block of fixed capacity (a message written straight
// into the send buffer), around a standard stream that the object does not own, and a
// growing buffer of its own (copies, tests, tools). In the memory forms a value write is
// one bounds check and one copy.
//
// The stream never throws. A write that does not fit stores what fits and marks the
// stream failed; afterwards nothing is stored.
class COutStream {
public:
    COutStream(void* data, int capacity, ProtocolVersion protocolVersion) noexcept;
    COutStream(std::ostream* stream, ProtocolVersion protocolVersion) noexcept;
    // A stream that grows its own buffer as needed; `bytes` gives what was written.
    explicit COutStream(ProtocolVersion protocolVersion) noexcept;
    ~COutStream();

    COutStream(const COutStream&) = delete;
    COutStream& operator=(const COutStream&) = delete;

    ProtocolVersion protocolVersion() const noexcept { return m_protocolVersion; }
    void setProtocolVersion(ProtocolVersion protocolVersion) noexcept { m_protocolVersion = protocolVersion; }
    // Unsigned comparison: at version -1 every field is on the wire.
    bool atLeast(std::uint32_t version) const noexcept { return versionAtLeast(m_protocolVersion, version); }

    void write(const void* source, std::size_t n)
    {
        if (static_cast<std::size_t>(m_capEnd - m_cur) >= n) {
            if (n != 0)
                std::memcpy(m_cur, source, n);
            m_cur += n;
        } else {
            writeSlow(source, n);
        }
    }
    void writeByte(int value)
    {
        if (m_cur != m_capEnd) {
            *m_cur++ = static_cast<std::uint8_t>(value);
        } else {
            const auto byte = static_cast<std::uint8_t>(value);
            writeSlow(&byte, 1);
        }
    }

    // Bytes stored so far.
    std::uint64_t byteCount() const noexcept;
    // True once a write did not fit or the wrapped stream reports an error.
    bool isFailed() const noexcept;
    // What was written (memory and growing forms).
    std::string_view bytes() const noexcept
    {
        return {reinterpret_cast<const char*>(m_begin), static_cast<std::size_t>(m_cur - m_begin)};
    }

    // In-place room for encoders that write several bytes at once: a pointer to at least
    // n writable bytes, or null when the caller must go through `write`. Commit with `advance`.
    std::uint8_t* room(std::size_t n) noexcept
    {
        return static_cast<std::size_t>(m_capEnd - m_cur) >= n ? m_cur : nullptr;
    }
    void advance(std::size_t n) noexcept { m_cur += n; }
    // Same as advance, given the end of what was written into `room`.
    void commit(std::uint8_t* end) noexcept { m_cur = end; }

private:
    void writeSlow(const void* source, std::size_t n);
    void grow(std::size_t needed);

    std::uint8_t* m_begin = nullptr;
    std::uint8_t* m_cur = nullptr;
    std::uint8_t* m_capEnd = nullptr;
    std::ostream* m_stream = nullptr;
    std::uint64_t m_wrappedCount = 0;
    ProtocolVersion m_protocolVersion;
    bool m_owned = false;
    bool m_failed = false;
};

} // namespace Poker
