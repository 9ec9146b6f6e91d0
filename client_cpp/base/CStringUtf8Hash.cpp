#include "base/CStringUtf8Hash.h"

#include "base/CCrc32.h"

namespace vex::base {

std::uint64_t CStringUtf8Hash::hash(const CStringUtf8& text) noexcept
{
    const std::size_t n = text.size();
    const std::size_t half = n / 2;
    CCrc32 crc;
    const std::uint64_t high = crc.update(text.data(), half);
    const std::uint64_t low = crc.update(text.data() + half, n - half);
    return (high << 32) | low;
}

std::size_t CStringUtf8NoCaseHash::operator()(const CStringUtf8& text) const
{
    return CStringUtf8Hash()(text.toLower());
}

bool CStringUtf8NoCaseEqual::operator()(const CStringUtf8& a, const CStringUtf8& b) const
{
    return a.toLower() == b.toLower();
}

} // namespace vex::base
