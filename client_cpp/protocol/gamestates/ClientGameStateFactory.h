#pragma once

#include "protocol/gamestates/CClientGameStateBase.h"

#include <cstdint>
#include <memory>

namespace Poker {

// An empty game state of the class that serves `gameType`, with `seatCount` default seats.
// The casino games, mixed, custom and unknown game types are refused with
// vex::base::ELogicError "Error while create clientGameState: gameType=<key of the type>".
std::unique_ptr<CClientGameStateBase> createClientGameState(std::int32_t gameType, std::uint64_t seatCount);

} // namespace Poker
