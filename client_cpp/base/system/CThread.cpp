#include "base/system/CThread.h"

#include "base/Exceptions.h"
#include "base/logging/CLogger.h"
#include "base/system/exceptionText.h"

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <sys/syscall.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace vex::base::system {

namespace {

VEX_LOG_CATEGORY(logger, "System")

} // namespace

// Shared by the object and its thread, so either may go first.
struct CThread::Gate {
    enum class State { Waiting, Run, Cancel };
    std::mutex lock;
    std::condition_variable changed;
    State state = State::Waiting;
    std::uint32_t threadId = 0;
    bool idKnown = false;
};

std::uint32_t CThread::threadRoutine(IRunnable* runnable, std::uint32_t threadId) noexcept
{
    if (!runnable)
        return 0;
    try {
        runnable->run();
    } catch (...) {
        try {
            VEX_LOG_ERROR(logger(), "Thread " << threadId << " stopped by Exception" << currentExceptionText());
        } catch (...) {
            // The thread ends normally even when its last words cannot be logged.
        }
    }
    return 0;
}

CThread::CThread(IRunnable* runnable) : m_runnable(runnable), m_gate(std::make_shared<Gate>())
{
    std::shared_ptr<Gate> gate = m_gate;
    try {
        std::thread thread([gate, runnable] {
            Gate::State state;
            std::uint32_t id;
            {
                std::unique_lock<std::mutex> lock(gate->lock);
                gate->threadId = id = static_cast<std::uint32_t>(::syscall(SYS_gettid));
                gate->idKnown = true;
                gate->changed.notify_all();
                gate->changed.wait(lock, [&] { return gate->state != Gate::State::Waiting; });
                state = gate->state;
            }
            if (state == Gate::State::Run)
                threadRoutine(runnable, id);
        });
        thread.detach();
    } catch (const std::system_error& error) {
        errno = error.code().value();
        throwLastOSError("create thread");
    }
    std::unique_lock<std::mutex> lock(gate->lock);
    gate->changed.wait(lock, [&] { return gate->idKnown; });
    m_threadId = gate->threadId;
}

CThread::~CThread()
{
    std::lock_guard<std::mutex> lock(m_gate->lock);
    if (m_gate->state == Gate::State::Waiting) {
        m_gate->state = Gate::State::Cancel;
        m_gate->changed.notify_all();
    }
    m_started = false;
}

void CThread::start()
{
    std::lock_guard<std::mutex> lock(m_gate->lock);
    if (m_gate->state != Gate::State::Waiting) {
        errno = EINVAL;
        throwLastOSError("resume thread");
    }
    m_gate->state = Gate::State::Run;
    m_gate->changed.notify_all();
    m_started = true;
}

} // namespace vex::base::system
