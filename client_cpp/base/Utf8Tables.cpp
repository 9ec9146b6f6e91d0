#include "base/Utf8Tables.h"

#include "base/Exceptions.h"

#include <bit>
#include <cstring>

namespace vex::base::detail {

namespace {

constexpr std::uint8_t lengthOfLead(unsigned b)
{
    if (b < 0x80) return 1;
    if (b < 0xC0) return 0;
    if (b < 0xE0) return 2;
    if (b < 0xF0) return 3;
    if (b < 0xF8) return 4;
    if (b < 0xFC) return 5;
    if (b < 0xFE) return 6;
    return 0;
}

constexpr CharTables makeTables()
{
    CharTables t{};
    for (unsigned b = 0; b < 256; ++b) t.leadLength[b] = lengthOfLead(b);
    const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (unsigned i = 0; i < sizeof(digits); ++i) t.digits[i] = digits[i];
    return t;
}

} // namespace

constinit const CharTables kCharTables = makeTables();

namespace {

std::uint64_t loadBlock(const char* p) noexcept
{
    std::uint64_t block;
    std::memcpy(&block, p, sizeof block);
    return block;
}

// Index of the first byte (in memory order) whose marker bit is set in `marks`.
unsigned firstMarkedByte(std::uint64_t marks) noexcept
{
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<unsigned>(std::countr_zero(marks)) / 8;
    else
        return static_cast<unsigned>(std::countl_zero(marks)) / 8;
}

// A byte that is a whole character and needs no look (a NUL does when `stopAtNul`).
template <bool stopAtNul>
bool plainAscii(char c) noexcept
{
    const auto b = static_cast<unsigned char>(c);
    return stopAtNul ? b - 1u < 0x7Fu : b < 0x80u;
}

// Walks [q, last): whole blocks of ASCII are passed at once; a block holding a byte that
// needs a look (a lead or stray continuation byte, or a NUL when `stopAtNul`) is passed up
// to that byte, which then goes through the byte-at-a-time check. Returns where it stopped.
template <bool stopAtNul>
const char* validateRun(const char* q, const char* last)
{
    while (q < last) {
        if (last - q >= 8) {
            const std::uint64_t block = loadBlock(q);
            std::uint64_t marks = block & kHighBits;
            if constexpr (stopAtNul)
                marks |= zeroBytes(block);
            if (marks == 0) {
                q += 8;
                continue;
            }
            q += firstMarkedByte(marks);
        } else {
            // Fewer than 8 bytes left (all of most names): ASCII passes byte by byte here,
            // without the sequence check's table look-up.
            while (q < last && plainAscii<stopAtNul>(*q))
                ++q;
            if (q == last)
                break;
        }
        if constexpr (stopAtNul) {
            if (*q == 0)
                return q;
        }
        q += checkedUtf8Sequence(q, static_cast<std::size_t>(last - q));
    }
    return q;
}

} // namespace

void throwUtf8Error()
{
    throw EUtf8EncodingException();
}

void validateUtf8(const char* data, std::size_t length)
{
    validateRun<false>(data, data + length);
}

std::size_t validUtf8Prefix(const char* first, const char* last)
{
    return static_cast<std::size_t>(validateRun<true>(first, last) - first);
}

} // namespace vex::base::detail
