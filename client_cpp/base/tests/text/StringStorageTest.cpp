// Construction, buffers, validation, UTF-16 and appends of CStringUtf8.
#include <string_view>
#include "base/CStringUtf8.h"
#include "base/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

using vex::base::CStringUtf8;
namespace vb = vex::base;

namespace {

std::string bytes(const CStringUtf8& s)
{
    return std::string(s.data(), s.size());
}

TEST(CStringUtf8Buffer, ShortTextStaysInlineAndGrowthDoubles)
{
    CStringUtf8 s("0123456789012345678"); // 19 bytes + NUL fill the inline buffer
    EXPECT_EQ(s.capacity(), 20u);
    s.append("9");
    EXPECT_EQ(s.capacity(), 40u);
    EXPECT_EQ(bytes(s), "01234567890123456789");
    EXPECT_EQ(s.c_str()[s.size()], '\0');

    // Repeated appends keep doubling from the current capacity.
    s.append(std::string(21, 'x').c_str());
    EXPECT_EQ(s.capacity(), 80u);
    EXPECT_EQ(s.size(), 41u);
}

TEST(CStringUtf8Buffer, AssignmentTakesExactBufferAndReusesIt)
{
    CStringUtf8 s;
    const std::string thirty(30, 'a');
    s = thirty.c_str();
    EXPECT_EQ(s.capacity(), 31u);
    const char* buffer = s.data();
    s = "0123456789";
    EXPECT_EQ(s.capacity(), 31u);
    EXPECT_EQ(s.data(), buffer);
    EXPECT_EQ(s, "0123456789");

    s.clear();
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.capacity(), 31u);
    EXPECT_STREQ(s.c_str(), "");
}

TEST(CStringUtf8Buffer, CapacityConstructorAndReserve)
{
    EXPECT_EQ(CStringUtf8(std::size_t{8}).capacity(), 20u);
    CStringUtf8 big(std::size_t{256});
    EXPECT_EQ(big.capacity(), 256u);
    EXPECT_TRUE(big.empty());
    big.append("abc");
    EXPECT_EQ(big.capacity(), 256u);
}

TEST(CStringUtf8Buffer, AssignAndAppendFromOwnBytes)
{
    CStringUtf8 s("abcdefghijklmnopqrstuvwxyz");
    s = s.c_str(); // own begin: no change
    EXPECT_EQ(s, "abcdefghijklmnopqrstuvwxyz");
    s = s.c_str() + 20;
    EXPECT_EQ(s, "uvwxyz");

    CStringUtf8 t("0123456789abcdef"); // inline, growth needed on self-append
    t.append(t);
    EXPECT_EQ(t, "0123456789abcdef0123456789abcdef");
    t.append(t.c_str() + 30);
    EXPECT_EQ(t, "0123456789abcdef0123456789abcdefef");
}

TEST(CStringUtf8Buffer, CopyAndMove)
{
    for (const char* text : {"short", "a text that is longer than the inline buffer"}) {
        SCOPED_TRACE(text);
        CStringUtf8 original(text);
        CStringUtf8 copy(original);
        copy.append("!");
        EXPECT_EQ(original, text);

        CStringUtf8 moved(std::move(original));
        EXPECT_EQ(moved, text);
        EXPECT_TRUE(original.empty()); // NOLINT(bugprone-use-after-move): the source is left empty
        EXPECT_EQ(original.capacity(), 20u);

        CStringUtf8 target("something else entirely, long enough for the heap");
        target = std::move(moved);
        EXPECT_EQ(target, text);
        EXPECT_TRUE(moved.empty()); // NOLINT(bugprone-use-after-move)

        target = target; // self-assignment keeps the text
        EXPECT_EQ(target, text);
    }
}

// Copy assignment between the inline buffer and heap buffers, both ways: a short source is
// copied as a whole inline block, so the length, the terminator and the target's own buffer
// must come out right whatever the target held before.
TEST(CStringUtf8Buffer, CopyAssignmentAcrossInlineAndHeapBuffers)
{
    const std::string longest(19, 'i'); // the most the inline buffer holds
    const std::string heapText = "a text that is longer than the inline buffer";
    const struct {
        std::string source;
        std::string before;
    } cases[] = {
        {"abc", "a much longer text that lives on the heap"},
        {"abc", "previous"},
        {"", heapText},
        {longest, heapText},
        {longest, "x"},
        {heapText, "x"},
        {heapText, "another text on the heap, even longer than the first one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source + " over " + c.before);
        const CStringUtf8 source(c.source.c_str());
        CStringUtf8 target(c.before.c_str());
        const std::size_t capacityBefore = target.capacity();
        target = source;
        EXPECT_EQ(bytes(target), c.source);
        EXPECT_EQ(target.c_str()[target.size()], '\0');
        EXPECT_EQ(bytes(source), c.source);
        if (c.source.size() < capacityBefore) {
            EXPECT_EQ(target.capacity(), capacityBefore); // the buffer held is kept
        }
        target.append("+");
        EXPECT_EQ(bytes(target), c.source + "+");
        EXPECT_EQ(bytes(source), c.source);
    }
}

struct Utf8Case {
    const char* name;
    std::string input;
    bool valid;
};

const Utf8Case kUtf8Cases[] = {
    {"ascii", "plain", true},
    {"two-byte", "\xC3\xA9", true},
    {"overlong NUL", "\xC0\x80", true},
    {"encoded surrogate", "\xED\xA0\x80", true},
    {"four-byte F5 lead", "\xF5\x80\x80\x80", true},
    {"five-byte form", "\xF8\x88\x80\x80\x80", true},
    {"six-byte form", "\xFC\x84\x80\x80\x80\x80", true},
    {"lone continuation", "\x80", false},
    {"FE lead", "\xFE", false},
    {"FF lead", "a\xFF", false},
    {"truncated at end", "ab\xE2\x82", false},
    {"bad continuation", "\xE2\x28\xA1", false},
    {"ascii around two-byte", "a\xC3\xA9z", true},
    {"block then two-byte tail", "abcdefghi\xC3\xA9", true},
    {"block then lone continuation", "abcdefghij\x80", false},
    {"bad lead after two-byte", "\xC3\xA9\xFFz", false},
};

TEST(CStringUtf8Validation, EveryValidatingFormFollowsTheAcceptanceRule)
{
    for (const auto& c : kUtf8Cases) {
        SCOPED_TRACE(c.name);
        const char* first = c.input.c_str();
        const char* last = first + c.input.size();
        if (c.valid) {
            EXPECT_EQ(bytes(CStringUtf8(first)), c.input);
            EXPECT_EQ(bytes(CStringUtf8(first, c.input.size())), c.input);
            EXPECT_EQ(bytes(CStringUtf8(first, last)), c.input);
        } else {
            EXPECT_THROW(CStringUtf8{first}, vb::EUtf8EncodingException);
            EXPECT_THROW(CStringUtf8(first, c.input.size()), vb::EUtf8EncodingException);
            EXPECT_THROW(CStringUtf8(first, last), vb::EUtf8EncodingException);
            CStringUtf8 target("kept");
            EXPECT_THROW(target = first, vb::EUtf8EncodingException);
            EXPECT_THROW(target.initFromUTF8Range(first, last), vb::EUtf8EncodingException);
            EXPECT_EQ(target, "kept");
        }
    }
}

TEST(CStringUtf8Validation, PointerLengthKeepsEmbeddedNul)
{
    const char raw[] = {'a', 'b', 'c', '\0', 'd', 'e', 'f'};
    CStringUtf8 s(raw, sizeof(raw));
    EXPECT_EQ(s.size(), 7u);
    EXPECT_EQ(s.length(), 3u);
    EXPECT_NE(s, CStringUtf8("abc")); // equality covers every byte, not just up to the first NUL
    EXPECT_EQ(s, CStringUtf8(s));
}

TEST(CStringUtf8Validation, RangeStopsAtNulAndNeverReadsPastItsEnd)
{
    const char withNul[] = "ab\0cd";
    EXPECT_EQ(CStringUtf8(withNul, withNul + 5), "ab");

    // The lead byte is the last byte of the allocation: the check must not look past it.
    auto lonely = std::make_unique<char[]>(2);
    lonely[0] = 'x';
    lonely[1] = '\xE2';
    EXPECT_THROW(CStringUtf8(lonely.get(), lonely.get() + 2), vb::EUtf8EncodingException);

    const char* euro = "\xE2\x82\xAC";
    EXPECT_THROW(CStringUtf8(euro, euro + 2), vb::EUtf8EncodingException);
    EXPECT_EQ(CStringUtf8("abc").substring(euro, euro + 3), euro);

    try {
        CStringUtf8(euro + 1, euro);
        FAIL() << "expected EInvalidArgument";
    } catch (const vb::EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "CStringUtf8::initFromUTF8Range: startUtf8>endUtf8");
    }
}

TEST(CStringUtf8Validation, NullPointersGiveEmptyText)
{
    EXPECT_TRUE(CStringUtf8(static_cast<const char*>(nullptr)).empty());
    EXPECT_TRUE(CStringUtf8(static_cast<const char16_t*>(nullptr)).empty());
    CStringUtf8 s("x");
    s = static_cast<const char*>(nullptr);
    EXPECT_TRUE(s.empty());
}

TEST(CStringUtf8Utf16, SurrogatePairsAndErrors)
{
    EXPECT_EQ(bytes(CStringUtf8(u"\xD83D\xDE00")), "\xF0\x9F\x98\x80");
    EXPECT_EQ(bytes(CStringUtf8(u"A\x00E9\x20AC")), "A\xC3\xA9\xE2\x82\xAC");

    const char16_t loneLow[] = {0xDC00, 0};
    const char16_t highThenLetter[] = {0xD83D, u'a', 0};
    const char16_t highAtEnd[] = {u'x', 0xD83D, 0};
    for (const char16_t* bad : {loneLow, highThenLetter, highAtEnd}) {
        EXPECT_THROW(CStringUtf8{bad}, vb::EUcs2EncodingException);
        CStringUtf8 target("unchanged");
        EXPECT_THROW(target = bad, vb::EUcs2EncodingException);
        EXPECT_THROW(target.append(bad), vb::EUcs2EncodingException);
        EXPECT_EQ(target, "unchanged");
    }
}

TEST(CStringUtf8Utf16, OutputAndRoundTrip)
{
    CStringUtf8 max;
    max.appendCodePoint(0x10FFFF);
    EXPECT_EQ(max.toWString(), std::u16string({char16_t(0xDBFF), char16_t(0xDFFF)}));

    const std::u16string text = u"h\x00E9llo \xD83D\xDE00 \x4E16";
    const CStringUtf8 utf8(text.c_str());
    EXPECT_EQ(utf8.toWString(), text);
    EXPECT_EQ(utf8.toStdWString(), text);
    EXPECT_EQ(utf8.length(), 9u);

    CStringUtf8 beyond;
    beyond.appendCodePoint(0x110000);
    EXPECT_THROW(beyond.toWString(), vb::EUcs2EncodingException);

    CStringUtf8 appended("x");
    appended.append(u" \xD83D\xDE00 and a text long enough to need the heap");
    EXPECT_EQ(appended.toWString(), u"x \xD83D\xDE00 and a text long enough to need the heap");
}

TEST(CStringUtf8Chars, EncodeDecodeTable)
{
    struct Case {
        std::uint32_t cp;
        std::string utf8;
    };
    const Case cases[] = {
        {0x00, std::string(1, '\0')},     {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},               {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},          {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},    {0x1FFFFF, "\xF7\xBF\xBF\xBF"},
        {0x200000, "\xF8\x88\x80\x80\x80"}, {0x3FFFFFF, "\xFB\xBF\xBF\xBF\xBF"},
        {0x4000000, "\xFC\x84\x80\x80\x80\x80"}, {0x7FFFFFFF, "\xFD\xBF\xBF\xBF\xBF\xBF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cp);
        char out[8] = {};
        ASSERT_EQ(CStringUtf8::encodedLength(c.cp), c.utf8.size());
        ASSERT_EQ(CStringUtf8::encodeChar(c.cp, out), c.utf8.size());
        EXPECT_EQ(std::string(out, c.utf8.size()), c.utf8);
        EXPECT_EQ(CStringUtf8::decodeChar(c.utf8.c_str()), c.cp);
    }
    EXPECT_EQ(CStringUtf8::decodeChar("\xC0\x80"), 0u); // overlong form decodes as written
    EXPECT_THROW(CStringUtf8::encodedLength(0x80000000u), vb::EUcs4EncodingException);
    CStringUtf8 s;
    EXPECT_THROW(s.appendCodePoint(0xFFFFFFFFu), vb::EUcs4EncodingException);
    EXPECT_THROW(CStringUtf8::decodeChar("\x80"), vb::EUtf8EncodingException);
    EXPECT_THROW(CStringUtf8::decodeChar("\xE2\x82"), vb::EUtf8EncodingException); // stops at the NUL
}

TEST(CStringUtf8Append, AnsiCharacterRange)
{
    CStringUtf8 s("a");
    s.append('\x7F').append('b');
    EXPECT_EQ(s, "a\x7F" "b");
    EXPECT_THROW(s.append('\x80'), vb::EAnsiEncodingException);
    EXPECT_THROW(s.append('\0'), vb::EAnsiEncodingException);
    EXPECT_EQ(s, "a\x7F" "b");

    EXPECT_TRUE(CStringUtf8("plain\x7F").isAnsi());
    EXPECT_TRUE(CStringUtf8().isAnsi());
    EXPECT_FALSE(CStringUtf8("caf\xC3\xA9").isAnsi());
    EXPECT_FALSE(CStringUtf8("a\0b", 3).isAnsi());
}

TEST(CStringUtf8Append, IntegersOfEveryWidth)
{
    CStringUtf8 s;
    s.append(std::int8_t{-128}).append(' ')
        .append(std::uint8_t{255}).append(' ')
        .append(std::int16_t{-32768}).append(' ')
        .append(std::uint16_t{65535}).append(' ')
        .append(std::numeric_limits<std::int32_t>::min()).append(' ')
        .append(std::numeric_limits<std::uint32_t>::max()).append(' ')
        .append(std::numeric_limits<std::int64_t>::min()).append(' ')
        .append(std::numeric_limits<std::uint64_t>::max()).append(' ')
        .append(0);
    EXPECT_EQ(s, "-128 255 -32768 65535 -2147483648 4294967295 -9223372036854775808 18446744073709551615 0");

    CStringUtf8 t("n=");
    t.fromUInt32Decimal(42).appendInt64(-7);
    EXPECT_EQ(t, "n=42-7");
}

TEST(CStringUtf8Append, CharactersAndUnvalidatedCStrings)
{
    const CStringUtf8 source("\xE2\x82\xAC" "x");
    CStringUtf8 s;
    s.appendChar(source.c_str()).appendChar(source.c_str() + 3);
    EXPECT_EQ(s, "\xE2\x82\xAC" "x");

    CStringUtf8 raw;
    raw.append("\xFF"); // appends of C strings are not validated
    EXPECT_EQ(raw.size(), 1u);
    EXPECT_THROW(raw.toLower(), vb::EUtf8EncodingException);

    // An empty std::string_view carries a null pointer: appending it must be a no-op.
    CStringUtf8 kept("abc");
    kept.append(std::string_view().data(), 0);
    EXPECT_EQ(kept, "abc");
}

TEST(CStringUtf8Concat, OperandsAndValidation)
{
    const CStringUtf8 a("ab");
    EXPECT_EQ(a + CStringUtf8("cd"), "abcd");
    EXPECT_EQ("<" + a, "<ab");
    EXPECT_EQ(a + ">", "ab>");
    EXPECT_EQ(a + '!', "ab!");
    EXPECT_EQ(a + U'\x20AC', "ab\xE2\x82\xAC");
    EXPECT_THROW("\xFF" + a, vb::EUtf8EncodingException);
    EXPECT_EQ((a + "\xFF").size(), 3u); // right-hand C string is not validated
    EXPECT_THROW(a + '\x80', vb::EAnsiEncodingException);
}

TEST(CStringUtf8Compare, BytesAsUnsignedValues)
{
    EXPECT_LT(CStringUtf8("abc"), CStringUtf8("abd"));
    EXPECT_LT(CStringUtf8("ab"), CStringUtf8("abc"));
    EXPECT_LT(CStringUtf8("z"), CStringUtf8("\xC3\xA9")); // 0xC3 sorts after 'z'
    EXPECT_EQ(CStringUtf8("x"), "x");
    EXPECT_NE(CStringUtf8("x"), "xy");
    EXPECT_TRUE(CStringUtf8() == static_cast<const char*>(nullptr));
}

} // namespace

namespace {

// Found by fuzzing: an empty text given as a null pointer once reached memmove.
TEST(CStringUtf8Hostile, EmptyTextsFromNullPointers)
{
    EXPECT_TRUE(CStringUtf8(static_cast<const char*>(nullptr), std::size_t{0}).empty());
    EXPECT_TRUE(CStringUtf8(static_cast<const char*>(nullptr), static_cast<const char*>(nullptr)).empty());
    CStringUtf8 text("abc");
    text.initFromUTF8Range(nullptr, nullptr);
    EXPECT_TRUE(text.empty());
}

} // namespace
