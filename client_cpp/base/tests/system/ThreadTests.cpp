#include "../logging/CaptureAppender.h"
#include "base/CCriticalSection.h"
#include "base/Exceptions.h"
#include "base/logging/CLoggingManager.h"
#include "base/system/CThread.h"
#include "base/xml/CXmlElem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

using namespace vex::base;
using namespace vex::base::system;
using ::testing::HasSubstr;

namespace {

struct Runnable : IRunnable {
    std::promise<void> done;
    std::atomic<bool> ran{false};
    std::function<void()> body = [] {};
    void run() override
    {
        ran = true;
        struct Signal {
            std::promise<void>& p;
            ~Signal() { p.set_value(); }
        } signal{done};
        body();
    }
};

} // namespace

TEST(Thread, RunsOnlyAfterStart)
{
    Runnable runnable;
    CThread thread(&runnable);
    EXPECT_NE(thread.threadId(), 0u);
    EXPECT_FALSE(thread.isStarted());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(runnable.ran);
    thread.start();
    EXPECT_TRUE(thread.isStarted());
    ASSERT_EQ(runnable.done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(runnable.ran);
    EXPECT_THROW(thread.start(), EOSError);
}

TEST(Thread, DestroyingAnUnstartedThreadNeverRunsIt)
{
    Runnable runnable;
    {
        CThread thread(&runnable);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(runnable.ran);
}

TEST(Thread, DestroyingARunningThreadDoesNotWaitOrEndTheProcess)
{
    auto runnable = std::make_shared<Runnable>();
    std::promise<void> release;
    auto released = release.get_future().share();
    runnable->body = [released] { released.wait(); };
    {
        CThread thread(runnable.get());
        thread.start();
    }
    release.set_value();
    EXPECT_EQ(runnable->done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST(Thread, AnEscapingExceptionIsLoggedAndEndsTheThreadNormally)
{
    logging::test::GlobalLogCapture log;
    const struct {
        std::function<void()> body;
        std::string tail;
    } cases[] = {
        {[] { throw ELogicError("x"); }, " stopped by Exception Exception vex::base::ELogicError caught. Message: x\n\n"},
        {[] { throw std::runtime_error("std"); }, " stopped by Exception Exception std::runtime_error caught. Message: std\n\n"},
        {[] { throw 5; }, " stopped by Exception Unknown exception caught.\n\n"},
    };
    for (const auto& c : cases) {
        Runnable runnable;
        runnable.body = c.body;
        CThread thread(&runnable);
        thread.start();
        ASSERT_EQ(runnable.done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
        // The routine logs after `run` returns; wait for the line.
        const std::string expected = "-ERROR:<*";
        const std::string line = "[System] Thread " + std::to_string(thread.threadId()) + c.tail;
        for (int i = 0; i < 500 && log.text().find(line) == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_THAT(log.text(), HasSubstr(line));
    }
    EXPECT_EQ(CThread::threadRoutine(nullptr, 1), 0u);
}

TEST(CriticalSection, ReentrantForItsHolderExclusiveForOthers)
{
    CCriticalSection section;
    const auto othersCanTake = [&] {
        return std::async(std::launch::async, [&] {
            if (!section.try_lock())
                return false;
            section.unlock();
            return true;
        }).get();
    };
    {
        CCriticalSectionLocker outer(section);
        {
            CCriticalSectionLocker inner(section); // the holder takes it again without blocking
            EXPECT_FALSE(othersCanTake());
        }
        EXPECT_FALSE(othersCanTake()) << "released only when the outer locker ends";
    }
    EXPECT_TRUE(othersCanTake());
}
