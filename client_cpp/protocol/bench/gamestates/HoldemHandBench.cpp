// Decoding and replaying one 9-seat hold'em hand: about 40 game-state messages, each
// decoded, completed from the stored state (unchanged seats) and replayed event by event on
// a copy of the stored state, as the data model does.
#include "protocol/tests/gamestates/HoldemHandScript.h"

#include <benchmark/benchmark.h>

using namespace Poker;

namespace {

void BM_DecodeAndReplayHoldemHand(benchmark::State& state)
{
    const std::vector<std::string> hand = test::holdemHand();
    std::size_t events = 0;
    for (auto _ : state) {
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
    }
    state.counters["messages"] = static_cast<double>(hand.size());
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_DecodeAndReplayHoldemHand)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
