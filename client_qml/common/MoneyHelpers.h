#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"

#include <cstdint>

namespace Poker {
class CCurrencyInfo;
}

namespace Poker::common {

// Money as the views show it and as the player types it. A display money type of '_' means the
// amounts stay in their own money type.

// An amount typed in display units ("12.5") as funds of the money type: rounded half up in the
// display type's smallest unit, then exchanged into the money type (unexchanged when no rate is
// known). Tournament chips and the '_' display type are never exchanged.
Funds amountToFunds(double amount, std::int32_t moneyType, std::int32_t displayMoneyType);
// The amount in the display money type (when it can be exchanged; `invert` uses the inverse
// rate) and, in `currency`, the record of the money type it ended in.
Funds toDisplayAmount(Funds amount, std::int32_t moneyType, CCurrencyInfo& currency, std::int32_t displayMoneyType,
                      bool invert);
// False when the displayed amount would read zero at the currency's shown precision.
bool isAmountShown(Funds amount, std::int32_t moneyType, std::int32_t displayMoneyType);

// The display flags of a money text.
struct MoneyTextFlags {
    bool applyFormat = true;       // the currency's pattern around the number
    bool showZeroInteger = true;   // "0.50" rather than ".50"
    bool showZeroFraction = false; // "5.00" rather than "5"
};
// The money text of an amount in the display money type. Currencies that follow the system
// locale take the separators of the player's language; large amounts use the thousands form
// `shortTemplate` ("%1K") from the configured start value on when a template is given.
vex::base::CStringUtf8 formatMoneyText(Funds amount, std::int32_t moneyType, std::int32_t displayMoneyType,
                                       const MoneyTextFlags& flags = {},
                                       const vex::base::CStringUtf8& shortTemplate = {}, bool invert = false);

} // namespace Poker::common
