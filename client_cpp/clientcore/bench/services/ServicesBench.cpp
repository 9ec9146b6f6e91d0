// Speed of the GUI-thread services:
//   - notifications per second from the data model's worker thread through the pump to a sink and
//     its receiver on the GUI thread;
//   - the call marshaller's blocking round trip from a worker thread to the GUI thread and back.
// Build: configure a Release folder with -DVEX_BENCH=ON, build clientcore_services_bench, run it.

#include "../../tests/services_events/TestDataModel.h"
#include "clientcore/services/marshaller/CGuiCallMarshaller.h"
#include "clientcore/services/notifications/CNotificationPumpBase.h"
#include "clientcore/services/notifications/CNotificationSinkBase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <atomic>
#include <thread>

namespace {

using namespace Poker::cc;

struct CountingReceiver : IQueuedNotificationSink {
    std::int64_t handled = 0;
    void handleNotification(Ntf) override { ++handled; }
    std::uint32_t handledCategories() override { return 0; }
};

void BM_NotificationsWorkerToGuiSink(benchmark::State& state)
{
    const std::int64_t batch = state.range(0);
    Poker::cdm::CClientDataModel model(Poker::CMessageFactory::instance(), test::manualPasses());
    CNotificationPumpBase pump(&model, false);
    CountingReceiver receiver;
    CNotificationSinkBase sink(&model, &pump, false);
    sink.subscribe(&receiver);
    pump.releasePause();
    for (auto _ : state) {
        const std::int64_t target = receiver.handled + batch;
        // The data model's worker thread: queues a batch and runs its passes.
        std::atomic<bool> done{false};
        std::thread worker([&] {
            for (std::int64_t i = 0; i < batch; ++i) {
                test::push(model, 100);
                if (i % 64 == 63)
                    model.runPass();
            }
            model.runPass();
            done = true;
        });
        while (receiver.handled < target)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        worker.join();
    }
    state.SetItemsProcessed(state.iterations() * batch);
    sink.unsubscribe();
}
BENCHMARK(BM_NotificationsWorkerToGuiSink)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

struct EchoTarget : IGuiCallMarshaller {
    int handleMarshalledCall(unsigned methodId, const QList<std::uint64_t>& arguments) override
    {
        return static_cast<int>(methodId + arguments.size());
    }
};

void BM_MarshallerBlockingRoundTrip(benchmark::State& state)
{
    const std::int64_t calls = state.range(0);
    EchoTarget target;
    CGuiCallMarshaller marshaller(&target);
    for (auto _ : state) {
        std::atomic<bool> done{false};
        std::thread worker([&] {
            for (std::int64_t i = 0; i < calls; ++i)
                benchmark::DoNotOptimize(marshaller.marshalCall(1, true, {2, 3}));
            done = true;
        });
        while (!done.load())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        worker.join();
    }
    state.SetItemsProcessed(state.iterations() * calls);
}
BENCHMARK(BM_MarshallerBlockingRoundTrip)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
