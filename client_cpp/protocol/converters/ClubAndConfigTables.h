#pragma once

#include "protocol/converters/CValueTextConverter.h"

namespace Poker {

// Club money, club transfer direction and option, club feature, configuration file and
// violator blocking method vocabularies. Each converter is process-wide, created on first
// use; each register function hands the built-in table to its converter, replacing what it
// held. The two club feature items are registered by the catalogue itself.
CValueTextConverter& clubMoneyTypeConverter();
void registerClubMoneyTypeTable();
CValueTextConverter& clubTransferDirectionConverter();
void registerClubTransferDirectionTable();
CValueTextConverter& clubTransferOptionConverter();
void registerClubTransferOptionTable();
CValueTextConverter& clubFeatureTypeConverter();
CValueTextConverter& configFileTypeConverter();
void registerConfigFileTypeTable();
CValueTextConverter& blockViolatorMethodTypeConverter();
void registerBlockViolatorMethodTypeTable();

} // namespace Poker
