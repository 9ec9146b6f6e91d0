// Values decoded in place from the middle of a block and byte by byte at its end must agree:
// every case is read alone (the value ends the data) and followed by filler bytes that the
// in-place paths look at but must not take (NULs, bytes with the top bit set, ASCII).
#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/serialization/FieldCodecs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using vex::base::CStringUtf8;

namespace Poker {
namespace {

using test::bytes;

const std::string kFillers[] = {"", std::string(24, '\0'), std::string(24, '\xFF'), std::string(24, 'z')};

template <class Value>
struct Decoded {
    Value value{};
    std::uint64_t consumed = 0;
    bool failed = false;
};

// Reads one value with `read` from `wire` followed by `filler`; `value` starts as `start`.
template <class Value, class Read>
Decoded<Value> decodeWith(const std::string& wire, const std::string& filler, Read read, Value start = Value{})
{
    const std::string data = wire + filler;
    CInStream in(data.data(), static_cast<int>(data.size()), -1);
    Decoded<Value> d;
    d.value = std::move(start);
    read(in, d.value);
    d.consumed = in.byteCount();
    d.failed = in.isFailed();
    return d;
}

TEST(BlockRead, TextsInTheBlockAndAtItsEnd)
{
    const std::string sixteen(16, 'a');
    const std::string seventeen(17, 'b');
    // Expected texts from the wire rule: a 2-byte length, then the bytes up to the first NUL.
    const struct {
        const char* name;
        std::string wire;
        std::optional<std::string> text; // none: refused as bad UTF-8
    } cases[] = {
        {"empty", bytes("00 00"), ""},
        {"ascii", bytes("03 00 61 62 63"), "abc"},
        {"DEL is ascii", bytes("01 00 7F"), "\x7F"},
        {"longest short text", bytes("10 00") + sixteen, sixteen},
        {"one past the short texts", bytes("11 00") + seventeen, seventeen},
        {"two-byte character", bytes("02 00 C3 A9"), "\xC3\xA9"},
        {"ascii then two-byte", bytes("04 00 61 62 C3 A9"), "ab\xC3\xA9"},
        {"NUL inside ends the text", bytes("05 00 61 62 00 63 64"), "ab"},
        {"NUL first", bytes("02 00 00 61"), ""},
        {"lone continuation", bytes("01 00 80"), std::nullopt},
        {"bad continuation", bytes("02 00 C3 28"), std::nullopt},
    };
    const std::string heapText = "a text long enough to live on the heap, not inline";
    for (const auto& c : cases) {
        for (const std::string& filler : kFillers) {
            for (const std::string& before : {std::string(), std::string("old"), heapText}) {
                SCOPED_TRACE(std::string(c.name) + ", filler " + std::to_string(filler.size()) + ", before '" +
                             before + "'");
                const auto read = [](CInStream& in, CStringUtf8& v) { codec::String::read(in, v); };
                if (!c.text) {
                    EXPECT_THROW((decodeWith<CStringUtf8>(c.wire, filler, read, CStringUtf8(before.c_str()))),
                                 vex::base::EUtf8EncodingException);
                    continue;
                }
                const auto d = decodeWith<CStringUtf8>(c.wire, filler, read, CStringUtf8(before.c_str()));
                EXPECT_EQ(d.value.toStdString(), *c.text);
                EXPECT_EQ(d.value.c_str()[d.value.size()], '\0');
                EXPECT_EQ(d.consumed, c.wire.size());
                EXPECT_FALSE(d.failed);
            }
        }
    }
}

TEST(BlockRead, TextCutShortAtTheEnd)
{
    // A short text whose bytes do not all arrive: what arrived, and a failed stream.
    const auto d = decodeWith<CStringUtf8>(bytes("04 00 61 62"), "", [](CInStream& in, CStringUtf8& v) {
        codec::String::read(in, v);
    });
    EXPECT_EQ(d.value.toStdString(), "ab");
    EXPECT_TRUE(d.failed);
    // Only the length's first byte.
    const auto one = decodeWith<CStringUtf8>(bytes("03"), "", [](CInStream& in, CStringUtf8& v) {
        codec::String::read(in, v);
    });
    EXPECT_TRUE(one.failed);
    EXPECT_EQ(one.value.toStdString(), "");
}

// A value on the wire and what it reads as (expected values worked out by hand).
template <class V>
struct Golden {
    std::string wire;
    V value;
};

// Every case gives its value and takes exactly its bytes, alone and before every filler.
template <class V, class Read>
void expectSameInBlockAndAtEnd(const std::vector<Golden<V>>& cases, Read read)
{
    for (const auto& c : cases) {
        for (const std::string& filler : kFillers) {
            SCOPED_TRACE(test::hex(c.wire) + ", filler " + std::to_string(filler.size()));
            const auto d = decodeWith<V>(c.wire, filler, read);
            EXPECT_EQ(d.value, c.value);
            EXPECT_EQ(d.consumed, c.wire.size());
            EXPECT_FALSE(d.failed);
        }
    }
}

TEST(BlockRead, VarIntsOfEveryLengthInTheBlockAndAtItsEnd)
{
    // 7-bit groups, least significant first.
    const std::vector<Golden<std::uint64_t>> cases = {
        {bytes("00"), 0},
        {bytes("7F"), 127},
        {bytes("80 01"), 128},
        {bytes("AC 02"), 300},
        {bytes("FF 7F"), 16383},
        {bytes("80 80 01"), 16384},
        {bytes("FF FF FF FF 0F"), 4294967295u},
        {bytes("FF FF FF FF FF FF FF 7F"), (1ull << 56) - 1},
        {bytes("80 80 80 80 80 80 80 80 01"), 1ull << 56},
        {bytes("80 80 80 80 80 80 80 80 80 01"), 1ull << 63},
    };
    expectSameInBlockAndAtEnd(cases, [](CInStream& in, std::uint64_t& v) { codec::VarUInt<std::uint64_t>::read(in, v); });
    std::vector<Golden<std::uint32_t>> narrow;
    for (const auto& c : cases)
        if (c.value <= 0xFFFFFFFFu)
            narrow.push_back({c.wire, static_cast<std::uint32_t>(c.value)});
    // The fifth byte of a 32-bit number brings bits above 32, which are dropped: 0x7F << 28.
    narrow.push_back({bytes("80 80 80 80 7F"), 0xF0000000u});
    const auto read32 = [](CInStream& in, std::uint32_t& v) { codec::VarUInt<std::uint32_t>::read(in, v); };
    expectSameInBlockAndAtEnd(narrow, read32);
    // Too long in the block as at the end: the length error.
    for (const std::string& filler : kFillers)
        EXPECT_THROW((decodeWith<std::uint32_t>(bytes("80 80 80 80 80 01"), filler, read32)), vex::base::ELogicError);
}

TEST(BlockRead, AmountsInTheBlockAndAtItsEnd)
{
    // Head byte: length class in bits 7-6, sign in bit 5, low five bits of the magnitude;
    // then 0, 2, 4 or 8 bytes of the magnitude shifted right by five.
    const auto read = [](CInStream& in, std::int64_t& v) { codec::Packed64::read(in, v); };
    expectSameInBlockAndAtEnd<std::int64_t>({{bytes("00"), 0},
                                             {bytes("1F"), 31},
                                             {bytes("20"), 0}, // the sign bit on a zero magnitude
                                             {bytes("21"), -1},
                                             {bytes("3F"), -31},
                                             {bytes("48 1F 00"), 1000},
                                             {bytes("7F FF FF"), -2097151},
                                             {bytes("80 00 00 01 00"), 2097152},
                                             {bytes("C0 00 00 00 00 01 00 00 00"), 137438953472}},
                                            read);
    // Cut short: the bytes that arrived (0x0201 << 5 = 16416), and a failed stream.
    const auto cut = decodeWith<std::int64_t>(bytes("80 01 02"), "", read);
    EXPECT_EQ(cut.value, 16416);
    EXPECT_TRUE(cut.failed);
    // A three-byte value with only two bytes left: the byte that arrived (1 << 5), failed.
    const auto cutShort = decodeWith<std::int64_t>(bytes("40 01"), "", read);
    EXPECT_EQ(cutShort.value, 32);
    EXPECT_TRUE(cutShort.failed);
}

TEST(BlockRead, FixedWidthMembersInTheBlockAndAtItsEnd)
{
    // IEEE doubles little-endian (1.5 = 0x3FF8 << 48, 1e39 and -1e39 worked out with a
    // script); a float member takes a double beyond its range as the largest float.
    const std::string oneAndAHalf = bytes("00 00 00 00 00 00 F8 3F");
    const auto asDouble = [](CInStream& in, double& v) { rec::F64::read(in, v); };
    const auto asFloat = [](CInStream& in, float& v) { rec::F64::read(in, v); };
    const auto raw = [](CInStream& in, double& v) { rec::Raw::read(in, v); };
    expectSameInBlockAndAtEnd<double>({{oneAndAHalf, 1.5}}, asDouble);
    expectSameInBlockAndAtEnd<double>({{oneAndAHalf, 1.5}}, raw);
    constexpr float kMax = std::numeric_limits<float>::max();
    expectSameInBlockAndAtEnd<float>({{oneAndAHalf, 1.5f},
                                      {bytes("1D 4A 9C F4 87 82 07 48"), kMax},
                                      {bytes("1D 4A 9C F4 87 82 07 C8"), -kMax}},
                                     asFloat);
    // One-byte carriers: char sign-extends, uint8 does not; any non-zero byte is true.
    expectSameInBlockAndAtEnd<int>({{bytes("FE"), -2}, {bytes("7F"), 127}},
                                   [](CInStream& in, int& v) { rec::I8::read(in, v); });
    expectSameInBlockAndAtEnd<int>({{bytes("FE"), 254}}, [](CInStream& in, int& v) { rec::U8::read(in, v); });
    expectSameInBlockAndAtEnd<bool>({{bytes("02"), true}, {bytes("00"), false}},
                                    [](CInStream& in, bool& v) { rec::Bool8::read(in, v); });

    // Cut short: the bytes that arrived over zeros (not over the old value), failed.
    const auto cutDouble = decodeWith<double>(bytes("00 00 00 00 00 00 F8"), "", asDouble, 7.0);
    EXPECT_EQ(cutDouble.value, 0x1.8p-1008); // 0x00F8 << 48: exponent 15, mantissa one half
    EXPECT_TRUE(cutDouble.failed);
    const auto cutWord = decodeWith<std::uint32_t>(bytes("01 02 03"), "",
                                                   [](CInStream& in, std::uint32_t& v) { rec::Raw::read(in, v); }, 9u);
    EXPECT_EQ(cutWord.value, 0x030201u);
    EXPECT_TRUE(cutWord.failed);
    const auto noByte = decodeWith<int>("", "", [](CInStream& in, int& v) { rec::I8::read(in, v); }, 5);
    EXPECT_EQ(noByte.value, 0);
    EXPECT_TRUE(noByte.failed);
    const auto noFlag = decodeWith<bool>("", "", [](CInStream& in, bool& v) { rec::Bool8::read(in, v); }, true);
    EXPECT_FALSE(noFlag.value);
    EXPECT_TRUE(noFlag.failed);
}

TEST(BlockRead, ListsOfBytesAndAmountsInTheBlockAndAtItsEnd)
{
    using Cards = rec::List<rec::I8, rec::CountU8>;
    using Bytes = rec::List<rec::U8, rec::CountU8>;
    using Amounts = rec::List<rec::Packed, rec::CountU8>;
    const auto cards = [](CInStream& in, std::vector<int>& v) { Cards::read(in, v); };
    const auto unsignedBytes = [](CInStream& in, std::vector<int>& v) { Bytes::read(in, v); };
    const auto amounts = [](CInStream& in, std::vector<std::int64_t>& v) { Amounts::read(in, v); };
    const std::vector<int> before{7, 7, 7, 7, 7, 7};
    for (const std::string& filler : kFillers) {
        SCOPED_TRACE("filler " + std::to_string(filler.size()));
        // A signed byte carrier sign-extends, an unsigned one does not.
        const auto c = decodeWith<std::vector<int>>(bytes("03 01 FF 80"), filler, cards, before);
        EXPECT_EQ(c.value, (std::vector<int>{1, -1, -128}));
        EXPECT_EQ(c.consumed, 4u);
        const auto u = decodeWith<std::vector<int>>(bytes("02 FF 80"), filler, unsignedBytes, before);
        EXPECT_EQ(u.value, (std::vector<int>{255, 128}));
        const auto e = decodeWith<std::vector<int>>(bytes("00"), filler, cards, before);
        EXPECT_TRUE(e.value.empty());
        EXPECT_EQ(e.consumed, 1u);
        // Six amounts: at the end of the data the first ones still have 9 bytes behind
        // them, the last ones not.
        const auto a = decodeWith<std::vector<std::int64_t>>(bytes("06 48 1F 00 3F 7F FF FF 00 40 01 00 68 1F 00"),
                                                             filler, amounts);
        EXPECT_EQ(a.value, (std::vector<std::int64_t>{1000, -31, -2097151, 0, 32, -1000}));
        EXPECT_EQ(a.consumed, 15u);
        EXPECT_FALSE(a.failed);
        // Lists of one element take their own path.
        const auto one = decodeWith<std::vector<std::int64_t>>(bytes("01 68 1F 00"), filler, amounts, {5, 6});
        EXPECT_EQ(one.value, (std::vector<std::int64_t>{-1000}));
        EXPECT_EQ(one.consumed, 4u);
        EXPECT_FALSE(one.failed);
        const auto oneCard = decodeWith<std::vector<int>>(bytes("01 FF"), filler, cards, before);
        EXPECT_EQ(oneCard.value, (std::vector<int>{-1}));
    }
    // Cut short: the elements that arrived, then the one that came short as zero.
    const auto cutCards = decodeWith<std::vector<int>>(bytes("05 01 FF 80"), "", cards, before);
    EXPECT_EQ(cutCards.value, (std::vector<int>{1, -1, -128, 0}));
    EXPECT_TRUE(cutCards.failed);
    const auto cutAmounts = decodeWith<std::vector<std::int64_t>>(bytes("03 1F 40 01"), "", amounts);
    EXPECT_EQ(cutAmounts.value, (std::vector<std::int64_t>{31, 32}));
    EXPECT_TRUE(cutAmounts.failed);
    const auto cutOne = decodeWith<std::vector<std::int64_t>>(bytes("01 40"), "", amounts);
    EXPECT_EQ(cutOne.value, (std::vector<std::int64_t>{0}));
    EXPECT_TRUE(cutOne.failed);
}

} // namespace
} // namespace Poker
