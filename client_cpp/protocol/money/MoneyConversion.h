#pragma once

#include "protocol/money/Funds.h"

#include <cstdint>
#include <functional>

namespace Poker {

class CCurrencyExchangeRateInfo;

// Fills the rate between two currency ids; true when it did.
using ExchangeRateProvider =
    std::function<bool(std::uint64_t fromCurrencyId, std::uint64_t toCurrencyId,
                       CCurrencyExchangeRateInfo& rate)>;

// Minor units to major units of the money type's currency and back ('T' unchanged).
double convertCashToDisplay(double amount, std::int32_t moneyType);
double convertDisplayToCash(double amount, std::int32_t moneyType);

// `amount` of a currency with `sourcePrecision` decimals in a currency with
// `targetPrecision` decimals at `rate` / 10^ratePrecision (inverted on request), less the
// fee fraction. A rate of 0 or below, or a result beyond the int64 range, raises
// vex::base::ELogicError and leaves `out` untouched.
bool getEquivalentAmountBasedOnExchangeRateForSrcAmount(Funds amount, std::uint64_t sourcePrecision,
                                                        std::uint64_t targetPrecision,
                                                        std::int64_t rate, std::int32_t ratePrecision,
                                                        bool invert, double fee, Funds& out);

// Converts between two money types through the registered source (or `provider`
// first, when given). False when a currency or the rate is unknown.
bool convertMoneyAmountWithRate(Funds amount, std::int32_t sourceMoneyType,
                                std::int32_t targetMoneyType, bool invert, Funds& out,
                                CCurrencyExchangeRateInfo& rate,
                                const ExchangeRateProvider& provider = {});
bool convertMoneyAmount(Funds amount, std::int32_t sourceMoneyType, std::int32_t targetMoneyType,
                        bool invert, Funds& out);

// The amount in the display money type when it can be converted; otherwise the amount
// unchanged, and `displayMoneyType` becomes the source money type.
Funds convertToDisplayMoneyType(Funds amount, std::int32_t sourceMoneyType,
                                std::int32_t& displayMoneyType, bool invert);

// The CRC-32 of IEEE 802.3 (as zlib computes it).
std::uint32_t crc32(const void* bytes, std::size_t length) noexcept;

} // namespace Poker
