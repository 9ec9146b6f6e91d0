#include "base/tests/TempFolder.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace Poker::cc::test {
namespace {

// Each test runs the probe program in its own runtime folder, so tests and a real client never meet.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { ::chmod(m_runtime.path().c_str(), 0700); }

    std::unique_ptr<QProcess> launch(const QStringList& args)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(m_runtime.path()));
        process->setProcessEnvironment(env);
        process->start(VEX_INSTANCE_PROBE, args);
        EXPECT_TRUE(process->waitForStarted(5000));
        return process;
    }
    static void waitForLine(QProcess& process, const QByteArray& line)
    {
        QByteArray seen;
        while (!seen.contains(line) && process.waitForReadyRead(10000))
            seen += process.readAllStandardOutput();
        m_seen = seen;
        ASSERT_TRUE(seen.contains(line)) << seen.toStdString();
    }
    static int exitCodeOf(QProcess& process)
    {
        EXPECT_TRUE(process.waitForFinished(60000));
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    vex::base::test::TempFolder m_runtime{"vexruntime"};
    static inline QByteArray m_seen;
};

TEST_F(SingleInstanceTest, SecondStartEndsWithTwoAndTheFirstGetsThePayload)
{
    auto first = launch({"--hold", "20000"});
    waitForLine(*first, "ready");
    auto second = launch({"--payload", "open table 42"});
    EXPECT_EQ(exitCodeOf(*second), 2);
    waitForLine(*first, "payload: open table 42");

    auto third = launch({}); // an empty payload still ends the start with 2
    EXPECT_EQ(exitCodeOf(*third), 2);
    first->kill();
    first->waitForFinished();
}

TEST_F(SingleInstanceTest, AKilledFirstInstanceDoesNotBlockTheNextStart)
{
    auto first = launch({"--hold", "20000"});
    waitForLine(*first, "ready");
    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    first->waitForFinished();
    auto next = launch({"--hold", "0"});
    waitForLine(*next, "ready");
    EXPECT_EQ(exitCodeOf(*next), 0);
}

TEST_F(SingleInstanceTest, RelaunchAfterACrashWaitsForTheOldProcess)
{
    auto old = launch({"--hold", "1500"});
    waitForLine(*old, "ready");
    QElapsedTimer clock;
    clock.start();
    auto relaunch = launch({"--hold", "0", "-dump=/tmp/crash.dmp"});
    waitForLine(*relaunch, "ready");
    EXPECT_EQ(exitCodeOf(*relaunch), 0);
    EXPECT_GE(clock.elapsed(), 700) << "started only after the old process had gone";
    EXPECT_EQ(exitCodeOf(*old), 0);
}

} // namespace
} // namespace Poker::cc::test
