// Decoding and replaying one 9-seat hold'em hand: about 40 game-state messages, each
// decoded, completed from the stored state (unchanged seats) and replayed event by event on
// a copy of the stored state, as the data model does. The "allocs" counter is the number of
// heap allocations per hand, counted by the replaced global operator new below.
#include "protocol/tests/gamestates/HoldemHandScript.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> g_allocations{0};

void* countedAllocation(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) { return countedAllocation(size); }
void* operator new[](std::size_t size) { return countedAllocation(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace Poker;

namespace {

void BM_DecodeAndReplayHoldemHand(benchmark::State& state)
{
    const std::vector<std::string> hand = test::holdemHand();
    std::size_t events = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = g_allocations.load(std::memory_order_relaxed);
        CClientGameState stored(test::kSeats);
        events = 0;
        for (const std::string& message : hand) {
            CClientGameState target;
            CClientGameStateBase::Events list;
            test::readHandMessage(message, target, list);
            // A seat sent as unchanged is the stored state's seat.
            target.takeUnchangedSeatsFrom(stored);
            CClientGameState replay = stored;
            for (std::size_t i = 0; i < list.size(); ++i) {
                replay.applyEventBegin(list, i, target, false, false);
                replay.applyEventEnd(list, i, target, false, true);
            }
            events += list.size();
            benchmark::DoNotOptimize(replay);
            stored = std::move(target);
        }
        benchmark::DoNotOptimize(stored);
        allocations = g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["messages"] = static_cast<double>(hand.size());
    state.counters["events"] = static_cast<double>(events);
    state.counters["allocs"] = static_cast<double>(allocations);
}
BENCHMARK(BM_DecodeAndReplayHoldemHand)->Unit(benchmark::kMicrosecond);
// Fixed counts for instruction counting under callgrind: the difference of the two runs is
// 100 hands without the set-up, e.g. valgrind --tool=callgrind
// --toggle-collect=*BM_DecodeAndReplayHoldemHand* --benchmark_filter=iterations:20$ (then :120).
BENCHMARK(BM_DecodeAndReplayHoldemHand)->Iterations(20);
BENCHMARK(BM_DecodeAndReplayHoldemHand)->Iterations(120);

// Pieces of the replay above, each alone and as often as one hand has it (once per
// message), to show where the replay's time goes: the decode (with the new state and event
// list it reads into), the copy of the stored state, the copy with its events applied, and
// making and dropping an empty state.
void BM_DecodeHoldemHandOnly(benchmark::State& state)
{
    const std::vector<std::string> hand = test::holdemHand();
    for (auto _ : state) {
        for (const std::string& message : hand) {
            CClientGameState target;
            CClientGameStateBase::Events list;
            test::readHandMessage(message, target, list);
            benchmark::DoNotOptimize(target);
            benchmark::DoNotOptimize(list);
        }
    }
}
BENCHMARK(BM_DecodeHoldemHandOnly)->Unit(benchmark::kMicrosecond);

void BM_CopyHoldemStateOnly(benchmark::State& state)
{
    const std::vector<std::string> hand = test::holdemHand();
    CClientGameState last;
    CClientGameStateBase::Events list;
    test::readHandMessage(hand.back(), last, list);
    for (auto _ : state) {
        for (std::size_t i = 0; i < hand.size(); ++i) {
            CClientGameState replay = last;
            benchmark::DoNotOptimize(replay);
        }
    }
}
BENCHMARK(BM_CopyHoldemStateOnly)->Unit(benchmark::kMicrosecond);

// The replay alone: every message decoded once beforehand, then per hand each stored state
// copied and the message's events applied to the copy (less BM_CopyHoldemStateOnly, the
// events' own cost).
void BM_ReplayHoldemEventsOnly(benchmark::State& state)
{
    const std::vector<std::string> hand = test::holdemHand();
    struct Step {
        CClientGameState stored;
        CClientGameState target;
        CClientGameStateBase::Events events;
    };
    std::vector<Step> steps;
    CClientGameState stored(test::kSeats);
    for (const std::string& message : hand) {
        Step step{stored, CClientGameState(), {}};
        test::readHandMessage(message, step.target, step.events);
        step.target.takeUnchangedSeatsFrom(stored);
        stored = step.target;
        steps.push_back(std::move(step));
    }
    for (auto _ : state) {
        for (const Step& step : steps) {
            CClientGameState replay = step.stored;
            for (std::size_t i = 0; i < step.events.size(); ++i) {
                replay.applyEventBegin(step.events, i, step.target, false, false);
                replay.applyEventEnd(step.events, i, step.target, false, true);
            }
            benchmark::DoNotOptimize(replay);
        }
    }
}
BENCHMARK(BM_ReplayHoldemEventsOnly)->Unit(benchmark::kMicrosecond);

// The hand events alone: each message's event list (its count and events, after the state)
// read into a new list, as the replay above does once per message.
void BM_ReadHoldemEventsOnly(benchmark::State& state)
{
    std::vector<std::string> eventBytes;
    for (const std::string& message : test::holdemHand()) {
        CInStream in(message.data(), static_cast<int>(message.size()), static_cast<int>(test::kVersion));
        CClientGameState skipped;
        skipped.read(in);
        eventBytes.push_back(message.substr(static_cast<std::size_t>(in.byteCount())));
    }
    for (auto _ : state) {
        for (const std::string& bytes : eventBytes) {
            CInStream in(bytes.data(), static_cast<int>(bytes.size()), static_cast<int>(test::kVersion));
            std::uint32_t count = 0;
            codec::VarUInt<std::uint32_t>::read(in, count);
            CClientGameStateBase::Events list(count);
            for (auto& e : list)
                e.read(in);
            benchmark::DoNotOptimize(list);
        }
    }
}
BENCHMARK(BM_ReadHoldemEventsOnly)->Unit(benchmark::kMicrosecond);

void BM_ConstructHoldemStateOnly(benchmark::State& state)
{
    const std::size_t messages = test::holdemHand().size();
    for (auto _ : state) {
        for (std::size_t i = 0; i < messages; ++i) {
            CClientGameState target;
            CClientGameStateBase::Events list;
            benchmark::DoNotOptimize(target);
            benchmark::DoNotOptimize(list);
        }
    }
}
BENCHMARK(BM_ConstructHoldemStateOnly)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
