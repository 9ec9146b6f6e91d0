#pragma once

#include "protocol/messages/CAttributesMixin.h"
#include "protocol/serialization/ISerializable.h"

namespace Poker {

// A record that is nothing but an attribute set: a message's metadata, and a field of its own
// in some messages.
class CAttributesInfo : public CAttributesMixin, public ISerializable {
public:
    CAttributesInfo() = default;
    CAttributesInfo(const CAttributesInfo&) = default;
    CAttributesInfo& operator=(const CAttributesInfo&) = default;

    using ISerializable::read;
    void write(COutStream& out) const override { writeAttributes(out); }
    void read(CInStream& in) override { readAttributes(in); }
    std::uint64_t size(std::uint32_t protocolVersion) const override { return attributesSize(protocolVersion); }
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override
    {
        return attributesToString(protocolVersion);
    }
};

} // namespace Poker
