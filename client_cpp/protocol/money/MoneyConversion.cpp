#include "protocol/money/MoneyConversion.h"

#include "base/CCrc32.h"
#include "base/Exceptions.h"
#include "protocol/money/CCurrencyExchangeRateInfo.h"
#include "protocol/money/CCurrencyInfo.h"
#include "protocol/money/CCurrencyInfoSourceRef.h"
#include "protocol/money/MoneyFormat.h"
#include "protocol/strings/ILocaleContext.h"

#include <algorithm>

namespace Poker {

namespace {

[[noreturn]] void throwInvalidRate(std::int64_t rate)
{
    vex::base::CStringUtf8 text("Invalid exchangeRate=");
    text.appendInt64(rate);
    text.append(" in getEquivalentAmountBasedOnExchangeRateForSrcAmount");
    throw vex::base::ELogicError(text);
}

// Moves a value between two numbers of decimals; a difference beyond the table is 1.
double rescale(double value, std::uint64_t sourcePrecision, std::uint64_t targetPrecision)
{
    if (sourcePrecision < targetPrecision)
        return value * static_cast<double>(powerOfTen(static_cast<std::uint32_t>(
                           std::min<std::uint64_t>(targetPrecision - sourcePrecision, 0xFFFFFFFFu))));
    return value / static_cast<double>(powerOfTen(static_cast<std::uint32_t>(
                       std::min<std::uint64_t>(sourcePrecision - targetPrecision, 0xFFFFFFFFu))));
}

double rateFactor(std::int64_t rate, std::int32_t ratePrecision, bool invert)
{
    const double divider = static_cast<double>(powerOfTen(static_cast<std::uint32_t>(ratePrecision)));
    return invert ? divider / static_cast<double>(rate) : static_cast<double>(rate) / divider;
}

bool fetchForConversion(CCurrencyInfo& info, std::int32_t moneyType)
{
    return CCurrencyInfoSourceRef::getCurrencyInfo(info, moneyType, TranslationContext::empty(), false,
                                                   false);
}

double scaleByCurrency(double amount, std::int32_t moneyType, bool toMajor)
{
    if (moneyType == kMoneyTypeTournament)
        return amount;
    CCurrencyInfo info;
    if (!CCurrencyInfoSourceRef::getCurrencyInfo(info, moneyType, TranslationContext::empty(), true, true))
        return amount;
    const double divider = static_cast<double>(info.dividerByPrecision());
    return toMajor ? amount / divider : amount * divider;
}

} // namespace

double convertCashToDisplay(double amount, std::int32_t moneyType)
{
    return scaleByCurrency(amount, moneyType, true);
}

double convertDisplayToCash(double amount, std::int32_t moneyType)
{
    return scaleByCurrency(amount, moneyType, false);
}

bool getEquivalentAmountBasedOnExchangeRateForSrcAmount(Funds amount, std::uint64_t sourcePrecision,
                                                        std::uint64_t targetPrecision,
                                                        std::int64_t rate, std::int32_t ratePrecision,
                                                        bool invert, double fee, Funds& out)
{
    if (rate <= 0)
        throwInvalidRate(rate);
    double value = static_cast<double>(amount) * rateFactor(rate, ratePrecision, invert) * (1.0 - fee);
    value = rescale(value, sourcePrecision, targetPrecision);
    out = roundHalfUp(value);
    return true;
}

bool convertMoneyAmountWithRate(Funds amount, std::int32_t sourceMoneyType,
                                std::int32_t targetMoneyType, bool invert, Funds& out,
                                CCurrencyExchangeRateInfo& rate, const ExchangeRateProvider& provider)
{
    CCurrencyInfo source;
    CCurrencyInfo target;
    if (!fetchForConversion(source, sourceMoneyType) || !fetchForConversion(target, targetMoneyType))
        return false;
    const bool provided = provider && (invert ? provider(target.id, source.id, rate)
                                              : provider(source.id, target.id, rate));
    if (!provided) {
        const bool found = invert ? CCurrencyInfoSourceRef::getExchangeRate(rate, targetMoneyType, sourceMoneyType)
                                  : CCurrencyInfoSourceRef::getExchangeRate(rate, sourceMoneyType, targetMoneyType);
        if (!found)
            return false;
    }
    if (rate.er <= 0)
        throwInvalidRate(rate.er);
    double value = static_cast<double>(amount) * rateFactor(rate.er, rate.prec, invert);
    value = rescale(value, static_cast<std::uint64_t>(static_cast<std::int64_t>(source.precision)),
                    static_cast<std::uint64_t>(static_cast<std::int64_t>(target.precision)));
    out = roundHalfUp(value);
    return true;
}

bool convertMoneyAmount(Funds amount, std::int32_t sourceMoneyType, std::int32_t targetMoneyType,
                        bool invert, Funds& out)
{
    CCurrencyExchangeRateInfo rate;
    return convertMoneyAmountWithRate(amount, sourceMoneyType, targetMoneyType, invert, out, rate);
}

Funds convertToDisplayMoneyType(Funds amount, std::int32_t sourceMoneyType,
                                std::int32_t& displayMoneyType, bool invert)
{
    if (displayMoneyType != kMoneyTypeNone && sourceMoneyType != kMoneyTypeTournament &&
        sourceMoneyType != displayMoneyType) {
        Funds converted = 0;
        if (convertMoneyAmount(amount, sourceMoneyType, displayMoneyType, invert, converted))
            return converted;
    }
    displayMoneyType = sourceMoneyType;
    return amount;
}

std::uint32_t crc32(const void* bytes, std::size_t length) noexcept
{
    return vex::base::CCrc32::compute(bytes, length);
}

} // namespace Poker
