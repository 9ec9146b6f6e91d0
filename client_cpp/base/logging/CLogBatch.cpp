#include "base/logging/CLogBatch.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace vex::base::logging {

namespace {

// Batches live in a fixed table the crash handler can walk without locks or allocation. More
// batches than slots than this stay unregistered (their lines still reach the file normally).
constexpr std::size_t kMaxBatches = 64;
std::array<std::atomic<CLogBatch*>, kMaxBatches> g_batches{};
std::mutex g_registryLock;

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTERM, SIGINT, SIGHUP};
constexpr std::size_t kSignalCount = sizeof(kCrashSignals) / sizeof(kCrashSignals[0]);
struct sigaction g_previous[kSignalCount];

void writeFully(int descriptor, const char* data, std::size_t length) noexcept
{
    while (length > 0) {
        const ssize_t written = ::write(descriptor, data, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        length -= static_cast<std::size_t>(written);
    }
}

void onCrashSignal(int signal, siginfo_t* info, void* context)
{
    const int savedErrno = errno;
    CLogBatch::writeAllForCrash();
    errno = savedErrno;
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        if (kCrashSignals[i] != signal)
            continue;
        const struct sigaction& previous = g_previous[i];
        if ((previous.sa_flags & SA_SIGINFO) && previous.sa_sigaction) {
            previous.sa_sigaction(signal, info, context);
        } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
            previous.sa_handler(signal);
        } else {
            // The default action: a fault re-raises on return, anything else is raised again.
            ::sigaction(signal, &previous, nullptr);
            ::raise(signal);
        }
        return;
    }
}

void installCrashHandlers()
{
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        struct sigaction current {};
        ::sigaction(kCrashSignals[i], nullptr, &current);
        if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN)
            continue; // an ignored signal ends nothing: nothing to save it from
        g_previous[i] = current;
        struct sigaction ours {};
        ours.sa_sigaction = onCrashSignal;
        ours.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&ours.sa_mask);
        ::sigaction(kCrashSignals[i], &ours, nullptr);
    }
}

} // namespace

CLogBatch::CLogBatch()
{
    for (Block& block : m_blocks)
        block.data = std::make_unique_for_overwrite<char[]>(kCapacity);
    m_slots = std::make_unique<Slot[]>(kSlots);
    static std::once_flag installed;
    std::call_once(installed, installCrashHandlers);
    std::lock_guard<std::mutex> guard(g_registryLock);
    for (auto& slot : g_batches) {
        if (!slot.load(std::memory_order_relaxed)) {
            slot.store(this, std::memory_order_release);
            break;
        }
    }
}

CLogBatch::~CLogBatch()
{
    std::lock_guard<std::mutex> guard(g_registryLock);
    for (auto& slot : g_batches) {
        if (slot.load(std::memory_order_relaxed) == this)
            slot.store(nullptr, std::memory_order_release);
    }
}

std::size_t CLogBatch::threadSlot() noexcept
{
    // Threads in order of their first line, round the slots: a slot is shared only by every
    // kSlots-th thread.
    static std::atomic<std::size_t> next{0};
    thread_local const std::size_t slot = next.fetch_add(1, std::memory_order_relaxed) % kSlots;
    return slot;
}

void CLogBatch::Slot::lock() noexcept
{
    // Held for one copy of a line: another thread of the slot, or the owner moving it, waits
    // only that long.
    for (int spins = 0; busy.exchange(true, std::memory_order_acquire); ++spins) {
        if (spins > 64)
            std::this_thread::yield();
    }
}

bool CLogBatch::stage(const char* text, std::size_t length, bool& first) noexcept
{
    Slot& slot = m_slots[threadSlot()];
    slot.lock();
    const std::size_t used = slot.size.load(std::memory_order_relaxed);
    if (length > kSlotCapacity - used) {
        slot.unlock();
        return false;
    }
    std::memcpy(slot.data + used, text, length);
    slot.size.store(used + length, std::memory_order_release); // after the copy: for the crash handler
    slot.unlock();
    first = used == 0;
    return true;
}

void CLogBatch::moveSlot(Slot& slot) noexcept
{
    slot.lock();
    const std::size_t size = slot.size.load(std::memory_order_relaxed);
    if (size > 0) {
        append(slot.data, size);
        // Emptied after the block holds the lines: the crash handler may see them twice, never not at all.
        slot.size.store(0, std::memory_order_release);
    }
    slot.unlock();
}

void CLogBatch::writeSlotLocked(Slot& slot) noexcept
{
    const std::size_t size = slot.size.load(std::memory_order_relaxed);
    const int descriptor = m_descriptor.load(std::memory_order_acquire);
    if (size > 0 && descriptor >= 0) {
        // Counted as it goes, so that a crash meanwhile writes only the rest.
        const char* data = slot.data;
        while (slot.written.load(std::memory_order_relaxed) < size) {
            const std::size_t done = slot.written.load(std::memory_order_relaxed);
            const ssize_t written = ::write(descriptor, data + done, size - done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                // The file refuses the lines (a full disk): they go to the standard error.
                writeFully(STDERR_FILENO, data + done, size - done);
                break;
            }
            slot.written.store(done + static_cast<std::size_t>(written), std::memory_order_release);
        }
    }
    slot.size.store(0, std::memory_order_release); // first: the handler then writes nothing of it
    slot.written.store(0, std::memory_order_release);
}

void CLogBatch::writeOwnSlotThen(const char* text, std::size_t length, bool& first) noexcept
{
    Slot& slot = m_slots[threadSlot()];
    slot.lock();
    writeSlotLocked(slot);
    if (length <= kSlotCapacity) {
        std::memcpy(slot.data, text, length);
        slot.size.store(length, std::memory_order_release);
        first = true;
    } else {
        const int descriptor = m_descriptor.load(std::memory_order_acquire);
        if (descriptor >= 0)
            writeFully(descriptor, text, length);
        first = false;
    }
    slot.unlock();
}

void CLogBatch::writeAllSlots() noexcept
{
    for (std::size_t i = 0; i < kSlots; ++i) {
        Slot& slot = m_slots[i];
        if (slot.size.load(std::memory_order_acquire) == 0)
            continue;
        slot.lock();
        writeSlotLocked(slot);
        slot.unlock();
    }
}

bool CLogBatch::hasStaged() const noexcept
{
    for (std::size_t i = 0; i < kSlots; ++i)
        if (m_slots[i].size.load(std::memory_order_acquire) > 0)
            return true;
    return false;
}

void CLogBatch::append(const char* text, std::size_t length) noexcept
{
    Block& block = filling();
    const std::size_t used = block.size.load(std::memory_order_relaxed);
    std::memcpy(block.data.get() + used, text, length);
    // Published after the copy: the crash handler never sees half a line.
    block.size.store(used + length, std::memory_order_release);
}

void CLogBatch::handOff() noexcept
{
    // The handler sees either the old filling block (and an empty other one) or the new
    // empty filling block and the handed-off one: each line once, in order, either way.
    m_filling.store(1 - m_filling.load(std::memory_order_relaxed), std::memory_order_release);
}

std::string_view CLogBatch::handedOff() const noexcept
{
    const Block& block = writing();
    const std::size_t written = block.written.load(std::memory_order_relaxed);
    return {block.data.get() + written, block.size.load(std::memory_order_relaxed) - written};
}

void CLogBatch::markWritten(std::size_t length) noexcept
{
    Block& block = writing();
    block.written.store(block.written.load(std::memory_order_relaxed) + length, std::memory_order_release);
}

void CLogBatch::releaseHandedOff() noexcept
{
    Block& block = writing();
    block.size.store(0, std::memory_order_release); // first: the handler then writes nothing of it
    block.written.store(0, std::memory_order_release);
}

void CLogBatch::writeForCrash(int descriptor) noexcept
{
    const int fillingIndex = m_filling.load(std::memory_order_acquire);
    // The older lines first: what the writer had not finished, then the filling block.
    for (int index : {1 - fillingIndex, fillingIndex}) {
        Block& block = m_blocks[index];
        const std::size_t size = block.size.load(std::memory_order_acquire);
        const std::size_t written = block.written.load(std::memory_order_acquire);
        if (size > written)
            writeFully(descriptor, block.data.get() + written, size - written);
        block.size.store(0, std::memory_order_release); // a second signal writes nothing twice
        block.written.store(0, std::memory_order_release);
    }
    // Then the newest lines, still in the threads' slots (no lock: a slot being filled
    // publishes its size only after the copy; of one being written, the rest).
    for (std::size_t i = 0; i < kSlots; ++i) {
        Slot& slot = m_slots[i];
        const std::size_t size = slot.size.exchange(0, std::memory_order_acq_rel);
        const std::size_t written = slot.written.exchange(0, std::memory_order_acq_rel);
        if (size > written)
            writeFully(descriptor, slot.data + written, size - written);
    }
}

void CLogBatch::writeAllForCrash() noexcept
{
    for (auto& slot : g_batches) {
        CLogBatch* batch = slot.load(std::memory_order_acquire);
        if (!batch)
            continue;
        const int descriptor = batch->m_descriptor.load(std::memory_order_acquire);
        if (descriptor >= 0)
            batch->writeForCrash(descriptor);
    }
}

} // namespace vex::base::logging
