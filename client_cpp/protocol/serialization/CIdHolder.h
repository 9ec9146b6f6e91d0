#pragma once

#include "protocol/serialization/CHolder.h"

namespace Poker {

// One object id: from protocol 459 a var-uint of all 64 bits, below it the low 32 bits.
// Not a CVHolder of any type.
class CIdHolder : public CHolder {
public:
    using value_type = id_type;

    CIdHolder(bool removed, std::uint32_t version, id_type initial) noexcept
        : CHolder(removed, version)
        , m_value(initial)
    {
    }

    void set(id_type value) noexcept
    {
        m_value = value;
        m_isSet = true;
    }
    CIdHolder& operator=(id_type value) noexcept
    {
        set(value);
        return *this;
    }
    id_type value() const noexcept { return m_value; }

    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    bool isDefault() const override { return m_value == 0; }

    id_type m_value;
};

} // namespace Poker
