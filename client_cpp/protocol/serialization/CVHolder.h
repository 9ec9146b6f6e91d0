#pragma once

#include "protocol/serialization/CHolder.h"
#include "protocol/serialization/CSerializer.h"

#include <utility>

namespace Poker {

// One plain value: int, unsigned, int64 (packed), double, text (and bool as the base of
// the one-byte flag). Assigning through `set` (or `=`) raises the set flag.
template <class T>
class CVHolder : public CHolder {
public:
    using value_type = T;
    using Codec = typename CSerializer<T>::Codec;

    // Starts at the zero value of T.
    CVHolder(bool removed, std::uint32_t version)
        : CHolder(removed, version)
        , m_value()
    {
    }
    CVHolder(bool removed, std::uint32_t version, T initial)
        : CHolder(removed, version)
        , m_value(std::move(initial))
    {
    }

    void set(const T& value)
    {
        m_value = value;
        m_isSet = true;
    }
    CVHolder& operator=(const T& value)
    {
        set(value);
        return *this;
    }
    const T& value() const noexcept { return m_value; }

    using ISerializable::read;
    void write(COutStream& out) const override
    {
        if (isPresent(out.protocolVersion()))
            Codec::write(out, m_value);
    }
    // Present or not, the holder counts as set once the read has passed over it.
    void read(CInStream& in) override
    {
        if (isPresent(in.protocolVersion()))
            Codec::read(in, m_value);
        m_isSet = true;
    }
    std::uint64_t size(std::uint32_t protocolVersion) const override
    {
        return isPresent(protocolVersion) ? Codec::size(m_value) : 0;
    }
    vex::base::CStringUtf8 toString(std::uint32_t) const override { return detail::valueText(m_value); }

    bool isDefault() const override
    {
        if constexpr (std::is_same_v<T, vex::base::CStringUtf8>)
            return m_value.empty();
        else if constexpr (std::is_same_v<T, bool>)
            return !m_value;
        else
            return m_value == T{}; // for double: -0.0 is default, NaN is not
    }

    T m_value;
};

} // namespace Poker
