#pragma once

#include <cstdint>

namespace vex::base::detail {

// One read-only block: the UTF-8 lead-byte table (sequence length per byte
// value, 0 for a byte that cannot start a sequence) followed by the digit
// characters of radix texts.
struct CharTables {
    std::uint8_t leadLength[256];
    char digits[37];
};

extern const CharTables kCharTables;

inline unsigned leadLength(char c) noexcept
{
    return kCharTables.leadLength[static_cast<unsigned char>(c)];
}

inline bool isContinuation(char c) noexcept
{
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// Blank as used by trimming and the unsigned-number sign check: HT, LF, VT, CR, space.
inline bool isBlankCodePoint(std::uint32_t cp) noexcept
{
    return cp == 9 || cp == 10 || cp == 11 || cp == 13 || cp == 32;
}

} // namespace vex::base::detail
