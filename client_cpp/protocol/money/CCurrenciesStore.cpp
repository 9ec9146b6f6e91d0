#include "protocol/money/CCurrenciesStore.h"

#include "base/CDateTime.h"
#include "protocol/money/MoneyFormat.h"

#include <algorithm>

namespace Poker {

using vex::base::CStringUtf8;

namespace {
const CStringUtf8& tournamentIsoCode()
{
    static const CStringUtf8 text("TOURNAMENT");
    return text;
}
} // namespace

CCurrenciesStore::CCurrenciesStore() = default;
CCurrenciesStore::~CCurrenciesStore() = default;

void CCurrenciesStore::unindex(const CCurrencyInfo& registered)
{
    m_byId.erase(registered.id);
    m_byMoneyType.erase(code(registered.moneyType));
    m_byIsoCode.erase(registered.isoCode.toLower());
}

void CCurrenciesStore::index(CCurrencyInfo& registered)
{
    // The currency indexed first keeps a key that another one shares.
    m_byId.emplace(registered.id, &registered);
    m_byMoneyType.emplace(code(registered.moneyType), &registered);
    m_byIsoCode.emplace(registered.isoCode.toLower(), &registered);
    m_activeMoneyTypes.insert(code(registered.moneyType));
}

void CCurrenciesStore::touch(bool always)
{
    if (always || m_lastUpdateTime == 0)
        m_lastUpdateTime = vex::base::CDateTime::nowSeconds();
}

void CCurrenciesStore::applyCurrency(const CCurrencyInfo& info, bool touchTime)
{
    Lock lock(m_lock);
    const auto found = std::find_if(m_currencies.begin(), m_currencies.end(),
                                    [&](const auto& entry) { return entry->id == info.id; });
    CCurrencyInfo* registered = nullptr;
    if (found != m_currencies.end()) {
        unindex(**found);
        if (info.isActive()) {
            **found = info;
            registered = found->get();
        } else {
            m_currencies.erase(found);
        }
    } else if (info.isActive()) {
        m_currencies.push_back(std::make_unique<CCurrencyInfo>(info));
        registered = m_currencies.back().get();
    }

    if (registered != nullptr) {
        if (code(registered->moneyType) == 'R' && registered->isoCode == "R")
            registered->isoCode = "USD";
        index(*registered);
    } else {
        m_activeMoneyTypes.erase(code(info.moneyType));
    }
    touch(touchTime);
}

void CCurrenciesStore::clear()
{
    Lock lock(m_lock);
    m_byId.clear();
    m_byMoneyType.clear();
    m_byIsoCode.clear();
    m_currencies.clear();
    m_lastUpdateTime = 0;
}

std::uint64_t CCurrenciesStore::getVersion() const
{
    Lock lock(m_lock);
    return m_version;
}

void CCurrenciesStore::setVersion(std::uint64_t version)
{
    Lock lock(m_lock);
    m_version = version;
}

bool CCurrenciesStore::isEmpty() const
{
    Lock lock(m_lock);
    return m_currencies.empty();
}

double CCurrenciesStore::lastUpdateTime() const
{
    Lock lock(m_lock);
    return m_lastUpdateTime;
}

const CCurrencyInfo* CCurrenciesStore::findByMoneyType(std::int32_t moneyType) const
{
    const auto it = m_byMoneyType.find(code(moneyType));
    return it == m_byMoneyType.end() ? nullptr : it->second;
}

CCurrencyInfo CCurrenciesStore::currencyInfoById(std::uint64_t currencyId) const
{
    Lock lock(m_lock);
    const auto it = m_byId.find(currencyId);
    return it == m_byId.end() ? CCurrencyInfo() : *it->second;
}

CCurrencyInfo CCurrenciesStore::currencyInfoByMoneyType(std::int32_t moneyType) const
{
    Lock lock(m_lock);
    const CCurrencyInfo* info = findByMoneyType(moneyType);
    return info == nullptr ? CCurrencyInfo() : *info;
}

std::int32_t CCurrenciesStore::moneyTypeByCurrencyId(std::uint64_t currencyId) const
{
    Lock lock(m_lock);
    const auto it = m_byId.find(currencyId);
    return it == m_byId.end() ? kMoneyTypeNone : it->second->moneyType;
}

std::uint64_t CCurrenciesStore::currencyIdByMoneyType(std::int32_t moneyType) const
{
    Lock lock(m_lock);
    const CCurrencyInfo* info = findByMoneyType(moneyType);
    return info == nullptr ? 0 : info->id;
}

CStringUtf8 CCurrenciesStore::isoCodeByMoneyType(std::int32_t moneyType) const
{
    Lock lock(m_lock);
    if (const CCurrencyInfo* info = findByMoneyType(moneyType))
        return info->isoCode;
    return code(moneyType) == kMoneyTypeTournament ? tournamentIsoCode() : CStringUtf8();
}

std::int32_t CCurrenciesStore::moneyTypeByIsoCode(const CStringUtf8& isoCode) const
{
    Lock lock(m_lock);
    const auto it = m_byIsoCode.find(isoCode.toLower());
    if (it != m_byIsoCode.end())
        return it->second->moneyType;
    return isoCode == tournamentIsoCode() ? kMoneyTypeTournament : kMoneyTypeNone;
}

std::uint64_t CCurrenciesStore::currencyIdByIsoCode(const CStringUtf8& isoCode) const
{
    Lock lock(m_lock);
    const auto it = m_byIsoCode.find(isoCode.toLower());
    return it == m_byIsoCode.end() ? 0 : it->second->id;
}

bool CCurrenciesStore::isPlayMoneyType(std::int32_t moneyType) const
{
    Lock lock(m_lock);
    const CCurrencyInfo* info = findByMoneyType(moneyType);
    return info != nullptr && info->isPlayMoneyType();
}

bool CCurrenciesStore::isRealMoneyType(std::int32_t moneyType) const
{
    Lock lock(m_lock);
    const CCurrencyInfo* info = findByMoneyType(moneyType);
    return info != nullptr && info->isRealMoneyType();
}

Funds CCurrenciesStore::noFundsThreshold(std::int32_t moneyType) const
{
    if (!m_useCurrencyPrecisions.load())
        return 1;
    Lock lock(m_lock);
    const CCurrencyInfo* info = findByMoneyType(moneyType);
    if (info == nullptr)
        return 1;
    // In 64 bits: a gap of two 32-bit precisions may not fit 32.
    const std::int64_t gap = std::int64_t{info->precision} - info->precisionForShow;
    return gap <= 0 ? 1 : powerOfTenOrOne(gap);
}

std::int32_t CCurrenciesStore::defaultMoneyType() const
{
    Lock lock(m_lock);
    for (const auto& info : m_currencies)
        if (info->isActive() && info->useAsDefault())
            return info->moneyType;
    return kMoneyTypeNone;
}

std::int32_t CCurrenciesStore::defaultMoneyTypeFor(bool forTables) const
{
    Lock lock(m_lock);
    for (const auto& info : m_currencies) {
        const bool allowed = forTables ? info->allowTableCreation() : info->allowTournamentCreation();
        if (info->isActive() && info->useAsDefault() && allowed)
            return info->moneyType;
    }
    return kMoneyTypeNone;
}

std::vector<std::int32_t> CCurrenciesStore::allMoneyTypes() const
{
    Lock lock(m_lock);
    std::vector<std::int32_t> types;
    types.reserve(m_currencies.size());
    for (const auto& info : m_currencies)
        types.push_back(info->moneyType);
    return types;
}

std::vector<std::int32_t> CCurrenciesStore::displayMoneyTypes() const
{
    Lock lock(m_lock);
    std::vector<std::int32_t> types;
    for (const auto& info : m_currencies)
        if (info->isActive() && info->isDisplayMoneyType())
            types.push_back(info->moneyType);
    return types;
}

std::set<std::int32_t> CCurrenciesStore::activeMoneyTypes() const
{
    Lock lock(m_lock);
    return m_activeMoneyTypes;
}

void CCurrenciesStore::forEachCurrency(const std::function<void(const CCurrencyInfo&)>& visit) const
{
    Lock lock(m_lock);
    for (const auto& [id, info] : m_byId)
        visit(*info);
}

void CCurrenciesStore::setUseCurrencyPrecisionsForNoFundsThreshold(bool on) noexcept
{
    m_useCurrencyPrecisions.store(on);
}

} // namespace Poker
