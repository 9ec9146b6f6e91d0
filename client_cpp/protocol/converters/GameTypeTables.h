#pragma once

#include "protocol/converters/CValueTextConverter.h"

namespace Poker {

// Game type, game speed, dealer-button mode and insurance type vocabularies.
// Each converter is process-wide, created on first use; each register function hands the
// built-in table to its converter, replacing what it held.
CValueTextConverter& gameTypeConverter();
void registerGameTypeTable();
CValueTextConverter& gameSpeedConverter();
void registerGameSpeedTable();
CValueTextConverter& dealerButtonModeConverter();
void registerDealerButtonModeTable();
CValueTextConverter& insuranceTypeConverter();
void registerInsuranceTypeTable();

} // namespace Poker
