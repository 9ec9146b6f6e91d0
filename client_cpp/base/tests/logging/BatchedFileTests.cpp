// File appenders write logged lines in batches: what must be on disk at once, what a little
// later, and that a process dying of a signal still leaves every line it logged.
#include "CaptureAppender.h"

#include "base/logging/CFileAppender.h"
#include "base/logging/CLogBatch.h"
#include "base/logging/CLogger.h"
#include "base/logging/CLoggingManager.h"
#include "base/tests/TempFolder.h"
#include "base/xml/CXmlWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace vex::base;
using namespace vex::base::logging;
using logging::test::configureFrom;
using ::testing::HasSubstr;

namespace {

std::string fileConfiguration(const std::string& path, const char* extra = "")
{
    return "<logging appenders=\"f\" level=\"debug\"><appender name=\"f\" type=\"file\" file-name=\"" + path +
           "\" " + extra + "/></logging>";
}

std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(BatchedFile, AnErrorLineWritesItselfAndEverythingBeforeIt)
{
    const vex::base::test::TempFolder temp("vexbatch");
    CLoggingManager manager;
    CLogger logger("Batch", manager);
    configureFrom(manager, fileConfiguration(temp / "b.log").c_str());
    VEX_LOG_INFO(logger, "first info");
    // Another thread's line waits in that thread's slot: the error writes it too.
    std::thread([&logger] { VEX_LOG_INFO(logger, "another thread's info"); }).join();
    VEX_LOG_WARN(logger, "then a warning");
    VEX_LOG_ERROR(logger, "the error");
    const std::string written = vex::base::test::fileContents(temp / "b.log");
    EXPECT_THAT(written, HasSubstr("another thread's info"));
    const auto info = written.find("first info");
    const auto warning = written.find("then a warning");
    const auto error = written.find("the error");
    ASSERT_NE(error, std::string::npos);
    EXPECT_LT(info, warning);
    EXPECT_LT(warning, error);
    VEX_LOG_FATAL(logger, "a fatal one");
    EXPECT_THAT(vex::base::test::fileContents(temp / "b.log"), HasSubstr("a fatal one"));
}

TEST(BatchedFile, QuietLinesArriveWithoutFurtherLogging)
{
    const vex::base::test::TempFolder temp("vexbatch");
    CLoggingManager manager;
    CLogger logger("Batch", manager);
    configureFrom(manager, fileConfiguration(temp / "q.log").c_str());
    VEX_LOG_INFO(logger, "lonely line");
    // The flush delay is a tenth of a second; a loaded machine gets ample room.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (vex::base::test::fileContents(temp / "q.log").find("lonely line") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_THAT(vex::base::test::fileContents(temp / "q.log"), HasSubstr("lonely line"));
}

TEST(BatchedFile, UnbufferedModeWritesEveryLineAtOnceAndIsSaved)
{
    const vex::base::test::TempFolder temp("vexbatch");
    CLoggingManager manager;
    CLogger logger("Batch", manager);
    configureFrom(manager, fileConfiguration(temp / "u.log", "buffered=\"false\"").c_str());
    VEX_LOG_INFO(logger, "at once");
    EXPECT_THAT(vex::base::test::fileContents(temp / "u.log"), HasSubstr("at once"));
    auto* appender = dynamic_cast<CFileAppender*>(manager.findAppender("f"));
    ASSERT_NE(appender, nullptr);
    EXPECT_FALSE(appender->isBuffered());
    xml::CXmlWriter writer;
    writer.writeStartElement("logging");
    manager.save(writer);
    writer.writeEndElement();
    EXPECT_THAT(writer.text().toStdString(), HasSubstr("buffered=\"false\""));
}

TEST(BatchedFile, ManyLinesCrossingTheBatchSizeKeepTheirOrder)
{
    const vex::base::test::TempFolder temp("vexbatch");
    {
        CLoggingManager manager;
        CLogger logger("Batch", manager);
        configureFrom(manager, fileConfiguration(temp / "m.log").c_str());
        for (int i = 0; i < 5000; ++i)
            VEX_LOG_INFO(logger, "line " << i << " " << CStringUtf8(std::string(i % 97, 'y').c_str()) << " end");
        // One line longer than a whole batch goes straight through, after the ones before it.
        VEX_LOG_INFO(logger, "long " << CStringUtf8(std::string(CLogBatch::kCapacity, 'z').c_str()));
        VEX_LOG_INFO(logger, "after the long one");
    }
    const std::string written = vex::base::test::fileContents(temp / "m.log");
    std::size_t at = 0;
    for (int i = 0; i < 5000; ++i) {
        const std::string expected = "line " + std::to_string(i) + " " + std::string(i % 97, 'y') + " end";
        at = written.find(expected, at);
        ASSERT_NE(at, std::string::npos) << expected;
    }
    const auto longLine = written.find("long zzz", at);
    ASSERT_NE(longLine, std::string::npos);
    EXPECT_NE(written.find("after the long one", longLine), std::string::npos);
}

// While one block is being written the next fills; a crash then writes what the writer had
// not finished, after it the filling block, then the lines still in the threads' slots: every
// line once, in order.
TEST(BatchedFile, CrashWriteTakesTheUnwrittenRestOfAHandedOffBlockFirst)
{
    struct Case {
        const char* name;
        bool handOff;           // "one two" handed to the writer before "three" came
        std::size_t writtenBefore; // of the handed-off block, already in the file
    };
    const Case cases[] = {
        {"nothing handed off", false, 0},
        {"handed off, not started", true, 0},
        {"handed off, first line written", true, 4},
        {"handed off, written whole", true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vex::base::test::TempFolder temp("vexbatch");
        const std::string path = temp / "h.log";
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(descriptor, 0);
        {
            CLogBatch batch;
            batch.setDescriptor(descriptor);
            batch.append("one\n", 4);
            batch.append("two\n", 4);
            if (c.handOff) {
                batch.handOff();
                EXPECT_TRUE(batch.hasHandedOff());
                ASSERT_EQ(::write(descriptor, "one\ntwo\n", c.writtenBefore), static_cast<ssize_t>(c.writtenBefore));
                batch.markWritten(c.writtenBefore);
                EXPECT_EQ(batch.handedOff(), std::string_view("one\ntwo\n").substr(c.writtenBefore));
            }
            batch.append("three\n", 6);
            bool first = false;
            ASSERT_TRUE(batch.stage("four\n", 5, first)); // the newest line, in this thread's slot
            CLogBatch::writeAllForCrash();
            CLogBatch::writeAllForCrash(); // a second signal writes nothing twice
        }
        ::close(descriptor);
        EXPECT_EQ(vex::base::test::fileContents(path), "one\ntwo\nthree\nfour\n");
    }
}

// Four threads log past many batch hand-offs at once: every line arrives whole and each
// thread's lines keep their order.
TEST(BatchedFile, LinesFromSeveralThreadsArriveWholeAndInOrderPerThread)
{
    constexpr int kThreads = 4;
    constexpr int kLines = 20000;
    const vex::base::test::TempFolder temp("vexbatch");
    {
        CLoggingManager manager;
        CLogger logger("Batch", manager);
        configureFrom(manager, fileConfiguration(temp / "t.log").c_str());
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&logger, t] {
                for (int i = 0; i < kLines; ++i)
                    VEX_LOG_INFO(logger, "thread " << t << " line " << i << " end");
            });
        for (auto& thread : threads)
            thread.join();
    }
    const std::string written = vex::base::test::fileContents(temp / "t.log");
    EXPECT_EQ(countOf(written, " end\n"), static_cast<std::size_t>(kThreads * kLines));
    for (int t = 0; t < kThreads; ++t) {
        std::size_t at = 0;
        for (int i = 0; i < kLines; i += 997) {
            const std::string expected = "thread " + std::to_string(t) + " line " + std::to_string(i) + " end";
            at = written.find(expected, at);
            ASSERT_NE(at, std::string::npos) << expected;
        }
    }
}

// Error lines close the batch to the threads that copy lines in without the lock: each one is
// on disk when its call returns, with the line its thread logged just before, while three
// other threads keep logging through many hand-offs; in the end every line is there once.
TEST(BatchedFile, ErrorLinesFlushWhileOtherThreadsLogWithoutTheLock)
{
    constexpr int kThreads = 3;
    constexpr int kLines = 20000;
    constexpr int kErrors = 40;
    const vex::base::test::TempFolder temp("vexbatch");
    const std::string path = temp / "e.log";
    {
        CLoggingManager manager;
        CLogger logger("Batch", manager);
        configureFrom(manager, fileConfiguration(path).c_str());
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&logger, t] {
                for (int i = 0; i < kLines; ++i)
                    VEX_LOG_INFO(logger, "thread " << t << " line " << i << " end");
            });
        for (int k = 0; k < kErrors; ++k) {
            VEX_LOG_INFO(logger, "before error " << k << " end");
            VEX_LOG_ERROR(logger, "error " << k << " end");
            const std::string now = vex::base::test::fileContents(path);
            ASSERT_THAT(now, HasSubstr("before error " + std::to_string(k) + " end\n"));
            ASSERT_THAT(now, HasSubstr("error " + std::to_string(k) + " end\n"));
        }
        for (auto& thread : threads)
            thread.join();
    }
    const std::string written = vex::base::test::fileContents(path);
    EXPECT_EQ(countOf(written, " end\n"), static_cast<std::size_t>(kThreads * kLines + 2 * kErrors));
}

enum class Death { RaisedSegv, FaultingWrite, Abort, Terminate };

struct DeathCase {
    const char* name;
    Death death;
};

const DeathCase kDeaths[] = {
    {"raise SIGSEGV", Death::RaisedSegv},
    {"write to a protected page", Death::FaultingWrite},
    {"abort", Death::Abort},
    {"SIGTERM", Death::Terminate},
};

[[noreturn]] void dieBy(Death death)
{
    switch (death) {
    case Death::RaisedSegv: std::raise(SIGSEGV); break;
    case Death::FaultingWrite: {
        // A page that may not be touched: a real fault (a null pointer would be caught first
        // by the undefined-behaviour sanitizer).
        void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        *static_cast<volatile int*>(page) = 1;
        break;
    }
    case Death::Abort: std::abort();
    case Death::Terminate: std::raise(SIGTERM); break;
    }
    ::_exit(3); // the signal did not end the process
}

// Runs `logLines` in a child process with a file appender on `path`, then has the child die by
// `death`; returns what the file holds.
std::string fileAfterDeath(const std::string& path, Death death, const std::function<void(CLogger&)>& logLines)
{
    const pid_t child = ::fork();
    if (child == 0) {
        auto* manager = new CLoggingManager(); // never released: the process dies with it
        auto* logger = new CLogger("Crash", *manager);
        configureFrom(*manager, fileConfiguration(path).c_str());
        logLines(*logger);
        dieBy(death);
    }
    int status = 0;
    EXPECT_GE(child, 0);
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    // Killed by the signal, or (under a sanitizer that reports faults) exited with failure.
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 3 && WEXITSTATUS(status) != 0))
        << status;
    return vex::base::test::fileContents(path);
}

TEST(BatchedFile, AProcessDyingOfASignalLeavesEveryLoggedLine)
{
    constexpr int kLines = 300;
    for (const DeathCase& c : kDeaths) {
        SCOPED_TRACE(c.name);
        const vex::base::test::TempFolder temp("vexcrash");
        const std::string written = fileAfterDeath(temp / "c.log", c.death, [](CLogger& logger) {
            for (int i = 0; i < kLines; ++i)
                VEX_LOG_INFO(logger, "before the crash " << i << ";");
        });
        EXPECT_EQ(countOf(written, "before the crash "), static_cast<std::size_t>(kLines));
        EXPECT_THAT(written, HasSubstr("before the crash " + std::to_string(kLines - 1) + ";"));
    }
}

// Several threads log, some past full slots that they wrote themselves, others with lines only
// in their slots or in the block behind an error line; then the process dies while they are
// still alive. Every line logged is in the file once, each thread's in order.
TEST(BatchedFile, AProcessDyingOfASignalLeavesEveryLineOfEveryThread)
{
    constexpr int kThreads = 4;
    static constexpr int kLines[kThreads] = {3, 700, 2500, 40}; // a slot holds a few hundred such lines
    for (const DeathCase& c : {kDeaths[0], kDeaths[2]}) {
        SCOPED_TRACE(c.name);
        const vex::base::test::TempFolder temp("vexcrash");
        const std::string written = fileAfterDeath(temp / "t.log", c.death, [](CLogger& logger) {
            std::atomic<int> done{0};
            for (int t = 0; t < kThreads; ++t)
                std::thread([&logger, t, &done] {
                    for (int i = 0; i < kLines[t]; ++i) {
                        if (t == 3 && i == 20)
                            VEX_LOG_ERROR(logger, "thread 3 error line");
                        VEX_LOG_INFO(logger, "thread " << t << " line " << i << " of the crash run;");
                    }
                    done.fetch_add(1);
                    for (;;)
                        ::pause(); // alive when the process dies
                }).detach();
            while (done.load() < kThreads)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        EXPECT_EQ(countOf(written, " of the crash run;"), static_cast<std::size_t>(3 + 700 + 2500 + 40));
        EXPECT_EQ(countOf(written, "thread 3 error line"), 1u);
        for (int t = 0; t < kThreads; ++t) {
            std::size_t at = 0;
            for (int i = 0; i < kLines[t]; ++i) {
                const std::string expected = "thread " + std::to_string(t) + " line " + std::to_string(i) + " of";
                at = written.find(expected, at);
                ASSERT_NE(at, std::string::npos) << expected;
            }
        }
    }
}

} // namespace
