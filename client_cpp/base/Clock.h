#pragma once

#include <cstdint>
#include <functional>

namespace vex::base {

// Monotonic milliseconds for intervals and time-outs (never steps with the wall clock).
std::int64_t getTicks();
std::int64_t getTicksPerSecond();

// Wall-clock milliseconds since 1970-01-01 00:00:00 UTC. Tests and replays can
// install a time source; an empty function restores the system clock.
using TimeSource = std::function<std::int64_t()>;
void setTimeSource(TimeSource source);
std::int64_t utcNowMillis();

} // namespace vex::base
