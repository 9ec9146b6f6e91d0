#pragma once

#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Word-at-a-time looks at text bytes: kHighBits marks the top bit of every byte.
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
inline constexpr std::uint64_t kLowBits = 0x0101010101010101ull;

// The top bit of every zero byte (the lowest marked byte is exact; bytes above a zero may
// be marked falsely, which the callers never look at).
inline std::uint64_t zeroBytes(std::uint64_t block) noexcept
{
    return (block - kLowBits) & ~block & kHighBits;
}

// Whether the first `length` (at most 16) bytes of a 16-byte block, loaded as two
// little-endian words, are ASCII characters other than NUL: text that is valid as it is.
// A zero byte past `length` can only mark bytes above it, which the mask drops.
inline bool isPlainAsciiPrefix(const std::uint64_t (&words)[2], std::size_t length) noexcept
{
#if defined(__SSE2__)
    // As signed bytes, NUL and every byte with its top bit set are the ones not above 0:
    // one compare and one mask for all 16, then the prefix's bits of the mask.
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words));
    const auto marks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpgt_epi8(_mm_set1_epi8(1), block)));
    return (marks & ((1u << length) - 1u)) == 0;
#else
    const auto lowBytes = [](std::size_t n) { return n >= 8 ? ~0ull : (1ull << (8 * n)) - 1; };
    const std::uint64_t marks0 = (words[0] | zeroBytes(words[0])) & kHighBits & lowBytes(length);
    const std::uint64_t marks1 = (words[1] | zeroBytes(words[1])) & kHighBits & lowBytes(length > 8 ? length - 8 : 0);
    return (marks0 | marks1) == 0;
#endif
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
