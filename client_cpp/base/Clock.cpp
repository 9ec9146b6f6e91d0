#include "base/Clock.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

namespace vex::base {

namespace {

struct TimeSourceSlot {
    std::mutex lock;
    std::shared_ptr<const TimeSource> source;
    // Lets the common case (the system clock) skip the lock: every log line asks for the time.
    std::atomic<bool> installed{false};
};

TimeSourceSlot& timeSourceSlot()
{
    static TimeSourceSlot slot;
    return slot;
}

std::shared_ptr<const TimeSource> currentTimeSource()
{
    TimeSourceSlot& slot = timeSourceSlot();
    std::lock_guard<std::mutex> guard(slot.lock);
    return slot.source;
}

} // namespace

std::int64_t getTicks()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t getTicksPerSecond()
{
    return 1000;
}

void setTimeSource(TimeSource source)
{
    auto installed = source ? std::make_shared<const TimeSource>(std::move(source)) : nullptr;
    TimeSourceSlot& slot = timeSourceSlot();
    std::lock_guard<std::mutex> guard(slot.lock);
    slot.installed.store(installed != nullptr, std::memory_order_release);
    slot.source = std::move(installed);
}

std::int64_t utcNowMillis()
{
    if (timeSourceSlot().installed.load(std::memory_order_acquire)) {
        if (const auto source = currentTimeSource()) return (*source)();
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace vex::base
