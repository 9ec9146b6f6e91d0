// Searching, cutting, splitting, case mapping, escaping, substitution and the builder.
#include "base/CStringUtf8.h"
#include "base/CStringUtf8Stream.h"
#include "base/Exceptions.h"
#include "base/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using vex::base::CStringUtf8;
namespace vb = vex::base;

namespace {

std::ptrdiff_t offsetOf(const CStringUtf8& s, const char* p)
{
    return p == s.end() ? -1 : p - s.begin();
}

TEST(CStringUtf8Find, CodePointAndPattern)
{
    const CStringUtf8 s("a\xC3\xA9" "b\xC3\xA9" "c");
    EXPECT_EQ(offsetOf(s, s.find(0xE9u)), 1);
    EXPECT_EQ(offsetOf(s, s.find(0xE9u, s.begin() + 3)), 4);
    EXPECT_EQ(offsetOf(s, s.find(0x20ACu)), -1);

    struct Case {
        const char* text;
        const char* pattern;
        std::ptrdiff_t at;
    };
    const Case cases[] = {
        {"aaab", "aab", 1}, // partial match restarts one character after the candidate
        {"abcabd", "abd", 3},
        {"hello", "hello", 0},
        {"hello", "hello!", -1},
        {"hello", "", -1},
        {"", "a", -1},
        {"x\xE2\x82\xAC" "y", "\xE2\x82\xAC" "y", 1},
        {"abab", "b", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
        const CStringUtf8 text(c.text);
        EXPECT_EQ(offsetOf(text, text.find(CStringUtf8(c.pattern))), c.at);
    }
    const CStringUtf8 abab("abab");
    EXPECT_EQ(offsetOf(abab, abab.find(CStringUtf8("ab"), abab.begin() + 1)), 2);
}

TEST(CStringUtf8Find, WalksStopAtTheFirstNul)
{
    const CStringUtf8 s("ab\0b", 4);
    EXPECT_EQ(s.find(static_cast<std::uint32_t>('b'), s.begin() + 2), s.end());
    EXPECT_EQ(s.length(), 2u);
}

TEST(CStringUtf8Find, UnvalidatedTruncatedTailIsNotOverrun)
{
    // A lead byte appended without validation at the very end: stepping must stop at the NUL.
    CStringUtf8 s("ab");
    s.append("\xF0");
    EXPECT_EQ(s.length(), 3u);
    EXPECT_EQ(s.mid(2, 5).size(), 1u);
    EXPECT_THROW(s.find(0x20ACu), vb::EUtf8EncodingException);
}

TEST(CStringUtf8Cut, StartsEndsMidRight)
{
    const CStringUtf8 s("h\xC3\xA9llo");
    EXPECT_TRUE(s.startsWith(CStringUtf8("h\xC3\xA9")));
    EXPECT_TRUE(s.startsWith(CStringUtf8()));
    EXPECT_FALSE(s.startsWith(CStringUtf8("h\xC3\xA9llo!")));
    EXPECT_TRUE(s.endsWith(CStringUtf8("llo")));
    EXPECT_TRUE(s.endsWith(CStringUtf8()));
    EXPECT_FALSE(CStringUtf8("lo").endsWith(CStringUtf8("llo")));

    struct Case {
        std::size_t pos, count;
        const char* expected;
    };
    for (const Case& c : {Case{0, 2, "h\xC3\xA9"}, Case{1, 1, "\xC3\xA9"}, Case{3, 99, "lo"},
                          Case{10, 5, ""}, Case{0, 0, ""}}) {
        SCOPED_TRACE(c.pos);
        EXPECT_EQ(s.mid(c.pos, c.count), c.expected);
    }
    EXPECT_EQ(s.right(3), "llo");
    EXPECT_EQ(s.right(4), "\xC3\xA9llo");
    EXPECT_EQ(s.right(0), "");
    EXPECT_EQ(s.right(50), s);
}

TEST(CStringUtf8Split, PiecesAndEmptyPieces)
{
    struct Case {
        const char* text;
        const char* separator;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        {"a,", ",", {"a"}},
        {"a,b,", ",", {"a", "b"}},
        {"", ",", {}},
        {"abc", "", {"abc"}},
        {"", "", {}},
        {"a::b::::c", "::", {"a", "b", "", "c"}},
        {"x\xC3\xA9y\xC3\xA9z", "\xC3\xA9", {"x", "y", "z"}},
        {"no separator", ";", {"no separator"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.separator);
        std::vector<std::string> got;
        for (const auto& piece : CStringUtf8(c.text).split(CStringUtf8(c.separator))) got.push_back(piece.toStdString());
        EXPECT_EQ(got, c.pieces);
    }
}

TEST(CStringUtf8Trim, BlanksButNotFormFeed)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    for (const Case& c : {Case{"\f x \t", "\f x"}, Case{" \t\r\n\vmid dle \n", "mid dle"},
                          Case{" \t\n", ""}, Case{"", ""}, Case{"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},
                          Case{"x", "x"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CStringUtf8(c.text).trim(), c.expected);
    }
}

TEST(CStringUtf8Map, ReplaceAndCase)
{
    EXPECT_EQ(CStringUtf8("a/b/c").replace('/', '\\'), "a\\b\\c");
    EXPECT_EQ(CStringUtf8("x\xC3\xA9x").replace(0xE9u, 0x20ACu), "x\xE2\x82\xAC" "x");
    EXPECT_EQ(CStringUtf8("aaa").replace('a', 0x1F600u), "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
    EXPECT_EQ(CStringUtf8("abc").replace('z', 'y'), "abc");

    // Only ASCII letters change; other code points keep their bytes.
    EXPECT_EQ(CStringUtf8("MiXeD 123 \xC3\x84\xC3\xA4").toLower(), "mixed 123 \xC3\x84\xC3\xA4");
    EXPECT_EQ(CStringUtf8("MiXeD 123 \xC3\x84\xC3\xA4").toUpper(), "MIXED 123 \xC3\x84\xC3\xA4");
    EXPECT_EQ(CStringUtf8("@[`{").toLower(), "@[`{");
    EXPECT_EQ(CStringUtf8("@[`{").toUpper(), "@[`{");
}

TEST(CStringUtf8Xml, EscapingTable)
{
    CStringUtf8 out("<v>");
    out.appendXmlEscaped(CStringUtf8("a<b & \"c\"\n"));
    EXPECT_EQ(out, "<v>a&lt;b &amp; &quot;c&quot;&#10;");

    CStringUtf8 rest;
    rest.appendXmlEscaped(CStringUtf8("'\t\r>\xC3\xA9"));
    EXPECT_EQ(rest, "'\t&#13;&gt;\xC3\xA9");

    CStringUtf8 stops;
    stops.appendXmlEscaped(CStringUtf8("a\0<", 3));
    EXPECT_EQ(stops, "a");
}

TEST(Format, SubstitutionRules)
{
    EXPECT_EQ(vb::format("%1-%2-%1", "a", 7), "a-7-a");
    EXPECT_EQ(vb::format("100%", "x"), "100");
    EXPECT_EQ(vb::format("%x", "x"), "x");
    EXPECT_EQ(vb::format("%%", "x"), "%");
    EXPECT_EQ(vb::format("%9 %0", "x"), "9 0");
    EXPECT_EQ(vb::format("%10", "x"), "x0");
    EXPECT_EQ(vb::format("%2", "x"), "2"); // beyond the argument count
    EXPECT_EQ(vb::format("%3%2%1", 1, 2, 3), "321");
    EXPECT_EQ(vb::format("", 1), "");
    EXPECT_EQ(vb::format("\xC3\xA9%1\xC3\xA9", 1), "\xC3\xA9" "1\xC3\xA9");
    EXPECT_EQ(vb::format("%1%2%3%4%5%6%7%8", 1, 2, 3, 4, 5, 6, 7, 8), "12345678");
}

TEST(Format, ArgumentKinds)
{
    const CStringUtf8 text("t\xC3\xA9xt");
    const char* nothing = nullptr;
    EXPECT_EQ(vb::format("[%1|%2|%3]", text, "c", nothing), "[t\xC3\xA9xt|c|]");
    EXPECT_EQ(vb::format("%1 %2", std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max()),
              "-9223372036854775808 18446744073709551615");
    EXPECT_EQ(vb::format("%1 %2 %3", std::int8_t{-5}, std::uint16_t{65535}, -1), "-5 65535 -1");
    EXPECT_EQ(vb::format("%1", CStringUtf8("a\0b", 3)).size(), 3u);
    EXPECT_EQ(vb::format("%1", "\xFF").size(), 1u); // arguments are not validated
}

TEST(StringStream, AppendsAndCopiesOut)
{
    vb::CStringUtf8Stream stream;
    stream << "id=" << 42 << ", name=" << CStringUtf8("n\xC3\xA9") << ", byte=" << std::uint8_t{'X'} << ' '
           << std::numeric_limits<std::int64_t>::min();
    const CStringUtf8 text = stream.text();
    EXPECT_EQ(text, "id=42, name=n\xC3\xA9, byte=88 -9223372036854775808");
    stream << "!";
    EXPECT_EQ(text.size() + 1, stream.text().size());
    const CStringUtf8 converted = stream;
    EXPECT_EQ(converted, stream.text());
}

} // namespace
