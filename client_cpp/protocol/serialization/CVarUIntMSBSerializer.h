#pragma once

#include "protocol/serialization/CSerializer.h"

namespace Poker {

// Unsigned var-int (T = unsigned int or uint64): 7-bit groups, least significant first,
// the continuation mask on every byte but the last.
template <class T>
class CVarUIntMSBSerializer : public CSerializer<T> {
public:
    using Codec = codec::VarUInt<T>;

    static const CVarUIntMSBSerializer& instance() noexcept
    {
        static constexpr CVarUIntMSBSerializer shared;
        return shared;
    }
    constexpr CVarUIntMSBSerializer() noexcept = default;

    void write(COutStream& out, const T& value) const override { Codec::write(out, value); }
    void read(CInStream& in, T& value) const override { Codec::read(in, value); }
    std::uint64_t size(const T& value, std::uint32_t) const override { return Codec::size(value); }

    std::uint8_t mask() const noexcept { return m_mask; }

private:
    std::uint8_t m_mask = 0x80;
};

} // namespace Poker
