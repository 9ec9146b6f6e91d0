#pragma once

// The store's record of one tournament, shared by the store's source files only.

#include "cdm/tournaments/CTournamentsStore.h"

namespace Poker::cdm {

struct CTournamentsStore::Entry {
    CTournamentInfoEx info;
    bool hasLobbyInfo = false; // a full record was stored once
    bool isUnlisted = false;   // missing from the last list that should have named it
    CTournamentLevelState levelState;
    std::vector<std::uint64_t> seatedTableIds;
    std::map<unsigned, CPlayerEntryState> playerStates;
    std::vector<CPlayerInTournamentInfo> players;
    std::unordered_map<std::uint64_t, std::vector<CPlayerInTournamentInfo>> entriesByPlayer;
    std::vector<CPlayersAwaitingRebuyInfo> playersAwaitingRebuy;
    std::vector<std::uint64_t> satelliteIds;
    std::vector<CTournamentPrizeDistribution> prizes;
    std::vector<CTournamentFuturePrizeDistribution> futurePrizes;
    std::vector<CTournamentShootoutRoundInfo> shootoutRounds;
    std::vector<CMisteryBountyStatInfo> mysteryBountyStats; // highest prize first
    // Full records of every entry seen in a list: they stand in for entries sent unchanged.
    std::unordered_map<std::uint64_t, std::vector<CPlayerInTournamentInfo>> knownPlayers;
};

// Tournament states the list merge and the clean-up look at.
inline constexpr std::int32_t kStateCancelled = 'C';
inline constexpr std::int32_t kStateDone = 'D';
inline constexpr std::int32_t kStateUnknownEnd = 'U';
inline constexpr std::int32_t kStateRegistering = 'G';
inline constexpr std::int32_t kStateRunning = 'R';
inline constexpr std::uint32_t kFlags2MysteryPhase = 0x800;

} // namespace Poker::cdm
