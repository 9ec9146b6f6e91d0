// The lobby chat store under a long session: appending lines and reading the newest page
// should cost the same per line however long the history already is.
#include "protocol/stores/CChatStore.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <vector>

using namespace Poker;

namespace {

std::vector<CChatMessageInfo> makeLines(int count)
{
    std::vector<CChatMessageInfo> lines(static_cast<std::size_t>(count));
    char stamp[32];
    for (int i = 0; i < count; ++i) {
        CChatMessageInfo& m = lines[static_cast<std::size_t>(i)];
        std::snprintf(stamp, sizeof stamp, "2026-12-%02d %02d:%02d:%02d", 17 + i / 86400, (i / 3600) % 24, (i / 60) % 60, i % 60);
        m.creationTime = stamp;
        m.authorId = 1000 + static_cast<std::uint64_t>(i % 97);
        m.author = "player";
        m.message = "good luck at the tables everyone";
        m.color = "#FF8000";
    }
    return lines;
}

// Appends the lines to an empty store, reading the last page of 50 after every 1000 lines.
void BM_AppendAndReadLastPage(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::vector<CChatMessageInfo> lines = makeLines(count);
    for (auto _ : state) {
        CChatStore store(CChatStore::Owner{[] { return std::uint64_t{1}; }, [] { return true; }, nullptr});
        for (int i = 0; i < count; ++i) {
            store.addMessage(lines[static_cast<std::size_t>(i)]);
            if (i % 1000 == 999)
                benchmark::DoNotOptimize(store.getMessages(static_cast<std::uint64_t>(i + 1 - 50)));
        }
        benchmark::DoNotOptimize(store.unreadCount());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AppendAndReadLastPage)->Arg(10000)->Arg(30000)->Arg(60000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
