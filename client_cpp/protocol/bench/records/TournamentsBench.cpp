// Throughput of the lobby tournament record: a full tournament lobby list of 2,000 records,
// beside the table descriptor's figures in RecordsBench.cpp.
#include "protocol/records/CTournamentInfo.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace Poker;

namespace {

constexpr int kTournaments = 2000;

std::vector<CTournamentInfo> makeTournaments()
{
    std::vector<CTournamentInfo> list(kTournaments);
    for (int i = 0; i < kTournaments; ++i) {
        CTournamentInfo& t = list[static_cast<std::size_t>(i)];
        t.tournamentId = 500000000ull + static_cast<std::uint64_t>(i);
        t.name = (std::string("Daily Deepstack #") + std::to_string(i)).c_str();
        t.tournamentType = (i % 4 == 0) ? 'G' : 'S';
        t.state = (i % 3 == 0) ? 'R' : 'G';
        t.startDate = "2026-12-20 18:00:00";
        t.registrationDate = "2026-12-17 10:00:00";
        t.lateRegistrationTimeLimit = 3600;
        t.buyIn = 1000 * (i % 50 + 1);
        t.entryFee = t.buyIn / 10;
        t.numPlayers = static_cast<std::uint32_t>(i % 900);
        t.numPlayersActive = t.numPlayers / 2;
        t.gameType = (i % 5 == 0) ? 'O' : 'H';
        t.moneyType = 'R';
        t.potType = 'U';
        t.maxPlayers = 1000;
        t.flags = 0x00201203u;
        t.flags2 = 0x84;
        t.guaranteedPrize = 100000 * (i % 7);
        t.tablesSize = 9;
        t.secondEntryFeePart = 0.1;
        t.grantTicketTemplateName = "Gold ticket";
        t.style = "gold";
        t.bnty_useKnockout = i % 6 == 0;
        t.bnty_knockoutValue = 250;
        t.gameServerId = 42;
        t.groupActivities = {static_cast<std::uint64_t>(i % 5), 99};
        t.clubId = (i % 8 == 0) ? 77 : 0;
        t.mphSubphasesFinalDate = "2026-12-24 20:00:00";
        t.prizeTableName = "Top15";
        t.shadowCopyPrizePool = 1400000;
        t.bountyPrizePool = 37500;
        t.unregisterDisabledPeriod = 300;
        t.numPrizePlaces = 15;
        t.numUniquePlayers = t.numPlayers;
        t.resumeDate = "0000-00-00 00:00:00";
        if (i % 4 == 0)
            t.setAttribute("UseLateRegisteringForSitAndGo", "1");
    }
    return list;
}

const std::vector<CTournamentInfo>& tournaments()
{
    static const std::vector<CTournamentInfo> all = makeTournaments();
    return all;
}

std::string encodeAll(std::uint32_t version)
{
    COutStream out(static_cast<int>(version));
    for (const auto& t : tournaments())
        t.write(out);
    return std::string(out.bytes());
}

void BM_TournamentInfoDecode(benchmark::State& state)
{
    const auto version = static_cast<std::uint32_t>(state.range(0));
    const std::string bytes = encodeAll(version);
    std::vector<CTournamentInfo> into(kTournaments);
    for (auto _ : state) {
        CInStream in(bytes.data(), static_cast<int>(bytes.size()), static_cast<int>(version));
        for (auto& t : into)
            t.read(in);
        benchmark::DoNotOptimize(in.byteCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["bytes/tournament"] = static_cast<double>(bytes.size()) / kTournaments;
}

void BM_TournamentInfoEncode(benchmark::State& state)
{
    const auto version = static_cast<std::uint32_t>(state.range(0));
    const std::string reference = encodeAll(version);
    std::string buffer(reference.size(), '\0');
    for (auto _ : state) {
        COutStream out(buffer.data(), static_cast<int>(buffer.size()), static_cast<int>(version));
        for (const auto& t : tournaments())
            t.write(out);
        benchmark::DoNotOptimize(out.byteCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reference.size()));
}

BENCHMARK(BM_TournamentInfoDecode)->Arg(677)->Arg(458)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TournamentInfoEncode)->Arg(677)->Arg(458)->Unit(benchmark::kMillisecond);

} // namespace
