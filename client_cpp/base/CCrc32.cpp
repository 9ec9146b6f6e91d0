#include "base/CCrc32.h"

#include <array>

namespace vex::base {

namespace {

constexpr std::uint32_t polynomial()
{
    constexpr int kExponents[] = {0, 1, 2, 4, 5, 7, 8, 10, 11, 12, 16, 22, 23, 26};
    std::uint32_t poly = 0;
    for (int e : kExponents) poly |= 1u << (31 - e);
    return poly;
}

constexpr std::array<std::uint32_t, 256> makeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? (c >> 1) ^ polynomial() : c >> 1;
        table[i] = c;
    }
    return table;
}

constinit const std::array<std::uint32_t, 256> kTable = makeTable();

} // namespace

std::uint32_t CCrc32::update(const void* data, std::size_t length) noexcept
{
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint32_t r = m_register;
    for (std::size_t i = 0; i < length; ++i) r = (r >> 8) ^ kTable[(r ^ p[i]) & 0xFFu];
    m_register = r;
    return ~r;
}

} // namespace vex::base
