#include "base/Exceptions.h"
#include "base/net/CBigBuffersPool.h"
#include "base/net/CMemoryBuffer.h"
#include "base/net/ENetException.h"
#include "base/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <vector>

using namespace vex::base;
using namespace vex::base::net;

using vex::base::test::messageOf;

namespace {

std::vector<std::uint8_t> pattern(std::size_t size, std::uint8_t seed = 0)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + (i >> 8));
    return bytes;
}

bool holds(const CMemoryBuffer& buffer, const std::uint8_t* expected, std::size_t size)
{
    return buffer.unreadSize() == size && std::memcmp(buffer.readPointer(), expected, size) == 0;
}

bool isInline(const CMemoryBuffer& buffer)
{
    const auto* self = reinterpret_cast<const std::uint8_t*>(&buffer);
    return !buffer.isBig() && buffer.capacity() == CMemoryBuffer::kInlineCapacity &&
           buffer.data() >= self && buffer.data() < self + sizeof(CMemoryBuffer);
}

} // namespace

TEST(MemoryBuffer, LargeAppendBorrowsABlockAndResetReturnsIt)
{
    auto& pool = CBigBuffersPool::instance();
    const auto inUse = pool.inUse();
    CMemoryBuffer buffer;
    const auto first = pattern(100);
    buffer.append(first.data(), first.size());
    buffer.consume(40);
    const auto bytes = pattern(10000, 3);
    buffer.append(bytes.data(), bytes.size());

    EXPECT_TRUE(buffer.isBig());
    EXPECT_EQ(buffer.capacity(), 0x800000u);
    EXPECT_EQ(pool.inUse(), inUse + 1);
    // The unread bytes moved to the start of the block, in order.
    EXPECT_EQ(buffer.readPosition(), 0u);
    EXPECT_EQ(std::memcmp(buffer.readPointer(), first.data() + 40, 60), 0);
    EXPECT_EQ(std::memcmp(buffer.readPointer() + 60, bytes.data(), bytes.size()), 0);

    buffer.consume(buffer.unreadSize());
    buffer.reset();
    EXPECT_TRUE(isInline(buffer));
    EXPECT_EQ(pool.inUse(), inUse);
}

TEST(MemoryBuffer, MisuseRaisesAndEmptiesTheBuffer)
{
    CMemoryBuffer buffer;
    const auto bytes = pattern(9000);
    buffer.append(bytes.data(), bytes.size());
    EXPECT_EQ(messageOf<ENetException>([&] { buffer.shrink(); }),
              "Cannot free Big Buffer. Data Too Long 9000");
    EXPECT_TRUE(holds(buffer, bytes.data(), bytes.size())) << "a refused shrink keeps the bytes";

    EXPECT_EQ(messageOf<ENetException>([&] { buffer.consume(9001); }), "Memory buffer underflow");
    EXPECT_TRUE(buffer.isEmpty());
    EXPECT_TRUE(isInline(buffer));

    buffer.append(bytes.data(), 10);
    EXPECT_EQ(messageOf<ENetException>([&] { buffer.commit(CMemoryBuffer::kInlineCapacity); }),
              "Memory buffer overflow");
    EXPECT_TRUE(buffer.isEmpty());

    const auto big = pattern(CMemoryBuffer::kBigCapacity);
    buffer.append(big.data(), big.size());
    EXPECT_EQ(messageOf<ELogicError>([&] { buffer.append(bytes.data(), 1); }),
              "append: not enough space");
    EXPECT_TRUE(holds(buffer, big.data(), big.size()));
}

TEST(MemoryBuffer, CompactKeepsUnreadBytes)
{
    const auto bytes = pattern(20000, 9);
    for (const std::size_t keep : {std::size_t{1024}, std::size_t{2000}}) {
        CMemoryBuffer buffer;
        buffer.append(bytes.data(), bytes.size());
        buffer.consume(bytes.size() - keep);
        buffer.compact();
        EXPECT_TRUE(holds(buffer, bytes.data() + bytes.size() - keep, keep)) << keep;
        EXPECT_EQ(buffer.readPosition(), 0u);
        // Few bytes go back inline; more stay in the block, moved to its start.
        EXPECT_EQ(buffer.isBig(), keep > CMemoryBuffer::kCompactShrinkLimit) << keep;
    }

    CMemoryBuffer buffer;
    buffer.append(bytes.data(), 100);
    buffer.grow();
    EXPECT_TRUE(buffer.isBig());
    EXPECT_TRUE(holds(buffer, bytes.data(), 100));
}

TEST(MemoryBuffer, CommitAfterWritingIntoFreeSpace)
{
    CMemoryBuffer buffer;
    const auto bytes = pattern(300);
    std::memcpy(buffer.writePointer(), bytes.data(), bytes.size());
    buffer.commit(bytes.size());
    EXPECT_TRUE(holds(buffer, bytes.data(), bytes.size()));
    EXPECT_EQ(buffer.freeSpace(), CMemoryBuffer::kInlineCapacity - bytes.size());
}

TEST(MemoryBuffer, MoveFixesInlinePointersAndHandsOverTheBlock)
{
    auto& pool = CBigBuffersPool::instance();
    const auto bytes = pattern(5000);

    CMemoryBuffer small;
    small.append(bytes.data(), 500);
    small.consume(100);
    CMemoryBuffer movedSmall(std::move(small));
    EXPECT_TRUE(isInline(movedSmall));
    EXPECT_TRUE(holds(movedSmall, bytes.data() + 100, 400));
    EXPECT_TRUE(small.isEmpty());

    const auto inUse = pool.inUse();
    {
        CMemoryBuffer big;
        big.append(bytes.data(), bytes.size());
        big.grow();
        const std::uint8_t* block = big.data();
        CMemoryBuffer target;
        target.append(bytes.data(), 10);
        target = std::move(big);
        EXPECT_EQ(target.data(), block);
        EXPECT_TRUE(holds(target, bytes.data(), bytes.size()));
        EXPECT_TRUE(isInline(big));
        EXPECT_TRUE(big.isEmpty());
        EXPECT_EQ(pool.inUse(), inUse + 1);
    }
    EXPECT_EQ(pool.inUse(), inUse) << "the moved block went back exactly once";
}

TEST(BigBuffersPool, RecyclesBlocksAndPreallocates)
{
    auto& pool = CBigBuffersPool::instance();
    std::uint8_t* block = pool.take();
    const auto created = pool.created();
    pool.giveBack(block);
    EXPECT_EQ(pool.take(), block) << "a free block is reused";
    EXPECT_EQ(pool.created(), created);
    pool.giveBack(block);

    pool.init();
    EXPECT_GE(pool.freeCount(), 32u);
    EXPECT_EQ(pool.name(), "CBigBuffersPool");
    pool.shutdown();
    EXPECT_EQ(pool.freeCount(), 0u);
    EXPECT_EQ(pool.created(), 0u);
}
