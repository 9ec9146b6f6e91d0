#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"

#include <cstdint>

namespace Poker {

// How an amount is written. The defaults give the usual display text: the currency's
// own pattern and grouping, "0" before the point of amounts below one, no zero fraction,
// no thousands form, and the currency's display precision.
struct MoneyFormatOptions {
    // The currency's pattern (symbol, name) around the number.
    bool applyFormat = true;
    // "0.50" rather than ".50".
    bool showZeroInteger = true;
    // "5.00" rather than "5".
    bool showZeroFraction = false;
    // Non-empty ("%1K"): amounts of at least `shortThreshold` major units show in
    // thousands with one decimal, wrapped in this pattern.
    vex::base::CStringUtf8 shortTemplate{};
    std::int64_t shortThreshold = 1000;
    // Every decimal of the currency's precision, not only those it shows.
    bool fullPrecision = false;
    // formatMoney only: the money type to convert to first ('_': none).
    std::int32_t displayMoneyType = kMoneyTypeNone;
};

} // namespace Poker
