#include "base/net/CBigBuffersPool.h"

#include <cstring>
#include <vector>

namespace vex::base::net {

namespace {

std::uint8_t* nextOf(std::uint8_t* block) noexcept
{
    std::uint8_t* next;
    std::memcpy(&next, block, sizeof(next));
    return next;
}

void setNext(std::uint8_t* block, std::uint8_t* next) noexcept
{
    std::memcpy(block, &next, sizeof(next));
}

} // namespace

CBigBuffersPool& CBigBuffersPool::instance()
{
    // Never destroyed: buffers in other statics and in threads still running at exit give
    // their blocks back after any function-local static made later would be gone.
    static CBigBuffersPool* const pool = new CBigBuffersPool();
    return *pool;
}

CBigBuffersPool::CBigBuffersPool() : IInitializable("CBigBuffersPool") {}

CBigBuffersPool::~CBigBuffersPool()
{
    freeAll();
}

std::uint8_t* CBigBuffersPool::take()
{
    const std::lock_guard lock(m_lock);
    std::uint8_t* block = m_freeList;
    if (block) {
        m_freeList = nextOf(block);
    } else {
        block = new std::uint8_t[kBlockSize];
        ++m_created;
    }
    ++m_inUse;
    return block;
}

void CBigBuffersPool::giveBack(std::uint8_t* block) noexcept
{
    if (!block)
        return;
    const std::lock_guard lock(m_lock);
    setNext(block, m_freeList);
    m_freeList = block;
    --m_inUse;
}

void CBigBuffersPool::init()
{
    std::vector<std::uint8_t*> blocks;
    blocks.reserve(kPreallocatedBlocks);
    try {
        for (int i = 0; i < kPreallocatedBlocks; ++i)
            blocks.push_back(take());
    } catch (...) {
        for (auto* block : blocks)
            giveBack(block);
        throw;
    }
    for (auto* block : blocks)
        giveBack(block);
}

void CBigBuffersPool::shutdown()
{
    freeAll();
}

void CBigBuffersPool::freeAll() noexcept
{
    const std::lock_guard lock(m_lock);
    while (m_freeList) {
        std::uint8_t* block = m_freeList;
        m_freeList = nextOf(block);
        delete[] block;
    }
    // Blocks still lent out join the free list when they are given back.
    m_created = 0;
}

std::size_t CBigBuffersPool::created() const
{
    const std::lock_guard lock(m_lock);
    return m_created;
}

std::size_t CBigBuffersPool::inUse() const
{
    const std::lock_guard lock(m_lock);
    return m_inUse;
}

std::size_t CBigBuffersPool::freeCount() const
{
    const std::lock_guard lock(m_lock);
    std::size_t count = 0;
    for (std::uint8_t* block = m_freeList; block; block = nextOf(block))
        ++count;
    return count;
}

} // namespace vex::base::net
