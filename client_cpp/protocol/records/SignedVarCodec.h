#pragma once

// The zigzag var-int of a signed 32-bit member, in the shape of the record field codecs
// (for the records' .cpp files only).

#include "protocol/serialization/FieldCodecs.h"

namespace Poker::rec {

struct VarS32 {
    // A few instructions: read in the walk of the record rather than through a call.
    static constexpr bool kReadsInPlace = true;
    static void write(COutStream& out, std::int32_t v) { codec::VarSInt<std::int32_t, std::uint32_t>::write(out, v); }
    static void read(CInStream& in, std::int32_t& v) { codec::VarSInt<std::int32_t, std::uint32_t>::read(in, v); }
    static std::uint64_t size(std::int32_t v, std::uint32_t) noexcept
    {
        return codec::VarSInt<std::int32_t, std::uint32_t>::size(v);
    }
    static void text(vex::base::CStringUtf8& out, std::int32_t v) { out.appendInt64(v); }
};

} // namespace Poker::rec
