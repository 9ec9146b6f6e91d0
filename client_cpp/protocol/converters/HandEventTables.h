#pragma once

#include "protocol/converters/CValueTextConverter.h"

namespace Poker {

// Hand event, combination kind, suit, ante type, Chinese row and natural, and Baccarat bet vocabularies.
// Each converter is process-wide, created on first use; each register function hands the
// built-in table to its converter, replacing what it held.
CValueTextConverter& animationTypeConverter();
void registerAnimationTypeTable();
CValueTextConverter& combinationConverter();
void registerCombinationTable();
CValueTextConverter& cardSuitConverter();
void registerCardSuitTable();
CValueTextConverter& anteTypeConverter();
void registerAnteTypeTable();
CValueTextConverter& chineseHandTypeConverter();
void registerChineseHandTypeTable();
CValueTextConverter& chineseNaturalTypeConverter();
void registerChineseNaturalTypeTable();
CValueTextConverter& baccaratBetTypeConverter();
void registerBaccaratBetTypeTable();

} // namespace Poker
