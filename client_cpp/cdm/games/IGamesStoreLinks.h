#pragma once

#include "base/CStringUtf8.h"
#include "protocol/gamestates/CClientSeat.h"

#include <cstdint>

namespace Poker::cdm {

// How the table animates a state's events, from the client configuration: whether cards, pots
// and highlights play as parallel groups, and how many single card deals a seat gets before its
// cards join a group.
struct AnimationOptions {
    bool parallel = false;
    bool parallelCardToPlayer = false;
    bool parallelCardToWidow = false;
    bool sequentialPotToPlayer = false;
    std::int32_t maxCardToPlayerSingleAnimations = 0;
};

// What the games store asks of the data model around it. The defaults are the "nothing known"
// answers; the data model overrides them when it wires the store in. No implementation may call
// back into the games store.
class IGamesStoreLinks {
public:
    virtual ~IGamesStoreLinks() = default;

    // The logged-in player's id, 0 when none.
    virtual std::uint64_t loggedInPlayerId() const { return 0; }
    // The seat count of a table that the tables store describes; false for a table it does not know.
    virtual bool tableSeatCount(std::uint64_t /*tableId*/, std::uint64_t& /*seats*/) const { return false; }
    // How many lower board rows the table's description announces (at most 3 are used).
    virtual std::uint32_t lowerRowsNumber(std::uint64_t /*tableId*/) const { return 0; }
    // The name under which a seat's player is listed among the winners.
    virtual vex::base::CStringUtf8 playerName(const CClientSeat& seat) const
    {
        return seat.m_displayName.empty() ? seat.m_playerNick : seat.m_displayName;
    }
    // The client configuration's `useParallelAnimations`, passed to the event replay.
    virtual bool useParallelAnimations() const { return false; }
    // The client configuration hides the rake at the table and does not ask for it to be taken
    // from the pots: a game's pot then leaves the rake out.
    virtual bool hideRakeInPots() const { return false; }
    // The grouping of the events of a stored state.
    virtual AnimationOptions animationOptions() const { return {useParallelAnimations()}; }
};

} // namespace Poker::cdm
