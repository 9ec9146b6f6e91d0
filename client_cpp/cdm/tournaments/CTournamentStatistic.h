#pragma once

#include "cdm/tournaments/CTournamentLevelState.h"
#include "protocol/records/CPlayerInTournamentInfo.h"
#include "protocol/records/CTournamentInfoEx.h"
#include "protocol/records/CTournamentPrizeDistribution.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Poker::cdm {

// The player's standing in one tournament entry as the table shows it: the game's kind, whether
// the tournament runs, the entry's place, how many play on and took part, prize places, the
// stacks still in play and the level.
struct CTournamentStatistic {
    bool hasBlinds = false;
    bool isChinese = false;
    bool isRunning = false;
    bool playerRegistered = false;
    bool playerLeaved = false;
    int place = -1;
    unsigned numPlayers = 0;
    unsigned maxPlayers = 0;
    unsigned numAllRegisterPlayers = 0;
    unsigned prizePlaces = 0;
    std::int64_t totalStack = 0;
    std::int64_t averageStack = 0;
    std::int64_t minStack = std::numeric_limits<std::int64_t>::max();
    std::int64_t maxStack = 0;
    CTournamentLevelState levelState;
};

// What the statistic is built from: copies taken from the stores one at a time.
struct TournamentStatisticInput {
    const CTournamentInfoEx& info;
    std::vector<CPlayerInTournamentInfo> players; // sorted by the builder
    CTournamentLevelState levelState;
    std::vector<CTournamentPrizeDistribution> prizes;
    std::uint64_t playerId = 0;
    std::uint64_t entryIdx = 0;
    bool useDisplayNames = false;
};

CTournamentStatistic buildTournamentStatistic(TournamentStatisticInput input);

// The standings order: places first (still playing before any place), then expected places,
// the eliminated before those still in, then the larger stack or prize, then the name.
bool comesBefore(const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b, std::int64_t ticketPrice,
                 bool useDisplayNames);

} // namespace Poker::cdm
