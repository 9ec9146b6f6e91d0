#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Poker::fuzz {

// The protocol version an input asks for: its first two bytes, little-endian, folded onto
// 150..700 so that every version gate is reached; 0xFFFF stands for -1 (every field).
inline int versionOf(const std::uint8_t*& data, std::size_t& size)
{
    if (size < 2)
        return -1;
    const unsigned raw = data[0] | (data[1] << 8);
    data += 2;
    size -= 2;
    return raw == 0xFFFF ? -1 : static_cast<int>(150 + raw % 551);
}

// Two bytes that select `version` (150..700) in front of an input.
inline std::string versionPrefix(int version)
{
    const unsigned raw = static_cast<unsigned>(version - 150);
    return std::string{static_cast<char>(raw & 0xFF), static_cast<char>(raw >> 8)};
}

} // namespace Poker::fuzz
