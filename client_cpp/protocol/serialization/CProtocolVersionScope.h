#pragma once

#include "protocol/serialization/SerializationTypes.h"

namespace Poker {

// Switches a stream to another protocol version for a scope and restores the previous one on
// every way out, exceptions included.
template <class Stream>
class CProtocolVersionScope {
public:
    CProtocolVersionScope(Stream& stream, ProtocolVersion protocolVersion) noexcept
        : m_stream(stream)
        , m_saved(stream.protocolVersion())
    {
        stream.setProtocolVersion(protocolVersion);
    }
    ~CProtocolVersionScope() { m_stream.setProtocolVersion(m_saved); }

    CProtocolVersionScope(const CProtocolVersionScope&) = delete;
    CProtocolVersionScope& operator=(const CProtocolVersionScope&) = delete;

private:
    Stream& m_stream;
    ProtocolVersion m_saved;
};

} // namespace Poker
