#pragma once

#include "protocol/converters/CValueTextConverter.h"

namespace Poker {

// Club money, club transfer and tournament prize distribution vocabularies used by the client
// configuration. They live here until the club and tournament tables have their own home.
CValueTextConverter& clubMoneyTypeConverter();
CValueTextConverter& clubTransferOptionConverter();
CValueTextConverter& clubTransferDirectionConverter();
CValueTextConverter& tournamentPrizeDistributionConverter();

// Hands the built-in table to every converter that the client configuration reads keys with
// (game, pot, money, digit grouping, insurance, run-it-twice, ante, combination, suit, rummy pool,
// club and prize distribution). Programs and tests call it once before loading a document.
void registerConfigConverterTables();

} // namespace Poker
