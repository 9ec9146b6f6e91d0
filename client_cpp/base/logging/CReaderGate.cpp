#include "base/logging/CReaderGate.h"

#include <thread>

namespace vex::base::logging {

namespace {

std::size_t threadCounter(std::size_t slots) noexcept
{
    static std::atomic<std::size_t> next{0};
    thread_local const std::size_t slot = next.fetch_add(1, std::memory_order_relaxed);
    return slot % slots;
}

} // namespace

std::size_t CReaderGate::enter() noexcept
{
    const std::size_t slot = threadCounter(kSlots);
    Counter& counter = m_readers[slot];
    while (true) {
        // Counted first, then the gate checked (both sequentially consistent, as the writer's
        // close and count): a writer either sees this reader or the reader sees it closed.
        counter.count.fetch_add(1, std::memory_order_seq_cst);
        if (!m_closed.load(std::memory_order_seq_cst))
            return slot;
        counter.count.fetch_sub(1, std::memory_order_seq_cst);
        std::lock_guard<std::mutex> wait(m_writer); // until the writer is done
    }
}

void CReaderGate::lock()
{
    m_writer.lock();
    m_closed.store(true, std::memory_order_seq_cst);
    for (Counter& counter : m_readers) {
        for (int spins = 0; counter.count.load(std::memory_order_seq_cst) != 0; ++spins) {
            if (spins > 64)
                std::this_thread::yield();
        }
    }
}

void CReaderGate::unlock() noexcept
{
    m_closed.store(false, std::memory_order_seq_cst);
    m_writer.unlock();
}

} // namespace vex::base::logging
