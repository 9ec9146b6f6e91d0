// Number texts. Every case runs in the "C" locale and again under a locale
// whose decimal separator is a comma: the results must not change.
#include "base/CStringUtf8.h"
#include "base/Exceptions.h"

#include "base/tests/LocaleGuard.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <locale.h>
#include <string>

using vex::base::CStringUtf8;
namespace vb = vex::base;

namespace {

enum class Locale { C, CommaDecimal };

class NumberText : public ::testing::TestWithParam<Locale> {
protected:
    void SetUp() override
    {
        if (GetParam() == Locale::CommaDecimal && !m_guard.useCommaDecimalLocale())
            GTEST_SKIP() << "no comma-decimal locale installed";
    }

private:
    vb::test::LocaleGuard m_guard;
};

INSTANTIATE_TEST_SUITE_P(Locales, NumberText, ::testing::Values(Locale::C, Locale::CommaDecimal),
                         [](const auto& info) { return info.param == Locale::C ? "C" : "CommaDecimal"; });

// The message of the EConversionException that `read` raises ("" when none).
std::string conversionError(const std::function<void()>& read)
{
    try {
        read();
    } catch (const vb::EConversionException& e) {
        return e.what();
    }
    return "";
}

TEST_P(NumberText, IntegerFormattingInEveryRadix)
{
    EXPECT_EQ(CStringUtf8::fromInt32(-255, 16), "-FF");
    EXPECT_EQ(CStringUtf8::fromInt32(std::numeric_limits<std::int32_t>::min(), 10), "-2147483648");
    EXPECT_EQ(CStringUtf8::fromInt32(0, 10), "0");
    EXPECT_EQ(CStringUtf8::fromInt32(1234567, 10), "1234567"); // no grouping
    EXPECT_EQ(CStringUtf8::fromInt64(std::numeric_limits<std::int64_t>::min(), 10), "-9223372036854775808");
    EXPECT_EQ(CStringUtf8::fromInt64(std::numeric_limits<std::int64_t>::min(), 2),
              ("-1" + std::string(63, '0')).c_str());
    EXPECT_EQ(CStringUtf8::fromUInt32(std::numeric_limits<std::uint32_t>::max(), 16), "FFFFFFFF");
    EXPECT_EQ(CStringUtf8::fromUInt32(35, 36), "Z");
    EXPECT_EQ(CStringUtf8::fromUInt64(0, 2), "0");
    EXPECT_EQ(CStringUtf8::fromUInt64(std::numeric_limits<std::uint64_t>::max(), 36), "3W5E11264SGSF");
    EXPECT_EQ(CStringUtf8::fromUInt64(std::numeric_limits<std::uint64_t>::max(), 10), "18446744073709551615");

    for (std::uint32_t radix : {0u, 1u, 37u, 1000u}) {
        SCOPED_TRACE(radix);
        try {
            CStringUtf8::fromUInt64(5, radix);
            ADD_FAILURE() << "radix accepted";
        } catch (const vb::EInvalidArgument& e) {
            EXPECT_STREQ(e.what(), "CStringUtf8::from*: radix should be in range [2-36]");
        }
        EXPECT_THROW(CStringUtf8::fromInt32(5, radix), vb::EInvalidArgument);
        EXPECT_THROW(CStringUtf8::fromInt64(5, radix), vb::EInvalidArgument);
        EXPECT_THROW(CStringUtf8::fromUInt32(5, radix), vb::EInvalidArgument);
    }
}

TEST_P(NumberText, DoubleFormatting)
{
    struct Case {
        double value;
        int precision; // -2: the one-argument form
        const char* text;
    };
    const Case cases[] = {
        {0.1, -2, "0.1"},
        {1e20, -2, "1e+20"},
        {2.0, -2, "2"},
        {1234.5, -2, "1234.5"},
        {-0.5, -2, "-0.5"},
        {0.0001, -2, "0.0001"},
        {0.00001, -2, "1e-05"},
        {1234567890123.0, -2, "1234567890123"},
        {12345678901234.0, -2, "1.234567890123e+13"},
        {1.0 / 3.0, -2, "0.3333333333333"},
        {0.0, -2, "0"},
        {-0.0, -2, "-0"},
        {3.14159, 3, "3.14"},
        {3.14159265, -1, "3.14159"},
        {0.5, 0, "0.5"},
        {1e300, 17, "1.0000000000000001e+300"},
        {std::numeric_limits<double>::infinity(), -2, "inf"},
        {-std::numeric_limits<double>::infinity(), -2, "-inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CStringUtf8 text =
            c.precision == -2 ? CStringUtf8::fromDouble(c.value) : CStringUtf8::fromDouble(c.value, c.precision);
        EXPECT_EQ(text, c.text);
    }
    const CStringUtf8 nan = CStringUtf8::fromDouble(std::nan(""));
    EXPECT_TRUE(nan == "nan" || nan == "-nan") << nan.c_str();
}

TEST_P(NumberText, DoubleFormattingMatchesCPrintf)
{
    // Reference: printf "%.13g" in the "C" locale of this thread only.
    const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    ASSERT_NE(c, static_cast<locale_t>(nullptr));
    double value = 1.0e-7;
    for (int i = 0; i < 200; ++i, value *= -3.7182818) {
        char expected[64];
        const locale_t previous = ::uselocale(c);
        std::snprintf(expected, sizeof(expected), "%0.13g", value);
        ::uselocale(previous);
        EXPECT_EQ(CStringUtf8::fromDouble(value), expected);
    }
    ::freelocale(c);
}

TEST_P(NumberText, SignedParsing)
{
    struct Case {
        const char* text;
        std::int32_t radix;
        std::int64_t value;
    };
    for (const Case& c : {Case{" 42", 10, 42}, Case{"+7", 10, 7}, Case{"-2147483648", 10, -2147483648LL},
                          Case{"2147483647", 10, 2147483647}, Case{"0x1F", 16, 31}, Case{"1f", 16, 31},
                          Case{"0x1f", 0, 31}, Case{"017", 0, 15}, Case{"zz", 36, 1295}, Case{"\t\n-0", 10, 0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CStringUtf8(c.text).toInt32(c.radix), c.value);
        EXPECT_EQ(CStringUtf8(c.text).toInt64(c.radix), c.value);
    }
    EXPECT_EQ(CStringUtf8("9223372036854775807").toInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(CStringUtf8("-9223372036854775808").toInt64(), std::numeric_limits<std::int64_t>::min());
}

TEST_P(NumberText, SignedParsingErrors)
{
    struct Case {
        const char* text;
        std::int32_t radix;
        const char* problem;
    };
    const Case int32Cases[] = {
        {"42 ", 10, "has bad format"}, {"", 10, "has bad format"},      {" ", 10, "has bad format"},
        {"4 2", 10, "has bad format"}, {"abc", 10, "has bad format"},   {"1.5", 10, "has bad format"},
        {"1,5", 10, "has bad format"}, {"+", 10, "has bad format"},     {"0x", 16, "has bad format"},
        {"12", 1, "has bad format"},   {"12", 37, "has bad format"},    {"2147483648", 10, "overflow"},
        {"-2147483649", 10, "overflow"}, {"99999999999999999999", 10, "overflow"},
        {"FFFFFFFF", 16, "overflow"},  {"99999999999999999999x", 10, "has bad format"},
    };
    for (const auto& c : int32Cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(conversionError([&] { CStringUtf8(c.text).toInt32(c.radix); }),
                  std::string("CStringUtf8 conversion to int32: '") + c.text + "' " + c.problem);
    }
    for (const Case& c : {Case{"9223372036854775808", 10, "overflow"}, Case{"-9223372036854775809", 10, "overflow"},
                          Case{"", 10, "has bad format"}, Case{"12a", 10, "has bad format"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(conversionError([&] { CStringUtf8(c.text).toInt64(c.radix); }),
                  std::string("CStringUtf8 conversion to int64: '") + c.text + "' " + c.problem);
    }
    // Bytes after an embedded NUL are part of the text and are not used up.
    EXPECT_NE(conversionError([] { CStringUtf8("12\0" "3", 4).toInt32(); }), "");
}

TEST_P(NumberText, UnsignedParsing)
{
    EXPECT_EQ(CStringUtf8("+7").toUInt32(), 7u);
    EXPECT_EQ(CStringUtf8(" 4294967295").toUInt32(), 4294967295u);
    EXPECT_EQ(CStringUtf8("0x1f").toUInt64(16), 31u);
    EXPECT_EQ(CStringUtf8("18446744073709551615").toUInt64(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(CStringUtf8("ffffffffffffffff").toUInt64(16), std::numeric_limits<std::uint64_t>::max());

    struct Case {
        const char* text;
        const char* problem;
    };
    for (const Case& c : {Case{"-1", "has bad format"}, Case{"  -1", "has bad format"},
                          Case{"\f-1", "has bad format"}, Case{"-0", "has bad format"},
                          Case{"4294967296", "overflow"}, Case{"18446744073709551616", "overflow"},
                          Case{"1 ", "has bad format"}, Case{"", "has bad format"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(conversionError([&] { CStringUtf8(c.text).toUInt32(); }),
                  std::string("CStringUtf8 conversion to uint32: '") + c.text + "' " + c.problem);
    }
    for (const Case& c : {Case{"-1", "has bad format"}, Case{"18446744073709551616", "overflow"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(conversionError([&] { CStringUtf8(c.text).toUInt64(); }),
                  std::string("CStringUtf8 conversion to uint64: '") + c.text + "' " + c.problem);
    }
}

TEST_P(NumberText, FloatParsing)
{
    EXPECT_EQ(CStringUtf8("1.5").toFloat(), 1.5);
    EXPECT_EQ(CStringUtf8(" -2.25e2").toFloat(), -225.0);
    EXPECT_EQ(CStringUtf8("0x10").toFloat(), 16.0);
    EXPECT_EQ(CStringUtf8("1e-999").toFloat(), 0.0); // underflow is no error
    EXPECT_GT(CStringUtf8("4e-320").toFloat(), 0.0); // denormal kept

    for (const char* text : {"1e999", "-1e999"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(conversionError([&] { CStringUtf8(text).toFloat(); }),
                  std::string("CStringUtf8 conversion to float: '") + text + "' overflow");
    }
    for (const char* text : {"abc", "", "1,5", "2.5 ", "1.5x"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(conversionError([&] { CStringUtf8(text).toFloat(); }),
                  std::string("CStringUtf8 conversion to float: '") + text + "' has bad format");
    }
}

TEST_P(NumberText, RoundTripThroughText)
{
    for (double value : {0.1, -123.456, 6.02214076e23, 1.0 / 7.0}) {
        SCOPED_TRACE(value);
        const double back = CStringUtf8::fromDouble(value, 17).toFloat();
        EXPECT_EQ(back, value);
    }
    for (std::int64_t value : {std::int64_t{0}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::min()}) {
        for (std::uint32_t radix : {2u, 10u, 16u, 36u}) {
            EXPECT_EQ(CStringUtf8::fromInt64(value, radix).toInt64(static_cast<std::int32_t>(radix)), value);
        }
    }
}

} // namespace
