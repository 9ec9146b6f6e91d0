#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>

namespace Poker::gs {

// The translation keys that the game states' text forms print, each from its vocabulary;
// a value without an item gives the fallback key "default".
vex::base::CStringUtf8 gameTypeKey(std::int32_t gameType);
vex::base::CStringUtf8 potTypeKey(std::int32_t potType);
vex::base::CStringUtf8 playerActionKey(std::int32_t action);
vex::base::CStringUtf8 sicBoBetTypeKey(std::int32_t betType);
vex::base::CStringUtf8 cowboyBetTypeKey(std::int32_t betType);
vex::base::CStringUtf8 baccaratBetTypeKey(std::int32_t betType);
vex::base::CStringUtf8 holdemGuessemBetTypeKey(std::int32_t betType);

// Fills the vocabularies above, and that of the hand events the game-state messages carry,
// with their built-in tables (start-up, tests and tools).
void registerGameStateVocabularies();

} // namespace Poker::gs
