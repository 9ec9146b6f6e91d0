#pragma once
// The money texts users see: an amount, converted to another money type when asked, written by the
// currency record of the type it ends up in.

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"

#include <QString>

#include <cstdint>

namespace Poker::common {

// `targetMoneyType` differs from `moneyType`: the amount is converted first (with the inverted
// rate of target to source when `useReverseExchangeRate`); an amount that cannot be converted is
// written in its own money type. Currencies flagged to follow the system locale take the group
// separator and decimal point of `uiLanguage` ("en" when empty). A non-empty `truncationTemplate`
// ("%1K") shortens amounts of a thousand and more to thousands.
vex::base::CStringUtf8 formatMoneyText(Funds amount, std::int32_t moneyType, std::int32_t targetMoneyType,
                                       bool useCurrencyUnit, bool useLeadingZeroBeforePoint,
                                       bool useTrailingZerosAfterPoint,
                                       const vex::base::CStringUtf8& truncationTemplate,
                                       bool useReverseExchangeRate, const QString& uiLanguage = QString());

} // namespace Poker::common
