#pragma once

#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// The exchange rate the player accepted when paying a buy-in or a fee in another currency:
// one record per conversion the player confirmed.
class CCurrencyAcceptedExchangeRateInfo : public Record<CCurrencyAcceptedExchangeRateInfo> {
public:
    CCurrencyAcceptedExchangeRateInfo(std::uint64_t srcCurrencyId = 0, std::int64_t acceptedExchangeRate = 0,
                                      std::int32_t acceptedPrecision = 0, Funds acceptedExchangeAmount = 0)
        : srcCurrencyId(srcCurrencyId), acceptedExchangeRate(acceptedExchangeRate),
          acceptedPrecision(acceptedPrecision), acceptedExchangeAmount(acceptedExchangeAmount)
    {
    }

    std::uint64_t srcCurrencyId = 0;        // the currency the player pays with
    std::int64_t acceptedExchangeRate = 0;  // scaled by 10^acceptedPrecision
    std::int32_t acceptedPrecision = 0;
    Funds acceptedExchangeAmount = 0;       // the amount exchanged at that rate
};
extern template struct RecordCodec<CCurrencyAcceptedExchangeRateInfo>;

} // namespace Poker
