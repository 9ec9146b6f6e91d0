#pragma once

#include <cstdint>

namespace Poker {

class CCurrencyInfo;
class CCurrencyExchangeRateInfo;
class ILocaleContext;

// The one provider of currency records and exchange rates that the money functions ask.
class ICurrencyInfoSource {
public:
    virtual ~ICurrencyInfoSource() = default;
    virtual bool getCurrencyInfoById(CCurrencyInfo& info, std::uint64_t currencyId) = 0;
    virtual bool getCurrencyInfo(CCurrencyInfo& info, std::int32_t moneyType,
                                 const ILocaleContext& localeContext, bool forFormatting,
                                 bool forDisplay) = 0;
    virtual bool getExchangeRate(CCurrencyExchangeRateInfo& rate, std::int32_t fromMoneyType,
                                 std::int32_t toMoneyType) = 0;
};

} // namespace Poker
