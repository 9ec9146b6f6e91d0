#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string_view>

namespace vex::base::logging {

// The lines a file appender has taken but not yet written, in two fixed blocks, and the file's
// descriptor. Lines go into the filling block; a full block is handed off to be written while
// the other one fills, so that loggers copy lines while the disk write runs. Every batch is
// known to the crash handler, which writes what the batches hold (with nothing but write(2))
// when the process dies of SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTERM, SIGINT or SIGHUP:
// first the rest of the handed-off block, then the filling one, then the staging slots (below),
// so that each thread's lines keep their order. Then the signal takes its previous course.
//
// In front of the blocks, each logging thread has a staging slot of its own (threads are spread
// over kSlots slots), where stage() copies its lines without the owner's lock: threads logging
// at once then share no lock and no memory per line. A full slot is written to the file by its
// own thread (writeOwnSlotThen), again without the owner's lock, while the other threads go on
// staging; the owner writes every slot after its blocks whenever it writes (the timed flush,
// error lines, a file change), and an error line takes its thread's slot into the block before
// it. A slot's lines never go into a block behind a write of the same slot, so each thread's
// lines keep their order; lines of different threads reach the file interleaved by slot-sized
// batches, not line by line.
//
// The owner serialises every call but stage() and writeOwnSlotThen(); the other exception is
// the writer of the handed-off block, which calls handedOff() and markWritten() alone while the
// owner keeps filling. The crash handler only reads (and empties what it wrote); of a slot or
// block being written it writes only the part not yet written.
class CLogBatch {
public:
    static constexpr std::size_t kCapacity = 256 * 1024;

    CLogBatch();
    ~CLogBatch();
    CLogBatch(const CLogBatch&) = delete;
    CLogBatch& operator=(const CLogBatch&) = delete;

    // The file the held lines belong to (-1: none).
    void setDescriptor(int descriptor) noexcept { m_descriptor.store(descriptor, std::memory_order_release); }

    // --- the staging slots ---
    static constexpr std::size_t kSlots = 16;
    static constexpr std::size_t kSlotCapacity = 32 * 1024;

    // From any thread: copies a line into the calling thread's slot; `first` tells whether the
    // slot was empty. False when the slot cannot take it (see writeOwnSlotThen).
    bool stage(const char* text, std::size_t length, bool& first) noexcept;
    // From any thread, for a line its slot cannot take: writes the slot to the file, then stages
    // the line in the emptied slot (`first` is then true) or, longer than a slot, writes it too.
    // No other line of the slot comes between. The caller keeps the descriptor open meanwhile.
    void writeOwnSlotThen(const char* text, std::size_t length, bool& first) noexcept;
    // Writes every slot to the file, one after the other (owner).
    void writeAllSlots() noexcept;
    // Moves the calling thread's slot into the filling block (owner; the block has room for it).
    void moveOwnSlot() noexcept { moveSlot(m_slots[threadSlot()]); }
    bool hasStaged() const noexcept;

    // --- the filling block ---
    bool fits(std::size_t length) const noexcept { return kCapacity - size() >= length; }
    // Appends a line that fits.
    void append(const char* text, std::size_t length) noexcept;
    std::string_view pending() const noexcept { return {filling().data.get(), size()}; }
    std::size_t size() const noexcept { return filling().size.load(std::memory_order_relaxed); }
    void clear() noexcept { filling().size.store(0, std::memory_order_release); }

    // --- the handed-off block ---
    bool hasHandedOff() const noexcept { return writing().size.load(std::memory_order_acquire) != 0; }
    // The filling block becomes the handed-off one and the empty block fills next. Only while
    // nothing is handed off (the previous block is written).
    void handOff() noexcept;
    // What of the handed-off block is not written yet.
    std::string_view handedOff() const noexcept;
    // `length` more bytes of the handed-off block are in the file.
    void markWritten(std::size_t length) noexcept;
    // The handed-off block is written: it is free for the next hand-off.
    void releaseHandedOff() noexcept;

    // Writes what every batch holds; async-signal-safe (also used by tests).
    static void writeAllForCrash() noexcept;

private:
    struct Block {
        std::unique_ptr<char[]> data;
        std::atomic<std::size_t> size{0};
        std::atomic<std::size_t> written{0}; // of `size`, already in the file
    };

    Block& filling() noexcept { return m_blocks[m_filling.load(std::memory_order_relaxed)]; }
    const Block& filling() const noexcept { return m_blocks[m_filling.load(std::memory_order_relaxed)]; }
    const Block& writing() const noexcept { return m_blocks[1 - m_filling.load(std::memory_order_relaxed)]; }
    Block& writing() noexcept { return m_blocks[1 - m_filling.load(std::memory_order_relaxed)]; }
    void writeForCrash(int descriptor) noexcept;

    struct alignas(64) Slot {
        std::atomic<bool> busy{false};
        std::atomic<std::size_t> size{0};    // bytes of whole lines
        std::atomic<std::size_t> written{0}; // of `size`, already in the file (while a write runs)
        char data[kSlotCapacity];

        void lock() noexcept;
        void unlock() noexcept { busy.store(false, std::memory_order_release); }
    };
    static std::size_t threadSlot() noexcept;
    void moveSlot(Slot& slot) noexcept;
    // With the slot locked: its lines to the file, then the slot is empty.
    void writeSlotLocked(Slot& slot) noexcept;

    // Read by every staged line: apart from the blocks' sizes, which change with every append.
    std::unique_ptr<Slot[]> m_slots;
    std::atomic<int> m_descriptor{-1};
    alignas(64) Block m_blocks[2];
    std::atomic<int> m_filling{0};
};

} // namespace vex::base::logging
