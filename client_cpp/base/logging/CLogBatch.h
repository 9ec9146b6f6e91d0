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
// first the rest of the handed-off block, then the filling one, so that lines keep their order.
// Then the signal takes its previous course.
//
// The owner serialises every call; the one exception is the writer of the handed-off block,
// which calls handedOff() and markWritten() alone while the owner keeps filling. The crash
// handler only reads (and empties what it wrote).
class CLogBatch {
public:
    static constexpr std::size_t kCapacity = 64 * 1024;

    CLogBatch();
    ~CLogBatch();
    CLogBatch(const CLogBatch&) = delete;
    CLogBatch& operator=(const CLogBatch&) = delete;

    // The file the held lines belong to (-1: none).
    void setDescriptor(int descriptor) noexcept { m_descriptor.store(descriptor, std::memory_order_release); }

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

    Block m_blocks[2];
    std::atomic<int> m_filling{0};
    std::atomic<int> m_descriptor{-1};
};

} // namespace vex::base::logging
