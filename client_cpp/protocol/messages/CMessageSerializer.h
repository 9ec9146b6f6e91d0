#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"

#include <cstdint>
#include <memory>

namespace Poker {

class CMessage;

// Top-level and nested messages: a message is its 16-bit type followed by its body.
class CMessageSerializer {
public:
    // Messages nested deeper than this are refused on read.
    static constexpr int kMaxNesting = 8;

    static const CMessageSerializer& instance() noexcept;

    void writeSince(COutStream& out, const std::shared_ptr<CMessage>& message, std::uint32_t since) const;
    // A new message of the type read (made by the stream's factory, or the process-wide one),
    // filled from the stream; empty when the stream's version is below `since`. Errors of the
    // body get "\nfor messageType=" and the type's name appended.
    std::shared_ptr<CMessage> read(CInStream& in, std::uint32_t since) const;
    std::uint64_t size(const std::shared_ptr<CMessage>& message, std::uint32_t protocolVersion) const;
    vex::base::CStringUtf8 toString(const std::shared_ptr<CMessage>& message, std::uint32_t protocolVersion) const;

private:
    static void readBody(CInStream& in, CMessage& message);
};

} // namespace Poker
