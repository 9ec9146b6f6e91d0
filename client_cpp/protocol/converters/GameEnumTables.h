#pragma once

#include "protocol/converters/CValueTextConverter.h"

namespace Poker {

// Pot type, run-it-twice mode, rummy pool, stakes, skill level, selecting mode and Sic Bo bet vocabularies.
// Each converter is process-wide, created on first use; each register function hands the
// built-in table to its converter, replacing what it held.
CValueTextConverter& potTypeConverter();
void registerPotTypeTable();
CValueTextConverter& runItTwiceModeConverter();
void registerRunItTwiceModeTable();
CValueTextConverter& rummyPoolTypeConverter();
void registerRummyPoolTypeTable();
CValueTextConverter& stakesTypeConverter();
void registerStakesTypeTable();
CValueTextConverter& skillLevelTypeConverter();
void registerSkillLevelTypeTable();
CValueTextConverter& selectingModeConverter();
void registerSelectingModeTable();
CValueTextConverter& sicBoBetTypeConverter();
void registerSicBoBetTypeTable();

} // namespace Poker
