#pragma once

#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// An amount of one currency: what an exchange probe needs, or what is left after it.
class CCurrencyAmountInfo : public Record<CCurrencyAmountInfo> {
public:
    CCurrencyAmountInfo(std::uint64_t currencyId = 0, Funds amount = 0) : currencyId(currencyId), amount(amount) {}

    std::uint64_t currencyId = 0;
    Funds amount = 0;
};
extern template struct RecordCodec<CCurrencyAmountInfo>;

} // namespace Poker
