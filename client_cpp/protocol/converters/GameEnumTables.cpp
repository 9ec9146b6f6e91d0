#include "protocol/converters/GameEnumTables.h"

namespace Poker {

namespace {

constexpr CValueTextConverter::TableRow kPotTypeRows[] = {
    {0, "pt.none", "-"},
    {70, "pt.fixed", "F"},
    {80, "pt.pot-limit", "PL"},
    {85, "pt.unlimited", "NL"},
    {79, "pt.scoring-1-6", "1-6"},
    {84, "pt.scoring-2-4", "2-4"},
    {87, "pt.scoring-2-6", "2-6"},
};

constexpr CValueTextConverter::TableRow kRunItTwiceModeRows[] = {
    {95, "rit.off", "Off"},
    {80, "rit.player-decision", "Player decision"},
    {65, "rit.always-on", "Always on"},
    {83, "rit.always-ask", "Always ask"},
    {68, "rit.double-board", "Double board"},
};

constexpr CValueTextConverter::TableRow kRummyPoolTypeRows[] = {
    {0, "rmpt.unknown", "Unknown pool"},
    {1, "rmpt.101", "Pool 101"},
    {2, "rmpt.201", "Pool 201"},
    {3, "rmpt.51", "Pool 51"},
    {4, "rmpt.61", "Pool 61"},
    {5, "rmpt.last-winner", "Last winner"},
    {6, "rmpt.first-looser", "First looser"},
};

constexpr CValueTextConverter::TableRow kStakesTypeRows[] = {
    {0, "st.all", "all"},
    {1, "st.high", "high"},
    {2, "st.medium", "medium"},
    {3, "st.low", "low"},
    {4, "st.mirco", "mirco"},
    {5, "st.free", "free"},
};

constexpr CValueTextConverter::TableRow kSkillLevelTypeRows[] = {
    {0, "sl.unknown", "Unknown"},
    {1, "sl.regular", "regular"},
    {2, "sl.fish", "fish"},
    {3, "sl.halffish", "halffish"},
    {4, "sl.superfish", "superfish"},
};

constexpr CValueTextConverter::TableRow kSelectingModeRows[] = {
    {95, "sm.any", "Any"},
    {69, "sm.on", "On"},
    {68, "sm.off", "Off"},
};

constexpr CValueTextConverter::TableRow kSicBoBetTypeRows[] = {
    {0, "sbbt.unknown", "Unknown"},
    {1, "sbbt.big", "Big"},
    {2, "sbbt.small", "Small"},
    {3, "sbbt.odd", "Odd"},
    {4, "sbbt.even", "Even"},
    {5, "sbbt.specific-triple1", "SpecificTriple1"},
    {6, "sbbt.specific-triple2", "SpecificTriple2"},
    {7, "sbbt.specific-triple3", "SpecificTriple3"},
    {8, "sbbt.specific-triple4", "SpecificTriple4"},
    {9, "sbbt.specific-triple5", "SpecificTriple5"},
    {10, "sbbt.specific-triple6", "SpecificTriple6"},
    {11, "sbbt.any-triple", "AnyTriple"},
    {12, "sbbt.specific-double1", "SpecificDouble1"},
    {13, "sbbt.specific-double2", "SpecificDouble2"},
    {14, "sbbt.specific-double3", "SpecificDouble3"},
    {15, "sbbt.specific-double4", "SpecificDouble4"},
    {16, "sbbt.specific-double5", "SpecificDouble5"},
    {17, "sbbt.specific-double6", "SpecificDouble6"},
    {18, "sbbt.three-number-total4", "ThreeNumberTotal4"},
    {19, "sbbt.three-number-total5", "ThreeNumberTotal5"},
    {20, "sbbt.three-number-total6", "ThreeNumberTotal6"},
    {21, "sbbt.three-number-total7", "ThreeNumberTotal7"},
    {22, "sbbt.three-number-total8", "ThreeNumberTotal8"},
    {23, "sbbt.three-number-total9", "ThreeNumberTotal9"},
    {24, "sbbt.three-number-total10", "ThreeNumberTotal10"},
    {25, "sbbt.three-number-total11", "ThreeNumberTotal11"},
    {26, "sbbt.three-number-total12", "ThreeNumberTotal12"},
    {27, "sbbt.three-number-total13", "ThreeNumberTotal13"},
    {28, "sbbt.three-number-total14", "ThreeNumberTotal14"},
    {29, "sbbt.three-number-total15", "ThreeNumberTotal15"},
    {30, "sbbt.three-number-total16", "ThreeNumberTotal16"},
    {31, "sbbt.three-number-total17", "ThreeNumberTotal17"},
    {32, "sbbt.number-combinations12", "NumberCombinations12"},
    {33, "sbbt.number-combinations13", "NumberCombinations13"},
    {34, "sbbt.number-combinations14", "NumberCombinations14"},
    {35, "sbbt.number-combinations15", "NumberCombinations15"},
    {36, "sbbt.number-combinations16", "NumberCombinations16"},
    {37, "sbbt.number-combinations23", "NumberCombinations23"},
    {38, "sbbt.number-combinations24", "NumberCombinations24"},
    {39, "sbbt.number-combinations25", "NumberCombinations25"},
    {40, "sbbt.number-combinations26", "NumberCombinations26"},
    {41, "sbbt.number-combinations34", "NumberCombinations34"},
    {42, "sbbt.number-combinations35", "NumberCombinations35"},
    {43, "sbbt.number-combinations36", "NumberCombinations36"},
    {44, "sbbt.number-combinations45", "NumberCombinations45"},
    {45, "sbbt.number-combinations46", "NumberCombinations46"},
    {46, "sbbt.number-combinations56", "NumberCombinations56"},
    {47, "sbbt.single-number", "SingleNumber"},
    {48, "sbbt.texas-no-tie", "TexasNoTie"},
    {49, "sbbt.texas-one-tie", "TexasOneTie"},
    {50, "sbbt.texas-tie", "TexasTie"},
};

} // namespace

CValueTextConverter& potTypeConverter()
{
    static CValueTextConverter converter("unknown PT", "PotType", false);
    return converter;
}

void registerPotTypeTable() { registerBuiltInTable<kPotTypeRows>(potTypeConverter()); }

CValueTextConverter& runItTwiceModeConverter()
{
    static CValueTextConverter converter("unknown RiT", "CRunItTwiceMode", false);
    return converter;
}

void registerRunItTwiceModeTable() { registerBuiltInTable<kRunItTwiceModeRows>(runItTwiceModeConverter()); }

CValueTextConverter& rummyPoolTypeConverter()
{
    static CValueTextConverter converter("unknown pool type", "RummyPoolTypeConverter", false);
    return converter;
}

void registerRummyPoolTypeTable() { registerBuiltInTable<kRummyPoolTypeRows>(rummyPoolTypeConverter()); }

CValueTextConverter& stakesTypeConverter()
{
    static CValueTextConverter converter("unknown stakes type", "StakesTypeConverter", false);
    return converter;
}

void registerStakesTypeTable() { registerBuiltInTable<kStakesTypeRows>(stakesTypeConverter()); }

CValueTextConverter& skillLevelTypeConverter()
{
    static CValueTextConverter converter("unknown skill level", "SkillLevelTypeConverter", false);
    return converter;
}

void registerSkillLevelTypeTable() { registerBuiltInTable<kSkillLevelTypeRows>(skillLevelTypeConverter()); }

CValueTextConverter& selectingModeConverter()
{
    static CValueTextConverter converter("unknown selecting mode", "SelectingModeConverter", false);
    return converter;
}

void registerSelectingModeTable() { registerBuiltInTable<kSelectingModeRows>(selectingModeConverter()); }

CValueTextConverter& sicBoBetTypeConverter()
{
    static CValueTextConverter converter("unknown bet type", "SicBoBetTypeConverter", false);
    return converter;
}

void registerSicBoBetTypeTable() { registerBuiltInTable<kSicBoBetTypeRows>(sicBoBetTypeConverter()); }

} // namespace Poker
