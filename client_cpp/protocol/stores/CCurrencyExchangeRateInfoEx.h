#pragma once

#include "protocol/money/CCurrencyExchangeRateInfo.h"

namespace Poker::cdm {

// The exchange rate as the data model keeps it: the same fields and operations as the
// protocol record, a type of its own for the stores and the models.
class CCurrencyExchangeRateInfoEx : public CCurrencyExchangeRateInfo {
public:
    CCurrencyExchangeRateInfoEx() = default;
    explicit CCurrencyExchangeRateInfoEx(const CCurrencyExchangeRateInfo& rate) : CCurrencyExchangeRateInfo(rate) {}
};

} // namespace Poker::cdm
