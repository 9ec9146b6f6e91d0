#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Poker {

class CMessage;

// The frame codec of a game-server connection: one message to the bytes of one frame and
// back, at the connection's protocol version.
class IDistiler {
public:
    virtual ~IDistiler() = default;
    // Parses the frame at the start of `data`. Returns the message, or none when the frame is
    // still incomplete (consumed 0) or was skipped (consumed its whole length).
    virtual std::shared_ptr<CMessage> read(const std::uint8_t* data, std::size_t available, std::size_t& consumed) = 0;
    // Writes one frame into `destination`; false (written 0) when it does not fit.
    virtual bool write(std::uint8_t* destination, std::size_t freeBytes, const CMessage& message,
                       std::size_t& written) = 0;
    virtual bool isReadBlocked() const = 0;
    virtual bool reservedQuery() const = 0;
    virtual bool noLengthPrefix() const = 0;
    virtual void setProtocolVersion(int protocolVersion) = 0;
};

// What every codec shares: nothing blocks reading and nothing is queried.
class CBaseDistiler : public IDistiler {
public:
    bool isReadBlocked() const override { return false; }
    bool reservedQuery() const override { return false; }
};

} // namespace Poker
