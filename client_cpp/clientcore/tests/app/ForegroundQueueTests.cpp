// Bringing queued table windows to the front one at a time.
#include "AppTestSupport.h"

#include "base/tests/TestSupport.h"
#include "clientcore/app/CForegroundQueueBase.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace Poker::cc::test {
namespace {

// Windows are plain objects; the one "in front" is whichever was last activated.
class RecordingQueue : public gui::CForegroundQueueBase {
public:
    QObject* front = nullptr;
    std::vector<std::string> calls;
    std::uint32_t delayMs = 0;
    bool activationWorks = true;

protected:
    bool isFormActive(QObject* form, bool) override { return form == front; }
    void activateForm(QObject* form, bool activate) override
    {
        calls.push_back("activate " + form->objectName().toStdString() + (activate ? "" : " quietly"));
        if (activationWorks)
            front = form;
    }
    void blinkForm(QObject* form, bool) override { calls.push_back("blink " + form->objectName().toStdString()); }
    std::uint32_t bringToFrontDelayMs() override { return delayMs; }
};

class ForegroundQueueTest : public ::testing::Test {
protected:
    ForegroundQueueTest()
    {
        a.setObjectName("a");
        b.setObjectName("b");
        c.setObjectName("c");
    }
    // Runs the event loop until the condition holds or `limitMs` have passed.
    static bool processUntil(const std::function<bool()>& condition, int limitMs = 1000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < limitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return condition();
    }
    RecordingQueue queue;
    QObject a, b, c;
    using Calls = std::vector<std::string>;
};

TEST_F(ForegroundQueueTest, TheFirstFormComesToTheFrontAtOnceAndPushingItAgainChangesNothing)
{
    queue.pushForm(&a);
    queue.pushForm(&a);
    queue.pushForm(nullptr);
    EXPECT_EQ(queue.calls, Calls{"activate a"});
    EXPECT_FALSE(queue.hasPendingTimer(&a));
    EXPECT_EQ(queue.entryCount(), 1u);
}

TEST_F(ForegroundQueueTest, AWaitingFormBlinksAndComesToTheFrontAfterTheDelay)
{
    queue.delayMs = 30;
    queue.pushForm(&a);
    queue.pushForm(&b);
    queue.pushForm(&b); // a second push does not restart the delay
    EXPECT_EQ(queue.calls, (Calls{"activate a", "blink b", "blink b"}));
    EXPECT_TRUE(queue.hasPendingTimer(&b));
    EXPECT_TRUE(processUntil([&] { return queue.front == &b; }));
    EXPECT_FALSE(queue.hasPendingTimer(&b));
    EXPECT_EQ(queue.entryCount(), 2u); // it stays queued
}

TEST_F(ForegroundQueueTest, WithoutADelayAWaitingFormOnlyBlinksAndAPoppedOneNeverComes)
{
    queue.pushForm(&a);
    queue.pushForm(&b);
    EXPECT_FALSE(queue.hasPendingTimer(&b));

    queue.delayMs = 20;
    queue.pushForm(&c);
    queue.popForm(&c); // not in front: removed silently, its timer with it
    processUntil([] { return false; }, 100); // well past the delay
    EXPECT_EQ(queue.calls, (Calls{"activate a", "blink b", "blink c"}));
}

TEST_F(ForegroundQueueTest, PoppingTheFrontFormBringsTheNextOne)
{
    queue.pushForm(&a);
    queue.pushForm(&b);
    queue.pushForm(&c);
    queue.popForm(&a); // the next entry after it
    EXPECT_EQ(queue.front, &b);
    queue.front = &c;
    queue.popForm(&c); // the last entry: the oldest remaining one
    EXPECT_EQ(queue.front, &b);
    queue.calls.clear();
    queue.popForm(&b); // the only entry: nothing comes
    EXPECT_TRUE(queue.calls.empty());
    EXPECT_EQ(queue.entryCount(), 0u);
}

TEST_F(ForegroundQueueTest, ADestroyedFormIsSkippedAndDropped)
{
    queue.delayMs = 20;
    queue.pushForm(&a);
    {
        QObject gone;
        gone.setObjectName("gone");
        queue.pushForm(&gone);
    }
    processUntil([] { return false; }, 100); // well past the delay
    EXPECT_EQ(queue.calls, (Calls{"activate a", "blink gone"}));
    queue.popForm(&a);
    EXPECT_EQ(queue.entryCount(), 0u);
}

TEST_F(ForegroundQueueTest, AFormThatDidNotComeToTheFrontBlinksUnlessTheApplicationStaysQuiet)
{
    queue.activationWorks = false;
    queue.pushForm(&a);
    EXPECT_EQ(queue.calls, (Calls{"activate a", "blink a"}));
    queue.calls.clear();
    queue.setActivateApplication(false);
    queue.pushForm(&b);
    EXPECT_EQ(queue.calls, Calls{"activate b quietly"});
}

} // namespace
} // namespace Poker::cc::test
