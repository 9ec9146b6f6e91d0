// The tournaments store at lobby size: 2,000 tournaments and 10,000 registered players. One
// tournament updated (a list item, a full record, a player's result) against the whole lobby
// list applied again and read back.
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/messages/CMessageFactory.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Poker;
using namespace Poker::cdm;

namespace {

constexpr int kTournaments = 2000;
constexpr int kPlayers = 10000;
constexpr int kPlayersPerTournament = kPlayers / kTournaments;

CTournamentInfo listItem(std::uint64_t id, int round)
{
    CTournamentInfo t;
    t.tournamentId = id;
    t.name = "Tournament";
    t.state = 'G';
    t.numPlayers = static_cast<std::uint32_t>(kPlayersPerTournament + round % 3);
    t.startDate = "2026-12-17 20:00:00";
    t.colorMark = "3#FF8800";
    return t;
}

std::vector<CTournamentInfo> lobbyList(int round)
{
    std::vector<CTournamentInfo> list;
    list.reserve(kTournaments);
    for (int i = 0; i < kTournaments; ++i)
        list.push_back(listItem(1000 + static_cast<std::uint64_t>(i), round));
    return list;
}

std::vector<CPlayerInTournamentInfo> playersOf(std::uint64_t tournamentId)
{
    std::vector<CPlayerInTournamentInfo> players;
    const std::uint64_t first = 1 + (tournamentId - 1000) * kPlayersPerTournament;
    for (int i = 0; i < kPlayersPerTournament; ++i) {
        CPlayerInTournamentInfo p;
        p.playerId = first + static_cast<std::uint64_t>(i);
        p.tournamentId = tournamentId;
        p.playerNick = "player";
        p.cash = 1500;
        players.push_back(p);
    }
    return players;
}

// A model with the lobby loaded: every tournament listed in full, its players and their
// registrations stored.
struct Lobby {
    Lobby()
    {
        model.account().setPlayerId(1);
        const std::vector<CTournamentInfo> list = lobbyList(0);
        for (const CTournamentInfo& t : list) {
            model.tournaments().setTournamentInfo(CTournamentInfoEx(t));
            model.tournaments().setTournamentPlayers(t.tournamentId, playersOf(t.tournamentId));
        }
        model.notifications().takeAll();
    }
    CClientDataModel model{CMessageFactory::instance(), CClientDataModel::Options{false}};
};

Lobby& lobby()
{
    static Lobby l;
    return l;
}

void BM_UpdateOneTournamentListItem(benchmark::State& state)
{
    CTournamentsStore& store = lobby().model.tournaments();
    int round = 0;
    for (auto _ : state)
        store.mergeListItem(listItem(1000 + static_cast<std::uint64_t>(round++ % kTournaments), round));
}
BENCHMARK(BM_UpdateOneTournamentListItem);

void BM_UpdateOneTournamentRecord(benchmark::State& state)
{
    CTournamentsStore& store = lobby().model.tournaments();
    int round = 0;
    for (auto _ : state)
        store.setTournamentInfo(CTournamentInfoEx(listItem(1000 + static_cast<std::uint64_t>(round++ % kTournaments), round)));
}
BENCHMARK(BM_UpdateOneTournamentRecord);

// A player's result (PlayerEndTournamentNotification): one entry of one tournament.
void BM_UpdateOneTournamentPlayer(benchmark::State& state)
{
    CTournamentsStore& store = lobby().model.tournaments();
    int round = 0;
    for (auto _ : state) {
        const std::uint64_t id = 1000 + static_cast<std::uint64_t>(round++ % kTournaments);
        CPlayerInTournamentInfo p = playersOf(id).front();
        p.cash = round;
        store.updateTournamentPlayer(id, p);
    }
}
BENCHMARK(BM_UpdateOneTournamentPlayer);

// One tournament's player list replaced (TournamentPlayers): the registrations of every known
// player follow it.
void BM_UpdateOneTournamentPlayerList(benchmark::State& state)
{
    CTournamentsStore& store = lobby().model.tournaments();
    int round = 0;
    for (auto _ : state) {
        const std::uint64_t id = 1000 + static_cast<std::uint64_t>(round++ % kTournaments);
        store.setTournamentPlayers(id, playersOf(id));
    }
}
BENCHMARK(BM_UpdateOneTournamentPlayerList);

// The whole lobby: the tournaments list applied as the handler does (merge, the missing ones
// unlisted, purge), then the list read back as the lobby model copies it.
void BM_FullLobbyRefresh(benchmark::State& state)
{
    CClientDataModel& model = lobby().model;
    const std::vector<CTournamentInfo> lists[2] = {lobbyList(1), lobbyList(2)};
    int round = 0;
    for (auto _ : state) {
        model.applyTournamentsList(lists[round++ % 2], 0, model.tournaments().getTournamentIds());
        std::vector<CTournamentInfo> shown = model.tournaments().getTournamentsList();
        benchmark::DoNotOptimize(shown.data());
    }
    state.SetItemsProcessed(state.iterations() * kTournaments);
}
BENCHMARK(BM_FullLobbyRefresh)->Unit(benchmark::kMillisecond);

// The lobby read alone (what a filter or sort of the list view costs in copies).
void BM_LobbyListRead(benchmark::State& state)
{
    const CTournamentsStore& store = lobby().model.tournaments();
    for (auto _ : state) {
        std::vector<CTournamentInfo> shown = store.getTournamentsList();
        benchmark::DoNotOptimize(shown.data());
    }
}
BENCHMARK(BM_LobbyListRead)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
