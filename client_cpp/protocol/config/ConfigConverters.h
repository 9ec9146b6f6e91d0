#pragma once

#include "protocol/converters/ClubAndConfigTables.h"
#include "protocol/converters/TournamentTables.h"

namespace Poker {

// Hands the built-in table to every converter that the client configuration reads keys with
// (game, pot, money, digit grouping, insurance, run-it-twice, ante, combination, suit, rummy pool,
// club and prize distribution). Programs and tests call it once before loading a document.
void registerConfigConverterTables();

} // namespace Poker
