#pragma once

#include "protocol/converters/CValueTextConverter.h"

namespace Poker {

// Tournament state, type, prize distribution, player command, ticket scheme, shared prize
// type and tournament feature vocabularies. Each converter is process-wide, created on
// first use; each register function hands the built-in table to its converter, replacing
// what it held.
CValueTextConverter& tournamentStateConverter();
void registerTournamentStateTable();
CValueTextConverter& tournamentTypeConverter();
void registerTournamentTypeTable();
CValueTextConverter& tournamentPrizeDistributionConverter();
void registerTournamentPrizeDistributionTable();
CValueTextConverter& tournamentPlayerCommandConverter();
void registerTournamentPlayerCommandTable();
CValueTextConverter& ticketSchemeConverter();
void registerTicketSchemeTable();
CValueTextConverter& sharedPrizeTypeConverter();
void registerSharedPrizeTypeTable();
CValueTextConverter& tournamentFeatureTypeConverter();
void registerTournamentFeatureTypeTable();

} // namespace Poker
