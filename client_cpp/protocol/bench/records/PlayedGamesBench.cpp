// Throughput of the played-game and participation wire forms, beside the table descriptor's.
#include "protocol/records/CGameInfo.h"
#include "protocol/records/CParticipationInfo.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace Poker;

namespace {

constexpr int kGames = 5000;

std::vector<CGameInfo> makeGames()
{
    std::vector<CGameInfo> games(kGames);
    for (int i = 0; i < kGames; ++i) {
        CGameInfo& g = games[static_cast<std::size_t>(i)];
        g.gameId = 900000000ull + static_cast<std::uint64_t>(i);
        g.tableId = 1000000 + static_cast<std::uint64_t>(i % 300);
        g.start = "2026-12-17 01:02:03";
        g.end = "2026-12-17 01:04:59";
        g.rake = 35 + i % 200;
        g.tableCards = {i % 52, (i + 7) % 52, (i + 13) % 52, (i + 21) % 52, (i + 33) % 52};
        if (i % 10 == 0)
            g.lowerRowsCards[0] = {(i + 40) % 52, (i + 41) % 52};
        g.gameType = (i % 3 == 0) ? 'O' : 'H';
        g.potType = 'U';
        g.moneyType = 'R';
        g.gameRatio = 1.0;
        g.gameAmount = 1200 + i;
        g.numOnFlop = 3;
        g.numOnTurn = 2;
        g.numOnRiver = 2;
        g.numOnShowdown = 1;
        g.smallBlind = 50;
        g.bigBlind = 100;
    }
    return games;
}

std::vector<CParticipationInfo> makeParticipations()
{
    std::vector<CParticipationInfo> all(kGames);
    for (int i = 0; i < kGames; ++i) {
        CParticipationInfo& p = all[static_cast<std::size_t>(i)];
        p.plId = 70000 + static_cast<std::uint64_t>(i);
        p.plEntryIdx = static_cast<std::uint64_t>(i % 9);
        p.bet = 100 * (i % 30);
        p.pot = 2 * p.bet;
        p.cards = CCardsSet({i % 52, (i + 5) % 52});
        p.isWin = i % 4 == 0;
        p.rake = 1500;
        p.lastCashAmount = 10000 + i;
        p.lastCashValid = true;
        p.firstCashAmount = 9000 + i;
        p.loginSessionId = 123456;
        p.betOnPreflop = 100;
        p.betOnFlop = 200;
        p.statFlags = static_cast<std::uint32_t>(i) & 0x3FFFF;
        p.highComb = "Two pairs";
        p.delayInfo.delays = {{1, 3, 1200}, {2, 9, 800}};
    }
    return all;
}

template <class R>
std::string encodeAll(const std::vector<R>& records, std::uint32_t version)
{
    COutStream out(static_cast<int>(version));
    for (const auto& r : records)
        r.write(out);
    return std::string(out.bytes());
}

template <class R>
void encode(benchmark::State& state, const std::vector<R>& records)
{
    const auto version = static_cast<std::uint32_t>(state.range(0));
    const std::string reference = encodeAll(records, version);
    std::string buffer(reference.size(), '\0');
    for (auto _ : state) {
        COutStream out(buffer.data(), static_cast<int>(buffer.size()), static_cast<int>(version));
        for (const auto& r : records)
            r.write(out);
        benchmark::DoNotOptimize(out.byteCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reference.size()));
    state.counters["bytes/record"] = static_cast<double>(reference.size()) / static_cast<double>(records.size());
}

template <class R>
void decode(benchmark::State& state, const std::vector<R>& records)
{
    const auto version = static_cast<std::uint32_t>(state.range(0));
    const std::string bytes = encodeAll(records, version);
    std::vector<R> into(records.size());
    for (auto _ : state) {
        CInStream in(bytes.data(), static_cast<int>(bytes.size()), static_cast<int>(version));
        for (auto& r : into)
            r.read(in);
        benchmark::DoNotOptimize(in.byteCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

const std::vector<CGameInfo>& games()
{
    static const std::vector<CGameInfo> all = makeGames();
    return all;
}

const std::vector<CParticipationInfo>& participations()
{
    static const std::vector<CParticipationInfo> all = makeParticipations();
    return all;
}

void BM_GameInfoEncode(benchmark::State& state) { encode(state, games()); }
void BM_GameInfoDecode(benchmark::State& state) { decode(state, games()); }
void BM_ParticipationEncode(benchmark::State& state) { encode(state, participations()); }
void BM_ParticipationDecode(benchmark::State& state) { decode(state, participations()); }

BENCHMARK(BM_GameInfoEncode)->Arg(677)->Arg(458)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameInfoDecode)->Arg(677)->Arg(458)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticipationEncode)->Arg(677)->Arg(396)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticipationDecode)->Arg(677)->Arg(396)->Unit(benchmark::kMillisecond);

} // namespace
