#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The rate that converts one currency into another: `er` units of the target per unit
// of the source, scaled by 10^`prec`.
class CCurrencyExchangeRateInfo : public Record<CCurrencyExchangeRateInfo> {
public:
    std::uint64_t id = 0;
    std::uint64_t cf = 0;
    std::uint64_t ct = 0;
    std::int32_t mtf = kMoneyTypeNone;
    std::int32_t mtt = kMoneyTypeNone;
    std::int64_t er = 100000;
    vex::base::CStringUtf8 cdt;
    std::int32_t prec = 5;
    std::uint64_t clubId = 0;

};
extern template struct RecordCodec<CCurrencyExchangeRateInfo>;

} // namespace Poker
