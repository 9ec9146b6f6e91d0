#pragma once

#include "base/CDateTime.h"
#include "base/CStringUtf8.h"
#include "cdm/games/CGameInfo.h"
#include "cdm/games/CGamesStore.h"
#include "protocol/money/CCurrencyInfo.h"
#include "protocol/money/Funds.h"
#include "protocol/records/CPlayerInTournamentInfo.h"

#include <cstdint>
#include <vector>

namespace Poker::cc {

// What the hand-history writer reads from the data model around it. Every answer is a copy taken
// under the owning store's lock; the defaults are the "nothing known" answers, so a caller wires
// only what it has. Runs on the thread that applies game states.
class IHandHistoryContext {
public:
    virtual ~IHandHistoryContext() = default;

    virtual cdm::CGamesStore& games() = 0;
    virtual cdm::CGameInfo gameInfo(std::uint64_t gameId) { return games().getGameInfo(gameId); }
    // The hand's start was seen clean and dealt: its folder is kept with the game.
    virtual void recordHandHistoryStart(std::uint64_t gameId, const vex::base::CStringUtf8& folder)
    {
        games().setHandHistoryFile(gameId, folder);
    }
    virtual void markHandHistoryWritten(std::uint64_t gameId) { games().markHandHistoryWritten(gameId); }

    // The currency record of a money type; a default record (whole units) when unknown.
    virtual CCurrencyInfo currencyInfo(std::int32_t moneyType) const
    {
        CCurrencyInfo info;
        info.moneyType = moneyType;
        return info;
    }
    // The stack below which a cash-table seat counts as all-in.
    virtual Funds currencyNoFundsThreshold(std::int32_t /*moneyType*/) const { return 1; }

    virtual std::vector<CPlayerInTournamentInfo> tournamentPlayers(std::uint64_t /*tournamentId*/) const { return {}; }
    // The tournament tables the player has been seated at, in order.
    virtual std::vector<std::uint64_t> playerTableIds(std::uint64_t /*tournamentId*/) const { return {}; }

    virtual bool isAuthorized() const { return false; }
    virtual std::uint64_t loggedInPlayerId() const { return 0; }
    // Client configuration: "HideRakeAtTable" set and "ForceSubtractRakeFromPotState" clear.
    virtual bool hideRake() const { return false; }
    virtual bool anonymizeOpponents() const { return false; }
    // Client configuration: players are shown under their display names when they have one.
    virtual bool useDisplayNames() const { return false; }

    // The current UTC time as "YYYY-MM-DD hh:mm:ss" (file names carry its date).
    virtual vex::base::CStringUtf8 utcNow() const { return vex::base::utcNowAsString(); }
};

} // namespace Poker::cc
