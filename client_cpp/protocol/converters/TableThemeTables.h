#pragma once

#include "protocol/converters/CValueTextConverter.h"

namespace Poker {

// Table theme type, table family type, table feature type and table theme priority
// vocabularies of the table image collections. Each converter is process-wide, created on
// first use; each register function hands the built-in table to its converter, replacing
// what it held.
CValueTextConverter& tableThemeTypeConverter();
void registerTableThemeTypeTable();
CValueTextConverter& tableFamilyTypeConverter();
void registerTableFamilyTypeTable();
CValueTextConverter& tableFeatureTypeConverter();
void registerTableFeatureTypeTable();
CValueTextConverter& tableThemePriorityConverter();
void registerTableThemePriorityTable();

} // namespace Poker
