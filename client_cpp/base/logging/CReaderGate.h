#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>

namespace vex::base::logging {

// A readers-writer lock for a path that many threads read at once and that rarely changes
// (log lines against the logging configuration). Readers count themselves in one of kSlots
// counters, each on a cache line of its own, so that readers of different threads share no
// memory; a writer closes the gate and waits until every counter is zero. Not re-entrant: a
// reader must not take the write side.
class CReaderGate {
public:
    CReaderGate() = default;
    CReaderGate(const CReaderGate&) = delete;
    CReaderGate& operator=(const CReaderGate&) = delete;

    // Returns the slot to pass to leave().
    std::size_t enter() noexcept;
    void leave(std::size_t slot) noexcept { m_readers[slot].count.fetch_sub(1, std::memory_order_release); }

    void lock();
    void unlock() noexcept;

    // Holds the read side for a scope.
    class Reading {
    public:
        explicit Reading(CReaderGate& gate) noexcept : m_gate(gate), m_slot(gate.enter()) {}
        ~Reading() { m_gate.leave(m_slot); }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        CReaderGate& m_gate;
        std::size_t m_slot;
    };

private:
    static constexpr std::size_t kSlots = 16;
    struct alignas(64) Counter {
        std::atomic<int> count{0};
    };

    Counter m_readers[kSlots];
    alignas(64) std::atomic<bool> m_closed{false};
    std::mutex m_writer; // one writer at a time; readers that meet a closed gate wait on it
};

} // namespace vex::base::logging
