#include "clientcore/app/OptionValues.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Poker::cc {
namespace {

TEST(OptionValues, Colors)
{
    // Red in the lowest byte, alpha in the highest: "#FF0000" is 0xFF0000FF.
    struct Case {
        const char* text;
        std::uint32_t before;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"#FF0000", 7, 0xFF0000FFu},
        {" #80112233 ", 7, 0x80332211u}, // alpha, red, green, blue from the left
        {"#ff8000", 7, 0xFF0080FFu},
        {"#1234", 7, 0},                 // a wrong length reads as 0
        {"#GG0000", 7, 0},
        {"FF", 7, 0xFFu},                // without "#": a hexadecimal number
        {"xyz", 7, 7},                   // unreadable: unchanged
        {"", 7, 7},
    };
    for (const Case& c : cases) {
        std::uint32_t color = c.before;
        parseOptionColor(c.text, color);
        EXPECT_EQ(color, c.expected) << c.text;
    }
    EXPECT_EQ(colorToHexText(0xFF0000FFu, false), "#FF0000");
    EXPECT_EQ(colorToHexText(0xFF0000FFu, true), "#FFFF0000");
    EXPECT_EQ(colorToHexText(0x80332211u, true), "#80112233");
}

TEST(OptionValues, NumbersAndFlags)
{
    EXPECT_TRUE(parseOptionBool(" 1 "));
    EXPECT_FALSE(parseOptionBool("true"));
    EXPECT_FALSE(parseOptionBool("0"));
    EXPECT_EQ(parseOptionInt(" -42 "), -42);
    EXPECT_EQ(parseOptionInt("12abc"), 0);
    EXPECT_EQ(parseOptionInt("2147483648"), 0);
    double value = 1.5;
    bool found = false;
    for (const char* bad : {"nan", "inf", "", "1.5x"}) {
        parseOptionDouble(bad, value, found);
        EXPECT_FALSE(found) << bad;
    }
    parseOptionDouble(" 2.25 ", value, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(value, 2.25);
}

} // namespace
} // namespace Poker::cc
