#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string_view>

namespace vex::base::logging {

// The lines a file appender has taken but not yet written: one fixed block and the file's
// descriptor. Every batch is known to the crash handler, which writes what the batches hold
// (with nothing but write(2)) when the process dies of SIGSEGV, SIGBUS, SIGILL, SIGFPE,
// SIGABRT, SIGTERM, SIGINT or SIGHUP, then lets the signal take its previous course. The
// owner serialises every call; the crash handler only reads.
class CLogBatch {
public:
    static constexpr std::size_t kCapacity = 64 * 1024;

    CLogBatch();
    ~CLogBatch();
    CLogBatch(const CLogBatch&) = delete;
    CLogBatch& operator=(const CLogBatch&) = delete;

    // The file the held lines belong to (-1: none).
    void setDescriptor(int descriptor) noexcept { m_descriptor.store(descriptor, std::memory_order_release); }
    bool fits(std::size_t length) const noexcept { return kCapacity - size() >= length; }
    // Appends a line that fits.
    void append(const char* text, std::size_t length) noexcept;
    std::string_view pending() const noexcept { return {m_data.get(), size()}; }
    std::size_t size() const noexcept { return m_size.load(std::memory_order_relaxed); }
    void clear() noexcept { m_size.store(0, std::memory_order_release); }

    // Writes what every batch holds; async-signal-safe (also used by tests).
    static void writeAllForCrash() noexcept;

private:
    std::unique_ptr<char[]> m_data;
    std::atomic<std::size_t> m_size{0};
    std::atomic<int> m_descriptor{-1};
};

} // namespace vex::base::logging
