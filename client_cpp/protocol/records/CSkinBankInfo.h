#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// The bank of one skin in one currency. `flags` holds the named switches; the bits without a
// name travel unchanged.
class CSkinBankInfo : public Record<CSkinBankInfo> {
public:
    static constexpr std::uint32_t kE = 0x1;
    static constexpr std::uint32_t kDmo = 0x4;
    std::uint64_t id = 0;
    std::uint64_t skinId = 0;
    std::uint64_t currencyId = 0;
    Funds b = 0;
    Funds bl = 0;
    Funds lbl = 0;
    std::uint32_t flags = 0;

    bool e() const noexcept { return (flags & kE) != 0; }
    bool dmo() const noexcept { return (flags & kDmo) != 0; }
    void setFlag(std::uint32_t bit, bool on) noexcept { flags = on ? (flags | bit) : (flags & ~bit); }
};
extern template struct RecordCodec<CSkinBankInfo>;

} // namespace Poker
