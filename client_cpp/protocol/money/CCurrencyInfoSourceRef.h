#pragma once

#include "protocol/money/ICurrencyInfoSource.h"

#include <cstdint>

namespace Poker {

// The process-wide reference to the registered currency source. It is set once by the
// data model while it is built and reset when that data model goes away; the source
// is not owned. While it is empty every lookup answers false.
class CCurrencyInfoSourceRef {
public:
    // Stores `source` only when no source is registered.
    static void setSource(ICurrencyInfoSource* source) noexcept;
    // Forgets the source (only when it is `source`, so a late reset cannot drop another).
    static void resetSource(ICurrencyInfoSource* source) noexcept;
    static ICurrencyInfoSource* source() noexcept;

    static bool getCurrencyInfoById(CCurrencyInfo& info, std::uint64_t currencyId);
    static bool getCurrencyInfo(CCurrencyInfo& info, std::int32_t moneyType,
                                const ILocaleContext& localeContext, bool forFormatting,
                                bool forDisplay);
    static bool getExchangeRate(CCurrencyExchangeRateInfo& rate, std::int32_t fromMoneyType,
                                std::int32_t toMoneyType);
};

} // namespace Poker
