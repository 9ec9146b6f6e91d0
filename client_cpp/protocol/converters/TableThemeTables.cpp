#include "protocol/converters/TableThemeTables.h"

namespace Poker {

namespace {

constexpr CValueTextConverter::TableRow kTableThemeTypeRows[] = {
    {0, "ttt.unknown", "Unknown"},
    {1, "ttt.poker", "Poker"},
    {2, "ttt.rummy", "Rummy"},
    {3, "ttt.okey-rummy", "Okey Rummy"},
};

constexpr CValueTextConverter::TableRow kTableFamilyTypeRows[] = {
    {0, "tft.unknown", "Unknown"},
    {1, "tft.cash", "Cash"},
    {2, "tft.tournament", "Tournament"},
    {3, "tft.tournament-final", "Tournament Final"},
};

// Fast fold (3) was added after dealer tips and double board; the order is the server's.
constexpr CValueTextConverter::TableRow kTableFeatureTypeRows[] = {
    {0, "tfrt.none", "Unknown"},
    {1, "tfrt.aof", "All-in or Fold"},
    {2, "tfrt.bomb-pot", "Bomb Pot"},
    {4, "tfrt.dealer-tips", "Dealer Tips"},
    {5, "tfrt.double-board", "Double Board"},
    {3, "tfrt.fast-fold", "Fast Fold"},
    {6, "tfrt.run-it-multiply", "Run It Multiply"},
    {7, "tfrt.seven-deuce", "Seven-Deuce (7-2)"},
    {8, "tfrt.cash-drop", "Cash Drop"},
};

constexpr CValueTextConverter::TableRow kTableThemePriorityRows[] = {
    {0, "ttp.unknown", "Unknown"},
    {1, "ttp.theme", "Theme"},
    {2, "ttp.mapping", "Mapping"},
};

} // namespace

CValueTextConverter& tableThemeTypeConverter()
{
    static CValueTextConverter converter("unknown table theme type", "TableThemeTypeConverter", false);
    return converter;
}

void registerTableThemeTypeTable() { registerBuiltInTable<kTableThemeTypeRows>(tableThemeTypeConverter()); }

CValueTextConverter& tableFamilyTypeConverter()
{
    static CValueTextConverter converter("unknown table family type", "TableFamilyTypeConverter", false);
    return converter;
}

void registerTableFamilyTypeTable() { registerBuiltInTable<kTableFamilyTypeRows>(tableFamilyTypeConverter()); }

CValueTextConverter& tableFeatureTypeConverter()
{
    static CValueTextConverter converter("unknown table feature type", "TableFeatureTypeConverter", false);
    return converter;
}

void registerTableFeatureTypeTable() { registerBuiltInTable<kTableFeatureTypeRows>(tableFeatureTypeConverter()); }

CValueTextConverter& tableThemePriorityConverter()
{
    static CValueTextConverter converter("unknown table theme priority", "TableThemePriorityConverter", false);
    return converter;
}

void registerTableThemePriorityTable()
{
    registerBuiltInTable<kTableThemePriorityRows>(tableThemePriorityConverter());
}

} // namespace Poker
