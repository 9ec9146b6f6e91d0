#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/records/JackpotInfo.h"
#include "protocol/serialization/ISerializable.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The server's summary of the whole lobby ("LobbyState", field "lobbyState").
class CLobbyStateInfo : public ISerializable {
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

    using ISerializable::read;
    void write(COutStream& out) const override;
    // Replaces the jackpot list.
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    static std::vector<std::uint32_t> versionEdges();

    void addJackpot(std::int32_t moneyType, std::int32_t jackpotType, Funds amount);
    // The first matching jackpot's amount, or 0.
    Funds findJackpotAmount(std::int32_t moneyType, std::int32_t jackpotType) const;

    // Every field but the up time, so that the passing of time alone is no change.
    friend bool operator==(const CLobbyStateInfo& a, const CLobbyStateInfo& b);
};

} // namespace Poker
