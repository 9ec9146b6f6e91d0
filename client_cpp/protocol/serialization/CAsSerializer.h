#pragma once

#include "protocol/serialization/CSerializer.h"

namespace Poker {

// A T carried on the wire as the narrower W (low bytes on write; sign or zero extension on read).
template <class T, class W>
class CAsSerializer : public CSerializer<T> {
public:
    using Codec = codec::As<T, W>;

    static const CAsSerializer& instance() noexcept
    {
        static constexpr CAsSerializer shared;
        return shared;
    }
    constexpr CAsSerializer() noexcept = default;

    void write(COutStream& out, const T& value) const override { Codec::write(out, value); }
    void read(CInStream& in, T& value) const override { Codec::read(in, value); }
    std::uint64_t size(const T& value, std::uint32_t) const override { return Codec::size(value); }
    // A count carried in W must also fit W, or the reader would see another number.
    std::uint64_t maxListCount() const noexcept override
    {
        if constexpr (std::is_same_v<T, bool>)
            return 1;
        else
            return detail::wireCountLimit<W>();
    }
};

} // namespace Poker
