#pragma once

#include "protocol/money/CCurrencyExchangeRateInfo.h"
#include "protocol/money/CCurrencyInfo.h"
#include "protocol/money/CCurrencyInfoSourceRef.h"
#include "protocol/money/ICurrencyInfoSource.h"

#include <map>
#include <utility>

namespace Poker::test {

// A currency source with a few currencies and rates, registered for the life of the object.
class FakeCurrencySource : public ICurrencyInfoSource {
public:
    FakeCurrencySource() { CCurrencyInfoSourceRef::setSource(this); }
    ~FakeCurrencySource() override { CCurrencyInfoSourceRef::resetSource(this); }

    void add(const CCurrencyInfo& info) { currencies[info.moneyType] = info; }
    void addRate(std::int32_t from, std::int32_t to, std::int64_t er, std::int32_t prec)
    {
        CCurrencyExchangeRateInfo rate;
        rate.mtf = from;
        rate.mtt = to;
        rate.er = er;
        rate.prec = prec;
        rates[{from, to}] = rate;
    }

    bool getCurrencyInfoById(CCurrencyInfo& info, std::uint64_t id) override
    {
        for (const auto& [type, c] : currencies)
            if (c.id == id) {
                info = c;
                return true;
            }
        return false;
    }
    bool getCurrencyInfo(CCurrencyInfo& info, std::int32_t moneyType, const ILocaleContext&, bool, bool) override
    {
        const auto it = currencies.find(moneyType);
        if (it == currencies.end())
            return false;
        info = it->second;
        return true;
    }
    bool getExchangeRate(CCurrencyExchangeRateInfo& rate, std::int32_t from, std::int32_t to) override
    {
        const auto it = rates.find({from, to});
        if (it == rates.end())
            return false;
        rate = it->second;
        return true;
    }

    std::map<std::int32_t, CCurrencyInfo> currencies;
    std::map<std::pair<std::int32_t, std::int32_t>, CCurrencyExchangeRateInfo> rates;
};

// Precision 2 shown at 2, "." and "," grouping every three, a dollar sign before the number.
inline CCurrencyInfo dollars(std::int32_t moneyType = 'R', std::uint64_t id = 1)
{
    CCurrencyInfo info;
    info.id = id;
    info.moneyType = moneyType;
    info.isoCode = "USD";
    info.precision = 2;
    info.precisionForShow = 2;
    info.digitGroupSeparator = ",";
    info.digitGroupingType = 'A';
    info.format = "$%1";
    return info;
}

} // namespace Poker::test
