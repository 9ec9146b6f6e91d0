#include "protocol/money/MoneyFormat.h"

#include "base/Exceptions.h"
#include "protocol/money/CCurrencyInfo.h"
#include "protocol/money/CCurrencyInfoSourceRef.h"
#include "protocol/money/MoneyConversion.h"
#include "protocol/strings/ILocaleContext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Poker {

namespace {

constexpr std::array<std::int64_t, 19> kPowersOfTen = [] {
    std::array<std::int64_t, 19> table{};
    table[0] = 1;
    for (std::size_t i = 1; i < table.size(); ++i)
        table[i] = table[i - 1] * 10;
    return table;
}();

constexpr std::string_view kZeros = "000000000000000000";

bool isDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

bool separatorFollows(std::size_t n, std::size_t k, char letter) noexcept
{
    const std::size_t rest = n - k;
    switch (letter) {
    case 'A':
        return rest > 0 && rest % 3 == 0;
    case 'B':
        return rest == 3;
    case 'C':
        return rest == 3 || (rest > 3 && rest % 2 == 1);
    default:
        return false;
    }
}

const CCurrencyInfo& defaultCurrency()
{
    static const CCurrencyInfo info;
    return info;
}

} // namespace

namespace money_detail {

vex::base::CStringUtf8 textOf(std::string_view bytes)
{
    vex::base::CStringUtf8 text(bytes.size() + 1);
    text.append(bytes.data(), bytes.size());
    return text;
}

void appendGroupedDigits(std::string& out, std::string_view digits, std::string_view separator,
                         char letter)
{
    const std::size_t n = digits.size();
    for (std::size_t k = 1; k <= n; ++k) {
        out.push_back(digits[k - 1]);
        if (!separator.empty() && separatorFollows(n, k, letter))
            out.append(separator);
    }
}

void appendUnsigned(std::string& out, std::uint64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

std::string_view zeroString(std::int64_t count) noexcept
{
    if (count < 0 || count > 18)
        count = 0;
    return kZeros.substr(0, static_cast<std::size_t>(count));
}

void substituteFirst(std::string& out, std::string_view pattern, std::string_view value)
{
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            out.push_back(pattern[i]);
            continue;
        }
        if (++i == pattern.size())
            break;
        if (pattern[i] == '1')
            out.append(value);
        else
            out.push_back(pattern[i]);
    }
}

} // namespace money_detail

std::int64_t powerOfTen(std::uint32_t n) noexcept
{
    return n < kPowersOfTen.size() ? kPowersOfTen[n] : 1;
}

std::int64_t roundHalfUp(double x)
{
    // 2^63: the first magnitude that no int64 holds once rounded.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(x > -kLimit && x < kLimit))
        throw vex::base::ELogicError("roundHalfUp: value beyond the int64 range");
    const double magnitude = std::fabs(x);
    const double whole = std::trunc(magnitude);
    // Adding 0.1 / 1.1 before truncating keeps a whole part like 2.9999999 from losing a unit.
    const std::int64_t rounded = (magnitude - whole < 0.5) ? static_cast<std::int64_t>(whole + 0.1)
                                                           : static_cast<std::int64_t>(whole + 1.1);
    return x < 0 ? -rounded : rounded;
}

vex::base::CStringUtf8 digitGroupingApply(const vex::base::CStringUtf8& text,
                                          const vex::base::CStringUtf8& separator, char letter)
{
    const std::string_view source = text.view();
    std::size_t first = 0;
    while (first < source.size() && !isDigit(source[first]))
        ++first;
    if (first == source.size())
        return text;
    std::size_t last = first;
    while (last < source.size() && isDigit(source[last]))
        ++last;
    std::string out(source.substr(0, first));
    money_detail::appendGroupedDigits(out, source.substr(first, last - first), separator.view(), letter);
    out.append(source.substr(last));
    return money_detail::textOf(out);
}

vex::base::CStringUtf8 formatMoney(Funds amount, std::int32_t moneyType, const MoneyFormatOptions& options)
{
    std::int32_t shownType = options.displayMoneyType;
    const Funds shown = convertToDisplayMoneyType(amount, moneyType, shownType, false);
    CCurrencyInfo info;
    if (!CCurrencyInfoSourceRef::getCurrencyInfo(info, shownType, TranslationContext::empty(), true, true))
        return defaultCurrency().formatAmount(shown, options);
    return info.formatAmount(shown, options);
}

vex::base::CStringUtf8 formatMoneyPadded(Funds amount, std::int32_t moneyType, std::uint32_t width)
{
    CCurrencyInfo info;
    if (!CCurrencyInfoSourceRef::getCurrencyInfo(info, moneyType, TranslationContext::empty(), true, true))
        info = defaultCurrency();
    const vex::base::CStringUtf8 text = info.formatAmount(amount);
    const std::size_t length = text.length();
    if (length >= width)
        return text;
    std::string out(width - length, ' ');
    out.append(text.view());
    return money_detail::textOf(out);
}

vex::base::CStringUtf8 formatIntGrouped(std::int64_t value, const vex::base::CStringUtf8& separator,
                                        char letter)
{
    // The magnitude as unsigned, so that INT64_MIN has one.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits;
    money_detail::appendUnsigned(digits, magnitude);
    std::string out;
    if (value < 0)
        out.push_back('-');
    money_detail::appendGroupedDigits(out, digits, separator.view(), letter);
    return money_detail::textOf(out);
}

vex::base::CStringUtf8 formatFloatGrouped(double value, const vex::base::CStringUtf8& separator,
                                          char letter)
{
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, 5);
    std::string_view fixed(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t point = fixed.find('.');
    std::string_view integer = fixed.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : fixed.substr(point + 1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    std::string out;
    if (value < 0)
        out.push_back('-');
    money_detail::appendGroupedDigits(out, integer, separator.view(), letter);
    if (!fraction.empty()) {
        out.push_back('.');
        out.append(fraction);
    }
    return money_detail::textOf(out);
}

vex::base::CStringUtf8 percentToText(double fraction, std::int32_t decimals)
{
    char buffer[400];
    const int digits = decimals < 1 ? 1 : (decimals > 17 ? 17 : decimals);
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, fraction * 100.0, std::chars_format::fixed, digits);
    if (result.ec != std::errc())
        return vex::base::CStringUtf8("0");
    return vex::base::CStringUtf8(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

double percentTextToFraction(const vex::base::CStringUtf8& text)
{
    if (text.empty())
        return 0.0;
    const char* p = text.begin();
    const char* end = text.end();
    while (p != end && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    // from_chars takes no leading plus; a minus it handles itself.
    if (p != end && *p == '+' && p + 1 != end && *(p + 1) != '-')
        ++p;
    double value = 0.0;
    const auto result = std::from_chars(p, end, value);
    if (result.ec == std::errc::invalid_argument)
        throw std::invalid_argument("invalid stod argument");
    if (result.ec == std::errc::result_out_of_range)
        throw std::out_of_range("stod argument out of range");
    return value / 100.0;
}

} // namespace Poker
