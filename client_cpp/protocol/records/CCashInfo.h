#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The balance of one money type: its letter and two amounts ("BalancesUpdate", "UserDetails").
class CCashInfo : public Record<CCashInfo> {
public:
    std::int32_t mt = 95; // money type letter
    Funds ma = 0;
    Funds bma = 0;
};
extern template struct RecordCodec<CCashInfo>;

} // namespace Poker
