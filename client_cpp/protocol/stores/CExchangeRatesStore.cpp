#include "protocol/stores/CExchangeRatesStore.h"

#include "base/CDateTime.h"
#include "protocol/money/CCurrencyInfo.h"
#include "protocol/money/MoneyFormatOptions.h"

namespace Poker {

using vex::base::CCriticalSectionLocker;

void CExchangeRatesStore::clear()
{
    CCriticalSectionLocker guard(m_lock);
    m_rates.clear();
    m_lastUpdateTime = 0;
}

void CExchangeRatesStore::addRate(const CCurrencyExchangeRateInfo& rate, bool last)
{
    CCriticalSectionLocker guard(m_lock);
    m_rates[rate.cf].insert_or_assign(rate.ct, cdm::CCurrencyExchangeRateInfoEx(rate));
    // Set at the first rate of a list and again at its last.
    if (last || m_lastUpdateTime == 0)
        m_lastUpdateTime = vex::base::CDateTime::nowSeconds();
}

void CExchangeRatesStore::replaceRates(std::span<const CCurrencyExchangeRateInfo> rates)
{
    CCriticalSectionLocker guard(m_lock);
    clear();
    for (std::size_t i = 0; i < rates.size(); ++i)
        addRate(rates[i], i + 1 == rates.size());
}

bool CExchangeRatesStore::findRate(std::uint64_t fromCurrencyId, std::uint64_t toCurrencyId,
                                   cdm::CCurrencyExchangeRateInfoEx& out) const
{
    CCriticalSectionLocker guard(m_lock);
    const auto from = m_rates.find(fromCurrencyId);
    if (from == m_rates.end())
        return false;
    const auto to = from->second.find(toCurrencyId);
    if (to == from->second.end())
        return false;
    out = to->second;
    return true;
}

double CExchangeRatesStore::lastUpdateTime() const
{
    CCriticalSectionLocker guard(m_lock);
    return m_lastUpdateTime;
}

ExchangeRateProvider CExchangeRatesStore::provider() const
{
    return [this](std::uint64_t fromCurrencyId, std::uint64_t toCurrencyId, CCurrencyExchangeRateInfo& rate) {
        cdm::CCurrencyExchangeRateInfoEx found;
        if (!findRate(fromCurrencyId, toCurrencyId, found))
            return false;
        rate = found;
        return true;
    };
}

vex::base::CStringUtf8 formatAmountWithPrecision(const CCurrencyExchangeRateInfo& rate)
{
    if (static_cast<std::uint32_t>(rate.prec) > 18)
        return vex::base::CStringUtf8().appendInt64(rate.er);
    CCurrencyInfo plain; // "." as the point, no grouping
    plain.precision = rate.prec;
    plain.precisionForShow = rate.prec;
    MoneyFormatOptions options; // the integer part always, a fraction only when not 0
    options.applyFormat = false;
    return plain.formatAmount(rate.er, options);
}

} // namespace Poker
