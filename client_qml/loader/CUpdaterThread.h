#pragma once

#include "base/system/IRunnable.h"

#include <atomic>
#include <memory>

namespace vex::base::system {
class CThread;
}

namespace Poker::models {

// The thread of the updater. Created suspended; knows when the updater's run has returned, which
// the updater's own running flag cannot tell (it is still clear between the resumption and the
// first line of the run), so that its owner never frees the updater under a live thread.
class CUpdaterThread : private vex::base::system::IRunnable {
public:
    // EOSError "create thread" when the thread cannot be created.
    explicit CUpdaterThread(vex::base::system::IRunnable& body);
    ~CUpdaterThread() override;

    // Lets the body run; after an earlier run has returned, on a new thread. Nothing while it runs.
    void resume();
    // Resumed and not yet returned.
    bool isActive() const { return m_resumed && !m_finished; }
    // Waits for the body to return, handling the GUI thread's events meanwhile (the body's calls
    // to this thread and its downloads need them).
    void waitUntilFinished();

private:
    void run() override;

    vex::base::system::IRunnable& m_body;
    std::unique_ptr<vex::base::system::CThread> m_thread;
    bool m_resumed = false;
    std::atomic<bool> m_finished{false};
};

} // namespace Poker::models
