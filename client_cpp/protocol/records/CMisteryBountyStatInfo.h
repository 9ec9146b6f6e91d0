#pragma once

#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One line of a tournament's mystery-bounty statistics: a prize value, how many bounties
// of that value exist and how many have been paid.
class CMisteryBountyStatInfo : public Record<CMisteryBountyStatInfo> {
public:
    explicit CMisteryBountyStatInfo(Funds prize = 0, std::uint32_t amount = 0, std::uint32_t paid = 0)
        : prize(prize), amount(amount), paid(paid)
    {
    }
    CMisteryBountyStatInfo(const CMisteryBountyStatInfo&) = default;
    CMisteryBountyStatInfo& operator=(const CMisteryBountyStatInfo&) = default;

    Funds prize = 0;
    std::uint32_t amount = 0;
    std::uint32_t paid = 0;
};
extern template struct RecordCodec<CMisteryBountyStatInfo>;

} // namespace Poker
