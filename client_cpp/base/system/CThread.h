#pragma once

#include "base/system/IRunnable.h"

#include <cstdint>
#include <memory>

namespace vex::base::system {

// The thread of an IRunnable. The thread is created suspended; its owner finishes its own set-up
// and then calls `start`. Destroying the object does not wait for the thread (owners stop their
// runnable and wait for it themselves); a thread that was never started ends without running.
class CThread {
public:
    // EOSError "create thread" when the thread cannot be created.
    explicit CThread(IRunnable* runnable);
    ~CThread();
    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;

    // Lets the thread run; EOSError "resume thread" when it is already started or gone.
    void start();

    bool isStarted() const noexcept { return m_started; }
    std::uint32_t threadId() const noexcept { return m_threadId; }

    // The routine every thread runs: `run` of the runnable, logging an escaping exception through
    // the logger "System". Always returns 0.
    static std::uint32_t threadRoutine(IRunnable* runnable, std::uint32_t threadId) noexcept;

private:
    struct Gate;

    IRunnable* m_runnable;
    bool m_started = false;
    std::shared_ptr<Gate> m_gate;
    std::uint32_t m_threadId = 0;
};

} // namespace vex::base::system
