#include "clientcore/handhistory/HandHistoryText.h"

#include <array>
#include <charconv>

namespace Poker::cc::hh {

namespace {

std::string decimal(std::int64_t n)
{
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n).ptr;
    return std::string(buffer.data(), end);
}

} // namespace

void appendTemplate(std::string& out, std::string_view pattern, std::initializer_list<std::string_view> args)
{
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%') {
            out.push_back(c);
            continue;
        }
        if (++i == pattern.size())
            break;
        const char next = pattern[i];
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (next >= '1' && next <= '9') {
            if (index < args.size())
                out.append(args.begin()[index]);
        } else {
            out.push_back(next);
        }
    }
}

std::string fillTemplate(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(pattern.size() + 32);
    appendTemplate(out, pattern, args);
    return out;
}

std::string cardsText(std::span<const int> cards)
{
    static constexpr char kRanks[] = "23456789TJQKA";
    static constexpr char kSuits[] = "cdhs";
    std::string out = "[";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i != 0)
            out.push_back(' ');
        const int card = cards[i];
        if (card < 0) {
            out.append("##");
            continue;
        }
        if (card / 4 < 13)
            out.push_back(kRanks[card / 4]);
        out.push_back(kSuits[card % 4]);
    }
    out.push_back(']');
    return out;
}

std::string toOrdinal(std::int64_t n)
{
    const std::int64_t magnitude = n < 0 ? -(n % 100) : n % 100;
    const char* suffix = "th";
    if (magnitude / 10 != 1)
        switch (magnitude % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    return decimal(n) + suffix;
}

std::string toRomanNumeral(std::int64_t n)
{
    struct Step {
        std::int64_t value;
        const char* text;
    };
    static constexpr Step kSteps[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                      {90, "XC"},  {50, "L"},   {40, "XL"},  {10, "X"},   {9, "IX"},
                                      {5, "V"},    {4, "IV"},   {1, "I"}};
    if (n < 0 || n > 3999)
        return decimal(n);
    std::string out;
    for (const Step& step : kSteps)
        for (; n >= step.value; n -= step.value)
            out.append(step.text);
    return out;
}

std::string ordinalWord(std::size_t index)
{
    static constexpr const char* kWords[] = {"First", "Second", "Third", "Fourth", "Fifth"};
    return index < std::size(kWords) ? kWords[index] : toOrdinal(static_cast<std::int64_t>(index) + 1);
}

std::string countWord(std::int64_t n)
{
    static constexpr const char* kWords[] = {"One", "Two", "Three", "Four", "Five"};
    return n >= 1 && n <= 5 ? kWords[n - 1] : decimal(n);
}

std::string upperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string lineSafe(std::string_view name)
{
    std::string out(name);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return out;
}

std::string startTimeText(std::string_view utcDateTime)
{
    std::string out(utcDateTime);
    for (char& c : out)
        if (c == '-')
            c = '/';
    const std::size_t blankZero = out.find(" 0");
    if (blankZero != std::string::npos)
        out.erase(blankZero + 1, 1);
    return out;
}

} // namespace Poker::cc::hh
