#pragma once

#include "base/CStringUtf8.h"
#include "base/CStringUtf8Hash.h"
#include "protocol/money/CCurrencyInfo.h"
#include "protocol/money/Funds.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>
#include <vector>

namespace Poker {

// The registry of the active currencies the server announced, found by id, money type
// and ISO code. Every operation holds the registry's lock for its whole run and hands
// out copies.
class CCurrenciesStore {
public:
    CCurrenciesStore();
    ~CCurrenciesStore();
    CCurrenciesStore(const CCurrenciesStore&) = delete;
    CCurrenciesStore& operator=(const CCurrenciesStore&) = delete;

    // Adds, replaces or (for an inactive record) removes one currency.
    void applyCurrency(const CCurrencyInfo& info, bool touchTime);
    // Empties the currencies and their indexes; the active money types and the version stay.
    void clear();
    std::uint64_t getVersion() const;
    void setVersion(std::uint64_t version);
    bool isEmpty() const;
    // Seconds since 1970 of the last update; 0 when never set.
    double lastUpdateTime() const;

    CCurrencyInfo currencyInfoById(std::uint64_t currencyId) const;
    CCurrencyInfo currencyInfoByMoneyType(std::int32_t moneyType) const;
    std::int32_t moneyTypeByCurrencyId(std::uint64_t currencyId) const;
    std::uint64_t currencyIdByMoneyType(std::int32_t moneyType) const;
    vex::base::CStringUtf8 isoCodeByMoneyType(std::int32_t moneyType) const;
    std::int32_t moneyTypeByIsoCode(const vex::base::CStringUtf8& isoCode) const;
    std::uint64_t currencyIdByIsoCode(const vex::base::CStringUtf8& isoCode) const;
    bool isPlayMoneyType(std::int32_t moneyType) const;
    bool isRealMoneyType(std::int32_t moneyType) const;
    // The smallest amount that still shows as non-zero, when the configuration asks for
    // currency precisions (setUseCurrencyPrecisionsForNoFundsThreshold); else 1.
    Funds noFundsThreshold(std::int32_t moneyType) const;
    std::int32_t defaultMoneyType() const;
    std::int32_t defaultMoneyTypeFor(bool forTables) const;
    std::vector<std::int32_t> allMoneyTypes() const;
    std::vector<std::int32_t> displayMoneyTypes() const;
    std::set<std::int32_t> activeMoneyTypes() const;
    void forEachCurrency(const std::function<void(const CCurrencyInfo&)>& visit) const;

    // The configuration's useCurrencyPrecisionsForNoFundsThreshold, set by the data model.
    void setUseCurrencyPrecisionsForNoFundsThreshold(bool on) noexcept;

private:
    using Lock = std::lock_guard<std::recursive_mutex>;
    static std::uint8_t code(std::int32_t moneyType) noexcept
    {
        return static_cast<std::uint8_t>(moneyType & 0xFF);
    }
    const CCurrencyInfo* findByMoneyType(std::int32_t moneyType) const;
    void unindex(const CCurrencyInfo& registered);
    void index(CCurrencyInfo& registered);
    void touch(bool always);

    mutable std::recursive_mutex m_lock;
    std::vector<std::unique_ptr<CCurrencyInfo>> m_currencies;
    std::unordered_map<std::uint64_t, CCurrencyInfo*> m_byId;
    std::unordered_map<std::uint8_t, CCurrencyInfo*> m_byMoneyType;
    std::unordered_map<vex::base::CStringUtf8, CCurrencyInfo*, vex::base::CStringUtf8Hash> m_byIsoCode;
    std::set<std::int32_t> m_activeMoneyTypes;
    double m_lastUpdateTime = 0;
    std::uint64_t m_version = 0;
    std::atomic<bool> m_useCurrencyPrecisions{false};
};

} // namespace Poker
