#pragma once

#include "base/Exceptions.h"
#include "base/CStringUtf8.h"
#include "cdm/connection/IDistiler.h"

namespace Poker {

class CMessageFactory;
class CMessageTypeInfo;

// The stream lost its framing (a length of 0 or above the limit, a frame larger than the
// read buffer): nothing after it can be trusted, so the connection is dropped.
class EFramingLost : public vex::base::ELogicError {
public:
    using ELogicError::ELogicError;
};

// The raw frame codec: a 4-byte little-endian body length, then the message body. A
// complete frame is always consumed whole: a body that does not decode is logged and
// skipped, so one bad message never misaligns the frames behind it.
class CRawDistiler : public CBaseDistiler {
public:
    static constexpr std::uint32_t kMaxBodyLength = 0x800000;
    static constexpr int kDefaultProtocolVersion = 677;
    static constexpr std::size_t kPrefixLength = 4;

    explicit CRawDistiler(bool noLengthPrefix = false, const CMessageFactory* factory = nullptr);

    std::shared_ptr<CMessage> read(const std::uint8_t* data, std::size_t available, std::size_t& consumed) override;
    bool write(std::uint8_t* destination, std::size_t freeBytes, const CMessage& message,
               std::size_t& written) override;
    bool noLengthPrefix() const override { return m_noLengthPrefix; }
    void setProtocolVersion(int protocolVersion) override { m_protocolVersion = protocolVersion; }
    int protocolVersion() const noexcept { return m_protocolVersion; }

private:
    std::size_t prefixLength() const noexcept { return m_noLengthPrefix ? 0 : kPrefixLength; }
    std::shared_ptr<CMessage> decodeBody(const std::uint8_t* body, std::uint32_t length);

    bool m_noLengthPrefix;
    int m_protocolVersion = kDefaultProtocolVersion;
    const CMessageFactory* m_factory;
};

// At most the first 1000 bytes as upper-case hex digits, "..." when there were more.
vex::base::CStringUtf8 hexDump(const std::uint8_t* data, std::size_t length);

// True when messages of the type carry a password, a token or an authentication text, whose
// bytes must never reach a log.
bool carriesSecret(const CMessageTypeInfo* type);

// The hex dump of a body, or "<hidden>" when its type carries a secret.
vex::base::CStringUtf8 bodyDump(const CMessageFactory& factory, const std::uint8_t* body, std::size_t length);

} // namespace Poker
