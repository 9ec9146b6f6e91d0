// Writing hand histories: a three-player hold'em hand with a side pot and show-down, replayed from
// the games store, formatted and appended to its file, 10,000 hands per run.
#include "HandFixture.h"

#include "clientcore/handhistory/CHandHistoryTextWriter.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>

namespace {

constexpr std::uint64_t kHands = 10000;

void writeHands(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/p/";
    std::uint64_t nextGame = 1;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        hhtest::TestContext context;
        const std::uint64_t first = nextGame;
        for (std::uint64_t i = 0; i < kHands; ++i)
            hhtest::goldenFirstHand(nextGame++).feed(context.games());
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (std::uint64_t id = first; id < nextGame; ++id) {
            Poker::cc::CHandHistoryTextWriter writer(context, hhtest::sunsetTable(), {}, id);
            benchmark::DoNotOptimize(writer.writeHand(folder.c_str()));
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kHands));
    state.counters["us_per_hand"] = seconds * 1e6 / static_cast<double>(state.iterations() * kHands);
}
BENCHMARK(writeHands)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
