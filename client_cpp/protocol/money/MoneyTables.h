#pragma once

#include "protocol/converters/CValueTextConverter.h"

#include <cstdint>

namespace Poker {

// Money type, money transaction type and digit grouping vocabularies. Each converter is
// process-wide, created on first use; each register function hands the built-in table to
// its converter, replacing what it held. The currency list later replaces the money types.
CValueTextConverter& moneyTypeConverter();
void registerMoneyTypeTable();
CValueTextConverter& moneyTransactionTypeConverter();
void registerMoneyTransactionTypeTable();
CValueTextConverter& digitGroupingTypeConverter();
void registerDigitGroupingTypeTable();

// The translation key of a money type ("mt.tour"; "default" when unknown).
vex::base::CStringUtf8 moneyTypeKey(std::int32_t moneyType);

} // namespace Poker
