#include "base/Utf8Tables.h"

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

} // namespace vex::base::detail
