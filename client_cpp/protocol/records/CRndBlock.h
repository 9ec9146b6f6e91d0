#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <array>

namespace Poker {

// A block of 256 random bytes and how much of it has been used.
class CRndBlock : public Record<CRndBlock> {
public:
    static constexpr std::uint32_t kSize = 256;
    std::array<std::uint8_t, kSize> data = {};
    std::uint32_t offset = kSize;

    // The whole 32-bit words not used yet.
    std::uint32_t wordsLeft() const noexcept { return offset >= kSize ? 0 : (kSize - offset) / 4; }
};
extern template struct RecordCodec<CRndBlock>;

} // namespace Poker
