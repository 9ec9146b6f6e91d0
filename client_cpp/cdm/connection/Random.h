#pragma once

#include <random>

namespace Poker::cdm {

// A double uniform in [a, b] (b when a >= b), from a per-thread engine seeded once from the
// system's random device.
inline double randomBetween(double a, double b)
{
    if (a >= b)
        return b;
    thread_local std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(a, b)(engine);
}

} // namespace Poker::cdm
