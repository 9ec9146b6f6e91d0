#pragma once

#include <chrono>
#include <string>
#include <thread>

namespace vex::base::test {

// what() of the E that `action` raises, or "<no exception>".
template <class E, class Action>
std::string messageOf(Action&& action)
{
    try {
        action();
    } catch (const E& e) {
        return e.what();
    }
    return "<no exception>";
}

// Polls `condition` until it holds or `limit` has passed; false on time-out.
template <class Condition>
bool pollUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace vex::base::test
