#pragma once

#include <cstddef>
#include <cstdint>

namespace vex::base::net {

// Byte buffer of the socket layer: an 8 KiB inline array for ordinary traffic,
// switched to an 8 MiB block of the big-buffer pool when it must hold more.
// Unread bytes lie between the read and the write position.
// Not copyable (it may hold a borrowed block); a move hands the block over.
class CMemoryBuffer {
public:
    static constexpr std::size_t kInlineCapacity = 0x2000;
    static constexpr std::size_t kBigCapacity = 0x800000;
    // A big block holding at most this many unread bytes goes back on compact.
    static constexpr std::size_t kCompactShrinkLimit = 1024;

    CMemoryBuffer() noexcept;
    ~CMemoryBuffer();
    CMemoryBuffer(const CMemoryBuffer&) = delete;
    CMemoryBuffer& operator=(const CMemoryBuffer&) = delete;
    CMemoryBuffer(CMemoryBuffer&& other) noexcept;
    CMemoryBuffer& operator=(CMemoryBuffer&& other) noexcept;

    std::uint8_t* data() noexcept { return m_data; }
    const std::uint8_t* data() const noexcept { return m_data; }
    std::size_t capacity() const noexcept { return m_capacity; }
    std::size_t writePosition() const noexcept { return m_writePosition; }
    std::size_t readPosition() const noexcept { return m_readPosition; }

    const std::uint8_t* readPointer() const noexcept { return m_data + m_readPosition; }
    std::uint8_t* writePointer() noexcept { return m_data + m_writePosition; }
    std::size_t unreadSize() const noexcept { return m_writePosition - m_readPosition; }
    std::size_t freeSpace() const noexcept { return m_capacity - m_writePosition; }
    bool isEmpty() const noexcept { return m_writePosition == m_readPosition; }
    bool isBig() const noexcept { return m_data != m_inline; }

    // Copies bytes at the write position, moving to a big block when the inline
    // array lacks room; ELogicError "append: not enough space" when even that is too small.
    void append(const void* bytes, std::size_t length);
    // Marks n bytes as read; past the write position: reset and "Memory buffer underflow".
    void consume(std::size_t n);
    // Marks n bytes written into the free space; past the capacity: reset and "Memory buffer overflow".
    void commit(std::size_t n);
    // Empties the buffer and gives a big block back.
    void reset();
    // Moves the unread bytes back into the inline array and gives the big block back.
    void shrink();
    // Moves the unread bytes to the start of the storage (or back inline when few).
    void compact();
    // Makes room: inline switches to a big block, a big block is compacted.
    void grow();

private:
    void switchToBig();
    void takeFrom(CMemoryBuffer& other) noexcept;
    void releaseBig() noexcept;

    std::uint8_t* m_data;
    std::size_t m_capacity;
    std::size_t m_writePosition = 0;
    std::size_t m_readPosition = 0;
    std::uint8_t m_inline[kInlineCapacity];
};

} // namespace vex::base::net
