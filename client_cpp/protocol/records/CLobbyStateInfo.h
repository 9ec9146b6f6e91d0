#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/records/JackpotInfo.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The server's summary of the whole lobby ("LobbyState", field "lobbyState").
class CLobbyStateInfo : public Record<CLobbyStateInfo> {
public:
    bool chatDisabled = false;
    bool softPaused = false;
    std::int32_t upTime = 0; // seconds
    std::int32_t numSessions = 0;
    std::int32_t loggedInSessions = 0;
    std::int32_t activePlayers = 0;
    std::int32_t activeTables = 0;
    std::int32_t activeTournaments = 0;
    std::int32_t tablesEffective = 0;
    std::int32_t tablesNonEmpty = 0;
    std::int32_t sessionsEffective = 0;
    std::int32_t playingPlayersEffective = 0;
    std::vector<JackpotInfo> jackpots;
    std::int32_t nonSeatedPlayers = 0;

    // Replaces the jackpot list.
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;

    void addJackpot(std::int32_t moneyType, std::int32_t jackpotType, Funds amount);
    // The first matching jackpot's amount, or 0.
    Funds findJackpotAmount(std::int32_t moneyType, std::int32_t jackpotType) const;

    // Every field but the up time, so that the passing of time alone is no change.
    friend bool operator==(const CLobbyStateInfo& a, const CLobbyStateInfo& b);
};
extern template struct RecordCodec<CLobbyStateInfo>;

} // namespace Poker
