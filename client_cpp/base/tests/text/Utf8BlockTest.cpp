// UTF-8 validation across the eight-byte blocks that ASCII runs are checked in: every case is
// tried at each offset of a block, with ASCII padding before and after it, so that sequences
// straddle block edges and faults sit at the first, middle and last byte of a block.
#include "base/CStringUtf8.h"
#include "base/Exceptions.h"
#include "base/Utf8Tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

using vex::base::CStringUtf8;
namespace vb = vex::base;

namespace {

struct BlockCase {
    const char* name;
    std::string bytes;
    bool valid;
};

// Expected outcomes by hand from the acceptance rule: a lead byte of length n (C0..DF: 2,
// E0..EF: 3, F0..F7: 4, F8..FB: 5, FC..FD: 6) followed by n-1 bytes 80..BF; overlong forms and
// encoded surrogates pass.
const BlockCase kBlockCases[] = {
    {"two-byte e-acute", "\xC3\xA9", true},
    {"three-byte euro", "\xE2\x82\xAC", true},
    {"four-byte playing card", "\xF0\x9F\x82\xA1", true},
    {"six-byte form", "\xFC\x84\x80\x80\x80\x80", true},
    {"overlong slash", "\xC0\xAF", true},
    {"overlong three-byte NUL", "\xE0\x80\x80", true},
    {"high surrogate", "\xED\xA0\x80", true},
    {"low surrogate", "\xED\xBF\xBF", true},
    {"DEL then two-byte", "\x7F\xC2\x80", true},
    {"lone continuation", "\xBF", false},
    {"continuation after ASCII", "a\x80", false},
    {"FE lead", "\xFE", false},
    {"FF lead", "\xFF", false},
    {"ASCII where a continuation belongs", "\xE2\x82" "A", false},
    {"four-byte cut by ASCII", "\xF0\x9F\x82" "z", false},
    {"two leads in a row", "\xC3\xC3\xA9", false},
};

// Sequences cut by the end of the text (the tail is shorter than the lead announces).
const BlockCase kTruncatedTails[] = {
    {"two-byte lead alone", "\xC3", false},
    {"three-byte, one missing", "\xE2\x82", false},
    {"four-byte, two missing", "\xF0\x9F", false},
    {"six-byte, one missing", "\xFC\x84\x80\x80\x80", false},
};

void expectOutcome(const std::string& text, bool valid)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (valid) {
        EXPECT_EQ(CStringUtf8(first, text.size()).view(), text);
        EXPECT_EQ(CStringUtf8(first, last).view(), text);
        EXPECT_EQ(CStringUtf8(text.c_str()).view(), text);
    } else {
        EXPECT_THROW(CStringUtf8(first, text.size()), vb::EUtf8EncodingException);
        EXPECT_THROW(CStringUtf8(first, last), vb::EUtf8EncodingException);
        EXPECT_THROW(CStringUtf8{text.c_str()}, vb::EUtf8EncodingException);
    }
}

TEST(Utf8Blocks, EveryCaseAtEveryOffsetOfABlock)
{
    for (const BlockCase& c : kBlockCases) {
        for (std::size_t before = 0; before < 17; ++before) {
            SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(before) + " ASCII bytes");
            const std::string text = std::string(before, 'p') + c.bytes + std::string(11, 's');
            expectOutcome(text, c.valid);
        }
    }
}

TEST(Utf8Blocks, TruncatedTailIsRefusedAndNothingPastTheEndIsRead)
{
    for (const BlockCase& c : kTruncatedTails) {
        for (std::size_t before = 0; before < 17; ++before) {
            SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(before) + " ASCII bytes");
            const std::string text = std::string(before, 'p') + c.bytes;
            expectOutcome(text, false);
            // An exact-size heap copy: a read past its end shows under the address sanitizer.
            auto exact = std::make_unique<char[]>(text.size());
            text.copy(exact.get(), text.size());
            EXPECT_THROW(CStringUtf8(exact.get(), exact.get() + text.size()), vb::EUtf8EncodingException);
            EXPECT_THROW(CStringUtf8(exact.get(), text.size()), vb::EUtf8EncodingException);
        }
    }
}

TEST(Utf8Blocks, RangeStopsAtTheFirstNulWhereverItSitsInABlock)
{
    for (std::size_t at = 0; at < 20; ++at) {
        SCOPED_TRACE("NUL at " + std::to_string(at));
        // A fault after the NUL is never looked at by the range form; the exact-length form
        // keeps the NUL as a character and so finds the fault.
        std::string text = std::string(at, 'a') + '\0' + "bc\xFF" + std::string(12, 'd');
        const CStringUtf8 cut(text.data(), text.data() + text.size());
        EXPECT_EQ(cut.size(), at);
        EXPECT_THROW(CStringUtf8(text.data(), text.size()), vb::EUtf8EncodingException);
        // With 0x01 bytes right after the NUL (a borrow in the zero test must not hide it).
        text = std::string(at, 'a') + '\0' + std::string(15, '\x01');
        EXPECT_EQ(CStringUtf8(text.data(), text.data() + text.size()).size(), at);
    }
}

TEST(Utf8Blocks, LongMixedTextWithEmbeddedNulKeepsEveryByte)
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += std::string(static_cast<std::size_t>(i % 9), 'x') + "\xE2\x82\xAC" + '\0';
    const CStringUtf8 whole(text.data(), text.size());
    EXPECT_EQ(whole.view(), text);
}

// The short-text test of decoders: the first `length` bytes of a 16-byte block are plain
// when none of them is a NUL or has its top bit set; bytes past `length` never count. Every
// length against a bad byte at every position, with ASCII and with NULs around it (a NUL
// past the prefix must not spill into it).
TEST(Utf8Blocks, PlainAsciiPrefixLooksAtThePrefixOnly)
{
    for (const char filler : {'a', '\0', '\x7F'}) {
        for (const unsigned char bad : {0x00, 0x01, 0x7F, 0x80, 0xC3, 0xFF}) {
            const bool badIsPlain = bad >= 0x01 && bad <= 0x7F;
            for (std::size_t length = 0; length <= 16; ++length) {
                for (std::size_t at = 0; at < 16; ++at) {
                    unsigned char block[16];
                    for (auto& b : block)
                        b = filler == '\0' ? 'a' : static_cast<unsigned char>(filler);
                    // NULs after the prefix when the filler asks for them.
                    if (filler == '\0')
                        for (std::size_t i = length; i < 16; ++i)
                            block[i] = 0;
                    block[at] = bad;
                    std::uint64_t words[2];
                    std::memcpy(words, block, sizeof words);
                    const bool expected = at >= length || badIsPlain;
                    EXPECT_EQ(vb::detail::isPlainAsciiPrefix(words, length), expected)
                        << "filler " << int(filler) << " bad " << int(bad) << " length " << length << " at " << at;
                }
            }
        }
    }
}

} // namespace
