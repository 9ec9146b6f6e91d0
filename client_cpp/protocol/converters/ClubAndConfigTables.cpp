#include "protocol/converters/ClubAndConfigTables.h"

namespace Poker {

namespace {

constexpr CValueTextConverter::TableRow kClubMoneyTypeRows[] = {
    {95, "cmt.unknown", "Unknown"},
    {68, "cmt.diamonds", "Diamonds"},
    {67, "cmt.chips", "Chips"},
    {88, "cmt.club-chips", "Club chips"},
    {65, "cmt.agent-chips", "Agent chips"},
    {70, "cmt.club-funds", "Club funds"},
    {90, "cmt.club-funds-debt", "Club funds debt"},
    {99, "cmt.chips-2", "Chips 2"},
};

constexpr CValueTextConverter::TableRow kClubTransferDirectionRows[] = {
    {88, "ctd.unknown", "Unknown"},
    {65, "ctd.transfer", "Club transfer direction"},
    {67, "ctd.claimback", "Club claimback direction"},
};

constexpr CValueTextConverter::TableRow kClubTransferOptionRows[] = {
    {88, "cto.unknown", "Unknown"},
    {65, "cto.option-01", "Club transfer option 1"},
    {66, "cto.option-02", "Club transfer option 2"},
    {67, "cto.option-03", "Club transfer option 3"},
    {68, "cto.option-04", "Club transfer option 4"},
    {69, "cto.option-05", "Club transfer option 5"},
    {70, "cto.option-06", "Club transfer option 6"},
    {71, "cto.option-07", "Club transfer option 7"},
    {72, "cto.option-08", "Club transfer option 8"},
    {73, "cto.option-09", "Club transfer option 9"},
    {74, "cto.option-10", "Club transfer option 10"},
    {75, "cto.option-11", "Club transfer option 11"},
    {76, "cto.option-12", "Club transfer option 12"},
    {77, "cto.option-13", "Club transfer option 13"},
    {78, "cto.option-14", "Club transfer option 14"},
    {79, "cto.option-15", "Club transfer option 15"},
    {80, "cto.option-16", "Club transfer option 16"},
    {81, "cto.option-17", "Club transfer option 17"},
    {82, "cto.option-18", "Club transfer option 18"},
    {83, "cto.option-19", "Club transfer option 19"},
    {84, "cto.option-20", "Club transfer option 20"},
};

constexpr CValueTextConverter::TableRow kConfigFileTypeRows[] = {
    {0, "cf.none", "None"},
    {1, "cf.config", "Main Configuration"},
    {2, "cf.custom-options", "Custom Options"},
    {3, "cf.strings", "Translations"},
    {4, "cf.rules", "Rules"},
    {5, "cf.security", "Access rights"},
    {6, "cf.hosts", "Hosts"},
    {7, "cf.endpoints", "ReservedEndpoints"},
    {8, "cf.server-roles", "Server roles"},
    {9, "cf.notifications", "External notifications"},
    {10, "cf.message-restrictions", "Message frequency restrictions"},
    {11, "cf.last", "Service Member - must not be converted!!!"},
};

constexpr CValueTextConverter::TableRow kBlockViolatorMethodTypeRows[] = {
    {110, "bvmt.none", "Don't block a violator"},
    {97, "bvmt.account", "Block a violator account"},
    {105, "bvmt.ip", "Block a violator ip"},
};

} // namespace

CValueTextConverter& clubMoneyTypeConverter()
{
    static CValueTextConverter converter("unknown CMT", "ClubMoneyType", false);
    return converter;
}

void registerClubMoneyTypeTable() { registerBuiltInTable<kClubMoneyTypeRows>(clubMoneyTypeConverter()); }

CValueTextConverter& clubTransferDirectionConverter()
{
    static CValueTextConverter converter("unknown CTD", "ClubTransferDirection", false);
    return converter;
}

void registerClubTransferDirectionTable()
{
    registerBuiltInTable<kClubTransferDirectionRows>(clubTransferDirectionConverter());
}

CValueTextConverter& clubTransferOptionConverter()
{
    static CValueTextConverter converter("unknown CTO", "ClubTransferOption", false);
    return converter;
}

void registerClubTransferOptionTable() { registerBuiltInTable<kClubTransferOptionRows>(clubTransferOptionConverter()); }

CValueTextConverter& clubFeatureTypeConverter()
{
    // The name is spelled as the server's documents spell it.
    static CValueTextConverter converter("unknown CLFT", "ClubFeatureype", false);
    return converter;
}

CValueTextConverter& configFileTypeConverter()
{
    static CValueTextConverter converter("unknown CFT", "ConfigFileType", false);
    return converter;
}

void registerConfigFileTypeTable() { registerBuiltInTable<kConfigFileTypeRows>(configFileTypeConverter()); }

CValueTextConverter& blockViolatorMethodTypeConverter()
{
    static CValueTextConverter converter("unknown VBMT", "BlockViolatorMethodType", false);
    return converter;
}

void registerBlockViolatorMethodTypeTable()
{
    registerBuiltInTable<kBlockViolatorMethodTypeRows>(blockViolatorMethodTypeConverter());
}

} // namespace Poker
