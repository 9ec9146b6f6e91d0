#pragma once

#include "protocol/converters/CValueTextConverter.h"

namespace Poker {

// Player feature type, spending money priority, two-factor authentication type, rate
// calculation scheme and server role vocabularies. Each converter is process-wide, created
// on first use; each register function hands the built-in table to its converter,
// replacing what it held.
CValueTextConverter& playerFeatureTypeConverter();
void registerPlayerFeatureTypeTable();
CValueTextConverter& spendingMoneyPriorityConverter();
void registerSpendingMoneyPriorityTable();
CValueTextConverter& tfaTypeConverter();
void registerTFATypeTable();
CValueTextConverter& rateCalculationSchemeConverter();
void registerRateCalculationSchemeTable();
CValueTextConverter& serverRoleTypeConverter();
void registerServerRoleTypeTable();

} // namespace Poker
