#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/money/MoneyFormatOptions.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Poker {

// Texts of amounts, plain numbers and percentages. Everything here is independent
// of the process locale: digits, signs and points are written by hand or with
// std::to_chars.

// 10^n for n in 0..18, else 1.
std::int64_t powerOfTen(std::uint32_t n) noexcept;

// Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3). A value outside the
// int64 range (or NaN) raises vex::base::ELogicError.
std::int64_t roundHalfUp(double x);

// Inserts `separator` into the first run of ASCII digits of `text` by the grouping
// letter: 'A' every three digits, 'B' once before the last three, 'C' before the last
// three and then every two. Any other letter leaves the text unchanged.
vex::base::CStringUtf8 digitGroupingApply(const vex::base::CStringUtf8& text,
                                          const vex::base::CStringUtf8& separator, char letter);

// The display text of an amount: converted to the display money type when one is set
// (options.displayMoneyType, '_' means none), formatted by the currency of the money type
// it ends up in. An unknown money type prints as a plain integer.
vex::base::CStringUtf8 formatMoney(Funds amount, std::int32_t moneyType, const MoneyFormatOptions& options = {});

// formatMoney without display conversion, padded with blanks in front to `width`
// characters.
vex::base::CStringUtf8 formatMoneyPadded(Funds amount, std::int32_t moneyType, std::uint32_t width);

vex::base::CStringUtf8 formatIntGrouped(std::int64_t value, const vex::base::CStringUtf8& separator,
                                        char letter);
// Five decimals at most, trailing zeros dropped, "." as the point.
vex::base::CStringUtf8 formatFloatGrouped(double value, const vex::base::CStringUtf8& separator,
                                          char letter);

// 0.125, 2 -> "12.50"; at least one decimal.
vex::base::CStringUtf8 percentToText(double fraction, std::int32_t decimals);
// "12.5" -> 0.125; the empty text gives 0. Leading blanks are skipped and the longest
// number prefix is taken; no number raises std::invalid_argument, a number beyond the
// double range std::out_of_range.
double percentTextToFraction(const vex::base::CStringUtf8& text);

namespace money_detail {
// Building blocks shared with the currency record; not for general use.
void appendGroupedDigits(std::string& out, std::string_view digits, std::string_view separator,
                         char letter);
void appendUnsigned(std::string& out, std::uint64_t value);
std::string_view zeroString(std::int64_t count) noexcept;
// The text of bytes built from valid UTF-8 pieces (not validated again).
vex::base::CStringUtf8 textOf(std::string_view bytes);
// Copies `pattern`, "%1" replaced by `value`, "%x" giving x, a trailing "%" dropped.
void substituteFirst(std::string& out, std::string_view pattern, std::string_view value);
} // namespace money_detail

} // namespace Poker
