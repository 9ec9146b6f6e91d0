#pragma once

#include "protocol/serialization/CVarUIntMSBSerializer.h"

namespace Poker {

// Signed var-int: ZigZag (0, -1, 1, -2 ... -> 0, 1, 2, 3 ...) onto the var-int of U.
template <class T, class U>
class CVarSignIntMSBSerializer : public CSerializer<T> {
public:
    using Codec = codec::VarSInt<T, U>;

    static const CVarSignIntMSBSerializer& instance() noexcept
    {
        static constexpr CVarSignIntMSBSerializer shared;
        return shared;
    }
    constexpr CVarSignIntMSBSerializer() noexcept = default;

    void write(COutStream& out, const T& value) const override { Codec::write(out, value); }
    void read(CInStream& in, T& value) const override { Codec::read(in, value); }
    std::uint64_t size(const T& value, std::uint32_t) const override { return Codec::size(value); }

private:
    CVarUIntMSBSerializer<U> m_unsigned;
};

} // namespace Poker
