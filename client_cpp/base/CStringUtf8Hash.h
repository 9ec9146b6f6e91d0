#pragma once

#include "base/CStringUtf8.h"

#include <cstddef>
#include <cstdint>
#include <string_view> // declares std::hash without all of <functional>

namespace vex::base {

// 64-bit hash of a text: CRC-32 of the first half of the bytes in the high
// word, CRC-32 of all bytes in the low word.
struct CStringUtf8Hash {
    static std::uint64_t hash(const CStringUtf8& text) noexcept;
    std::size_t operator()(const CStringUtf8& text) const noexcept
    {
        return static_cast<std::size_t>(hash(text));
    }
};

// Hash of the toLower copy; pairs with CStringUtf8NoCaseEqual.
struct CStringUtf8NoCaseHash {
    std::size_t operator()(const CStringUtf8& text) const;
};

// Equal when the toLower copies are equal.
struct CStringUtf8NoCaseEqual {
    bool operator()(const CStringUtf8& a, const CStringUtf8& b) const;
};

} // namespace vex::base

template <>
struct std::hash<vex::base::CStringUtf8> {
    std::size_t operator()(const vex::base::CStringUtf8& text) const noexcept
    {
        return vex::base::CStringUtf8Hash()(text);
    }
};
