#include "base/logging/CLogBatch.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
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
