#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace Poker {
namespace {

TEST(InStream, EmptyBlockFailsOnFirstRead)
{
    CInStream in(nullptr, 0, 677);
    std::uint8_t b = 0x55;
    in.readByte(&b);
    EXPECT_EQ(b, 0x55);
    EXPECT_TRUE(in.isFailed());
    EXPECT_EQ(in.byteCount(), 0u);
}

TEST(InStream, ShortReadCopiesWhatIsLeftAndStaysFailed)
{
    const std::uint8_t block[3] = {1, 2, 3};
    CInStream in(block, 3, 677);
    std::uint8_t dest[4] = {9, 9, 9, 9};
    in.read(dest, 4);
    EXPECT_EQ(dest[0], 1);
    EXPECT_EQ(dest[2], 3);
    EXPECT_EQ(dest[3], 9);
    EXPECT_TRUE(in.isFailed());
    EXPECT_EQ(in.byteCount(), 3u);

    std::uint8_t later = 7;
    in.readByte(&later);
    EXPECT_EQ(later, 7);
    EXPECT_EQ(in.byteCount(), 3u);
}

TEST(InStream, CountsEveryByteAndVersionComparesUnsigned)
{
    const std::uint8_t block[6] = {1, 2, 3, 4, 5, 6};
    CInStream in(block, 6, -1);
    std::uint32_t v = 0;
    in.read(&v, 4);
    EXPECT_EQ(v, 0x04030201u);
    EXPECT_EQ(in.byteCount(), 4u);
    EXPECT_FALSE(in.isFailed());
    EXPECT_TRUE(in.atLeast(0xFFFFFFFEu));
    in.setProtocolVersion(458);
    EXPECT_FALSE(in.atLeast(459));
    EXPECT_TRUE(in.atLeast(458));
}

TEST(InStream, WrapsStandardStreamWithoutOwningIt)
{
    std::istringstream source(std::string("\x01\x02", 2));
    {
        CInStream in(&source, -1);
        std::uint8_t b = 0;
        in.readByte(&b);
        EXPECT_EQ(b, 1);
        EXPECT_FALSE(in.isFailed());
    }
    char rest = 0;
    source.read(&rest, 1);
    EXPECT_EQ(rest, 2);
    CInStream again(&source, -1);
    std::uint8_t b = 0;
    again.readByte(&b);
    EXPECT_TRUE(again.isFailed());
}

TEST(OutStream, OverflowStoresWhatFitsAndThenNothing)
{
    std::uint8_t block[8] = {};
    COutStream out(block, 8, 677);
    const std::uint8_t ten[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    out.write(ten, 10);
    EXPECT_EQ(out.byteCount(), 8u);
    EXPECT_TRUE(out.isFailed());
    EXPECT_EQ(block[7], 8);
    out.writeByte(0x42);
    EXPECT_EQ(out.byteCount(), 8u);
}

TEST(OutStream, GrowingFormKeepsEverything)
{
    COutStream out(-1);
    for (int i = 0; i < 1000; ++i)
        out.writeByte(i);
    EXPECT_EQ(out.byteCount(), 1000u);
    EXPECT_FALSE(out.isFailed());
    EXPECT_EQ(static_cast<std::uint8_t>(out.bytes()[999]), 999 & 0xFF);
}

TEST(OutStream, WrapsStandardStream)
{
    std::ostringstream sink;
    {
        COutStream out(&sink, -1);
        out.write("abc", 3);
        EXPECT_FALSE(out.isFailed());
    }
    sink << 'd';
    EXPECT_EQ(sink.str(), "abcd");
}

} // namespace
} // namespace Poker
