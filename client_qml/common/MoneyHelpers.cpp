#include "common/MoneyHelpers.h"

#include "clientcore/app/CStringsSource.h"
#include "config/CPokerConfiguration.h"
#include "protocol/money/CCurrencyExchangeRateInfo.h"
#include "protocol/money/CCurrencyInfo.h"
#include "protocol/money/CCurrencyInfoSourceRef.h"
#include "protocol/money/MoneyConversion.h"
#include "protocol/money/MoneyFormat.h"
#include "protocol/strings/ILocaleContext.h"

#include <QLocale>

namespace Poker::common {

using vex::base::CStringUtf8;

namespace {

CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Separators of the player's language for currencies that follow the system locale.
void applyLanguageSeparators(CCurrencyInfo& currency)
{
    CStringUtf8 language = cc::CStringsSource::global().language();
    if (language.empty())
        language = "en";
    const QLocale locale(QString::fromUtf8(language.c_str()));
    currency.digitGroupSeparator = utf8(locale.groupSeparator());
    const QString point = locale.decimalPoint();
    if (!currency.decimalSeparator.empty() && point != QString(QChar(0)))
        currency.decimalSeparator = utf8(point);
}

} // namespace

Funds amountToFunds(double amount, std::int32_t moneyType, std::int32_t displayMoneyType)
{
    if (displayMoneyType == kMoneyTypeNone || moneyType == kMoneyTypeTournament)
        return roundHalfUp(convertDisplayToCash(amount, moneyType));
    const Funds inDisplayType = roundHalfUp(convertDisplayToCash(amount, displayMoneyType));
    if (displayMoneyType == moneyType)
        return inDisplayType;
    Funds exchanged = 0;
    return convertMoneyAmount(inDisplayType, displayMoneyType, moneyType, false, exchanged) ? exchanged : inDisplayType;
}

Funds toDisplayAmount(Funds amount, std::int32_t moneyType, CCurrencyInfo& currency, std::int32_t displayMoneyType,
                      bool invert)
{
    std::int32_t shownType = displayMoneyType;
    const Funds shown = convertToDisplayMoneyType(amount, moneyType, shownType, invert);
    CCurrencyInfoSourceRef::getCurrencyInfo(currency, shownType, TranslationContext::empty(), true, true);
    return shown;
}

bool isAmountShown(Funds amount, std::int32_t moneyType, std::int32_t displayMoneyType)
{
    CCurrencyInfo currency;
    Funds shown = toDisplayAmount(amount, moneyType, currency, displayMoneyType, false);
    if (currency.precisionForShow < currency.precision)
        shown /= powerOfTen(static_cast<std::uint32_t>(currency.precision - currency.precisionForShow));
    return shown != 0;
}

CStringUtf8 formatMoneyText(Funds amount, std::int32_t moneyType, std::int32_t displayMoneyType,
                            const MoneyTextFlags& flags, const CStringUtf8& shortTemplate, bool invert)
{
    CCurrencyInfo currency;
    const Funds shown = toDisplayAmount(amount, moneyType, currency, displayMoneyType, invert);
    if (currency.hasFlag(CCurrencyInfo::fUseSystemLocale) && currency.moneyType != kMoneyTypeTournament)
        applyLanguageSeparators(currency);
    MoneyFormatOptions options;
    options.applyFormat = flags.applyFormat;
    options.showZeroInteger = flags.showZeroInteger;
    options.showZeroFraction = flags.showZeroFraction;
    options.shortTemplate = shortTemplate;
    options.shortThreshold = CPokerConfiguration::instance()->m_truncatedToThousandsStartValue;
    return currency.formatAmount(shown, options);
}

} // namespace Poker::common
