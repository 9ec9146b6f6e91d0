// Building the message catalogue: the time to register every type into a new factory and
// the heap it keeps (reported as the counter "heap_bytes").
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace {

using Poker::CMessageFactory;

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void BM_BuildCatalogue(benchmark::State& state)
{
    std::size_t kept = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        auto factory = std::make_unique<CMessageFactory>(0);
        Poker::registerCatalogue(*factory);
        kept = heapInUse() - before;
        benchmark::DoNotOptimize(factory->typeCount());
        state.PauseTiming();
        factory.reset();
        state.ResumeTiming();
    }
    state.counters["types"] = static_cast<double>(CMessageFactory::instance().typeCount());
    state.counters["heap_bytes"] = static_cast<double>(kept);
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMillisecond);

// One message of a wide type from the catalogue, as the reader makes it for every frame.
void BM_CreateFromCatalogue(benchmark::State& state)
{
    const CMessageFactory& factory = CMessageFactory::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(factory.createInstance(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_CreateFromCatalogue)->Arg(1)->Arg(22)->Arg(4);

} // namespace
