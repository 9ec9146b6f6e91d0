#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/ISerializable.h"
#include "protocol/serialization/SerializationTypes.h"

namespace Poker {

// One named text attribute of a record; the id travels from protocol 376 on.
class CAttributeInfo : public ISerializable {
public:
    CAttributeInfo() = default;
    CAttributeInfo(uint64 id, vex::base::CStringUtf8 name, vex::base::CStringUtf8 value);

    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;

    friend bool operator==(const CAttributeInfo& a, const CAttributeInfo& b)
    {
        return a.id == b.id && a.name == b.name && a.value == b.value;
    }

    uint64 id = 0;
    vex::base::CStringUtf8 name;
    vex::base::CStringUtf8 value;
};

} // namespace Poker
