#include "FakeCurrencySource.h"

#include "base/Exceptions.h"
#include "protocol/money/MoneyFormat.h"
#include "base/tests/LocaleGuard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

using namespace Poker;
using vex::base::CStringUtf8;

namespace {

std::string str(const CStringUtf8& text)
{
    return text.toStdString();
}

struct AmountCase {
    std::int32_t precision;
    std::int32_t precisionForShow;
    Funds amount;
    bool applyFormat;
    bool showZeroInteger;
    bool showZeroFraction;
    const char* shortTemplate;
    bool fullPrecision;
    const char* expected;
};

const AmountCase kAmountCases[] = {
    {2, 2, 123456, true, true, false, "", false, "$1,234.56"},
    {2, 2, 123456, false, true, false, "", false, "1,234.56"},
    {2, 2, 100000, true, true, false, "", false, "$1,000"},
    {2, 2, 100000, true, true, true, "", false, "$1,000.00"},
    {2, 2, -5, true, true, false, "", false, "$-0.05"},
    {2, 2, -5, true, false, false, "", false, "$-.05"},
    {2, 0, 12399, false, true, false, "", false, "123"},  // truncated, never rounded up
    {0, 2, 7, false, true, true, "", false, "7.00"},
    {0, 2, 7, false, true, false, "", false, "7"},
    {2, 2, 0, false, true, false, "", false, "0"},
    {2, 2, 1, false, true, false, "", false, "0.01"},
    {4, 2, 123456, false, true, false, "", true, "12.3456"}, // full precision keeps every digit
    {4, 2, 120056, false, true, false, "", false, "12"},     // the remainder is below the shown digits
    {4, 2, 120056, false, true, true, "", false, "12.00"},
    // Short form in thousands.
    {2, 2, 123456789, true, true, false, "%1K", false, "$1,234.6K"},
    {2, 2, 99960, true, true, false, "%1K", false, "$1K"},
    {2, 2, 196000, true, true, false, "%1K", false, "$2K"},
    {2, 2, 99940, true, true, false, "%1K", false, "$999.40"},
    {2, 2, -123456789, false, true, false, "%1K", false, "-1,234.6K"},
    {0, 0, std::numeric_limits<Funds>::min(), false, true, false, "%1K", false, "-9,223,372,036,854,775.8K"},
    {0, 0, std::numeric_limits<Funds>::max(), false, true, false, "%1K", false, "9,223,372,036,854,775.8K"},
    {2, 2, 99950, false, true, false, "%1K", false, "1K"}, // 999.50 rounds up into the thousands
    // Template rules: "%%" gives one "%", a trailing "%" vanishes.
    {0, 0, 5, false, true, false, "%1%%", false, "5"}, // below the threshold: no template at all
    {0, 0, 5000, false, true, false, "%1%%", false, "5%"},
    {0, 0, 5000, false, true, false, "%1 K%", false, "5 K"},
    // Precisions outside the tables degrade to no decimals.
    {-3, 2, 1234, false, true, false, "", false, "1,234"},
    {25, 25, 1234, false, true, false, "", false, "1,234"},
};

class AmountTextTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountTextTest, FormatsLikeTheCurrencySays)
{
    const AmountCase& c = GetParam();
    CCurrencyInfo info = test::dollars();
    info.precision = c.precision;
    info.precisionForShow = c.precisionForShow;
    EXPECT_EQ(str(info.formatAmount(c.amount, {.applyFormat = c.applyFormat,
                                                .showZeroInteger = c.showZeroInteger,
                                                .showZeroFraction = c.showZeroFraction,
                                                .shortTemplate = CStringUtf8(c.shortTemplate),
                                                .fullPrecision = c.fullPrecision})),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AmountTextTest, ::testing::ValuesIn(kAmountCases));

TEST(AmountText, MostNegativeAmountPrintsItsFullMagnitude)
{
    CCurrencyInfo plain;
    EXPECT_EQ(str(plain.formatAmount(std::numeric_limits<Funds>::min())),
              "-9223372036854775808");
    CCurrencyInfo cents = test::dollars();
    EXPECT_EQ(str(cents.formatAmount(std::numeric_limits<Funds>::min(), {.applyFormat = false})),
              "-92,233,720,368,547,758.08");
}

TEST(AmountText, GroupingLetters)
{
    const struct {
        const char* text;
        char letter;
        const char* expected;
    } cases[] = {
        {"1234567", 'A', "1,234,567"}, {"1234567", 'B', "1234,567"}, {"1234567", 'C', "12,34,567"},
        {"123", 'A', "123"},           {"1234", 'C', "1,234"},       {"12345678", 'C', "1,23,45,678"},
        {"1234567", '_', "1234567"},   {"no digits", 'A', "no digits"},
        {"-1234.5678", 'A', "-1,234.5678"}, {"x9876y54321", 'A', "x9,876y54321"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(digitGroupingApply(c.text, ",", c.letter)), c.expected) << c.text << " " << c.letter;
}

TEST(AmountText, FormatMoneyUsesTheRegisteredCurrency)
{
    test::FakeCurrencySource source;
    source.add(test::dollars('R'));
    EXPECT_EQ(str(formatMoney(123456, 'R')), "$1,234.56");
    // Money type -1 has no currency: a plain integer.
    EXPECT_EQ(str(formatMoney(-123456, -1)), "-123456");
    EXPECT_EQ(str(formatMoneyPadded(5, 'Z', 4)), "   5");
    EXPECT_EQ(str(formatMoneyPadded(123456, 'R', 4)), "$1,234.56");
}

TEST(AmountText, FormatMoneyConvertsToTheDisplayMoneyType)
{
    test::FakeCurrencySource source;
    source.add(test::dollars('R', 1));
    CCurrencyInfo euros = test::dollars('E', 2);
    euros.format = "%1 EUR";
    source.add(euros);
    source.addRate('R', 'E', 50000, 5); // 1 R = 0.5 E
    EXPECT_EQ(str(formatMoney(1000, 'R', {.displayMoneyType = 'E'})), "5 EUR");
    // No rate the other way: the amount stays in its own currency.
    EXPECT_EQ(str(formatMoney(1000, 'E', {.displayMoneyType = 'R'})), "10 EUR");
}

TEST(NumberText, PlainNumbers)
{
    EXPECT_EQ(str(formatIntGrouped(-1234567, ",", 'A')), "-1,234,567");
    EXPECT_EQ(str(formatIntGrouped(std::numeric_limits<std::int64_t>::min(), ",", 'A')),
              "-9,223,372,036,854,775,808");
    EXPECT_EQ(str(formatFloatGrouped(1234.5, ",", 'A')), "1,234.5");
    EXPECT_EQ(str(formatFloatGrouped(1.999999, ",", 'A')), "2");
    EXPECT_EQ(str(formatFloatGrouped(-0.25, ",", 'A')), "-0.25");
    EXPECT_EQ(str(percentToText(0.125, 2)), "12.50");
    EXPECT_EQ(str(percentToText(0.5, 0)), "50.0");
    EXPECT_DOUBLE_EQ(percentTextToFraction("12.5"), 0.125);
    EXPECT_DOUBLE_EQ(percentTextToFraction("  7.5xyz"), 0.075);
    EXPECT_DOUBLE_EQ(percentTextToFraction(""), 0.0);
    EXPECT_THROW(percentTextToFraction("abc"), std::invalid_argument);
    EXPECT_THROW(percentTextToFraction("1e999"), std::out_of_range);
}

TEST(NumberText, IndependentOfTheProcessLocale)
{
    vex::base::test::LocaleGuard locale;
    if (!locale.useCommaDecimalLocale())
        GTEST_SKIP() << "no comma-decimal locale on this machine";
    const std::string grouped = str(formatFloatGrouped(1234.5, ",", 'A'));
    const std::string percent = str(percentToText(0.125, 2));
    const double fraction = percentTextToFraction("12.5");
    EXPECT_EQ(grouped, "1,234.5");
    EXPECT_EQ(percent, "12.50");
    EXPECT_DOUBLE_EQ(fraction, 0.125);
}

TEST(Rounding, HalvesGoAwayFromZero)
{
    const struct {
        double x;
        std::int64_t expected;
    } cases[] = {{2.5, 3}, {2.4999, 2}, {0.0, 0}, {-2.5, -3}, {-2.4999, -2}, {-0.5, -1}, {1e15 + 0.5, 1000000000000001}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfUp(c.x), c.expected) << c.x;
}

TEST(Rounding, BeyondInt64RaisesLogicError)
{
    EXPECT_THROW(roundHalfUp(9.3e18), vex::base::ELogicError);
    EXPECT_THROW(roundHalfUp(-9.3e18), vex::base::ELogicError);
    EXPECT_THROW(roundHalfUp(std::numeric_limits<double>::quiet_NaN()), vex::base::ELogicError);
    EXPECT_EQ(powerOfTen(18), 1000000000000000000);
    EXPECT_EQ(powerOfTen(19), 1);
    EXPECT_EQ(powerOfTen(static_cast<std::uint32_t>(-1)), 1);
}

} // namespace
