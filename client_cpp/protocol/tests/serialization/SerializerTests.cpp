#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/messages/SampleMessageTypes.h"
#include "protocol/serialization/Serializers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using vex::base::CStringUtf8;

namespace Poker {
namespace {

using test::bytes;
using test::hex;

template <class S, class T>
std::string encode(const S& serializer, const T& value, int version = -1)
{
    COutStream out(version);
    serializer.write(out, value);
    EXPECT_EQ(serializer.size(value, version), out.byteCount());
    return std::string(out.bytes());
}

template <class S, class T>
T decode(const S& serializer, const std::string& data, std::uint64_t* consumed = nullptr, int version = -1)
{
    CInStream in(data.data(), static_cast<int>(data.size()), version);
    T value{};
    serializer.read(in, value);
    if (consumed)
        *consumed = in.byteCount();
    return value;
}

template <class S, class T>
void expectRoundTrip(const S& serializer, const T& value, const char* wire)
{
    SCOPED_TRACE(wire);
    const std::string encoded = encode(serializer, value);
    EXPECT_EQ(hex(encoded), hex(bytes(wire)));
    std::uint64_t consumed = 0;
    EXPECT_EQ((decode<S, T>(serializer, encoded, &consumed)), value);
    EXPECT_EQ(consumed, encoded.size());
}

TEST(VarUInt, GoldenBytes)
{
    const auto& u32 = CVarUIntMSBSerializer<unsigned>::instance();
    const auto& u64 = CVarUIntMSBSerializer<uint64>::instance();
    const struct { uint64 value; const char* wire; } cases[] = {
        {0, "00"}, {127, "7F"}, {128, "80 01"}, {300, "AC 02"}, {16383, "FF 7F"}, {16384, "80 80 01"},
        {4294967295u, "FF FF FF FF 0F"},
    };
    for (const auto& c : cases) {
        expectRoundTrip(u32, static_cast<unsigned>(c.value), c.wire);
        expectRoundTrip(u64, c.value, c.wire);
    }
    expectRoundTrip(u64, std::numeric_limits<uint64>::max(), "FF FF FF FF FF FF FF FF FF 01");
    expectRoundTrip(u64, uint64{1} << 63, "80 80 80 80 80 80 80 80 80 01");
}

TEST(VarUInt, OverlongNumberFailsWithOffsetAndValue)
{
    const auto& u32 = CVarUIntMSBSerializer<unsigned>::instance();
    try {
        decode<CVarUIntMSBSerializer<unsigned>, unsigned>(u32, bytes("FF FF FF FF 80 00 00 00 00 00 00"));
        FAIL();
    } catch (const vex::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "CVarUIntMSBSerializer::read: offset is too large: offset=35, value=268435455");
    }
    // Bits beyond 32 in the fifth byte are dropped.
    EXPECT_EQ((decode<CVarUIntMSBSerializer<unsigned>, unsigned>(u32, bytes("FF FF FF FF 7F"))), 0xFFFFFFFFu);
    const auto& u64 = CVarUIntMSBSerializer<uint64>::instance();
    EXPECT_THROW((decode<CVarUIntMSBSerializer<uint64>, uint64>(u64, bytes("FF FF FF FF FF FF FF FF FF 80 01"))),
                 vex::base::ELogicError);
}

TEST(VarUInt, EndOfDataGivesZeroOrTheLengthError)
{
    const auto& u64 = CVarUIntMSBSerializer<uint64>::instance();
    const std::string empty;
    CInStream in(empty.data(), 0, -1);
    uint64 value = 99;
    u64.read(in, value);
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(in.isFailed());

    // A number cut short repeats its last byte until the length error.
    const std::string cut = bytes("AC");
    EXPECT_THROW((decode<CVarUIntMSBSerializer<uint64>, uint64>(u64, cut)), vex::base::ELogicError);
}

TEST(VarSignInt, GoldenBytes)
{
    const auto& s32 = CVarSignIntMSBSerializer<int, unsigned>::instance();
    const struct { int value; const char* wire; } cases[] = {
        {0, "00"}, {-1, "01"}, {1, "02"}, {-2, "03"}, {2, "04"}, {-64, "7F"}, {64, "80 01"},
        {2147483647, "FE FF FF FF 0F"}, {std::numeric_limits<int>::min(), "FF FF FF FF 0F"},
    };
    for (const auto& c : cases)
        expectRoundTrip(s32, c.value, c.wire);
    const auto& s64 = CVarSignIntMSBSerializer<int64, uint64>::instance();
    expectRoundTrip(s64, std::numeric_limits<int64>::min(), "FF FF FF FF FF FF FF FF FF 01");
    expectRoundTrip(s64, int64{-300}, "D7 04");
}

TEST(PackedInt64, GoldenBytes)
{
    const auto& packed = CSerializer<int64>::instance();
    const struct { int64 value; const char* wire; } cases[] = {
        {0, "00"}, {31, "1F"}, {-31, "3F"}, {32, "40 01 00"}, {-32, "60 01 00"}, {1000, "48 1F 00"},
        {2097151, "5F FF FF"}, {-2097151, "7F FF FF"}, {2097152, "80 00 00 01 00"},
        {137438953471, "9F FF FF FF FF"}, {137438953472, "C0 00 00 00 00 01 00 00 00"},
        {std::numeric_limits<int64>::max(), "DF FF FF FF FF FF FF FF 03"},
        {-std::numeric_limits<int64>::max(), "FF FF FF FF FF FF FF FF 03"},
        {std::numeric_limits<int64>::min(), "E0 00 00 00 00 00 00 00 04"},
    };
    for (const auto& c : cases)
        expectRoundTrip(packed, c.value, c.wire);
    // The list-element serializer codes the same way.
    expectRoundTrip(CListSpecificSerializer<int64>::instance(), int64{1000}, "48 1F 00");
}

TEST(FixedWidth, GoldenBytes)
{
    expectRoundTrip(CSerializer<int>::instance(), -2, "FE FF FF FF");
    expectRoundTrip(CSerializer<unsigned>::instance(), 0x01020304u, "04 03 02 01");
    expectRoundTrip(CSerializer<short>::instance(), short{-2}, "FE FF");
    expectRoundTrip(CSerializer<unsigned short>::instance(), static_cast<unsigned short>(0xABCD), "CD AB");
    expectRoundTrip(CSerializer<unsigned char>::instance(), static_cast<unsigned char>(0xC8), "C8");
    expectRoundTrip(CSerializer<double>::instance(), 1.0, "00 00 00 00 00 00 F0 3F");
    expectRoundTrip(CSerializer<uint64>::instance(), uint64{300}, "2C 01 00 00 00 00 00 00");
    expectRoundTrip(CListSpecificSerializer<uint64>::instance(), uint64{300}, "2C 01 00 00 00 00 00 00");
    expectRoundTrip(CListSpecificSerializer<int>::instance(), 3, "03 00 00 00");
    expectRoundTrip(CSerializer<bool>::instance(), true, "01");
    expectRoundTrip(CSerializer<bool>::instance(), false, "00");
    EXPECT_TRUE((decode<CSerializer<bool>, bool>(CSerializer<bool>::instance(), bytes("02"))));
}

TEST(NarrowCarriers, TruncateAndExtend)
{
    EXPECT_EQ(hex(encode(CAsSerializer<int, char>::instance(), 200)), "C8");
    EXPECT_EQ((decode<CAsSerializer<int, char>, int>(CAsSerializer<int, char>::instance(), bytes("C8"))), -56);
    EXPECT_EQ(hex(encode(CAsSerializer<int, char>::instance(), 300)), "2C");
    EXPECT_EQ((decode<CAsSerializer<int, short>, int>(CAsSerializer<int, short>::instance(), bytes("FE FF"))), -2);
    EXPECT_TRUE((decode<CAsSerializer<bool, char>, bool>(CAsSerializer<bool, char>::instance(), bytes("02"))));
    EXPECT_EQ(hex(encode(CAsSerializer<bool, char>::instance(), true)), "01");
    EXPECT_EQ((decode<CAsSerializer<unsigned, unsigned char>, unsigned>(
                  CAsSerializer<unsigned, unsigned char>::instance(), bytes("C8"))),
              200u);
    EXPECT_EQ((decode<CAsSerializer<unsigned, unsigned short>, unsigned>(
                  CAsSerializer<unsigned, unsigned short>::instance(), bytes("FF FF"))),
              65535u);
    EXPECT_EQ(hex(encode(CAsSerializer<uint64, unsigned>::instance(), uint64{0x1'0000'0005})), "05 00 00 00");
    EXPECT_EQ((decode<CAsSerializer<uint64, unsigned>, uint64>(CAsSerializer<uint64, unsigned>::instance(),
                                                               bytes("FF FF FF FF"))),
              0xFFFFFFFFu);
    EXPECT_EQ(hex(encode(CAsSerializer<uint64, unsigned char>::instance(), uint64{0x1FF})), "FF");
    EXPECT_EQ(hex(encode(CAsSerializer<uint64, unsigned short>::instance(), uint64{0x12345})), "45 23");
}

TEST(Text, GoldenBytes)
{
    const auto& text = CSerializer<CStringUtf8>::instance();
    expectRoundTrip(text, CStringUtf8(), "00 00");
    expectRoundTrip(text, CStringUtf8("abc"), "03 00 61 62 63");
    expectRoundTrip(text, CStringUtf8("\xC3\xA9"), "02 00 C3 A9");

    const CStringUtf8 long1(std::string(0x8000, 'x').c_str());
    EXPECT_EQ(hex(encode(text, long1).substr(0, 4)), "00 80 01 00");
    const CStringUtf8 long2(std::string(0x12345, 'y').c_str());
    const std::string wire = encode(text, long2);
    EXPECT_EQ(hex(wire.substr(0, 4)), "45 A3 02 00");
    EXPECT_EQ((decode<CSerializer<CStringUtf8>, CStringUtf8>(text, wire)), long2);
    EXPECT_EQ(text.size(CStringUtf8(std::string(0x7FFF, 'z').c_str()), -1), 0x7FFFu + 2);
}

TEST(Text, StopsAtNulButConsumesStatedLength)
{
    const auto& text = CSerializer<CStringUtf8>::instance();
    std::uint64_t consumed = 0;
    EXPECT_EQ((decode<CSerializer<CStringUtf8>, CStringUtf8>(text, bytes("05 00 61 62 00 63 64"), &consumed)),
              CStringUtf8("ab"));
    EXPECT_EQ(consumed, 7u);
}

TEST(Text, InvalidUtf8IsRefused)
{
    EXPECT_THROW((decode<CSerializer<CStringUtf8>, CStringUtf8>(CSerializer<CStringUtf8>::instance(),
                                                               bytes("02 00 C3 28"))),
                 vex::base::EUtf8EncodingException);
}

TEST(Text, StatedLengthAboveCapFailsBeforeReadingTheBytes)
{
    // 0x400001 = (0x0001 | 0x8000), 0x80 << 15
    std::string wire = bytes("01 80 80 00");
    wire.append(16, 'a');
    CInStream in(wire.data(), static_cast<int>(wire.size()), -1);
    CStringUtf8 value("keep");
    EXPECT_THROW(CSerializer<CStringUtf8>::instance().read(in, value), vex::base::ELogicError);
    EXPECT_EQ(in.byteCount(), 4u);
    EXPECT_EQ(value, CStringUtf8("keep"));

    // Exactly at the cap is accepted.
    std::string atCap = bytes("00 80 80 00");
    atCap.append(0x400000, 'b');
    EXPECT_EQ((decode<CSerializer<CStringUtf8>, CStringUtf8>(CSerializer<CStringUtf8>::instance(), atCap)).size(),
              0x400000u);
}

TEST(Text, WritingAboveCapFailsBeforeAnyByte)
{
    const CStringUtf8 huge(std::string(0x400001, 'h').c_str());
    COutStream out(-1);
    EXPECT_THROW(CSerializer<CStringUtf8>::instance().write(out, huge), vex::base::ELogicError);
    EXPECT_EQ(out.byteCount(), 0u);
}

TEST(Text, CutShortYieldsWhatArrived)
{
    std::uint64_t consumed = 0;
    EXPECT_EQ((decode<CSerializer<CStringUtf8>, CStringUtf8>(CSerializer<CStringUtf8>::instance(),
                                                            bytes("05 00 61 62"), &consumed)),
              CStringUtf8("ab"));
    EXPECT_EQ(consumed, 4u);
}

TEST(ReadPastEnd, FixedValuesReadAsZero)
{
    const std::string wire = bytes("01 02 03");
    EXPECT_EQ((decode<CSerializer<unsigned>, unsigned>(CSerializer<unsigned>::instance(), wire)), 0x030201u);
    EXPECT_EQ((decode<CSerializer<int64>, int64>(CSerializer<int64>::instance(), std::string())), 0);
    EXPECT_EQ((decode<CSerializer<unsigned short>, unsigned short>(CSerializer<unsigned short>::instance(),
                                                                   std::string())),
              0);
}

TEST(Since, AbsentFieldTakesDefaultAndConsumesNothing)
{
    const std::string wire = bytes("05 00 00 00");
    CInStream old(wire.data(), 4, 300);
    int value = 1;
    CSerializer<int>::instance().readSince(old, value, 42, 301);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(old.byteCount(), 0u);

    CInStream all(wire.data(), 4, -1);
    CSerializer<int>::instance().readSince(all, value, 42, 0xFFFFFFF0u);
    EXPECT_EQ(value, 5);

    COutStream out(300);
    CSerializer<int>::instance().writeSince(out, 7, 301);
    EXPECT_EQ(out.byteCount(), 0u);
    CSerializer<int>::instance().writeSince(out, 7, 300);
    EXPECT_EQ(out.byteCount(), 4u);
}

TEST(ListSize, LimitOnWriteAndRead)
{
    const auto& u32 = CSerializer<unsigned>::instance();
    COutStream out(-1);
    u32.writeListSize(out, 50000u, 0);
    EXPECT_EQ(out.byteCount(), 4u);
    try {
        u32.writeListSize(out, 50001u, 0);
        FAIL();
    } catch (const vex::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: write 50001 of 50000");
    }
    EXPECT_EQ(out.byteCount(), 4u);

    const std::string wire = bytes("51 C3 00 00"); // 50001
    CInStream in(wire.data(), 4, -1);
    unsigned count = 0;
    try {
        u32.readListSize(in, count, 0u, 0);
        FAIL();
    } catch (const vex::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: read 50001 of 50000");
    }
    EXPECT_EQ(in.byteCount(), 4u);
}

TEST(ListSize, NegativeAndNarrowCountsAreRefused)
{
    COutStream out(-1);
    EXPECT_THROW(CSerializer<int>::instance().writeListSize(out, -1, 0), vex::base::EVectorMaxSizeExceed);
    EXPECT_THROW(CSerializer<double>::instance().writeListSize(out, 1e9, 0), vex::base::EVectorMaxSizeExceed);
    EXPECT_THROW(CSerializer<double>::instance().writeListSize(out, std::nan(""), 0),
                 vex::base::EVectorMaxSizeExceed);
    try {
        CAsSerializer<unsigned, unsigned char>::instance().writeListSize(out, 300u, 0);
        FAIL();
    } catch (const vex::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: write 300 of 255");
    }
    EXPECT_EQ(out.byteCount(), 0u);

    CVarSignIntMSBSerializer<int, unsigned>::instance().writeListSize(out, 50000, 0);
    const std::string wire = bytes("01"); // zigzag -1
    CInStream in(wire.data(), 1, -1);
    int count = 0;
    try {
        CVarSignIntMSBSerializer<int, unsigned>::instance().readListSize(in, count, 0, 0);
        FAIL();
    } catch (const vex::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: read -1 of 50000");
    }
}

TEST(ValueText, LabelsAndForms)
{
    EXPECT_EQ(CSerializer<int>::instance().toString(-7, -1), CStringUtf8("[int] -7"));
    const auto& asInt = CAsSerializer<int, char>::instance();
    EXPECT_EQ(asInt.toString(7, -1), CStringUtf8("[int] 7"));
    EXPECT_EQ(CSerializer<unsigned>::instance().toString(7u, -1), CStringUtf8("[unsigned int] 7"));
    EXPECT_EQ(CSerializer<short>::instance().toString(short{-3}, -1), CStringUtf8("[short] -3"));
    const auto& u16 = CSerializer<unsigned short>::instance();
    EXPECT_EQ(u16.toString(static_cast<unsigned short>(3), -1), CStringUtf8("[unsigned short] 3"));
    EXPECT_EQ(CSerializer<unsigned char>::instance().toString(static_cast<unsigned char>(200), -1),
              CStringUtf8("[unsigned char] 200"));
    EXPECT_EQ(CVarUIntMSBSerializer<uint64>::instance().toString(uint64{5}, -1), CStringUtf8("[unsigned __int64] 5"));
    EXPECT_EQ(CSerializer<double>::instance().toString(0.1, -1), CStringUtf8("[double] 0.1"));
    EXPECT_EQ(CSerializer<double>::instance().toString(1.0 / 3, -1), CStringUtf8("[double] 0.3333333333333"));
    EXPECT_EQ(CSerializer<int64>::instance().toString(int64{-5}, -1), CStringUtf8("-5"));
    EXPECT_EQ(CSerializer<bool>::instance().toString(true, -1), CStringUtf8("true"));
    const auto& asBool = CAsSerializer<bool, char>::instance();
    EXPECT_EQ(asBool.toString(false, -1), CStringUtf8("false"));
    EXPECT_EQ(CSerializer<char>::instance().toString('P', -1), CStringUtf8("P"));
    EXPECT_EQ(CSerializer<CStringUtf8>::instance().toString(CStringUtf8("a\nb"), -1), CStringUtf8("a\nb"));
}

TEST(RecordSerializer, AbsentRecordCopiesTheDefaultThroughTheWire)
{
    const auto& records = CSerializer<ISerializable>::instance();
    CSampleRecord defaults(7);
    defaults.m_id = uint64{1} << 40;
    defaults.m_name = CStringUtf8("dflt");
    defaults.m_amount = -3;
    CSampleRecord target(1);
    const std::string wire = bytes("09 00 00 00 05 00 00 00");
    CInStream old(wire.data(), 8, 300);
    records.readSince(old, target, defaults, 301);
    EXPECT_EQ(old.byteCount(), 0u);
    EXPECT_TRUE(target == defaults); // every field, the 64-bit id included (copied at version -1)

    CSampleRecord untouched(2);
    records.readIfPresent(old, untouched, 301);
    EXPECT_EQ(untouched.m_a, 2);
    records.readIfPresent(old, untouched, 300);
    EXPECT_EQ(untouched.m_a, 9);
    EXPECT_EQ(untouched.m_id, 5u);
    EXPECT_EQ(records.size(untouched, 300), 8u);
    EXPECT_EQ(records.toString(untouched, -1), untouched.toString(-1));
}

// A carrier reached through its value type's serializer still writes its own form.
TEST(Serializers, NarrowCarrierStandsInForItsValueType)
{
    const CSerializer<int>& asInt = CAsSerializer<int, char>::instance();
    EXPECT_EQ(hex(encode(asInt, 5)), "05");
    const CSerializer<uint64>& asVar = CVarUIntMSBSerializer<uint64>::instance();
    EXPECT_EQ(hex(encode(asVar, uint64{300})), "AC 02");
}

} // namespace
} // namespace Poker
