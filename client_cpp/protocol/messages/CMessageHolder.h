#pragma once

#include "protocol/serialization/CHolder.h"

#include <memory>

namespace Poker {

class CMessage;

// A field whose value is a whole message (type and body), shared rather than copied.
// Writing or sizing a holder without a message throws ELogicError.
class CMessageHolder : public CHolder {
public:
    CMessageHolder(bool removed, std::uint32_t version, std::shared_ptr<CMessage> initial) noexcept;
    ~CMessageHolder() override;

    void set(std::shared_ptr<CMessage> message) noexcept
    {
        m_message = std::move(message);
        m_isSet = true;
    }

    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    bool isDefault() const override { return false; }

    std::shared_ptr<CMessage> m_message;
};

} // namespace Poker
