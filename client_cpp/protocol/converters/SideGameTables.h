#pragma once

#include "protocol/converters/CValueTextConverter.h"

namespace Poker {

// Cowboy and Hold'em Guess'em bet types, BetDeal jackpot levels and jackpot types. Each
// converter is process-wide, created on first use; each register function hands the
// built-in table to its converter, replacing what it held.
CValueTextConverter& cowboyBetTypeConverter();
void registerCowboyBetTypeTable();
CValueTextConverter& holdemGuessemBetTypeConverter();
void registerHoldemGuessemBetTypeTable();
CValueTextConverter& betDealJackpotTypeConverter();
CValueTextConverter& jackpotTypeConverter();
// Fills the BetDeal jackpot levels, then the jackpot types, whose BetDeal items take their
// texts from the level items.
void registerJackpotTypeTables();

} // namespace Poker
