#pragma once

#include "base/config/IInitializable.h"

#include <cstddef>
#include <cstdint>
#include <mutex>

namespace vex::base::net {

// Process-wide recycler of the 8 MiB blocks that memory buffers borrow for large
// frames. Blocks are kept for reuse until shutdown or exit.
class CBigBuffersPool : public config::IInitializable {
public:
    static constexpr std::size_t kBlockSize = 0x800000;
    static constexpr int kPreallocatedBlocks = 32;

    static CBigBuffersPool& instance();

    CBigBuffersPool();
    ~CBigBuffersPool() override;

    std::uint8_t* take();
    void giveBack(std::uint8_t* block) noexcept;

    // Preallocates kPreallocatedBlocks blocks.
    void init() override;
    // Frees the blocks on the free list.
    void shutdown() override;

    std::size_t created() const;
    std::size_t inUse() const;
    std::size_t freeCount() const;

private:
    void freeAll() noexcept;

    // A free block keeps the link to the next free one in its first bytes.
    std::uint8_t* m_freeList = nullptr;
    mutable std::recursive_mutex m_lock;
    std::size_t m_created = 0;
    std::size_t m_inUse = 0;
};

} // namespace vex::base::net
