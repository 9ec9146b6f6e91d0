#pragma once

#include "protocol/serialization/CHolder.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"

#include <utility>

namespace Poker {

// One record embedded in the holder, coded by the record's own operations. Never default.
template <class T>
class CSelfHolder : public CHolder {
public:
    using value_type = T;

    template <class... Args>
    explicit CSelfHolder(bool removed, std::uint32_t version, Args&&... args)
        : CHolder(removed, version)
        , m_value(std::forward<Args>(args)...)
    {
    }

    void set(const T& value)
    {
        m_value = value;
        m_isSet = true;
    }
    const T& value() const noexcept { return m_value; }

    using ISerializable::read;
    void write(COutStream& out) const override
    {
        if (isPresent(out.protocolVersion()))
            m_value.write(out);
    }
    void read(CInStream& in) override
    {
        if (isPresent(in.protocolVersion()))
            m_value.read(in);
        m_isSet = true;
    }
    std::uint64_t size(std::uint32_t protocolVersion) const override
    {
        return isPresent(protocolVersion) ? m_value.size(protocolVersion) : 0;
    }
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override
    {
        return m_value.toString(protocolVersion);
    }
    bool isDefault() const override { return false; }

    T m_value;
};

} // namespace Poker
