#pragma once

#include "cdm/games/IGamesStoreLinks.h"
#include "protocol/gamestates/CClientGameStateBase.h"
#include "protocol/records/CAnimationEvent.h"

#include <vector>

namespace Poker::cdm {

// Turns a received state's event list into the list the table animates: follow-up events join
// the event that starts their group (its merge parameters list them, and they leave the list),
// change-active events the table must not animate go, and dealer and active-seat changes carry
// the previous state's seat. `state` is the state the events lead to, `previous` the one before.
void normaliseEvents(std::vector<CAnimationEvent>& events, const CClientGameStateBase& state,
                     const CClientGameStateBase& previous, const AnimationOptions& options);

} // namespace Poker::cdm
