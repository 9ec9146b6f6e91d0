#include "EventLoop.h"
#include "TestDataModel.h"

#include "clientcore/services/notifications/CNotificationPumpBase.h"

#include <gtest/gtest.h>

#include <QObject>

#include <atomic>
#include <thread>

namespace Poker::cc::test {
namespace {

class CountingSink : public QObject {
    Q_OBJECT
public:
    CNotificationPumpBase* pump = nullptr; // null once the pump is gone
    int taken = 0;

public slots:
    void handleCdmNotification()
    {
        while (pump && pump->takePendingFor(this))
            ++taken;
    }
};

// Pumps are destroyed while the data model's worker thread keeps calling its external worker with
// no sleep and another thread keeps queueing. A pass must never run inside a pump that is being
// destroyed (AddressSanitizer reports a use after free, ThreadSanitizer a race, if it does).
// Run under ThreadSanitizer with the separate build described in the README of these tests.
TEST(NotificationPumpDestruction, PumpDestroyedWhileTheWorkerThreadRuns)
{
    cdm::CClientDataModel::Options options = fastPasses();
    options.passSleep = std::chrono::milliseconds(0);
    cdm::CClientDataModel model(CMessageFactory::instance(), options);
    std::atomic<bool> stop{false};
    std::thread producer([&] {
        while (!stop.load()) {
            if (model.notifications().size() < 500)
                push(model, 100);
            else
                std::this_thread::yield();
        }
    });
    int delivered = 0;
    for (int round = 0; round < 300; ++round) {
        CountingSink sink;
        auto pump = std::make_unique<CNotificationPumpBase>(&model, false);
        sink.pump = pump.get();
        pump->registerSink(&sink);
        pump->releasePause();
        runEventsUntil([&] { return sink.taken > 0; }, 200);
        delivered += sink.taken;
        sink.pump = nullptr;
        pump.reset(); // the worker may be inside the pump's step right now
        QCoreApplication::processEvents();
    }
    stop = true;
    producer.join();
    EXPECT_GT(delivered, 0);
}

} // namespace
} // namespace Poker::cc::test

#include "PumpDestructionStressTests.moc"
