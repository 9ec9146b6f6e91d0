#pragma once

#include <cstddef>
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

// Validation of UTF-8 bytes: every lead byte starts a sequence of its length (up to six bytes)
// made of continuation bytes, and no sequence crosses the end. Overlong forms and encoded
// surrogates pass, as they always have. Both throw EUtf8EncodingException on the first fault.
// Runs of ASCII are checked eight bytes at a time.

// Length of the valid sequence at `q`, of which at most `left` bytes may be read. A NUL is
// never a continuation byte, so a sequence cut by a terminator is refused before reading past it.
[[noreturn]] void throwUtf8Error();
inline unsigned checkedUtf8Sequence(const char* q, std::size_t left)
{
    const unsigned n = leadLength(*q);
    if (n == 0 || left < n)
        throwUtf8Error();
    for (unsigned i = 1; i < n; ++i)
        if (!isContinuation(q[i]))
            throwUtf8Error();
    return n;
}
// Checks [data, data + length) whole; NUL bytes are ordinary characters.
void validateUtf8(const char* data, std::size_t length);
// Checks [first, last) up to the first NUL and returns the length before it (or the whole
// range); no byte at or after `last` is read.
std::size_t validUtf8Prefix(const char* first, const char* last);

} // namespace vex::base::detail
