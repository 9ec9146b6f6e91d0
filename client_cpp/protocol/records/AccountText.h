#pragma once

// Text formats shared by the account, currency and statistics records (their .cpp files
// only). None of them throws because of a value: the texts are log lines.

#include "base/CStringUtf8.h"

#include <cstdint>
#include <string_view>

namespace Poker::rec {

// A signed 32-bit member printed as the unsigned number of its bits (precisions).
struct Unsigned32 {
    static void text(vex::base::CStringUtf8& out, std::int32_t v) { out.appendUInt64(static_cast<std::uint32_t>(v)); }
};

// A one-letter code printed as the decimal number of its byte, 0 to 255: a letter that came
// back sign-extended (-56) prints as the byte it travelled as (200).
struct CodeNumber {
    static void text(vex::base::CStringUtf8& out, std::int32_t v) { out.appendUInt64(static_cast<std::uint8_t>(v)); }
};

// A secret (a session or access token): "***" when set, nothing when empty; never any part
// of it, nor its length.
struct Masked {
    static void text(vex::base::CStringUtf8& out, const vex::base::CStringUtf8& v)
    {
        if (!v.empty())
            out.append("***");
    }
};

// One character per bit from bit 0 on: the bit's letter when set, '_' when clear.
inline void appendFlagLetters(vex::base::CStringUtf8& out, std::uint32_t flags, std::string_view letters)
{
    for (std::size_t bit = 0; bit < letters.size(); ++bit)
        out.append((flags >> bit) & 1u ? letters[bit] : '_');
}

} // namespace Poker::rec
