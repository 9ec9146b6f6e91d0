#include "common/MoneyText.h"

#include "protocol/money/CCurrencyInfo.h"
#include "protocol/money/CCurrencyInfoSourceRef.h"
#include "protocol/money/MoneyConversion.h"
#include "protocol/money/MoneyFormat.h"
#include "protocol/strings/ILocaleContext.h"

#include <QLocale>

namespace Poker::common {

namespace {

vex::base::CStringUtf8 utf8(const QString& text)
{
    return vex::base::CStringUtf8(text.toUtf8().constData());
}

} // namespace

vex::base::CStringUtf8 formatMoneyText(Funds amount, std::int32_t moneyType, std::int32_t targetMoneyType,
                                       bool useCurrencyUnit, bool useLeadingZeroBeforePoint,
                                       bool useTrailingZerosAfterPoint,
                                       const vex::base::CStringUtf8& truncationTemplate,
                                       bool useReverseExchangeRate, const QString& uiLanguage)
{
    std::int32_t shownType = moneyType == targetMoneyType ? kMoneyTypeNone : targetMoneyType;
    const Funds shown = convertToDisplayMoneyType(amount, moneyType, shownType, useReverseExchangeRate);
    if (shownType == kMoneyTypeNone)
        shownType = moneyType;

    MoneyFormatOptions options;
    options.applyFormat = useCurrencyUnit;
    options.showZeroInteger = useLeadingZeroBeforePoint;
    options.showZeroFraction = useTrailingZerosAfterPoint;
    options.shortTemplate = truncationTemplate;

    CCurrencyInfo info;
    if (!CCurrencyInfoSourceRef::getCurrencyInfo(info, shownType, TranslationContext::empty(), true, true))
        return formatMoney(shown, shownType, options);
    if (info.hasFlag(CCurrencyInfo::fUseSystemLocale)) {
        const QLocale locale(uiLanguage.isEmpty() ? QStringLiteral("en") : uiLanguage);
        info.digitGroupSeparator = utf8(locale.groupSeparator());
        info.decimalSeparator = utf8(locale.decimalPoint());
    }
    return info.formatAmount(shown, options);
}

} // namespace Poker::common
