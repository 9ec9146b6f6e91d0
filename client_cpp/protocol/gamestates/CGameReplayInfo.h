#pragma once

#include "base/CStringUtf8.h"
#include "protocol/gamestates/CClientGameStateBase.h"
#include "protocol/money/Funds.h"
#include "protocol/records/CAnimationEvent.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/records/CTournamentInfoEx.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker {

// The whole replay of one played game: the table, the tournament when the table belongs to
// one, and the game states in the order of play with the hand events that lead from each
// state to the next.
//
// Every snapshot owns its game state alone. Copying a replay (or a snapshot) copies the
// states through their clone(), so two replays never share a state; moving hands the
// states over and leaves the source without them.
class CGameReplayInfo : public Record<CGameReplayInfo> {
public:
    struct Snapshot {
        std::unique_ptr<CClientGameStateBase> gameState;
        std::vector<CAnimationEvent> animations;

        Snapshot() = default;
        Snapshot(std::unique_ptr<CClientGameStateBase> state, std::vector<CAnimationEvent> events) noexcept;
        Snapshot(const Snapshot& other);
        Snapshot& operator=(const Snapshot& other);
        Snapshot(Snapshot&&) noexcept = default;
        Snapshot& operator=(Snapshot&&) noexcept = default;
        ~Snapshot();
    };

    std::uint64_t gameId = 0;
    CTableInfo tableInfo;
    CTournamentInfoEx tourInfo;
    Funds playerExpectedPrize = 0;
    std::vector<Snapshot> snapshots;

    // The tournament record and the expected prize travel only for a tournament table.
    bool isTournamentTable() const noexcept { return tableInfo.tournamentId != 0; }
};
extern template struct RecordCodec<CGameReplayInfo>;

} // namespace Poker
