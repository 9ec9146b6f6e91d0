#pragma once

#include "base/CCriticalSection.h"
#include "base/CStringUtf8.h"
#include "protocol/money/CCurrencyExchangeRateInfo.h"
#include "protocol/money/MoneyConversion.h"
#include "protocol/stores/CCurrencyExchangeRateInfoEx.h"

#include <cstdint>
#include <span>
#include <unordered_map>

namespace Poker {

// The exchange rates of the last rate list from the server, by ordered pair of currency ids
// (from, to), and when that list was stored. A rate from A to B says nothing about B to A:
// the store never inverts a rate. Every operation holds the lock for its whole run and hands
// out copies; the worker thread fills the store, the user-interface thread reads it.
class CExchangeRatesStore {
public:
    CExchangeRatesStore() = default;
    CExchangeRatesStore(const CExchangeRatesStore&) = delete;
    CExchangeRatesStore& operator=(const CExchangeRatesStore&) = delete;

    // Forgets every rate; the update time becomes 0 (never).
    void clear();
    // Stores a copy under (cf, ct), replacing an earlier rate of the pair. The update time
    // becomes now when `last` is set or when none was set yet.
    void addRate(const CCurrencyExchangeRateInfo& rate, bool last);
    // A whole rate list replaces what was stored, in list order (a later rate of a pair
    // wins); readers never see half a list. An empty list leaves the store empty.
    void replaceRates(std::span<const CCurrencyExchangeRateInfo> rates);
    // True and `out` filled when a rate from `fromCurrencyId` to `toCurrencyId` is stored;
    // false and `out` untouched otherwise.
    bool findRate(std::uint64_t fromCurrencyId, std::uint64_t toCurrencyId, cdm::CCurrencyExchangeRateInfoEx& out) const;
    // Seconds since 1970 (UTC) when the last list was stored; 0 when never or it was empty.
    double lastUpdateTime() const;

    // The store as the rate provider of the money conversions (convertMoneyAmountWithRate).
    // The provider refers to the store, which must outlive it.
    ExchangeRateProvider provider() const;

private:
    using RatesTo = std::unordered_map<std::uint64_t, cdm::CCurrencyExchangeRateInfoEx>;

    mutable vex::base::CCriticalSection m_lock;
    std::unordered_map<std::uint64_t, RatesTo> m_rates; // cf -> ct -> rate
    double m_lastUpdateTime = 0;
};

// The rate's `er` as a decimal number with `prec` decimals ("1.50000" for 150000 at 5; "1"
// when the fraction is 0); a precision beyond 18 gives `er` as it is.
vex::base::CStringUtf8 formatAmountWithPrecision(const CCurrencyExchangeRateInfo& rate);

} // namespace Poker
