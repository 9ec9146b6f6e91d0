#include "FakeCurrencySource.h"

#include "base/Exceptions.h"
#include "protocol/money/MoneyConversion.h"

#include <gtest/gtest.h>

#include <string>

using namespace Poker;

namespace {

TEST(Exchange, EquivalentAmountCases)
{
    const struct {
        Funds amount;
        std::uint64_t sourcePrecision;
        std::uint64_t targetPrecision;
        bool invert;
        double fee;
        Funds expected;
    } cases[] = {
        {10000, 2, 2, false, 0.0, 15000}, {10000, 2, 2, false, 0.02, 14700}, {10000, 2, 2, true, 0.0, 6667},
        {10000, 2, 0, false, 0.0, 150},   {100, 0, 2, false, 0.0, 15000},
        // A debit converts symmetrically to a credit.
        {-10000, 2, 2, true, 0.0, -6667}, {-1, 0, 0, false, 0.0, -2},
    };
    for (const auto& c : cases) {
        Funds out = 0;
        EXPECT_TRUE(getEquivalentAmountBasedOnExchangeRateForSrcAmount(c.amount, c.sourcePrecision,
                                                                       c.targetPrecision, 150000, 5, c.invert,
                                                                       c.fee, out));
        EXPECT_EQ(out, c.expected) << c.amount << " invert " << c.invert << " fee " << c.fee;
    }
}

TEST(Exchange, InvalidRateRaisesAndLeavesTheResult)
{
    Funds out = 42;
    try {
        getEquivalentAmountBasedOnExchangeRateForSrcAmount(100, 2, 2, 0, 5, false, 0.0, out);
        FAIL() << "no exception";
    } catch (const vex::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "Invalid exchangeRate=0 in getEquivalentAmountBasedOnExchangeRateForSrcAmount");
    }
    EXPECT_EQ(out, 42);
}

TEST(Exchange, ResultBeyondInt64Raises)
{
    Funds out = 42;
    EXPECT_THROW(getEquivalentAmountBasedOnExchangeRateForSrcAmount(9000000000000000000, 0, 2, 100000, 5,
                                                                    false, 0.0, out),
                 vex::base::ELogicError);
    EXPECT_EQ(out, 42);
}

TEST(Exchange, ConvertThroughTheSourceAndAProvider)
{
    test::FakeCurrencySource source;
    source.add(test::dollars('R', 1));
    CCurrencyInfo chips = test::dollars('C', 2);
    chips.precision = 0;
    source.add(chips);
    source.addRate('R', 'C', 200000, 5); // 1 R = 2 C

    Funds out = 0;
    EXPECT_TRUE(convertMoneyAmount(150, 'R', 'C', false, out)); // 1.50 R = 3 C
    EXPECT_EQ(out, 3);
    EXPECT_TRUE(convertMoneyAmount(3, 'C', 'R', true, out)); // the R->C rate, inverted
    EXPECT_EQ(out, 150);
    EXPECT_FALSE(convertMoneyAmount(3, 'C', 'R', false, out));
    EXPECT_FALSE(convertMoneyAmount(3, 'R', 'Q', false, out));

    CCurrencyExchangeRateInfo rate;
    std::uint64_t askedFrom = 0, askedTo = 0;
    const ExchangeRateProvider provider = [&](std::uint64_t from, std::uint64_t to, CCurrencyExchangeRateInfo& r) {
        askedFrom = from;
        askedTo = to;
        r.er = 400000;
        r.prec = 5;
        return true;
    };
    EXPECT_TRUE(convertMoneyAmountWithRate(100, 'R', 'C', false, out, rate, provider));
    EXPECT_EQ(out, 4);
    EXPECT_EQ(askedFrom, 1u);
    EXPECT_EQ(askedTo, 2u);

    source.addRate('R', 'C', 0, 5);
    EXPECT_THROW(convertMoneyAmount(150, 'R', 'C', false, out), vex::base::ELogicError);
}

TEST(Exchange, DisplayMoneyType)
{
    test::FakeCurrencySource source;
    source.add(test::dollars('R', 1));
    source.add(test::dollars('E', 2));
    source.addRate('R', 'E', 50000, 5);

    std::int32_t display = 'E';
    EXPECT_EQ(convertToDisplayMoneyType(1000, 'R', display, false), 500);
    EXPECT_EQ(display, 'E');
    const struct {
        std::int32_t source;
        std::int32_t display;
    } unchanged[] = {{'R', '_'}, {'T', 'E'}, {'E', 'E'}, {'E', 'R'} /* no rate */};
    for (const auto& c : unchanged) {
        display = c.display;
        EXPECT_EQ(convertToDisplayMoneyType(1000, c.source, display, false), 1000);
        EXPECT_EQ(display, c.source);
    }
}

TEST(Exchange, CashAndDisplayUnits)
{
    test::FakeCurrencySource source;
    source.add(test::dollars('R', 1));
    EXPECT_DOUBLE_EQ(convertCashToDisplay(12345, 'R'), 123.45);
    EXPECT_DOUBLE_EQ(convertDisplayToCash(123.45, 'R'), 12345);
    EXPECT_DOUBLE_EQ(convertCashToDisplay(12345, 'T'), 12345);
    EXPECT_DOUBLE_EQ(convertCashToDisplay(12345, 'Q'), 12345);
}

TEST(Exchange, NoSourceNoConversion)
{
    Funds out = 7;
    EXPECT_FALSE(convertMoneyAmount(100, 'R', 'E', false, out));
    EXPECT_EQ(out, 7);
    EXPECT_DOUBLE_EQ(convertCashToDisplay(12345, 'R'), 12345);
}

TEST(Checksum, Crc32OfTheCheckString)
{
    EXPECT_EQ(crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(crc32("", 0), 0u);
}

} // namespace
