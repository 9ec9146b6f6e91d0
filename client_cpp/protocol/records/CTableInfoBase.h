#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// The identity that every part of a table descriptor shares.
// Its text is "Table[<id>]".
class CTableInfoBase : public Record<CTableInfoBase> {
public:
    std::uint64_t tableId = 0;

protected:
    CTableInfoBase() = default;
    CTableInfoBase(const CTableInfoBase&) = default;
    CTableInfoBase& operator=(const CTableInfoBase&) = default;
};
extern template struct RecordCodec<CTableInfoBase>;

// The flag word of a table's properties.
class CTableFlagsMixin {
public:
    enum : std::uint32_t {
        kProtected = 0x1,
        kMarkM = 0x2,
        kBadBeatJackpot = 0x8,
        kRakeFree = 0x10,
        kStraddle = 0x20,
        kAnonymousOnWire = 0x40,
        kFastFold = 0x100,
        kAllInOrFold = 0x400,
        kMonteCarloJackpot = 0x800,
        kSmartJackpot = 0x1000,
        kInsuranceOnWire = 0x4000,
        kRabbitHunting = 0x20000,
        kRummyShowWildJoker = 0x40000,
        kRummyPoolSplit = 0x80000,
        kPractice = 0x100000,
        kMarkT = 0x200000,
        kHidePreflopCards = 0x800000,
        kBetDealJackpot = 0x1000000,
        kBadBeatMonteCarloJackpot = 0x4000000,
        kVpipLimit = 0x8000000,
        kMarkSa = 0x10000000,
        kMarkCp = 0x20000000,
        kMarkRd = 0x40000000,
        kAnyJackpot = 0x5001808,
    };

    std::uint32_t flags = 0;

    bool hasTableFlag(std::uint32_t mask) const noexcept { return (flags & mask) != 0; }
    bool operator==(const CTableFlagsMixin&) const = default;
};

} // namespace Poker
