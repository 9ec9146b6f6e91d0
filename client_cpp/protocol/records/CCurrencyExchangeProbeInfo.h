#pragma once

#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// An exchange the server recommends: what is given, what is obtained, the commission and
// the rate record applied.
class CCurrencyExchangeProbeInfo : public Record<CCurrencyExchangeProbeInfo> {
public:
    CCurrencyExchangeProbeInfo(std::uint64_t currencyFromId = 0, std::uint64_t currencyToId = 0,
                               Funds exchangeAmountFrom = 0, Funds exchangeAmountTo = 0, Funds commissionAmount = 0,
                               std::int64_t exchangeRate = 0, std::int32_t exchangeRatePrecision = 0,
                               std::uint64_t exchangeRateId = 0)
        : currencyFromId(currencyFromId), currencyToId(currencyToId), exchangeAmountFrom(exchangeAmountFrom),
          exchangeAmountTo(exchangeAmountTo), commissionAmount(commissionAmount), exchangeRate(exchangeRate),
          exchangeRatePrecision(exchangeRatePrecision), exchangeRateId(exchangeRateId)
    {
    }

    std::uint64_t currencyFromId = 0;
    std::uint64_t currencyToId = 0;
    Funds exchangeAmountFrom = 0;
    Funds exchangeAmountTo = 0;
    Funds commissionAmount = 0;
    std::int64_t exchangeRate = 0; // scaled by 10^exchangeRatePrecision
    std::int32_t exchangeRatePrecision = 0;
    std::uint64_t exchangeRateId = 0;
};
extern template struct RecordCodec<CCurrencyExchangeProbeInfo>;

} // namespace Poker
