#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace Poker::cc {

// The answer callbacks of open alerts and questions, each waiting under its own key until the
// form answers. Keys come from a 64-bit counter that never repeats in a process: a key names one
// callback only, so a late or forged answer with an old key finds nothing (a heap address as a
// key could name a newer callback that happens to live at the same address).
class CAlertCallbacks {
public:
    using Callback = std::function<void(bool)>;
    // Receives (accepted, code): code 1 yes, -1 no, 0 anything else.
    using CodeCallback = std::function<void(bool, int)>;

    // The key under which the callback waits (never 0).
    std::uint64_t add(Callback callback);
    std::uint64_t add(CodeCallback callback);
    // Runs and forgets the callback of the key: 1 answers yes (true), anything else no.
    // False when nothing waits under the key.
    bool answer(std::uint64_t key, int result);
    std::size_t size() const noexcept { return m_waiting.size(); }
    // Forgets every waiting callback without running it.
    void clear() { m_waiting.clear(); }

private:
    std::uint64_t m_lastKey = 0;
    std::map<std::uint64_t, CodeCallback> m_waiting;
};

} // namespace Poker::cc
