#pragma once

#include "protocol/converters/CValueTextConverter.h"

namespace Poker {

// Player action, player command and message restriction action vocabularies. Each converter
// is process-wide, created on first use; each register function hands the built-in table
// to its converter, replacing what it held. Player action and player command items marked
// in their tables take their converter's flag (set for both).
CValueTextConverter& playerActionConverter();
void registerPlayerActionTable();
CValueTextConverter& playerCommandConverter();
void registerPlayerCommandTable();
CValueTextConverter& messageRestrictionActionConverter();
void registerMessageRestrictionActionTable();

} // namespace Poker
