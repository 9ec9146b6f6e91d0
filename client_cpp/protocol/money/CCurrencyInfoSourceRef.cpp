#include "protocol/money/CCurrencyInfoSourceRef.h"

#include <atomic>

namespace Poker {

namespace {
std::atomic<ICurrencyInfoSource*>& registered() noexcept
{
    static std::atomic<ICurrencyInfoSource*> source{nullptr};
    return source;
}
} // namespace

void CCurrencyInfoSourceRef::setSource(ICurrencyInfoSource* source) noexcept
{
    ICurrencyInfoSource* expected = nullptr;
    registered().compare_exchange_strong(expected, source);
}

void CCurrencyInfoSourceRef::resetSource(ICurrencyInfoSource* source) noexcept
{
    ICurrencyInfoSource* expected = source;
    registered().compare_exchange_strong(expected, nullptr);
}

ICurrencyInfoSource* CCurrencyInfoSourceRef::source() noexcept
{
    return registered().load(std::memory_order_acquire);
}

bool CCurrencyInfoSourceRef::getCurrencyInfoById(CCurrencyInfo& info, std::uint64_t currencyId)
{
    ICurrencyInfoSource* s = source();
    return s != nullptr && s->getCurrencyInfoById(info, currencyId);
}

bool CCurrencyInfoSourceRef::getCurrencyInfo(CCurrencyInfo& info, std::int32_t moneyType,
                                             const ILocaleContext& localeContext,
                                             bool forFormatting, bool forDisplay)
{
    ICurrencyInfoSource* s = source();
    return s != nullptr && s->getCurrencyInfo(info, moneyType, localeContext, forFormatting, forDisplay);
}

bool CCurrencyInfoSourceRef::getExchangeRate(CCurrencyExchangeRateInfo& rate,
                                             std::int32_t fromMoneyType, std::int32_t toMoneyType)
{
    ICurrencyInfoSource* s = source();
    return s != nullptr && s->getExchangeRate(rate, fromMoneyType, toMoneyType);
}

} // namespace Poker
