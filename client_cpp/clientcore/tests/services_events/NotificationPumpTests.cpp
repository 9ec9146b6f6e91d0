#include "EventLoop.h"
#include "TestDataModel.h"

#include "clientcore/services/notifications/CNotificationPumpBase.h"

#include <gtest/gtest.h>

#include <QObject>

#include <memory>
#include <vector>

namespace Poker::cc::test {
namespace {

// A bare pump client: on each wake-up takes what is queued and records the sequence numbers.
class RecordingSink : public QObject {
    Q_OBJECT
public:
    explicit RecordingSink(CNotificationPumpBase& pump) : m_pump(pump) {}
    std::vector<std::int64_t> seen;
    std::vector<std::shared_ptr<const cdm::CNotification>> kept;
    int wakeUps = 0;
    bool keep = false;

public slots:
    void handleCdmNotification()
    {
        ++wakeUps;
        while (auto n = m_pump.takePendingFor(this)) {
            seen.push_back(n->getInt64Param("seq"));
            if (keep)
                kept.push_back(n);
        }
    }

private:
    CNotificationPumpBase& m_pump;
};

class NotificationPumpTest : public ::testing::Test {
protected:
    void push(std::int64_t seq, int type = 100)
    {
        auto n = std::make_unique<cdm::CNotification>(type);
        n->setParamInt("seq", seq);
        m_model.notifications().push(std::move(n));
    }
    void pushRange(std::int64_t from, std::int64_t to)
    {
        for (std::int64_t i = from; i < to; ++i)
            push(i);
    }
    // One pass of the data model's worker, then the GUI thread's events.
    void pass()
    {
        m_model.runPass();
        QCoreApplication::processEvents();
    }
    static std::vector<std::int64_t> range(std::int64_t from, std::int64_t to)
    {
        std::vector<std::int64_t> r;
        for (std::int64_t i = from; i < to; ++i)
            r.push_back(i);
        return r;
    }

    cdm::CClientDataModel m_model{CMessageFactory::instance(), manualPasses()};
    CNotificationPumpBase m_pump{&m_model, false};
};

TEST_F(NotificationPumpTest, NothingLeavesTheQueueBeforeThePauseIsReleased)
{
    RecordingSink sink(m_pump);
    m_pump.registerSink(&sink);
    pushRange(0, 3);
    pass();
    EXPECT_TRUE(sink.seen.empty());
    EXPECT_EQ(m_model.notifications().size(), 3u);

    m_pump.releasePause();
    m_pump.releasePause(); // a second release keeps it running, the count stays 0
    EXPECT_EQ(m_pump.pauseCount(), 0);
    EXPECT_FALSE(m_pump.isPaused());
    pass();
    EXPECT_EQ(sink.seen, range(0, 3));
}

TEST_F(NotificationPumpTest, EverySinkGetsEveryNotificationSharedWithOneOutstandingWakeUp)
{
    RecordingSink a(m_pump), b(m_pump);
    a.keep = b.keep = true;
    m_pump.registerSink(&a);
    m_pump.registerSink(&b);
    m_pump.releasePause();
    pushRange(0, 5);
    pass();
    EXPECT_EQ(a.seen, range(0, 5));
    EXPECT_EQ(b.seen, range(0, 5));
    EXPECT_EQ(a.wakeUps, 1) << "queued while a wake-up was outstanding";
    EXPECT_EQ(b.wakeUps, 1);
    EXPECT_EQ(a.kept[2].get(), b.kept[2].get()) << "one object serves both sinks";

    // Once a sink has emptied its queue, the next notification wakes it again.
    push(5);
    pass();
    EXPECT_EQ(a.wakeUps, 2);
    EXPECT_EQ(a.seen, range(0, 6));
}

TEST_F(NotificationPumpTest, LateRegistrationUnregistrationAndDestroyedSinks)
{
    auto early = std::make_unique<RecordingSink>(m_pump);
    RecordingSink leaving(m_pump), late(m_pump);
    m_pump.registerSink(early.get());
    m_pump.registerSink(&leaving);
    m_pump.releasePause();
    push(1);
    m_model.runPass(); // distributed, wake-ups not yet run
    m_pump.registerSink(&late);

    // The queued notification is held by `early` and `leaving`; when both let go it is destroyed.
    std::weak_ptr<const cdm::CNotification> watch;
    {
        auto peek = m_pump.takePendingFor(early.get());
        ASSERT_TRUE(peek);
        watch = peek;
    }
    EXPECT_FALSE(watch.expired());
    EXPECT_TRUE(m_pump.hasPendingFor(&leaving, 100));
    m_pump.unregisterSink(&leaving);
    EXPECT_FALSE(m_pump.hasPendingFor(&leaving, 100));
    EXPECT_TRUE(watch.expired());
    QCoreApplication::processEvents();
    EXPECT_TRUE(late.seen.empty()) << "registered after the distribution";
    EXPECT_TRUE(leaving.seen.empty());

    // A destroyed sink is dropped at the next distribution; the others go on.
    early.reset();
    push(2);
    pass();
    EXPECT_EQ(late.seen, std::vector<std::int64_t>{2});
    EXPECT_TRUE(leaving.seen.empty());
}

TEST_F(NotificationPumpTest, HasPendingForTracksTheTypeUntilTaken)
{
    RecordingSink sink(m_pump);
    m_pump.registerSink(&sink);
    m_pump.releasePause();
    push(1, 15);
    m_model.runPass();
    EXPECT_TRUE(m_pump.hasPendingFor(&sink, 15));
    EXPECT_FALSE(m_pump.hasPendingFor(&sink, 16));
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_pump.hasPendingFor(&sink, 15));
}

TEST_F(NotificationPumpTest, AHundredThousandNotificationsDrainInOrderOnTheWorkerThread)
{
    cdm::CClientDataModel model(CMessageFactory::instance(), fastPasses());
    CNotificationPumpBase pump(&model, false);
    RecordingSink sink(pump);
    pump.registerSink(&sink);
    for (std::int64_t i = 0; i < 100000; ++i) {
        auto n = std::make_unique<cdm::CNotification>(100);
        n->setParamInt("seq", i);
        model.notifications().push(std::move(n));
    }
    pump.releasePause();
    model.wakeWorker();
    EXPECT_TRUE(runEventsUntil([&] { return sink.seen.size() == 100000; }, 60000));
    EXPECT_EQ(sink.seen, range(0, 100000));
}

TEST(NotificationPumpOwnThread, PumpsOnItsOwnThreadAndStops)
{
    cdm::CClientDataModel model(CMessageFactory::instance(), manualPasses());
    auto pump = std::make_unique<CNotificationPumpBase>(&model, true);
    RecordingSink sink(*pump);
    pump->registerSink(&sink);
    pump->releasePause();
    for (int i = 0; i < 10; ++i) {
        auto n = std::make_unique<cdm::CNotification>(100);
        n->setParamInt("seq", i);
        model.notifications().push(std::move(n));
    }
    EXPECT_TRUE(runEventsUntil([&] { return sink.seen.size() == 10; }));
    pump.reset(); // waits for its thread
    SUCCEED();
}

} // namespace
} // namespace Poker::cc::test

#include "NotificationPumpTests.moc"
