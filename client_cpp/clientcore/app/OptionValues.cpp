#include "clientcore/app/OptionValues.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace Poker::cc {

namespace {

std::string trimmed(const vex::base::CStringUtf8& value)
{
    return value.trim().toStdString();
}

bool readHex(std::string_view digits, std::uint32_t& out)
{
    if (digits.empty())
        return false;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out, 16);
    return error == std::errc() && end == digits.data() + digits.size();
}

std::uint32_t byteAt(std::uint32_t value, int index)
{
    return (value >> (8 * index)) & 0xFFu;
}

} // namespace

bool parseOptionBool(const vex::base::CStringUtf8& value)
{
    return trimmed(value) == "1";
}

std::int32_t parseOptionInt(const vex::base::CStringUtf8& value)
{
    const std::string text = trimmed(value);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

void parseOptionDouble(const vex::base::CStringUtf8& value, double& result, bool& found)
{
    const std::string text = trimmed(value);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return;
    result = number;
    found = true;
}

void parseOptionColor(const vex::base::CStringUtf8& value, std::uint32_t& result)
{
    const std::string text = trimmed(value);
    std::uint32_t read = 0;
    if (text.empty() || text[0] != '#') {
        if (readHex(text, read))
            result = read;
        return;
    }
    const std::string_view digits = std::string_view(text).substr(1);
    if ((digits.size() != 6 && digits.size() != 8) || !readHex(digits, read)) {
        result = 0;
        return;
    }
    // The text reads alpha (when given), red, green, blue from the left.
    const std::uint32_t alpha = digits.size() == 8 ? byteAt(read, 3) : 0xFFu;
    result = byteAt(read, 2) | (byteAt(read, 1) << 8) | (byteAt(read, 0) << 16) | (alpha << 24);
}

vex::base::CStringUtf8 colorToHexText(std::uint32_t color, bool withAlpha)
{
    char text[16];
    if (withAlpha)
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byteAt(color, 3), byteAt(color, 0), byteAt(color, 1),
                      byteAt(color, 2));
    else
        std::snprintf(text, sizeof text, "#%02X%02X%02X", byteAt(color, 0), byteAt(color, 1), byteAt(color, 2));
    return vex::base::CStringUtf8(text);
}

} // namespace Poker::cc
