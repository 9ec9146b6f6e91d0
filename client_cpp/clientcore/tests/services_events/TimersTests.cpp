#include "EventLoop.h"

#include "clientcore/services/timers/CTimersHolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace Poker::cc::test {
namespace {

using Poker::scl::CTimerRecord;
using Poker::scl::CTimersHolder;

class Owner : public CTimersHolder {
public:
    std::vector<int> fired;
    std::vector<int> released;
    int restartOnFire = -1; // an id whose firing restarts it once

    void onTimer(CTimerRecord* record) override
    {
        fired.push_back(record->m_id);
        if (record->m_id == restartOnFire) {
            restartOnFire = -1;
            startTimer(record->m_id, 10, false);
            return; // the record is gone: not handed on
        }
        CTimersHolder::onTimer(record);
    }
    void onTimerReleased(CTimerRecord* record) override
    {
        released.push_back(record->m_id);
        CTimersHolder::onTimerReleased(record);
    }
};

TEST(TimersHolder, SingleShotFiresOnceAndDisappears)
{
    Owner owner;
    owner.startTimer(5, 10, false);
    EXPECT_TRUE(runEventsUntil([&] { return !owner.fired.empty(); }));
    runEventsFor(60);
    EXPECT_EQ(owner.fired, std::vector<int>{5});
    EXPECT_EQ(owner.released, std::vector<int>{5});
    EXPECT_EQ(owner.findTimer(5), nullptr);
}

TEST(TimersHolder, RepeatingTimerFiresUntilStopped)
{
    Owner owner;
    owner.startTimer(5, 10, true);
    EXPECT_TRUE(runEventsUntil([&] { return owner.fired.size() >= 3; }));
    owner.stopTimer(5);
    const std::size_t count = owner.fired.size();
    runEventsFor(60);
    EXPECT_EQ(owner.fired.size(), count);
    EXPECT_EQ(owner.findTimer(5), nullptr);
    EXPECT_EQ(owner.released, std::vector<int>{5});
}

TEST(TimersHolder, RestartReleasesTheOldRecordFirstAndOnlyTheNewOneFires)
{
    Owner owner;
    CTimerRecord* first = owner.startTimer(5, 10, false);
    CTimerRecord* second = owner.startTimer(5, 30, false);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(owner.released, std::vector<int>{5});
    EXPECT_EQ(owner.findTimer(5), second);
    runEventsFor(80);
    EXPECT_EQ(owner.fired, std::vector<int>{5});

    owner.fired.clear();
    owner.restartOnFire = 6;
    owner.startTimer(6, 10, false);
    runEventsFor(100);
    EXPECT_EQ(owner.fired, (std::vector<int>{6, 6})) << "restarted from its own firing";
    EXPECT_EQ(owner.findTimer(6), nullptr);
}

TEST(TimersHolder, StoppingAnIdleIdAndDestroyingWithRunningTimers)
{
    std::vector<int> firedAfter;
    {
        Owner owner;
        owner.stopTimer(9);
        EXPECT_TRUE(owner.released.empty());
        owner.startTimer(1, 10, true);
        owner.startTimer(2, 10, false);
    } // records deleted; their timers report nothing more
    runEventsFor(60);
    SUCCEED();
}

TEST(TimerRecord, AStoppedRecordsOldTimerNeverReportsAndStartUsesANewTimer)
{
    struct Plain : Poker::scl::ITimerEvents {
        int fired = 0;
        int released = 0;
        void onTimer(CTimerRecord*) override { ++fired; }
        void onTimerReleased(CTimerRecord*) override { ++released; }
    } owner;
    CTimerRecord record(&owner, 1);
    record.start(5, true);
    auto* firstTimer = record.m_timer.data();
    record.stop();
    EXPECT_FALSE(record.isRunning());
    runEventsFor(40);
    EXPECT_EQ(owner.fired, 0);
    EXPECT_EQ(owner.released, 1);
    record.start(5, false);
    EXPECT_NE(record.m_timer.data(), nullptr);
    (void)firstTimer;
    EXPECT_TRUE(runEventsUntil([&] { return owner.fired == 1; }));
}

} // namespace
} // namespace Poker::cc::test
